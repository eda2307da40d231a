/*
 * Keeps a request together with its reply data and owns both, so pointers taken from the getters
 * end with the result.
 */
#include "device/ReplayResult.h"

#include "device/ReplayResultData.h"
#include "device/ZrRequest.h"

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
