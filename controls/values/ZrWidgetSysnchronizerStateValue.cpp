#include "controls/values/ZrWidgetSysnchronizerStateValue.h"

#include "controls/values/ZrStateValue.h"

// The QObject base is private here, so connections are made by signature.

ZrWidgetSysnchronizerStateValue::ZrWidgetSysnchronizerStateValue(QObject* parent)
    : ZrWidgetSynchronizer(parent)
{
}

ZrWidgetSysnchronizerStateValue::~ZrWidgetSysnchronizerStateValue()
{
    if (mConnected)
        mDisconnectAll();
}

void ZrWidgetSysnchronizerStateValue::mAddStateValue(ZrStateValue* stateValue)
{
    mAppendWidget(stateValue);
    if (mConnected)
        connect(stateValue, SIGNAL(mValueChanged(QVariant)), this, SLOT(mDealValueChanged(QVariant)));
}

void ZrWidgetSysnchronizerStateValue::mDisconnectAll()
{
    for (QObject* member : mMembers)
        disconnect(member, SIGNAL(mValueChanged(QVariant)), this, SLOT(mDealValueChanged(QVariant)));
    mConnected = false;
}

void ZrWidgetSysnchronizerStateValue::mConnectAll()
{
    for (QObject* member : mMembers)
        connect(member, SIGNAL(mValueChanged(QVariant)), this, SLOT(mDealValueChanged(QVariant)));
    mConnected = true;
}

void ZrWidgetSysnchronizerStateValue::mPauseSync()
{
    if (mConnected)
        mDisconnectAll();
}

void ZrWidgetSysnchronizerStateValue::mResumeSync()
{
    if (!mConnected)
        mConnectAll();
}

bool ZrWidgetSysnchronizerStateValue::mIsSyncing() const
{
    return mConnected;
}

// Ends connected, also when it was paused before. An index past the members
// (an empty synchroniser in a list) has nothing to give.
void ZrWidgetSysnchronizerStateValue::mSyncFrom(int index)
{
    if (mConnected)
        mDisconnectAll();
    if (index >= 0 && index < mMembers.size()) {
        const QVariant value = mHolder(index)->mGetValue();
        for (int i = 0; i < mMembers.size(); ++i) {
            if (i != index)
                mHolder(i)->mSetValue(value);
        }
    }
    if (!mConnected)
        mConnectAll();
}

// The members' own change signals must not come back here while the value is
// copied: drop our connections, write, connect again.
void ZrWidgetSysnchronizerStateValue::mDealValueChanged(QVariant varValue)
{
    if (mConnected)
        mDisconnectAll();
    for (int i = 0; i < mMembers.size(); ++i)
        mHolder(i)->mSetValue(varValue);
    if (!mConnected)
        mConnectAll();
}

ZrStateValue* ZrWidgetSysnchronizerStateValue::mHolder(int index) const
{
    return static_cast<ZrStateValue*>(mMembers.at(index));
}
