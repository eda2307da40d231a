#include "dialogs/SystemParam.h"

#include "ui_SystemParam.h"

SystemParam::SystemParam(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_SystemParam)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->main_widget_title->mSetCloseButton(ui->title_btn_close);
    connect(ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->main_btn_ok, &QPushButton::clicked, this, &SystemParam::mDealOK);
    connect(ui->main_edit_edit, &ZrLineEdit::mValueChanged, this, &SystemParam::mDealEditValue);
    connect(ui->main_slider_slider, &ZrSlider::mValueChanged, this, &SystemParam::mDealSliderValue);
}

SystemParam::~SystemParam()
{
    delete ui;
}

void SystemParam::mSetTitle(const QString& title)
{
    ui->title_label_tip->setText(title);
}

void SystemParam::mSetText(const QString& unit)
{
    ui->main_label_label->setText(unit);
}

void SystemParam::mSetRange(float min, float max, float step)
{
    ui->main_edit_edit->mSetRange(min, max);
    ui->main_edit_edit->mSetStep(step);
    ui->main_edit_edit->mSetSnapToStep(true);
    ui->main_slider_slider->mSetRange(min, max, step);
    ui->main_edit_edit->mSetValue(min);
}

ZrLineEdit* SystemParam::mGetLineEdit() const
{
    return ui->main_edit_edit;
}

void SystemParam::mSetValue(float fValue)
{
    ui->main_edit_edit->mSetValue(fValue);
}

// Each partner is updated with its way back cut, so the pair never loops.
void SystemParam::mDealEditValue(float fValue)
{
    disconnect(ui->main_slider_slider, &ZrSlider::mValueChanged, this, &SystemParam::mDealSliderValue);
    ui->main_slider_slider->mSetValue(fValue);
    connect(ui->main_slider_slider, &ZrSlider::mValueChanged, this, &SystemParam::mDealSliderValue);
}

void SystemParam::mDealSliderValue(float fValue)
{
    disconnect(ui->main_edit_edit, &ZrLineEdit::mValueChanged, this, &SystemParam::mDealEditValue);
    ui->main_edit_edit->mSetValue(fValue);
    connect(ui->main_edit_edit, &ZrLineEdit::mValueChanged, this, &SystemParam::mDealEditValue);
}

void SystemParam::mDealOK()
{
    emit mValueChanged(ui->main_edit_edit->mGetValue());
    close();
}
