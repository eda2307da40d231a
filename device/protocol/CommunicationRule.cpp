#include "device/protocol/CommunicationRule.h"

#include "device/protocol/ReplayResultDataCRV1.h"
#include "device/protocol/ZrRequest.h"

#include <QIODevice>
#include <QTimerEvent>
#include <QtEndian>

#include <cstdlib>

CommunicationRule::CommunicationRule(QIODevice* device)
    : mClock([] { return QTime::currentTime(); })
{
    mSetDevice(device);
}

CommunicationRule::~CommunicationRule()
{
    mClearQueue();
    delete mCurrent;
    if (mDevice) {
        mDevice->close();
        delete mDevice;
    }
}

void CommunicationRule::mSetDevice(QIODevice* device)
{
    if (mDevice)
        disconnect(mDevice, &QIODevice::readyRead, this, &CommunicationRule::mRecvedData);
    mDevice = device;
    // Queued: a reply is handled from the event loop, never inside the write that started it.
    if (mDevice)
        connect(mDevice, &QIODevice::readyRead, this, &CommunicationRule::mRecvedData, Qt::QueuedConnection);
}

void CommunicationRule::mSetDefaultTimeout(int ms)
{
    mDefaultTimeout = ms;
}

void CommunicationRule::mSetClock(std::function<QTime()> clock)
{
    mClock = std::move(clock);
}

ZrRequest* CommunicationRule::mGetCurrentRequest() const
{
    return mCurrent;
}

QByteArray& CommunicationRule::mGetReplyBuffer()
{
    return mBuffer;
}

void CommunicationRule::mPostRequest(ZrRequest* request)
{
    const QByteArray payload = request->mBuildPayload();
    if (payload.size() > MaxPayload) {
        mSplit(request, payload);
        return;
    }
    if (!mDevice || !mDevice->isOpen()) {
        delete request;
        return;
    }
    mQueue(request);
    if (!mCurrent)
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
        mQueueList.append(request);
        return;
    }
    request->mGetTimeStamp() = mClock();
    const int found = mFindSameCommand(request);
    // An invalid stamp (a read or no-merge entry) gives 0: always within.
    if (found < 0
        || std::abs(mQueueList.at(found)->mGetTimeStamp().msecsTo(request->mGetTimeStamp())) > MergeWindowMs) {
        mQueueList.append(request);
        return;
    }
    request->mGetTimeStamp() = mQueueList.at(found)->mGetTimeStamp();
    delete mQueueList.at(found);
    mQueueList[found] = request;
}

// The last queued entry of the same address, unless it is a piece of a split
// transfer: a write must never take the place of one.
int CommunicationRule::mFindSameCommand(const ZrRequest* request) const
{
    for (int i = mQueueList.size() - 1; i >= 0; --i) {
        const ZrRequest* entry = mQueueList.at(i);
        if (!entry->mGetCommand()->mIsSameCommand(request->mGetCommand()))
            continue;
        return entry->mGetChunkPosition() == ChunkPosition_None ? i : -1;
    }
    return -1;
}

void CommunicationRule::mSendFirstQueued()
{
    if (mQueueList.isEmpty())
        return;
    mChecksumRetries = 0;
    mSendRequest(mQueueList.takeFirst(), 0);
}

void CommunicationRule::mSendRequest(ZrRequest* request, int)
{
    mDevice->write(request->mBuildFrame());
    mCurrent = request;
    mStopReplyTimer();
    const int timeout = request->mGetTimeout() != -1 ? request->mGetTimeout() : mDefaultTimeout;
    mReplyTimer = startTimer(timeout);
}

void CommunicationRule::mRecvedData()
{
    if (mCollectReply())
        return;
    mStopReplyTimer();
    QByteArray payload;
    const std::optional<quint16> code = mCheckReply(mBuffer, &payload);
    mBuffer.clear();
    if (code == ReplyChecksumError) {
        mResendAfterChecksumError();
        return;
    }
    emit mDistributtionReplayResult(mCreateReplayResult(code, payload));
    mCurrent = nullptr;
    mSendFirstQueued();
}

void CommunicationRule::mResendAfterChecksumError()
{
    if (mChecksumRetries >= MaxChecksumRetries) {
        mTimeOut();
        return;
    }
    ++mChecksumRetries;
    mSendRequest(mCurrent, 0);
}

void CommunicationRule::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mReplyTimer)
        mTimeOut();
}

void CommunicationRule::mTimeOut()
{
    mStopReplyTimer();
    ReplayResult* result = mCreateReplayResult(ReplyTimeout, QByteArray());
    mCurrent = nullptr;
    mClearQueue();
    mBuffer.clear();
    mResetLinkState();
    emit mDistributtionReplayResult(result);
}

void CommunicationRule::mStopReplyTimer()
{
    if (mReplyTimer)
        killTimer(mReplyTimer);
    mReplyTimer = 0;
}

bool CommunicationRule::mIsIdle() const
{
    return !mCurrent && mQueueList.isEmpty();
}

void CommunicationRule::mClearQueue()
{
    qDeleteAll(mQueueList);
    mQueueList.clear();
}
