/*
 * Runs a first question on each click and turns its answer into mResetAll; only the clear answer
 * opens the second question, and refusing that one reports nothing. Both run in modal event loops,
 * which lets mCloseQuestions reach them while they are open.
 */
#include "dialogs/ZrEQReset.h"

ZrEQReset::ZrEQReset(QWidget* parent)
    : QPushButton(parent)
{
    mSetFormTexts();
    connect(this, &QPushButton::clicked, &m_form, &QDialog::exec);
    connect(&m_form, &ResetOutputForm::mSelectedResult, this, &ZrEQReset::mDealSelecteResult);
}

void ZrEQReset::mRetranslateUi()
{
    m_form.mRetranslateUi();
    mSetFormTexts();
    m_form.mSetCancelText(tr("取消"));
}

void ZrEQReset::mSetFormTexts()
{
    m_form.mSetUpText(tr("重置所有或当前均衡"));
    m_form.mSetClearText(tr("所有"));
    m_form.mSetDefaultText(tr("当前"));
}

void ZrEQReset::mDealSelecteResult(ResetOutputForm::SelectedResult r)
{
    if (r != ResetOutputForm::SelectedResult_Clear) {
        emit mResetAll(false);
        return;
    }
    ResetEQDialog confirm;
    confirm.mSetUpText(QStringLiteral(" "));
    confirm.mSet2FUpText(tr("注意！"));
    confirm.mSet2FBottomText(tr("所有数据将会被重置，是否继续"));
    // QPointer turns null when the local dialog is destroyed, so mCloseQuestions cannot reject a
    // dead one.
    m_confirm = &confirm;
    if (confirm.exec())
        emit mResetAll(true);
}

void ZrEQReset::mCloseQuestions()
{
    if (m_confirm)
        m_confirm->reject();
    m_form.reject();
}
