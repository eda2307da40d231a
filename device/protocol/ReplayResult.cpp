#include "device/protocol/ReplayResult.h"

#include "device/protocol/ReplayResultData.h"
#include "device/protocol/ZrRequest.h"

ReplayResult::ReplayResult(ZrRequest* request, ReplayResultData* data) : mRequest(request), mData(data)
{
}

ReplayResult::~ReplayResult()
{
    delete mRequest;
    delete mData;
}

ZrRequest* ReplayResult::mGetRequest() const
{
    return mRequest;
}

ReplayResultData* ReplayResult::mGetData() const
{
    return mData;
}
