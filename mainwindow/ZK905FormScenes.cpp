#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

void ZK905Form::mDealSaveFile()
{
}

void ZK905Form::mDealLoadFile()
{
}

void ZK905Form::mDealClose()
{
}

void ZK905Form::mDealMode()
{
}

void ZK905Form::mDealCurrentMode(int nValue)
{
    Q_UNUSED(nValue)
}

void ZK905Form::mDealReset(bool bReset)
{
    Q_UNUSED(bReset)
}

void ZK905Form::mDealEQParamsReset(bool bResetAll)
{
    Q_UNUSED(bResetAll)
}
