#pragma once

#include <QDialog>

#include <memory>

class Ui_ResetOutputForm;

// Three-way choice: two actions and cancel. The chosen action travels only
// by mSelectedResult, emitted before the dialog hides; exec() returns 0.
class ResetOutputForm : public QDialog
{
    Q_OBJECT

public:
    // The command bytes the owners write to the device.
    enum SelectedResult {
        SelectedResult_Clear = 0xC0,
        SelectedResult_Default = 0xC1,
    };
    Q_ENUM(SelectedResult)

    explicit ResetOutputForm(QWidget* parent = nullptr);
    ~ResetOutputForm() override;

    void mSetUpText(const QString& text);
    void mSetClearText(const QString& text);
    void mSetDefaultText(const QString& text);
    void mSetCancelText(const QString& text);
    void mRetranslateUi();

signals:
    void mSelectedResult(ResetOutputForm::SelectedResult sr);

public slots:
    void mDealSelected();

protected:
    std::unique_ptr<Ui_ResetOutputForm> m_ui;
};
