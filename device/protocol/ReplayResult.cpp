/*
 * Keeps a request and its reply data alive together: the getters lend raw pointers that stay valid
 * only as long as this object. The destructor is defined here because unique_ptr needs both types
 * complete to delete them.
 */
#include "device/protocol/ReplayResult.h"

#include "device/protocol/ReplayResultData.h"
#include "device/protocol/ZrRequest.h"

ReplayResult::ReplayResult(std::unique_ptr<ZrRequest> request, std::unique_ptr<ReplayResultData> data)
    : m_request(std::move(request))
    , m_data(std::move(data))
{
}

ReplayResult::~ReplayResult() = default;

ZrRequest* ReplayResult::mGetRequest() const
{
    return m_request.get();
}

ReplayResultData* ReplayResult::mGetData() const
{
    return m_data.get();
}
