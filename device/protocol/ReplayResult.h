#pragma once

#include <memory>

class ZrRequest;
class ReplayResultData;

// One finished request: the request (none for a reply that came after its
// request timed out) and what the device answered.
class ReplayResult
{
public:
    ReplayResult(std::unique_ptr<ZrRequest> request, std::unique_ptr<ReplayResultData> data);
    virtual ~ReplayResult();
    ReplayResult(const ReplayResult&) = delete;
    ReplayResult& operator=(const ReplayResult&) = delete;

    ZrRequest* mGetRequest() const;
    ReplayResultData* mGetData() const;

private:
    std::unique_ptr<ZrRequest> m_request;
    std::unique_ptr<ReplayResultData> m_data;
};
