#include "device/protocol/CommunicationRule.h"

#include "device/protocol/ReplayResultDataCRV1.h"
#include "device/protocol/ZrRequest.h"

#include <QIODevice>
#include <QTimerEvent>
#include <QtEndian>

#include <cstdlib>

CommunicationRule::CommunicationRule(std::unique_ptr<QIODevice> device)
    : m_device(std::move(device))
    , m_clock([] { return QTime::currentTime(); })
{
    // Queued: a reply is handled from the event loop, never inside the write that started it.
    if (m_device)
        connect(m_device.get(), &QIODevice::readyRead, this, &CommunicationRule::mRecvedData, Qt::QueuedConnection);
}

CommunicationRule::~CommunicationRule()
{
    if (m_device)
        m_device->close();
}

void CommunicationRule::mSetDefaultTimeout(int ms)
{
    m_defaultTimeout = ms;
}

void CommunicationRule::mSetClock(std::function<QTime()> clock)
{
    m_clock = std::move(clock);
}

ZrRequest* CommunicationRule::mGetCurrentRequest() const
{
    return m_current.get();
}

QIODevice* CommunicationRule::mGetDevice() const
{
    return m_device.get();
}

QByteArray& CommunicationRule::mGetReplyBuffer()
{
    return m_buffer;
}

void CommunicationRule::mPostRequest(std::unique_ptr<ZrRequest> request)
{
    const QByteArray payload = request->mBuildPayload();
    if (payload.size() > MaxPayload) {
        mSplit(request.get(), payload);
        return;
    }
    if (!m_device || !m_device->isOpen())
        return;
    mQueue(std::move(request));
    if (!m_current && !m_reporting)
        mSendFirstQueued();
}

// A header with the length, then pieces of a flag byte (1 on the last) and
// up to 189 data bytes, each a no-merge request of its own.
void CommunicationRule::mSplit(ZrRequest* request, const QByteArray& payload)
{
    const int chunk = MaxPayload - 1;
    std::unique_ptr<ZrRequest> header = mCreateChunkRequest(request);
    QByteArray length(4, '\0');
    qToLittleEndian<qint32>(payload.size(), length.data());
    header->mAssignValue(length);
    header->mSetNoMerge(1);
    header->mSetChunkPosition(ChunkPosition_Header);
    mPostRequest(std::move(header));

    for (int offset = 0; offset < payload.size(); offset += chunk) {
        const bool last = offset + chunk >= payload.size();
        std::unique_ptr<ZrRequest> piece = mCreateChunkRequest(request);
        piece->mAssignValue(QByteArray(1, char(last ? 1 : 0)) + payload.mid(offset, chunk));
        piece->mSetNoMerge(1);
        piece->mSetChunkPosition(last ? ChunkPosition_Last : ChunkPosition_Middle);
        mPostRequest(std::move(piece));
    }
}

void CommunicationRule::mQueue(std::unique_ptr<ZrRequest> request)
{
    if (request->mGetRequestType() == RequestType_Read || request->mIsNoMerge()) {
        m_queueList.push_back(std::move(request));
        return;
    }
    request->mGetTimeStamp() = m_clock();
    const int found = mFindSameCommand(request.get());
    // An invalid stamp (a read or no-merge entry) gives 0: always within.
    if (found < 0
        || std::abs(m_queueList.at(found)->mGetTimeStamp().msecsTo(request->mGetTimeStamp())) > MergeWindowMs) {
        m_queueList.push_back(std::move(request));
        return;
    }
    request->mGetTimeStamp() = m_queueList.at(found)->mGetTimeStamp();
    m_queueList[found] = std::move(request);
}

// The last queued entry of the same address, unless it is a piece of a split
// transfer: a write must never take the place of one.
int CommunicationRule::mFindSameCommand(const ZrRequest* request) const
{
    for (int i = int(m_queueList.size()) - 1; i >= 0; --i) {
        const ZrRequest* entry = m_queueList.at(i).get();
        if (!entry->mGetCommand()->mIsSameCommand(request->mGetCommand()))
            continue;
        return entry->mGetChunkPosition() == ChunkPosition_None ? i : -1;
    }
    return -1;
}

void CommunicationRule::mSendFirstQueued()
{
    if (m_queueList.empty())
        return;
    m_checksumRetries = 0;
    m_current = std::move(m_queueList.front());
    m_queueList.pop_front();
    mSendRequest(m_current.get(), 0);
}

void CommunicationRule::mSendRequest(ZrRequest* request, int)
{
    m_device->write(request->mBuildFrame());
    const int timeout = request->mGetTimeout() != -1 ? request->mGetTimeout() : m_defaultTimeout;
    m_replyTimer.start(timeout, this);
}

void CommunicationRule::mRecvedData()
{
    if (mCollectReply() != ReplyProgress::Complete)
        return;
    m_replyTimer.stop();
    QByteArray payload;
    const std::optional<quint16> code = mCheckReply(m_buffer, &payload);
    m_buffer.clear();
    if (code == ReplyChecksumError) {
        mResendAfterChecksumError();
        return;
    }
    // Until its result is reported the request counts as in flight, so what
    // the listeners post in reaction is queued (and may merge) behind it.
    ReplayResult* result = mCreateReplayResult(std::move(m_current), code, payload);
    m_reporting = true;
    emit mDistributtionReplayResult(result);
    m_reporting = false;
    mSendFirstQueued();
}

void CommunicationRule::mResendAfterChecksumError()
{
    if (m_checksumRetries >= MaxChecksumRetries) {
        mTimeOut();
        return;
    }
    ++m_checksumRetries;
    mSendRequest(m_current.get(), 0);
}

void CommunicationRule::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_replyTimer.timerId())
        mTimeOut();
}

void CommunicationRule::mTimeOut()
{
    m_replyTimer.stop();
    ReplayResult* result = mCreateReplayResult(std::move(m_current), ReplyTimeout, QByteArray());
    mClearQueue();
    m_buffer.clear();
    mResetLinkState();
    emit mDistributtionReplayResult(result);
}

bool CommunicationRule::mIsIdle() const
{
    return !m_current && !m_reporting && m_queueList.empty();
}

void CommunicationRule::mClearQueue()
{
    m_queueList.clear();
}
