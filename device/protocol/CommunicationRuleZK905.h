#pragma once

#include "device/protocol/CommunicationRule.h"

class QHID;

enum LinkState : quint8 {
    LinkState_Alive = 1,
    LinkState_Stopped = 2,
};

// The ZK905's side of the engine: replies judged by its frame rules, the
// split pieces addressed like the request they come from, and the keep-alive
// that is sent after 3000 ms without any request while the link is up.
// Only the input report answering the write of the request in flight is
// taken as its reply; a late one (its request timed out or was sent again)
// is dropped.
class CommunicationRuleZK905 : public CommunicationRule
{
public:
    static constexpr int DefaultKeepAliveMs = 3000;

    explicit CommunicationRuleZK905(std::unique_ptr<QHID> hid);

    void mSendRequest(ZrRequest* request, int unused) override;
    void mSendKeepAlive();

    LinkState mGetLinkState() const;
    void mSetKeepAliveInterval(int ms);

protected:
    ReplyProgress mCollectReply() override;
    std::optional<quint16> mCheckReply(const QByteArray& reply, QByteArray* payload) override;
    ReplayResult* mCreateReplayResult(std::unique_ptr<ZrRequest> request, std::optional<quint16> code,
                                      const QByteArray& payload) override;
    void mResetLinkState() override;
    std::unique_ptr<ZrRequest> mCreateChunkRequest(ZrRequest* request) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void mNoteLinkCommand();
    void mStopKeepAlive();

    QHID* m_hid;  // the engine's device
    QBasicTimer m_keepAliveTimer;
    int m_keepAliveMs = DefaultKeepAliveMs;
    LinkState m_linkState = LinkState_Stopped;
    quint64 m_awaitedSerial = 0;
};
