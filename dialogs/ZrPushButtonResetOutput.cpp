/*
 * Opens the form on a click and passes its answer on as a plain int without looking at it;
 * mCloseQuestion can reject the form while its event loop runs.
 */
#include "dialogs/ZrPushButtonResetOutput.h"

ZrPushButtonResetOutput::ZrPushButtonResetOutput(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, &m_form, &QDialog::exec);
    connect(&m_form, &ResetOutputForm::mSelectedResult, this, &ZrPushButtonResetOutput::mDealSelectedResult);
}

void ZrPushButtonResetOutput::mRetranslateUi()
{
    m_form.mRetranslateUi();
}

void ZrPushButtonResetOutput::mCloseQuestion()
{
    m_form.reject();
}

void ZrPushButtonResetOutput::mDealSelectedResult(ResetOutputForm::SelectedResult sr)
{
    emit mSelectedResult(sr);
}
