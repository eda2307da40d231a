#pragma once

#include "dialogs/ResetOutputForm.h"

#include <QPushButton>

// The output-reset button: a click asks to clear or restore the output
// configuration and reports the chosen command byte.
class ZrPushButtonResetOutput : public QPushButton
{
    Q_OBJECT

public:
    explicit ZrPushButtonResetOutput(QWidget* parent = nullptr);

    void mRetranslateUi();
    // Closes the question, if open, without an answer: nothing is reported.
    void mCloseQuestion();

signals:
    void mSelectedResult(int);

public slots:
    void mDealSelectedResult(ResetOutputForm::SelectedResult sr);

private:
    ResetOutputForm m_form;
};
