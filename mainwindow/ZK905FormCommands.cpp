#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

void ZK905Form::mDealMainValueBySlider(int nValue)
{
    Q_UNUSED(nValue)
}

void ZK905Form::mDealMainValueByEdit(float fValue)
{
    Q_UNUSED(fValue)
}

void ZK905Form::mDealDelayUint(QAbstractButton* pab, bool bChecked)
{
    Q_UNUSED(pab)
    Q_UNUSED(bChecked)
}

void ZK905Form::mDealDaleyUintLoadWidget(int nID)
{
    Q_UNUSED(nID)
}

void ZK905Form::on_main_checkbox_delayCustomMode_toggled(bool checked)
{
    Q_UNUSED(checked)
}

void ZK905Form::mDealHPF(float fFreq)
{
    Q_UNUSED(fFreq)
}

void ZK905Form::mDealLPF(float fFreq)
{
    Q_UNUSED(fFreq)
}

void ZK905Form::mEQPass(bool bChecked)
{
    Q_UNUSED(bChecked)
}

void ZK905Form::on_eqs_checkBox_lockfq_toggled(bool checked)
{
    Q_UNUSED(checked)
}

void ZK905Form::mDealDEQEQPointStateChanged(int nIndex)
{
    Q_UNUSED(nIndex)
}

void ZK905Form::mDealEQPointIndex(int nID)
{
    Q_UNUSED(nID)
}

void ZK905Form::on_ais_btn_question_clicked()
{
}

void ZK905Form::mDealSoundModeChange(bool bChecked)
{
    Q_UNUSED(bChecked)
}

void ZK905Form::mDealDeviceTypeChanged(ZrVirtualDeviceZK905::DeviceType dt)
{
    Q_UNUSED(dt)
}

void ZK905Form::mDealPlaySourceChanged(int nSource)
{
    Q_UNUSED(nSource)
}

void ZK905Form::mDealSystemEQPassStateChanged(bool bEabled)
{
    Q_UNUSED(bEabled)
}

void ZK905Form::on_main_checkbox_configLock_toggled(bool checked)
{
    Q_UNUSED(checked)
}

void ZK905Form::mDealChannelBtnClick(bool bChecked)
{
    Q_UNUSED(bChecked)
}

// Slots without effect: the form's signals reach them, or nothing does.
void ZK905Form::mReset()
{
}

void ZK905Form::mDealJointAdjustment(bool)
{
}

void ZK905Form::mDealActionSourcePreference()
{
}

void ZK905Form::mDealActionSourcePreferenceFromDevice(int)
{
}

void ZK905Form::mDealNoiseGateThreshold()
{
}

void ZK905Form::mDealPEQAndDEQChange(bool)
{
}

void ZK905Form::mDealAIS(bool)
{
}

void ZK905Form::mDealADDeviceToWidget(int)
{
}

void ZK905Form::mDealActionSoundSourceInput()
{
}

void ZK905Form::mDealActionSoundSourceInputFromDevice(int)
{
}

void ZK905Form::mDealDEQMode(bool)
{
}
