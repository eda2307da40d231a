#include "dialogs/FormNoiseGateThreshold.h"

#include "device/model/ZrVirtualDeviceZK905.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "ui_FormNoiseGateThreshold.h"

#include <algorithm>

namespace {

constexpr float ThresholdMargin = 3.0f;
constexpr float HighestThreshold = -55.0f;

} // namespace

FormNoiseGateThreshold::FormNoiseGateThreshold(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_FormNoiseGateThreshold)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->main_edit_edit->setReadOnly(true);
    ui->main_widget_title->mSetCloseButton(ui->title_btn_close);
    ui->main_btn_set->setEnabled(false);
    ui->main_edit_edit->mSetRange(-10000, 10000);
}

FormNoiseGateThreshold::~FormNoiseGateThreshold()
{
    delete ui;
}

void FormNoiseGateThreshold::mSetDevice(ZrVirtualDeviceZK905* device)
{
    m_device = device;
    ZrDeviceAttribute* measure = device->mGetAttribute(AttributeID_ZK905_NoiseGateMeasure);
    ZrDeviceAttribute* threshold = device->mGetAttribute(AttributeID_ZK905_NoiseGateThreshold);
    // A press of "获取" starts a measurement, then reads its result back.
    connect(ui->main_btn_get, &QPushButton::clicked, measure, QOverload<bool>::of(&ZrDeviceAttribute::mSetValue));
    connect(ui->main_btn_get, &QPushButton::clicked, threshold, &ZrDeviceAttribute::mUpdateAttribute);
    connect(ui->main_btn_get, &QPushButton::clicked, ui->main_btn_set, &QWidget::setDisabled);
    connect(threshold, QOverload<float>::of(&ZrDeviceAttribute::mValueChanged), ui->main_edit_edit,
            &ZrLineEdit::mSetValue);
    connect(ui->main_btn_set, &QPushButton::clicked, this, &FormNoiseGateThreshold::mDealSet);
}

void FormNoiseGateThreshold::mRetranslateUi()
{
    ui->retranslateUi(this);
}

void FormNoiseGateThreshold::mDealSet()
{
    const float value = std::min(ui->main_edit_edit->mGetValue() + ThresholdMargin, HighestThreshold);
    m_device->mGetAttribute(AttributeID_ZK905_NoiseGateThreshold)->mSetValue(value);
    ui->main_btn_set->setEnabled(false);
}
