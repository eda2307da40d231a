#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTime>

#include <functional>
#include <optional>

class QIODevice;
class ReplayResult;
class ZrRequest;

// The protocol engine: queues requests, merges a write into a queued one of
// the same address within 200 ms, splits payloads too large for one frame,
// keeps one request in flight, gathers and checks its reply and reports it
// (or its time-out) through mDistributtionReplayResult. A reply with a bad
// checksum is asked for again at most three times, then counts as a
// time-out. The wire specifics are left to the subclass.
class CommunicationRule : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 2000;
    static constexpr int MaxPayload = 190;
    static constexpr int MergeWindowMs = 200;
    static constexpr int MaxChecksumRetries = 3;

    explicit CommunicationRule(QIODevice* device);
    ~CommunicationRule() override;

    void mSetDevice(QIODevice* device);

    // Takes ownership of the request.
    virtual void mPostRequest(ZrRequest* request);
    virtual void mSendRequest(ZrRequest* request, int unused);
    void mClearQueue();
    // Nothing in flight and nothing queued.
    bool mIsIdle() const;

    void mSetDefaultTimeout(int ms);
    // Where the merge stamps come from; tests set the time themselves.
    void mSetClock(std::function<QTime()> clock);

signals:
    void mDistributtionReplayResult(ReplayResult* pReplayResult);

public slots:
    void mRecvedData();

protected:
    // Adds what arrived to the reply buffer; true while the reply is incomplete.
    virtual bool mCollectReply() = 0;
    virtual std::optional<quint16> mCheckReply(const QByteArray& reply, QByteArray* payload) = 0;
    virtual ReplayResult* mCreateReplayResult(std::optional<quint16> code, const QByteArray& payload) = 0;
    virtual void mResetLinkState() = 0;
    virtual ZrRequest* mCreateChunkRequest(ZrRequest* request) = 0;

    void timerEvent(QTimerEvent* event) override;

    ZrRequest* mGetCurrentRequest() const;
    QByteArray& mGetReplyBuffer();

private:
    void mSplit(ZrRequest* request, const QByteArray& payload);
    void mQueue(ZrRequest* request);
    int mFindSameCommand(const ZrRequest* request) const;
    void mSendFirstQueued();
    void mResendAfterChecksumError();
    void mTimeOut();
    void mStopReplyTimer();

    QIODevice* m_device = nullptr;
    QList<ZrRequest*> m_queueList;
    QByteArray m_buffer;
    ZrRequest* m_current = nullptr;
    int m_defaultTimeout = DefaultTimeoutMs;
    int m_replyTimer = 0;
    int m_checksumRetries = 0;
    std::function<QTime()> m_clock;
};
