/*
 * Offers two actions whose labels the owner can change, and reports the chosen one by signal. Both
 * action buttons lead to mDealSelected(), while cancel and the title-bar button just hide the
 * dialog.
 */
#include "dialogs/ResetOutputForm.h"

#include "ui_ResetOutputForm.h"

ResetOutputForm::ResetOutputForm(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_ResetOutputForm)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(m_ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui->main_btn_clear, &QPushButton::clicked, this, &ResetOutputForm::mDealSelected);
    connect(m_ui->main_btn_defualt, &QPushButton::clicked, this, &ResetOutputForm::mDealSelected);
}

ResetOutputForm::~ResetOutputForm() = default;

void ResetOutputForm::mSetUpText(const QString& text)
{
    m_ui->main_label_uptext->setText(text);
}

void ResetOutputForm::mSetClearText(const QString& text)
{
    m_ui->main_btn_clear->setText(text);
}

void ResetOutputForm::mSetDefaultText(const QString& text)
{
    m_ui->main_btn_defualt->setText(text);
}

void ResetOutputForm::mSetCancelText(const QString& text)
{
    m_ui->main_btn_cancel->setText(text);
}

void ResetOutputForm::mRetranslateUi()
{
    m_ui->retranslateUi(this);
}

void ResetOutputForm::mDealSelected()
{
    // Every sender but the clear button means Default, so a third action button connected here
    // would need its own case. sender() is valid only while a signal is being handled.
    emit mSelectedResult(sender() == m_ui->main_btn_clear ? SelectedResult_Clear : SelectedResult_Default);
    hide();
}
