/*
 * Hands each call on to all owned synchronisers; they are held by pointer, so those given out by
 * mAddSynchronizer survive growth and end with mClear or the list.
 */
#include "controls/values/ZrWSSList.h"

#include <algorithm>

ZrWSSList::~ZrWSSList() = default;

ZrWidgetSysnchronizerStateValue* ZrWSSList::mAddSynchronizer()
{
    m_synchronizers.push_back(std::make_unique<ZrWidgetSysnchronizerStateValue>());
    return m_synchronizers.back().get();
}

void ZrWSSList::mPauseSync()
{
    for (const auto& synchronizer : m_synchronizers)
        synchronizer->mPauseSync();
}

void ZrWSSList::mResumeSync()
{
    for (const auto& synchronizer : m_synchronizers)
        synchronizer->mResumeSync();
}

bool ZrWSSList::mIsSyncing() const
{
    return std::any_of(m_synchronizers.begin(), m_synchronizers.end(),
                       [](const auto& synchronizer) { return synchronizer->mIsSyncing(); });
}

// One index serves all, so members must be added in the same order everywhere. Paused
// synchronisers end up connected.
void ZrWSSList::mSyncFrom(int index)
{
    for (const auto& synchronizer : m_synchronizers)
        synchronizer->mSyncFrom(index);
}

void ZrWSSList::mClear()
{
    m_synchronizers.clear();
}
