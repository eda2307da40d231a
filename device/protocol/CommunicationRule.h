#pragma once

#include <QBasicTimer>
#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QTime>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class ReplayResult;
class ZrRequest;

// What the input that just arrived makes of the reply to the request in flight.
enum class ReplyProgress {
    Stale,       // not for the request in flight: it answers an earlier write
    Incomplete,  // part of the reply; more is to come
    Complete,    // the reply is whole and can be judged
};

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

    explicit CommunicationRule(std::unique_ptr<QIODevice> device);
    ~CommunicationRule() override;

    virtual void mPostRequest(std::unique_ptr<ZrRequest> request);
    // Writes the request in flight (held by the engine) and starts its reply timer.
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
    // Adds what arrived to the reply buffer, unless it is stale.
    virtual ReplyProgress mCollectReply() = 0;
    virtual std::optional<quint16> mCheckReply(const QByteArray& reply, QByteArray* payload) = 0;
    // The result of the request in flight, or of a timed-out one.
    virtual ReplayResult* mCreateReplayResult(std::unique_ptr<ZrRequest> request, std::optional<quint16> code,
                                              const QByteArray& payload) = 0;
    virtual void mResetLinkState() = 0;
    virtual std::unique_ptr<ZrRequest> mCreateChunkRequest(ZrRequest* request) = 0;

    void timerEvent(QTimerEvent* event) override;

    ZrRequest* mGetCurrentRequest() const;
    QByteArray& mGetReplyBuffer();
    QIODevice* mGetDevice() const;

private:
    void mSplit(ZrRequest* request, const QByteArray& payload);
    void mQueue(std::unique_ptr<ZrRequest> request);
    int mFindSameCommand(const ZrRequest* request) const;
    void mSendFirstQueued();
    void mResendAfterChecksumError();
    void mTimeOut();

    std::unique_ptr<QIODevice> m_device;
    std::deque<std::unique_ptr<ZrRequest>> m_queueList;
    QByteArray m_buffer;
    std::unique_ptr<ZrRequest> m_current;
    bool m_reporting = false;  // the result of m_current is being reported
    int m_defaultTimeout = DefaultTimeoutMs;
    QBasicTimer m_replyTimer;
    int m_checksumRetries = 0;
    std::function<QTime()> m_clock;
};
