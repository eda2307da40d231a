#pragma once

#include "dialogs/ResetEQDialog.h"
#include "dialogs/ResetOutputForm.h"

#include <QPointer>
#include <QPushButton>

// The EQ-reset button: a click asks whether to reset all channels or the
// current one; resetting all is confirmed once more before it is reported.
class ZrEQReset : public QPushButton
{
    Q_OBJECT

public:
    explicit ZrEQReset(QWidget* parent = nullptr);

    void mRetranslateUi();
    // Closes the questions, if open, without an answer: nothing is reported.
    void mCloseQuestions();

signals:
    // true: all channels, false: the current channel.
    void mResetAll(bool);

public slots:
    void mDealSelecteResult(ResetOutputForm::SelectedResult r);

private:
    void mSetFormTexts();

    ResetOutputForm m_form;
    QPointer<ResetEQDialog> m_confirm;  // while the second question is asked
};
