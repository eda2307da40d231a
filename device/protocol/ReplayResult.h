#pragma once

class ZrRequest;
class ReplayResultData;

// One finished request: the request (none for a reply that came after its
// request timed out) and what the device answered. Owns both.
class ReplayResult
{
public:
    ReplayResult(ZrRequest* request, ReplayResultData* data);
    virtual ~ReplayResult();
    ReplayResult(const ReplayResult&) = delete;
    ReplayResult& operator=(const ReplayResult&) = delete;

    ZrRequest* mGetRequest() const;
    ReplayResultData* mGetData() const;

private:
    ZrRequest* m_request;
    ReplayResultData* m_data;
};
