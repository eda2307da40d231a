#pragma once

#include <QDialog>

#include <memory>

class Ui_SystemParam;
class ZrLineEdit;

// Edits one device number with a slider and an edit kept in step. The
// owner binds the edit to the device parameter, so changes go out live.
class SystemParam : public QDialog
{
    Q_OBJECT

public:
    explicit SystemParam(QWidget* parent = nullptr);
    ~SystemParam() override;

    void mSetTitle(const QString& title);
    void mSetText(const QString& unit);
    void mSetRange(float min, float max, float step);
    ZrLineEdit* mGetLineEdit() const;

signals:
    void mValueChanged(float fValue);

public slots:
    void mSetValue(float fValue);
    void mDealEditValue(float fValue);
    void mDealSliderValue(float fValue);
    void mDealOK();

private:
    std::unique_ptr<Ui_SystemParam> m_ui;
};
