#include "controls/values/ZrWSSList.h"

#include "controls/values/ZrWidgetSysnchronizerStateValue.h"

ZrWSSList::~ZrWSSList()
{
    mClear();
}

ZrWidgetSysnchronizerStateValue* ZrWSSList::mAddSynchronizer()
{
    auto* synchronizer = new ZrWidgetSysnchronizerStateValue;
    m_synchronizers.append(synchronizer);
    return synchronizer;
}

void ZrWSSList::mPauseSync()
{
    for (ZrWidgetSysnchronizerStateValue* synchronizer : qAsConst(m_synchronizers))
        synchronizer->mPauseSync();
}

void ZrWSSList::mResumeSync()
{
    for (ZrWidgetSysnchronizerStateValue* synchronizer : qAsConst(m_synchronizers))
        synchronizer->mResumeSync();
}

void ZrWSSList::mSyncFrom(int index)
{
    for (ZrWidgetSysnchronizerStateValue* synchronizer : qAsConst(m_synchronizers))
        synchronizer->mSyncFrom(index);
}

void ZrWSSList::mClear()
{
    qDeleteAll(m_synchronizers);
    m_synchronizers.clear();
}
