#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "device/model/ZrExeResult.h"

void ZK905Form::mSetupControls()
{
    // Exactly one channel is selected: the strips' buttons are one exclusive group.
    for (ZrCombinationWidgetCH* strip : mChannelStrips())
        m_channelButtonGroup.addButton(strip->mChannelButton());
}

void ZK905Form::hidInsert()
{
}

void ZK905Form::hidRemove()
{
}

void ZK905Form::on_title_btn_flush_clicked()
{
}

void ZK905Form::on_comboBox_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void ZK905Form::mConnectWidgetDeal()
{
}

// Every record the model reports is the window's to delete.
void ZK905Form::mDeviceDealResult(ZrExeResult* r)
{
    delete r;
}

void ZK905Form::mShowConnectionLookTexts()
{
}
