/*
 * Edits one number through a line edit and a slider that follow each other. The edit holds the
 * value that counts: mSetValue() writes to it and confirming reads from it. Owners set the range
 * first, then the value.
 */
#include "dialogs/SystemParam.h"

#include "ui_SystemParam.h"

SystemParam::SystemParam(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_SystemParam)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    m_ui->main_widget_title->mSetCloseButton(m_ui->title_btn_close);
    connect(m_ui->main_btn_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->main_btn_ok, &QPushButton::clicked, this, &SystemParam::mDealOK);
    connect(m_ui->main_edit_edit, &ZrLineEdit::mValueChanged, this, &SystemParam::mDealEditValue);
    connect(m_ui->main_slider_slider, &ZrSlider::mValueChanged, this, &SystemParam::mDealSliderValue);
}

SystemParam::~SystemParam() = default;

void SystemParam::mSetTitle(const QString& title)
{
    m_ui->title_label_tip->setText(title);
}

void SystemParam::mSetText(const QString& unit)
{
    m_ui->main_label_label->setText(unit);
}

void SystemParam::mSetRange(float min, float max, float step)
{
    // Both widgets get the limits and step before the value, so the minimum is applied under the
    // new range. Any earlier value is replaced, which is why mSetValue() belongs after this call.
    m_ui->main_edit_edit->mSetRange(min, max);
    m_ui->main_edit_edit->mSetStep(step);
    m_ui->main_edit_edit->mSetSnapToStep(true);
    m_ui->main_slider_slider->mSetRange(min, max, step);
    m_ui->main_edit_edit->mSetValue(min);
}

ZrLineEdit* SystemParam::mGetLineEdit() const
{
    return m_ui->main_edit_edit;
}

void SystemParam::mSetValue(float fValue)
{
    m_ui->main_edit_edit->mSetValue(fValue);
}

// Each partner is updated with its way back cut, so the pair never loops.
void SystemParam::mDealEditValue(float fValue)
{
    // If the edit changes to 5, the slider is set to 5, and its own signal would write 5 back into
    // the edit.
    disconnect(m_ui->main_slider_slider, &ZrSlider::mValueChanged, this, &SystemParam::mDealSliderValue);
    m_ui->main_slider_slider->mSetValue(fValue);
    // Without reconnecting, later slider moves would no longer reach the edit.
    connect(m_ui->main_slider_slider, &ZrSlider::mValueChanged, this, &SystemParam::mDealSliderValue);
}

void SystemParam::mDealSliderValue(float fValue)
{
    disconnect(m_ui->main_edit_edit, &ZrLineEdit::mValueChanged, this, &SystemParam::mDealEditValue);
    m_ui->main_edit_edit->mSetValue(fValue);
    connect(m_ui->main_edit_edit, &ZrLineEdit::mValueChanged, this, &SystemParam::mDealEditValue);
}

void SystemParam::mDealOK()
{
    // Only this path emits the value; cancelling closes without a signal.
    emit mValueChanged(m_ui->main_edit_edit->mGetValue());
    close();
}
