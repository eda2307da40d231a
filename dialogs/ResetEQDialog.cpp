#include "dialogs/ResetEQDialog.h"

#include "ui_ResetEQDialog.h"

ResetEQDialog::ResetEQDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_ResetEQDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->main_btn_ok, &QPushButton::clicked, this, &ResetEQDialog::mDealSelected);
    connect(ui->main_btn_cancel, &QPushButton::clicked, this, &ResetEQDialog::mDealSelected);
    connect(ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
}

ResetEQDialog::~ResetEQDialog()
{
    delete ui;
}

void ResetEQDialog::mSetUpText(const QString& text)
{
    ui->main_label_uptext->setText(text);
}

void ResetEQDialog::mSet2FUpText(const QString& text)
{
    ui->main_label_2Fuptext->setText(text);
}

void ResetEQDialog::mSet2FBottomText(const QString& text)
{
    ui->main_label_2Fbottomtext->setText(text);
}

void ResetEQDialog::mRetranslateUi()
{
    ui->retranslateUi(this);
}

void ResetEQDialog::mDealSelected()
{
    const bool yes = sender() == ui->main_btn_ok;
    done(yes);
    emit mResetAll(yes);
    hide();
}
