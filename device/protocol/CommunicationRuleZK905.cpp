/*
 * Matches replies to requests over HID and keeps an idle link up. Each send notes the serial of
 * its write and, while the link is alive, restarts the idle timer; an arriving report counts only
 * if it carries that serial. An accepted connect command sets the link alive and an accepted
 * disconnect stops it. A time-out in the engine stops it as well, and the idle timer then stays
 * off until another connect is accepted.
 */
#include "device/protocol/CommunicationRuleZK905.h"

#include "device/parameters/AttributeAddressTable.h"
#include "device/protocol/FrameFormat.h"
#include "device/protocol/ReplayResult.h"
#include "device/protocol/ReplayResultDataCRV1.h"
#include "device/protocol/ZrRequestCMDZK905.h"
#include "device/protocol/ZrRequestZK905.h"
#include "device/transport/QHID.h"

#include <QTimerEvent>

namespace {

constexpr WireAddress ConnectionAddress = AttributeAddressTable::mAddressOf(AttributeID_ZK905_Connection);

bool isLinkCommand(ZrRequest* request, int command)
{
    const auto* address = static_cast<const ZrRequestCMDZK905*>(request->mGetCommand());
    return WireAddress{address->mGetGroup(), address->mGetIndex()} == ConnectionAddress
        && request->mGetValue().toInt() == command;
}

}  // namespace

// The base takes ownership first; m_hid then borrows the same object through mGetDevice, as hid is
// already empty by that point.
CommunicationRuleZK905::CommunicationRuleZK905(std::unique_ptr<QHID> hid)
    : CommunicationRule(std::move(hid))
    , m_hid(static_cast<QHID*>(mGetDevice()))
{
}

LinkState CommunicationRuleZK905::mGetLinkState() const
{
    return m_linkState;
}

void CommunicationRuleZK905::mSetKeepAliveInterval(int ms)
{
    m_keepAliveMs = ms;
}

void CommunicationRuleZK905::mSendRequest(ZrRequest* request, int unused)
{
    CommunicationRule::mSendRequest(request, unused);
    // The serial has to be read after the base has written, so that it belongs to this request,
    // resends included.
    m_awaitedSerial = m_hid->mGetWriteSerial();
    mStopKeepAlive();
    if (m_linkState == LinkState_Alive)
        m_keepAliveTimer.start(m_keepAliveMs, this);
}

ReplyProgress CommunicationRuleZK905::mCollectReply()
{
    QByteArray data;
    const quint64 serial = m_hid->mReadReport(&data);
    if (!mGetCurrentRequest() || serial != m_awaitedSerial)
        return ReplyProgress::Stale;
    m_awaitedSerial = 0;  // taken; a second signal for it is stale too
    mGetReplyBuffer().append(data);
    return isReplyComplete(mGetReplyBuffer()) ? ReplyProgress::Complete : ReplyProgress::Incomplete;
}

std::optional<quint16> CommunicationRuleZK905::mCheckReply(const QByteArray& reply, QByteArray* payload)
{
    const std::optional<quint16> code = checkReply(reply, payload);
    // No code means success. The request is still in flight here, so a keep-alive posted now is
    // queued, not sent.
    if (!code && mGetCurrentRequest())
        mNoteLinkCommand();
    return code;
}

void CommunicationRuleZK905::mNoteLinkCommand()
{
    if (isLinkCommand(mGetCurrentRequest(), LinkCommand_Connect)) {
        m_linkState = LinkState_Alive;
        mSendKeepAlive();  // queued ahead of what the model posts in reaction
    } else if (isLinkCommand(mGetCurrentRequest(), LinkCommand_Disconnect)) {
        m_linkState = LinkState_Stopped;
        // Drops whatever waited behind the disconnect, so that no queued request follows it to the
        // device.
        mClearQueue();
        mStopKeepAlive();
    }
}

ReplayResult* CommunicationRuleZK905::mCreateReplayResult(std::unique_ptr<ZrRequest> request,
                                                          std::optional<quint16> code, const QByteArray& payload)
{
    return new ReplayResult(std::move(request), std::make_unique<ReplayResultDataCRV1>(code, payload));
}

void CommunicationRuleZK905::mResetLinkState()
{
    m_linkState = LinkState_Stopped;
    mStopKeepAlive();
}

std::unique_ptr<ZrRequest> CommunicationRuleZK905::mCreateChunkRequest(ZrRequest* request)
{
    const auto* address = static_cast<const ZrRequestCMDZK905*>(request->mGetCommand());
    auto chunk = std::make_unique<ZrRequestZK905>();
    chunk->mSetCommand(address->mGetGroup(), address->mGetIndex());
    chunk->mSetRequestType(request->mGetRequestType());
    return chunk;
}

void CommunicationRuleZK905::mSendKeepAlive()
{
    auto request = std::make_unique<ZrRequestZK905>();
    request->mSetCommand(ConnectionAddress.group, ConnectionAddress.index);
    request->mAssignValue(int(LinkCommand_KeepAlive));
    request->mSetRequestType(RequestType_Write);
    mPostRequest(std::move(request));
}

void CommunicationRuleZK905::timerEvent(QTimerEvent* event)
{
    // Both timers arrive here; any other than the keep-alive is left to the engine, whose reply
    // time-out would otherwise be lost.
    if (event->timerId() != m_keepAliveTimer.timerId()) {
        CommunicationRule::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats, so it is stopped until the keep-alive is actually sent, when
    // mSendRequest starts it again.
    mStopKeepAlive();
    mSendKeepAlive();
}

void CommunicationRuleZK905::mStopKeepAlive()
{
    m_keepAliveTimer.stop();
}
