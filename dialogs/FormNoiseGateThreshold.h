#pragma once

#include <QDialog>

#include <memory>

class Ui_FormNoiseGateThreshold;
class ZrVirtualDeviceZK905;

// Lets the amplifier learn its noise-gate threshold: "获取" has the device
// measure its noise floor, "设置" stores that level plus 3 dB, at most -55 dB.
class FormNoiseGateThreshold : public QDialog
{
    Q_OBJECT

public:
    explicit FormNoiseGateThreshold(QWidget* parent = nullptr);
    ~FormNoiseGateThreshold() override;

    void mSetDevice(ZrVirtualDeviceZK905* device);
    void mRetranslateUi();

public slots:
    void mDealSet();

private:
    void mForgetMeasurement();

    ZrVirtualDeviceZK905* m_device = nullptr;
    std::unique_ptr<Ui_FormNoiseGateThreshold> m_ui;
};
