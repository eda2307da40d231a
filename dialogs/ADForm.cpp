#include "dialogs/ADForm.h"

#include "ui_ADForm.h"

ADForm::ADForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_ADForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->main_btn_ok, &QPushButton::clicked, this, &ADForm::mDealOK);
    connect(ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
}

ADForm::~ADForm()
{
    delete ui;
}

void ADForm::mRetranslateUi()
{
    ui->retranslateUi(this);
}

void ADForm::mSetChineseLayout()
{
    mPlaceChoices(104);
}

void ADForm::mSetEnglishLayout()
{
    mPlaceChoices(69);
}

void ADForm::mPlaceChoices(int x)
{
    ui->main_check_leftToRight->setGeometry(x, 136, 211, 16);
    ui->main_check_rightToLeft->setGeometry(x, 171, 211, 16);
}

void ADForm::mDealOK()
{
    if (ui->main_check_leftToRight->isChecked())
        emit mLeftToRightSelected();
    else
        emit mRightToLeftSelected();
    hide();
}
