#include "device/protocol/ReplayResult.h"

#include "device/protocol/ReplayResultData.h"
#include "device/protocol/ZrRequest.h"

ReplayResult::ReplayResult(ZrRequest* request, ReplayResultData* data) : m_request(request), m_data(data)
{
}

ReplayResult::~ReplayResult()
{
    delete m_request;
    delete m_data;
}

ZrRequest* ReplayResult::mGetRequest() const
{
    return m_request;
}

ReplayResultData* ReplayResult::mGetData() const
{
    return m_data;
}
