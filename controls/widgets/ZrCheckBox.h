#pragma once

#include <QCheckBox>
#include <QList>

class QLabel;
class ZrStateValue;

// A check box whose indicator fills the widget, with its text on a label on
// top; it shows one of its holders (one per channel).
class ZrCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit ZrCheckBox(QWidget* parent = nullptr);

    void mSetText(const QString& text);
    ZrStateValue* mAddStateValue(bool value);
    void mAppendStateValue(ZrStateValue* stateValue);
    ZrStateValue* mGetStateValue(int index) const;
    void mChangeState(int index);

public slots:
    void mDealChecked(bool bChecked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<ZrStateValue*> m_stateValues;
    ZrStateValue* m_currentStateValue = nullptr;
    QLabel* m_label;
};
