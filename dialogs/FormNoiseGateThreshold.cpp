#include "dialogs/FormNoiseGateThreshold.h"

#include "device/model/ZrVirtualDeviceZK905.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "ui_FormNoiseGateThreshold.h"

#include <algorithm>

namespace {

constexpr float ThresholdMargin = 3.0f;
constexpr float HighestThreshold = -55.0f;
// What the edit shows before anything is measured.
constexpr float NoMeasurement = 0.0f;

} // namespace

FormNoiseGateThreshold::FormNoiseGateThreshold(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_FormNoiseGateThreshold)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    m_ui->main_edit_edit->setReadOnly(true);
    m_ui->main_widget_title->mSetCloseButton(m_ui->title_btn_close);
    m_ui->main_btn_set->setEnabled(false);
    m_ui->main_edit_edit->mSetRange(-10000, 10000);
}

FormNoiseGateThreshold::~FormNoiseGateThreshold() = default;

void FormNoiseGateThreshold::mSetDevice(ZrVirtualDeviceZK905* device)
{
    m_device = device;
    ZrDeviceAttribute* measure = device->mGetAttribute(AttributeID_ZK905_NoiseGateMeasure);
    ZrDeviceAttribute* threshold = device->mGetAttribute(AttributeID_ZK905_NoiseGateThreshold);
    // A press of "获取" starts a measurement, then reads its result back.
    connect(m_ui->main_btn_get, &QPushButton::clicked, measure, QOverload<bool>::of(&ZrDeviceAttribute::mSetValue));
    connect(m_ui->main_btn_get, &QPushButton::clicked, threshold, &ZrDeviceAttribute::mUpdateAttribute);
    connect(m_ui->main_btn_get, &QPushButton::clicked, m_ui->main_btn_set, &QWidget::setDisabled);
    connect(threshold, QOverload<float>::of(&ZrDeviceAttribute::mValueChanged), m_ui->main_edit_edit,
            &ZrLineEdit::mSetValue);
    connect(m_ui->main_btn_set, &QPushButton::clicked, this, &FormNoiseGateThreshold::mDealSet);
    connect(device, &ZrVirtualDevice::mConnectStateChanged, this, &FormNoiseGateThreshold::mForgetMeasurement);
}

// A level is measured on one link and stored on the same: whenever the link
// changes, "设置" waits for the next "获取", and no level of another device
// is shown meanwhile.
void FormNoiseGateThreshold::mForgetMeasurement()
{
    m_ui->main_btn_set->setEnabled(false);
    m_ui->main_edit_edit->mSetValue(NoMeasurement);
}

void FormNoiseGateThreshold::mRetranslateUi()
{
    m_ui->retranslateUi(this);
}

void FormNoiseGateThreshold::mDealSet()
{
    const float value = std::min(m_ui->main_edit_edit->mGetValue() + ThresholdMargin, HighestThreshold);
    m_device->mGetAttribute(AttributeID_ZK905_NoiseGateThreshold)->mSetValue(value);
    m_ui->main_btn_set->setEnabled(false);
}
