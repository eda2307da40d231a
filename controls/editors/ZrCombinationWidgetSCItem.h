#pragma once

#include "controls/editors/ZrCombinationWidget.h"

class QLabel;
class ZrLineEdit;
class ZrRadioButton;

// One speaker of the delay panel: a select button and the channel's delay in
// milliseconds, centimetres or inches. The millisecond edit is the master; the
// other two follow it through fixed factors, and only one is shown at a time.
class ZrCombinationWidgetSCItem : public ZrCombinationWidget
{
    Q_OBJECT

public:
    // Layout mode 1 puts the edit left of the button, 0 the button left of the edit.
    ZrCombinationWidgetSCItem(QWidget* parent, int layoutMode);

    static constexpr float kCentimetresPerMs = 34.0f;
    static constexpr float kInchesPerMs = 13.385827f;

    ZrLineEdit* mCurrentEdit() const;
    ZrLineEdit* mMsEdit() const { return m_msEdit; }
    ZrLineEdit* mCMEdit() const { return m_cmEdit; }
    ZrLineEdit* mInchEdit() const { return m_inchEdit; }
    ZrRadioButton* mButton() const { return m_button; }
    void mShowMs();
    void mShowCM();
    void mShowInch();
    void mSetName(const QString& name);
    QString mName() const;
    void mSetLinkFlagVisible(bool visible);
    void mSetJointFlagVisible(bool visible);
    // Moves the name and the flag labels sideways; a call with -dx undoes one with dx.
    void mMoveLabels(int dx);

public slots:
    void mDealMsToCM(float fValue);
    void mDealMsToInch(float fValue);
    void mDealCMToMs(float fValue);
    void mDealInchToMs(float fValue);

private:
    ZrLineEdit* createEdit(int decimals, float maximum, float step);
    QLabel* createLabel(const QString& styleClass);
    void placeChildren(int layoutMode);
    void showOnly(ZrLineEdit* edit);

    ZrLineEdit* m_cmEdit;
    ZrLineEdit* m_msEdit;
    ZrLineEdit* m_inchEdit;
    QLabel* m_nameLabel;
    ZrRadioButton* m_button;
    QLabel* m_linkFlagLabel;
    QLabel* m_jointFlagLabel;
};
