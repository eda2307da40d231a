#pragma once

#include "controls/widgets/ZrCheckBox.h"
#include "dialogs/ADForm.h"

class QPushButton;

// What the left/right link box reports when its state changes.
enum ADCheckState {
    ADCheckState_Off = 0,
    ADCheckState_LeftToRight = 1,
    ADCheckState_RightToLeft = 2,
};

// The left/right link box. A flat button over it takes every click and,
// as the box's focus proxy, every key: an unchecked box first asks for the
// copy direction, a checked one unchecks.
class ZrADCheckbox : public ZrCheckBox
{
    Q_OBJECT

public:
    explicit ZrADCheckbox(QWidget* parent = nullptr);

    void mRetranslateUi();
    void mSetChineseLayout();
    void mSetEnglishLayout();

signals:
    void mStateChanged(int nValue);

public slots:
    void mDealChecked(bool bChecked);
    void mDealLeftToRightSelected();
    void mDealRightToLeftSelected();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ADForm m_form;
    QPushButton* m_overlay;
};
