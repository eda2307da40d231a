/*
 * Turns the user's choice of copy direction into one of two signals. Confirming emits the signal
 * and hides the dialog, while cancelling or closing only hides it.
 */
#include "dialogs/ADForm.h"

#include "ui_ADForm.h"

ADForm::ADForm(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_ADForm)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(m_ui->main_btn_ok, &QPushButton::clicked, this, &ADForm::mDealOK);
    connect(m_ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui->title_btn_close, &QPushButton::clicked, this, &QWidget::hide);
}

ADForm::~ADForm() = default;

void ADForm::mRetranslateUi()
{
    m_ui->retranslateUi(this);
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
    m_ui->main_check_leftToRight->setGeometry(x, 136, 211, 16);
    m_ui->main_check_rightToLeft->setGeometry(x, 171, 211, 16);
}

void ADForm::mDealOK()
{
    // Anything but a checked left-to-right box counts as right-to-left, so each confirmation emits
    // exactly one signal.
    if (m_ui->main_check_leftToRight->isChecked())
        emit mLeftToRightSelected();
    else
        emit mRightToLeftSelected();
    hide();
}
