#include "device/protocol/CommunicationRule.h"

#include "device/protocol/ReplayResultDataCRV1.h"
#include "device/protocol/ZrRequest.h"

#include <QIODevice>
#include <QTimerEvent>
#include <QtEndian>

#include <cstdlib>

CommunicationRule::CommunicationRule(QIODevice* device)
    : m_clock([] { return QTime::currentTime(); })
{
    mSetDevice(device);
}

CommunicationRule::~CommunicationRule()
{
    mClearQueue();
    delete m_current;
    if (m_device) {
        m_device->close();
        delete m_device;
    }
}

void CommunicationRule::mSetDevice(QIODevice* device)
{
    if (m_device)
        disconnect(m_device, &QIODevice::readyRead, this, &CommunicationRule::mRecvedData);
    m_device = device;
    // Queued: a reply is handled from the event loop, never inside the write that started it.
    if (m_device)
        connect(m_device, &QIODevice::readyRead, this, &CommunicationRule::mRecvedData, Qt::QueuedConnection);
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
    return m_current;
}

QByteArray& CommunicationRule::mGetReplyBuffer()
{
    return m_buffer;
}

void CommunicationRule::mPostRequest(ZrRequest* request)
{
    const QByteArray payload = request->mBuildPayload();
    if (payload.size() > MaxPayload) {
        mSplit(request, payload);
        return;
    }
    if (!m_device || !m_device->isOpen()) {
        delete request;
        return;
    }
    mQueue(request);
    if (!m_current)
        mSendFirstQueued();
}

// A header with the length, then pieces of a flag byte (1 on the last) and
// up to 189 data bytes, each a no-merge request of its own.
void CommunicationRule::mSplit(ZrRequest* request, const QByteArray& payload)
{
    const int chunk = MaxPayload - 1;
    ZrRequest* header = mCreateChunkRequest(request);
    QByteArray length(4, '\0');
    qToLittleEndian<qint32>(payload.size(), length.data());
    header->mAssignValue(length);
    header->mSetNoMerge(1);
    header->mSetChunkPosition(ChunkPosition_Header);
    mPostRequest(header);

    for (int offset = 0; offset < payload.size(); offset += chunk) {
        const bool last = offset + chunk >= payload.size();
        ZrRequest* piece = mCreateChunkRequest(request);
        piece->mAssignValue(QByteArray(1, char(last ? 1 : 0)) + payload.mid(offset, chunk));
        piece->mSetNoMerge(1);
        piece->mSetChunkPosition(last ? ChunkPosition_Last : ChunkPosition_Middle);
        mPostRequest(piece);
    }
    delete request;
}

void CommunicationRule::mQueue(ZrRequest* request)
{
    if (request->mGetRequestType() == RequestType_Read || request->mIsNoMerge()) {
        m_queueList.append(request);
        return;
    }
    request->mGetTimeStamp() = m_clock();
    const int found = mFindSameCommand(request);
    // An invalid stamp (a read or no-merge entry) gives 0: always within.
    if (found < 0
        || std::abs(m_queueList.at(found)->mGetTimeStamp().msecsTo(request->mGetTimeStamp())) > MergeWindowMs) {
        m_queueList.append(request);
        return;
    }
    request->mGetTimeStamp() = m_queueList.at(found)->mGetTimeStamp();
    delete m_queueList.at(found);
    m_queueList[found] = request;
}

// The last queued entry of the same address, unless it is a piece of a split
// transfer: a write must never take the place of one.
int CommunicationRule::mFindSameCommand(const ZrRequest* request) const
{
    for (int i = m_queueList.size() - 1; i >= 0; --i) {
        const ZrRequest* entry = m_queueList.at(i);
        if (!entry->mGetCommand()->mIsSameCommand(request->mGetCommand()))
            continue;
        return entry->mGetChunkPosition() == ChunkPosition_None ? i : -1;
    }
    return -1;
}

void CommunicationRule::mSendFirstQueued()
{
    if (m_queueList.isEmpty())
        return;
    m_checksumRetries = 0;
    mSendRequest(m_queueList.takeFirst(), 0);
}

void CommunicationRule::mSendRequest(ZrRequest* request, int)
{
    m_device->write(request->mBuildFrame());
    m_current = request;
    mStopReplyTimer();
    const int timeout = request->mGetTimeout() != -1 ? request->mGetTimeout() : m_defaultTimeout;
    m_replyTimer = startTimer(timeout);
}

void CommunicationRule::mRecvedData()
{
    if (mCollectReply())
        return;
    mStopReplyTimer();
    QByteArray payload;
    const std::optional<quint16> code = mCheckReply(m_buffer, &payload);
    m_buffer.clear();
    if (code == ReplyChecksumError) {
        mResendAfterChecksumError();
        return;
    }
    emit mDistributtionReplayResult(mCreateReplayResult(code, payload));
    m_current = nullptr;
    mSendFirstQueued();
}

void CommunicationRule::mResendAfterChecksumError()
{
    if (m_checksumRetries >= MaxChecksumRetries) {
        mTimeOut();
        return;
    }
    ++m_checksumRetries;
    mSendRequest(m_current, 0);
}

void CommunicationRule::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_replyTimer)
        mTimeOut();
}

void CommunicationRule::mTimeOut()
{
    mStopReplyTimer();
    ReplayResult* result = mCreateReplayResult(ReplyTimeout, QByteArray());
    m_current = nullptr;
    mClearQueue();
    m_buffer.clear();
    mResetLinkState();
    emit mDistributtionReplayResult(result);
}

void CommunicationRule::mStopReplyTimer()
{
    if (m_replyTimer)
        killTimer(m_replyTimer);
    m_replyTimer = 0;
}

bool CommunicationRule::mIsIdle() const
{
    return !m_current && m_queueList.isEmpty();
}

void CommunicationRule::mClearQueue()
{
    qDeleteAll(m_queueList);
    m_queueList.clear();
}
