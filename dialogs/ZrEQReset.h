#pragma once

#include "dialogs/ResetOutputForm.h"

#include <QPushButton>

// The EQ-reset button: a click asks whether to reset all channels or the
// current one; resetting all is confirmed once more before it is reported.
class ZrEQReset : public QPushButton
{
    Q_OBJECT

public:
    explicit ZrEQReset(QWidget* parent = nullptr);

    void mRetranslateUi();

signals:
    // true: all channels, false: the current channel.
    void mResetAll(bool);

public slots:
    void mDealSelecteResult(ResetOutputForm::SelectedResult r);

private:
    void mSetFormTexts();

    ResetOutputForm m_form;
};
