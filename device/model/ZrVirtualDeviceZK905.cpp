#include "device/model/ZrVirtualDeviceZK905.h"

#include "device/model/ChannelReadBackRequest.h"
#include "device/model/ZrExeResult.h"
#include "device/parameters/AttributeAddressTable.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/AttributeTable.h"
#include "device/parameters/ZrDeviceAttributeLink.h"
#include "device/parameters/ZrDeviceAttributeMode.h"
#include "device/protocol/CommunicationRuleZK905.h"
#include "device/protocol/FrameFormat.h"
#include "device/protocol/ReplayResult.h"
#include "device/protocol/ReplayResultDataCRV1.h"
#include "device/protocol/ZrRequestCMDZK905.h"
#include "device/protocol/ZrRequestZK905.h"
#include "device/scene/ChannelBlock.h"
#include "device/scene/SceneChannelBlock.h"
#include "device/scene/SceneFile.h"
#include "device/scene/SystemBlock.h"
#include "device/transport/QHID.h"

#include <QDebug>
#include <QTimerEvent>
#include <QtEndian>

#include <map>

namespace {

constexpr int StatusSize = 7;
constexpr int FloatSize = 4;

// Wire indexes of group 0 that the reply dispatch acts on, from the address table.
enum SystemIndex : quint8 {
    Index_System0 = systemWireIndex(AttributeID_ZK905_System0),
    Index_FactoryReset = systemWireIndex(AttributeID_ZK905_FactoryReset),
    Index_ResetOutput = systemWireIndex(AttributeID_ZK905_ResetOutput),
    Index_Connection = systemWireIndex(AttributeID_ZK905_Connection),
    Index_ReadBlock = systemWireIndex(AttributeID_ZK905_ReadBlock),
    Index_PresetData = systemWireIndex(AttributeID_ZK905_PresetData),
    Index_Mode = systemWireIndex(AttributeID_ZK905_Mode),
    Index_EQReset = systemWireIndex(AttributeID_ZK905_EQReset),
    Index_DeviceInfo = systemWireIndex(AttributeID_ZK905_DeviceInfo),
    Index_System10 = systemWireIndex(AttributeID_ZK905_System10),
    Index_MainVolume = systemWireIndex(AttributeID_ZK905_MainVolume),
    Index_NoiseGate = systemWireIndex(AttributeID_ZK905_NoiseGateThreshold),
    Index_Status = systemWireIndex(AttributeID_ZK905_SystemEQPass),
    Index_DEQActive = systemWireIndex(AttributeID_ZK905_DEQActive),
    Index_EQResetM1 = systemWireIndex(AttributeID_ZK905_EQResetM1),
    Index_LinkFront = systemWireIndex(AttributeID_ZK905_LinkFront),
    Index_LinkRear = systemWireIndex(AttributeID_ZK905_LinkRear),
    Index_LinkCenterSub = systemWireIndex(AttributeID_ZK905_LinkCenterSub),
    Index_LinkAll = systemWireIndex(AttributeID_ZK905_LinkAll),
    Index_FreeLink = systemWireIndex(AttributeID_ZK905_FreeLink),
};

float floatAt(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<float>(bytes.constData() + offset);
}

// One character per byte; a byte above 0x7F becomes its sign-extended value.
QString modelText(const QByteArray& payload)
{
    QString text;
    for (char byte : payload)
        text.append(QChar(ushort(qint16(qint8(byte)))));
    return text;
}

}  // namespace

const char ZrVirtualDeviceZK905::ModelPartNumber[] = "B274-C-KM615";

ZrVirtualDeviceZK905::ZrVirtualDeviceZK905()
    : m_sceneImage(SceneFile::Size, '\0')
    , m_linkBlocking([this](int id) { return mGetAttribute(quint16(id)); })
{
    mCreateAttributes();
    m_lookup = attributeLookupOf(mGetAttributes());
    auto hid = std::make_unique<QHID>();
    m_hid = hid.get();
    auto rule = std::make_unique<CommunicationRuleZK905>(std::move(hid));
    m_ruleZK905 = rule.get();
    mSetCommunicationRule(std::move(rule));
}

// The table sets classes, force flags and ID 21's start value before
// anything is connected, so nothing is written for them.
void ZrVirtualDeviceZK905::mCreateAttributes()
{
    for (ZrDeviceAttribute* attribute : AttributeTable::mCreateAll()) {
        mAddAttribute(attribute);
        if (auto* link = qobject_cast<ZrDeviceAttributeLink*>(attribute))
            connect(link, &ZrDeviceAttributeLink::mEnableLink, this, &ZrVirtualDeviceZK905::mDealLinkChanged);
        if (attribute->mGetID() == AttributeID_ZK905_FreeLink)
            connect(attribute, QOverload<FreeLinkBit8Channel>::of(&ZrDeviceAttribute::mValueChanged), this,
                    &ZrVirtualDeviceZK905::mCloseChannelFreeLink);
    }
    connect(mGetAttribute(AttributeID_ZK905_SystemEQPass), QOverload<bool>::of(&ZrDeviceAttribute::mValueChanged),
            this, &ZrVirtualDeviceZK905::mDealSystemEQPass);
}

QHID* ZrVirtualDeviceZK905::mGetHID() const
{
    return m_hid;
}

CommunicationRuleZK905* ZrVirtualDeviceZK905::mGetRuleZK905() const
{
    return m_ruleZK905;
}

void ZrVirtualDeviceZK905::mSelectDevice(const HidInterfaceInfo& info)
{
    m_hid->mSetDeviceInterface(info);
}

void ZrVirtualDeviceZK905::mSetStatusInterval(int ms)
{
    m_statusIntervalMs = ms;
}

// A request is made as it is posted, so it is numbered here; a write also
// notes what it changed, for the replies of the reads before it.
std::unique_ptr<ZrRequest> ZrVirtualDeviceZK905::mCreateRequest(ZrDeviceAttribute* attribute, int type)
{
    const WireAddress address = AttributeAddressTable::mGetAddress(attribute->mGetID());
    auto request = std::make_unique<ZrRequestZK905>();
    request->mSetCommand(address.group, address.index);
    request->mAssignValue(attribute->mGetValue());
    request->mSetRequestType(type);
    request->mSetSerial(type == RequestType_Read
                            ? m_writesAfterReads.mNoteRead()
                            : m_writesAfterReads.mNoteWrite(attribute->mGetID(), attribute->mGetPreviousValue(),
                                                            attribute->mGetValue()));
    return request;
}

bool ZrVirtualDeviceZK905::mCanSendOffline(ZrDeviceAttribute* attribute)
{
    const QVariant value = attribute->mGetValue();
    return attribute->mGetID() == AttributeID_ZK905_Connection && value.type() == QVariant::Int
        && value.toInt() == 0;
}

// Every channel parameter counts, so edits of channels 7 and 8 are not lost
// without the save question.
void ZrVirtualDeviceZK905::mNoteAttributeSent(ZrDeviceAttribute* attribute)
{
    if (attribute->mGetID() < SystemAttributeCount_ZK905 || attribute->mGetID() >= AttributeCount_ZK905)
        return;
    mSetModified();
    if (!mIsSendSuppressed() && !m_valuesArriving)
        mCarryToLinkedChannels(attribute);
}

// The amplifier passes a write of a linked parameter on to every channel
// linked with the one written, so each of them takes the value here too, as
// written after any read still on its way. A following channel's own write
// is blocked: its change goes out as the leader's write, also when the
// leader held the value already.
void ZrVirtualDeviceZK905::mCarryToLinkedChannels(ZrDeviceAttribute* attribute)
{
    const int index = attribute->mGetID() - SystemAttributeCount_ZK905;
    if (index < 0 || index >= ChannelCount_ZK905 * ChannelAttributeCount_ZK905)
        return;
    const int channel = index / ChannelAttributeCount_ZK905 + 1;
    const int k = index % ChannelAttributeCount_ZK905;
    if (!LinkSendBlocking::mIsLinkedParameter(k))
        return;
    const QVector<int> group = LinkSendBlocking::mLinkGroup(mFreeLinks(), channel);
    if (group.size() < 2)
        return;
    const QVariant value = attribute->mGetValue();
    mSuppressed([&] {
        for (int member : group) {
            ZrDeviceAttribute* linked = mGetAttribute(quint16(channelAttributeID(member, k)));
            const QVariant before = linked->mGetValue();
            linked->mSetValue(value);
            if (linked != attribute)
                m_writesAfterReads.mNoteWrite(linked->mGetID(), before, value);
        }
    });
    ZrDeviceAttribute* leader = mGetAttribute(quint16(channelAttributeID(group.first(), k)));
    if (leader != attribute && attribute->mIsSendBlocked() && !leader->mIsSendBlocked()
        && mGetConnectState() == ConnectState_Connected)
        mGetCommunicationRule()->mPostRequest(mCreateRequest(leader, RequestType_Write));
}

// Parameter 34's masks; a value that is none counts as every channel alone.
FreeLinkBit8Channel ZrVirtualDeviceZK905::mFreeLinks() const
{
    const QVariant value = mGetAttributeValue(AttributeID_ZK905_FreeLink);
    return value.canConvert<FreeLinkBit8Channel>() ? value.value<FreeLinkBit8Channel>() : FreeLinkBit8Channel();
}

// A transport that cannot be opened ends the attempt at once as a lost link,
// rather than leaving the window connecting; the record says why.
void ZrVirtualDeviceZK905::mConnectDevice()
{
    if (!m_hid->open(QIODevice::ReadWrite)) {
        mSetConnectState(ConnectState_Disconnected);
        mReport(AttributeID_ZK905_Connection, ExeResultCode_LinkLost, LinkLostReason_NotOpened);
        return;
    }
    mSetAttributeValue(AttributeID_ZK905_Connection, 0);
    mSetConnectState(ConnectState_Connecting);
}

void ZrVirtualDeviceZK905::mDisconnectDevice()
{
    mSetAttributeValue(AttributeID_ZK905_Connection, 1);
    mSetConnectState(ConnectState_Disconnecting);
}

void ZrVirtualDeviceZK905::tmpConnect(bool)
{
    m_linkPending = true;
    mDisconnectDevice();
}

void ZrVirtualDeviceZK905::mEmitLinkEnd()
{
    if (!m_linkPending)
        return;
    m_linkPending = false;
    emit LinkEnd();
}

void ZrVirtualDeviceZK905::mPostRead(ZrDeviceAttribute* attribute)
{
    mGetCommunicationRule()->mPostRequest(mCreateRequest(attribute, RequestType_Read));
}

void ZrVirtualDeviceZK905::mPostBlockRead(int n)
{
    mPostBlockRead(std::make_unique<ZrRequestZK905>(), n);
}

void ZrVirtualDeviceZK905::mPostBlockRead(std::unique_ptr<ZrRequestZK905> request, int n)
{
    request->mSetCommand(0, Index_ReadBlock);
    request->mAssignValue(n);
    request->mSetRequestType(RequestType_Read);
    request->mSetSerial(m_writesAfterReads.mNoteRead());
    mGetCommunicationRule()->mPostRequest(std::move(request));
}

void ZrVirtualDeviceZK905::mReadBlock(int n)
{
    mPostBlockRead(n);
}

// After a command that leaves the device's band types as they were.
void ZrVirtualDeviceZK905::mReadChannelsBack(std::initializer_list<int> channels)
{
    for (int n : channels)
        mPostBlockRead(std::make_unique<ChannelReadBackRequest>(), n);
}

void ZrVirtualDeviceZK905::mReadAllChannelsBack()
{
    mReadChannelsBack({1, 2, 3, 4, 5, 6, 7, 8});
}

void ZrVirtualDeviceZK905::mReadAll(bool withSystem)
{
    mPostBlockRead(1);
    if (withSystem)
        mPostBlockRead(0);
    for (int n = 2; n <= ChannelCount_ZK905; ++n)
        mPostBlockRead(n);
}

void ZrVirtualDeviceZK905::mStartStatusPoll()
{
    m_statusTimer.start(m_statusIntervalMs, Qt::CoarseTimer, this);
}

void ZrVirtualDeviceZK905::mStopStatusPoll()
{
    m_statusTimer.stop();
}

void ZrVirtualDeviceZK905::timerEvent(QTimerEvent* event)
{
    ZrVirtualDevice::timerEvent(event);
    if (event->timerId() != m_statusTimer.timerId())
        return;
    // The status read carries no payload.
    std::unique_ptr<ZrRequest> request =
        mCreateRequest(mGetAttribute(AttributeID_ZK905_SystemEQPass), RequestType_Read);
    request->mAssignValue(QVariant());
    mGetCommunicationRule()->mPostRequest(std::move(request));
}

void ZrVirtualDeviceZK905::mReport(quint16 id, int code, int value)
{
    emit mDealResult(new ZrExeResult(mGetAttribute(id), code, value));
}

template <typename F>
void ZrVirtualDeviceZK905::mSuppressed(F apply)
{
    const bool was = mIsSendSuppressed();
    mSetSendSuppressed(true);
    apply();
    mSetSendSuppressed(was);
}

template <typename F>
void ZrVirtualDeviceZK905::mApplyArrivedValues(F apply)
{
    const bool was = m_valuesArriving;
    m_valuesArriving = true;
    emit mChannelValuesArriving(true);
    apply();
    emit mChannelValuesArriving(false);
    m_valuesArriving = was;
}

void ZrVirtualDeviceZK905::mDealReplayResult(ReplayResult* result)
{
    const auto* data = static_cast<const ReplayResultDataCRV1*>(result->mGetData());
    if (data->mIsReplyCode(ReplyTimeout)) {
        mLinkLost();
        return;
    }
    // A refused reply is dispatched like an acknowledged one; only a scene's
    // pieces tell the two apart.
    ZrRequest* request = result->mGetRequest();
    const auto* address = static_cast<const ZrRequestCMDZK905*>(request->mGetCommand());
    if (address->mGetGroup() == 0)
        mDealSystemReply(request, data);
    // Once applied, the reply holds nothing back any more.
    if (request->mGetRequestType() == RequestType_Read)
        m_writesAfterReads.mNoteAnswered(request->mGetSerial());
}

void ZrVirtualDeviceZK905::mLinkLost()
{
    mStopStatusPoll();
    m_hid->close();
    if (mGetConnectState() == ConnectState_Disconnected)
        return;
    mForgetDevice();
    mSetConnectState(ConnectState_Disconnected);
    mReport(AttributeID_ZK905_Connection, ExeResultCode_LinkLost);
    mEndScenesSent();
}

// What only the amplifier can tell ends with its link: its effects switch
// and its current preset. The next one's reports then show afresh, also
// where they say what the last one said.
void ZrVirtualDeviceZK905::mForgetDevice()
{
    m_writesAfterReads.mForget();
    mSuppressed([this] { mSetAttributeValue(AttributeID_ZK905_SystemEQPass, true); });
    if (auto* mode = qobject_cast<ZrDeviceAttributeMode*>(mGetAttribute(AttributeID_ZK905_Mode)))
        mode->mSetCurrentMode(ZrDeviceAttributeMode::NoCurrentMode);
}

// What a handler of the dispatch table gets to see of a group-0 reply.
struct ZrVirtualDeviceZK905::SystemReply
{
    ZrRequest* request;
    int value;           // the value the request sent
    QByteArray payload;  // what the device answered
    bool isRead;
    int position;  // the chunk position of a piece of a split transfer
    bool refused;
};

const QHash<int, ZrVirtualDeviceZK905::SystemReplyHandler>& ZrVirtualDeviceZK905::mSystemReplyHandlers()
{
    using D = ZrVirtualDeviceZK905;
    using R = SystemReply;
    const SystemReplyHandler readAllChannelsBack = [](D& d, const R&) { d.mReadAllChannelsBack(); };
    static const QHash<int, SystemReplyHandler> handlers = {
        {Index_ReadBlock, [](D& d, const R& r) { d.mDealBlockReply(r.request, r.value, r.payload); }},
        {Index_Connection, [](D& d, const R& r) { d.mDealConnectionReply(r.value); }},
        {Index_EQReset, readAllChannelsBack},
        {Index_EQResetM1, readAllChannelsBack},
        {Index_ResetOutput, readAllChannelsBack},
        {Index_DEQActive, readAllChannelsBack},
        {Index_System0,
         [](D& d, const R&) {
             d.mReadAllChannelsBack();
             d.mReleasePairHolds();
         }},
        // A load, whose band types the model cannot know; a save (bit 7)
        // changes nothing here.
        {Index_Mode,
         [](D& d, const R& r) {
             if (!(quint8(r.value) & ZrDeviceAttributeMode::SaveFlag))
                 d.mReadAll(false);
         }},
        {Index_FactoryReset, [](D& d, const R&) { d.mReadAll(true); }},
        {Index_PresetData, [](D& d, const R& r) { d.mDealScenePiece(r); }},
        {Index_System10,
         [](D& d, const R& r) {
             if (r.position == ChunkPosition_Middle || r.position == ChunkPosition_Last)
                 d.mReport(AttributeID_ZK905_System10, ExeResultCode_OK, r.request->mGetPayloadLength() - 1);
             if (r.position == ChunkPosition_Last)
                 d.mReadAll(false);
         }},
        {Index_NoiseGate,
         [](D& d, const R& r) {
             if (r.isRead && r.payload.size() == FloatSize)
                 d.mApplyReadReply(r.request, [&](const AttributeLookup& find) {
                     setAttributeValue(find, AttributeID_ZK905_NoiseGateThreshold, floatAt(r.payload, 0));
                 });
         }},
        {Index_Status,
         [](D& d, const R& r) {
             if (r.payload.size() == StatusSize)
                 d.mDealStatus(r.request, r.payload);
         }},
        {Index_FreeLink,
         [](D& d, const R&) {
             d.mCloseChannelFreeLink();
             d.mReadAllChannelsBack();
         }},
        {Index_LinkFront, [](D& d, const R&) { d.mReadChannelsBack({1, 2}); }},
        {Index_LinkRear, [](D& d, const R&) { d.mReadChannelsBack({3, 4}); }},
        {Index_LinkCenterSub, [](D& d, const R&) { d.mReadChannelsBack({5, 6}); }},
        {Index_LinkAll, [](D& d, const R&) { d.mReadChannelsBack({1, 2, 3, 4}); }},
        // A refused or short reply carries no volume.
        {Index_MainVolume,
         [](D& d, const R& r) {
             if (r.isRead && r.payload.size() >= FloatSize)
                 d.mApplyReadReply(r.request, [&](const AttributeLookup& find) {
                     setAttributeValue(find, AttributeID_ZK905_MainVolume, floatAt(r.payload, 0));
                 });
         }},
        {Index_DeviceInfo, [](D& d, const R& r) { d.mCheckModel(r.payload); }},
    };
    return handlers;
}

void ZrVirtualDeviceZK905::mDealSystemReply(ZrRequest* request, const ReplayResultDataCRV1* data)
{
    const auto* address = static_cast<const ZrRequestCMDZK905*>(request->mGetCommand());
    const SystemReplyHandler handler = mSystemReplyHandlers().value(address->mGetIndex());
    if (!handler)
        return;
    handler(*this, SystemReply{request, request->mGetValue().toInt(), data->mGetPayload(),
                               request->mGetRequestType() == RequestType_Read, request->mGetChunkPosition(),
                               data->mIsReplyCode(ReplyRefused)});
}

// Applies a read's reply, suppressed, through `decode`, which sets the
// values it carries on the parameters `find` gives. A parameter written after
// the read was posted is given a stand-in: the device got that write after
// the read, so the reply does not undo it. A point or filter then takes the
// reply's value in the fields the writes left alone, and is written again
// when that changes it.
template <typename F>
void ZrVirtualDeviceZK905::mApplyReadReply(const ZrRequest* read, F decode)
{
    std::map<int, std::unique_ptr<ZrDeviceAttribute>> standIns;
    const AttributeLookup find = [&](int id) -> ZrDeviceAttribute* {
        if (!m_writesAfterReads.mIsWrittenAfter(quint16(id), read->mGetSerial()))
            return m_lookup(id);
        std::unique_ptr<ZrDeviceAttribute>& standIn = standIns[id];
        if (!standIn)
            standIn = std::make_unique<ZrDeviceAttribute>(quint16(id));
        return standIn.get();
    };
    mSuppressed([&] { decode(find); });
    for (const auto& [id, standIn] : standIns) {
        ZrDeviceAttribute* attribute = m_lookup(id);
        if (!attribute)
            continue;
        if (const std::optional<QVariant> settled = m_writesAfterReads.mSettled(
                quint16(id), read->mGetSerial(), attribute->mGetValue(), standIn->mGetValue())) {
            attribute->mSetValue(*settled);
            mCarryToLinkedChannels(attribute);
        }
    }
}

// A short or missing block (a refused read) is ignored. A channel block read
// back after a command or a scene comes with what it lacks and the device
// holds: the band types it kept, or the scene's with its dynamic EQ.
void ZrVirtualDeviceZK905::mDealBlockReply(const ZrRequest* read, int n, const QByteArray& payload)
{
    if (n == 0 && payload.size() >= SystemBlock::Size) {
        mApplyReadReply(read, [&](const AttributeLookup& find) { mDecodeSystemBlock(payload.constData(), find); });
    } else if (n != 0 && payload.size() == ChannelBlock::Size) {
        const auto* readBack = dynamic_cast<const ChannelReadBackRequest*>(read);
        const QByteArray kept = readBack ? mKeptThroughReadBack(*readBack, n) : QByteArray();
        const auto decode = [&](const AttributeLookup& find) {
            mDecodeChannelBlock(payload.constData(), n, find);
            if (!kept.isEmpty()) {
                SceneChannelBlock::mDecodeBandTypes(kept.constData(), n, find);
                SceneChannelBlock::mDecodeDynamicEQ(kept.constData(), n, find);
            }
        };
        mApplyArrivedValues([&] { mApplyReadReply(read, decode); });
    }
}

// The scene block of the channel: the scene's, or the model's own.
QByteArray ZrVirtualDeviceZK905::mKeptThroughReadBack(const ChannelReadBackRequest& read, int channel)
{
    if (!read.mGetScene().isEmpty())
        return read.mGetScene().mid(SceneFile::mBlockOffset(channel), SceneChannelBlock::Size);
    QByteArray own(SceneChannelBlock::Size, '\0');
    mEncodeFileBlock(own.data(), channel);
    return own;
}

void ZrVirtualDeviceZK905::mDecodeChannelBlock(const char* block, int channel, const AttributeLookup& find)
{
    ChannelBlock::mDecode(QByteArray::fromRawData(block, ChannelBlock::Size), channel, find);
}

void ZrVirtualDeviceZK905::mDecodeSystemBlock(const char* block, const AttributeLookup& find)
{
    SystemBlock::mDecode(QByteArray::fromRawData(block, SystemBlock::Size), find,
                         [this](bool linked) { emit mOnLRLink(linked); });
}

void ZrVirtualDeviceZK905::mDecodeFileBlock(const char* block, int channel)
{
    SceneChannelBlock::mDecode(block, channel, m_lookup);
}

void ZrVirtualDeviceZK905::mEncodeFileBlock(char* block, int channel)
{
    SceneChannelBlock::mEncode(block, channel, m_lookup);
}

void ZrVirtualDeviceZK905::mDealConnectionReply(int command)
{
    if (command == LinkCommand_Connect) {
        mPostRead(mGetAttribute(AttributeID_ZK905_DeviceInfo));
        mSetConnectState(ConnectState_Connected);
        mReport(AttributeID_ZK905_Connection, ExeResultCode_OK);
        mStartStatusPoll();
    } else if (command == LinkCommand_Disconnect) {
        m_hid->close();
        mForgetDevice();
        mSetConnectState(ConnectState_Disconnected);
        mReport(AttributeID_ZK905_Connection, ExeResultCode_OK);
        mStopStatusPoll();
        mEndScenesSent();
    }
}

// All of it suppressed, the play-source signal too: what its listeners set
// in reaction shows the device's state and is not written back.
void ZrVirtualDeviceZK905::mDealStatus(const ZrRequest* read, const QByteArray& status)
{
    const int playSource = qint8(status.at(1));
    mApplyReadReply(read, [&](const AttributeLookup& find) {
        if (playSource != m_lastPlaySourceType) {
            m_lastPlaySourceType = playSource;
            emit mPlaySourceTypeChanged(playSource);
        }
        setAttributeValue(find, AttributeID_ZK905_SystemEQPass, status.at(0) != 1);
        const int source = qint8(status.at(2));
        setAttributeValue(find, playSource == 0 ? AttributeID_ZK905_SoundSource : AttributeID_ZK905_LevelSelect,
                          source);
        setAttributeValue(find, AttributeID_ZK905_MainVolume, floatAt(status, 3));
    });
}

void ZrVirtualDeviceZK905::mCheckModel(const QByteArray& payload)
{
    const QString text = modelText(payload);
    mSuppressed([&] { mSetAttributeValue(AttributeID_ZK905_DeviceInfo, text); });
    qDebug() << text;
    if (text.contains(QLatin1String(ModelPartNumber))) {
        emit mDeviceType(DeviceType_ZK905);
        mReadAll(true);
        return;
    }
    mDisconnectDevice();
    mReport(AttributeID_ZK905_DeviceInfo, ExeResultCode_Unrecognized);
}

void ZrVirtualDeviceZK905::mSetChannelSendBlocked(int channel, bool blocked)
{
    m_linkBlocking.mSetChannelBlocked(channel, blocked);
}

void ZrVirtualDeviceZK905::mDealLinkChanged(bool bEnable)
{
    if (const auto* link = qobject_cast<ZrDeviceAttributeLink*>(sender()))
        m_linkBlocking.mApplyPairLink(link->mGetID(), bEnable);
}

void ZrVirtualDeviceZK905::mCloseChannelFreeLink()
{
    m_linkBlocking.mApplyFreeLinks(mFreeLinks());
}

void ZrVirtualDeviceZK905::mReleasePairHolds()
{
    m_linkBlocking.mReleasePairHolds();
}

void ZrVirtualDeviceZK905::mDealSystemEQPass(bool bEnable)
{
    emit mEQPassStateChanged(bEnable);
}

QByteArray ZrVirtualDeviceZK905::mGetPresetImage()
{
    m_sceneImage = SceneFile::mEncode([this](char* block, int channel) { mEncodeFileBlock(block, channel); });
    return SceneFile::mIsValid(m_sceneImage) ? m_sceneImage : QByteArray();
}

std::optional<SceneRefusal> ZrVirtualDeviceZK905::mSceneRefusal()
{
    return SceneFile::mFirstRefusal(
        SceneFile::mEncode([this](char* block, int channel) { mEncodeFileBlock(block, channel); }));
}

int ZrVirtualDeviceZK905::mGetPresetImageSize() const
{
    return SceneFile::Size;
}

bool ZrVirtualDeviceZK905::mLoadPresetImage(const char* data, int size)
{
    const QByteArray image = data ? QByteArray::fromRawData(data, size) : QByteArray();
    if (!SceneFile::mIsValid(image))
        return false;
    mApplyArrivedValues([&] {
        SceneFile::mDecode(image, [this](const char* block, int channel) { mDecodeFileBlock(block, channel); });
    });
    return true;
}

// The scene goes to the device as the file's own bytes; nothing of it is
// taken here. Only the device's answers tell whether it took the scene.
bool ZrVirtualDeviceZK905::mUploadPresetImage(const char* data, int size)
{
    const QByteArray image = data ? QByteArray(data, size) : QByteArray();
    if (!SceneFile::mIsValid(image))
        return false;
    m_scenesSent.append(image);
    mGetAttribute(AttributeID_ZK905_PresetData)->mSetValue(const_cast<char*>(data), size);
    return true;
}

// The device holds a scene once it has taken every piece; then its channels
// are read back. A refused piece leaves the device as it was, and so the
// model: nothing is read back, which would show no more than the model holds
// and would turn its band types into peaks. Bytes written to the parameter
// other than as a scene file have no scene kept: they are read back plainly.
void ZrVirtualDeviceZK905::mDealScenePiece(const SystemReply& reply)
{
    m_scenePieceRefused = m_scenePieceRefused || reply.refused;
    if (reply.position != ChunkPosition_Last)
        return;
    const bool taken = !m_scenePieceRefused;
    m_scenePieceRefused = false;
    const QByteArray scene = m_scenesSent.isEmpty() ? QByteArray() : m_scenesSent.takeFirst();
    if (!taken)
        mReport(AttributeID_ZK905_PresetData, ExeResultCode_NotTaken);
    else if (scene.isEmpty())
        mReadAll(false);
    else
        mReadSceneBack(scene);
}

// Blocks 1 to 8, as mReadAll(false) reads them, each read carrying the scene.
void ZrVirtualDeviceZK905::mReadSceneBack(const QByteArray& scene)
{
    for (int n = 1; n <= ChannelCount_ZK905; ++n)
        mPostBlockRead(std::make_unique<ChannelReadBackRequest>(scene), n);
}

// A scene still on its way when the link ends never reached the device; the
// engine has dropped the rest of its pieces.
void ZrVirtualDeviceZK905::mEndScenesSent()
{
    if (m_scenesSent.isEmpty())
        return;
    m_scenesSent.clear();
    m_scenePieceRefused = false;
    mReport(AttributeID_ZK905_PresetData, ExeResultCode_NotTaken);
}
