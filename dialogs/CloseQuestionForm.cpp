/*
 * Relabels the three-way dialog as a save question and turns the pressed button into the result of
 * exec().
 */
#include "dialogs/CloseQuestionForm.h"

#include "ui_ResetOutputForm.h"

CloseQuestionForm::CloseQuestionForm(QWidget* parent)
    : ResetOutputForm(parent)
{
    mSetClearText(tr("是"));
    mSetDefaultText(tr("否"));
    mSetUpText(tr("是否保存场景"));
    // The base class's connections to these buttons remain and run first. They already hide the
    // dialog; done() then sets the result before exec() returns.
    connect(m_ui->main_btn_cancel, &QPushButton::clicked, this, &CloseQuestionForm::mDealSelectedResult);
    connect(m_ui->main_btn_clear, &QPushButton::clicked, this, &CloseQuestionForm::mDealSelectedResult);
    connect(m_ui->main_btn_defualt, &QPushButton::clicked, this, &CloseQuestionForm::mDealSelectedResult);
}

void CloseQuestionForm::mDealSelectedResult()
{
    if (sender() == m_ui->main_btn_cancel)
        done(CloseQuestionResult_Cancel);
    else if (sender() == m_ui->main_btn_clear)
        done(CloseQuestionResult_Save);
    else if (sender() == m_ui->main_btn_defualt)
        done(CloseQuestionResult_Discard);
}
