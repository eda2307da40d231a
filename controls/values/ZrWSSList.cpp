#include "controls/values/ZrWSSList.h"

#include "controls/values/ZrWidgetSysnchronizerStateValue.h"

ZrWSSList::~ZrWSSList()
{
    mClear();
}

ZrWidgetSysnchronizerStateValue* ZrWSSList::mAddSynchronizer()
{
    auto* synchronizer = new ZrWidgetSysnchronizerStateValue;
    mSynchronizers.append(synchronizer);
    return synchronizer;
}

void ZrWSSList::mPauseSync()
{
    for (ZrWidgetSysnchronizerStateValue* synchronizer : qAsConst(mSynchronizers))
        synchronizer->mPauseSync();
}

void ZrWSSList::mResumeSync()
{
    for (ZrWidgetSysnchronizerStateValue* synchronizer : qAsConst(mSynchronizers))
        synchronizer->mResumeSync();
}

void ZrWSSList::mSyncFrom(int index)
{
    for (ZrWidgetSysnchronizerStateValue* synchronizer : qAsConst(mSynchronizers))
        synchronizer->mSyncFrom(index);
}

void ZrWSSList::mClear()
{
    qDeleteAll(mSynchronizers);
    mSynchronizers.clear();
}
