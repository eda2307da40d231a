#include "dialogs/ResetOutputForm.h"

#include "ui_ResetOutputForm.h"

ResetOutputForm::ResetOutputForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_ResetOutputForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->main_btn_clear, &QPushButton::clicked, this, &ResetOutputForm::mDealSelected);
    connect(ui->main_btn_defualt, &QPushButton::clicked, this, &ResetOutputForm::mDealSelected);
}

ResetOutputForm::~ResetOutputForm()
{
    delete ui;
}

void ResetOutputForm::mSetUpText(const QString& text)
{
    ui->main_label_uptext->setText(text);
}

void ResetOutputForm::mSetClearText(const QString& text)
{
    ui->main_btn_clear->setText(text);
}

void ResetOutputForm::mSetDefaultText(const QString& text)
{
    ui->main_btn_defualt->setText(text);
}

void ResetOutputForm::mSetCancelText(const QString& text)
{
    ui->main_btn_cancel->setText(text);
}

void ResetOutputForm::mRetranslateUi()
{
    ui->retranslateUi(this);
}

void ResetOutputForm::mDealSelected()
{
    emit mSelectedResult(sender() == ui->main_btn_clear ? SelectedResult_Clear : SelectedResult_Default);
    hide();
}
