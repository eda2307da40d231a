#pragma once

#include "controls/values/ZrWidgetSysnchronizerStateValue.h"

#include <memory>
#include <vector>

// Owns a set of holder synchronisers and pauses, resumes or re-seeds them together.
class ZrWSSList
{
public:
    ZrWSSList() = default;
    ZrWSSList(const ZrWSSList&) = delete;
    ZrWSSList& operator=(const ZrWSSList&) = delete;
    virtual ~ZrWSSList();

    ZrWidgetSysnchronizerStateValue* mAddSynchronizer();
    void mPauseSync();
    void mResumeSync();
    // Whether any of its synchronisers copies changes.
    bool mIsSyncing() const;
    void mSyncFrom(int index);
    void mClear();

private:
    std::vector<std::unique_ptr<ZrWidgetSysnchronizerStateValue>> m_synchronizers;
};
