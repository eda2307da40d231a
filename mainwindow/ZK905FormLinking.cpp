#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

void ZK905Form::mBuildLinkSynchronizers()
{
}

void ZK905Form::mLinkChannels(const int* channels, int count)
{
    Q_UNUSED(channels)
    Q_UNUSED(count)
}

void ZK905Form::on_main_combo_jaOverall1_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void ZK905Form::on_main_combo_jaOverall2_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void ZK905Form::on_main_combo_jaOverall3_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void ZK905Form::on_main_combo_jaOverall4_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void ZK905Form::mDealFreeLinkChanged(FreeLinkBit8Channel r)
{
    Q_UNUSED(r)
}

void ZK905Form::mDealFreeLinkChanged(FreeJointRelations* r)
{
    Q_UNUSED(r)
}

void ZK905Form::mDealLinkMode(int nMode)
{
    Q_UNUSED(nMode)
}

void ZK905Form::on_main_checkbox_lrLink_toggled(bool checked)
{
    Q_UNUSED(checked)
}

void ZK905Form::mDealOnLRLink(bool bLRLink)
{
    Q_UNUSED(bLRLink)
}

void ZK905Form::mDealFreelinkCheckBox(bool bToggled)
{
    Q_UNUSED(bToggled)
}
