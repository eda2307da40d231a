/*
 * Asks a yes/no question whose wording the owner sets through the text labels. Both answer buttons
 * share one slot, which tells them apart by sender().
 */
#include "dialogs/ResetEQDialog.h"

#include "ui_ResetEQDialog.h"

ResetEQDialog::ResetEQDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_ResetEQDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(m_ui->main_btn_ok, &QPushButton::clicked, this, &ResetEQDialog::mDealSelected);
    connect(m_ui->main_btn_cancel, &QPushButton::clicked, this, &ResetEQDialog::mDealSelected);
    // Closing by the title bar gives no answer: mResetAll is not emitted.
    connect(m_ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
}

ResetEQDialog::~ResetEQDialog() = default;

void ResetEQDialog::mSetUpText(const QString& text)
{
    m_ui->main_label_uptext->setText(text);
}

void ResetEQDialog::mSet2FUpText(const QString& text)
{
    m_ui->main_label_2Fuptext->setText(text);
}

void ResetEQDialog::mSet2FBottomText(const QString& text)
{
    m_ui->main_label_2Fbottomtext->setText(text);
}

void ResetEQDialog::mRetranslateUi()
{
    m_ui->retranslateUi(this);
}

void ResetEQDialog::mDealSelected()
{
    // The bool becomes the dialog's result, 1 or 0, and is already set when listeners of mResetAll
    // run.
    const bool yes = sender() == m_ui->main_btn_ok;
    done(yes);
    emit mResetAll(yes);
    hide();
}
