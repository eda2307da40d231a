#pragma once

#include "device/model/LinkSendBlocking.h"
#include "device/model/WritesAfterReads.h"
#include "device/model/ZrVirtualDevice.h"
#include "device/parameters/AttributeLookup.h"
#include "device/scene/SceneRefusal.h"
#include "platform/HidInterfaceInfo.h"

#include <QBasicTimer>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <optional>

class ChannelReadBackRequest;
class CommunicationRuleZK905;
class QHID;
class ReplayResultDataCRV1;
class ZrRequestZK905;

// The ZK905 amplifier: its 424 parameters, the HID transport and engine, the
// connect sequence (connect, model string, blocks 1, 0, 2 to 8), the status
// poll, the reply dispatch by wire address (a read's reply never undoes a
// write posted after the read), the channel send blocks of the link rules and
// the block and scene codecs.
class ZrVirtualDeviceZK905 : public ZrVirtualDevice
{
    Q_OBJECT

public:
    enum DeviceType {
        DeviceType_ZK905 = 0,
        DeviceType_HighLevel = 1,
    };
    Q_ENUM(DeviceType)

    static constexpr int DefaultStatusIntervalMs = 1000;
    static const char ModelPartNumber[];

    ZrVirtualDeviceZK905();

    virtual void mReadAll(bool withSystem);
    void mReadBlock(int n);
    void mSelectDevice(const HidInterfaceInfo& info);
    QHID* mGetHID() const;
    CommunicationRuleZK905* mGetRuleZK905() const;
    void mEmitLinkEnd();
    void mSetChannelSendBlocked(int channel, bool blocked);
    void mReleasePairHolds();
    void mSetStatusInterval(int ms);

    // The block codecs on this model's parameters. A channel block holds
    // ChannelBlock::Size bytes, a system block at least SystemBlock::Size, a
    // scene channel block SceneChannelBlock::Size; the scene's is applied as
    // it stands, so the scene is checked first (SceneFile::mIsValid). The
    // device's blocks are applied to the parameters `find` gives.
    void mDecodeChannelBlock(const char* block, int channel, const AttributeLookup& find);
    void mDecodeSystemBlock(const char* block, const AttributeLookup& find);
    void mDecodeFileBlock(const char* block, int channel);
    void mEncodeFileBlock(char* block, int channel);
    // The first value of the tuning that a scene file cannot hold (loading
    // would refuse it, so saving does): none when the scene can be saved.
    std::optional<SceneRefusal> mSceneRefusal();

signals:
    void mDeviceType(ZrVirtualDeviceZK905::DeviceType dt);
    void mEQPassStateChanged(bool bEnabled);
    void mPlaySourceTypeChanged(int);
    void mOnLRLink(bool bisLRLink);
    void LinkEnd();
    // True before values from the device or a scene file are applied to
    // channel parameters, false after: they are held per channel as they
    // came, so nothing may copy them from one channel to another.
    void mChannelValuesArriving(bool arriving);

public slots:
    void mDealLinkChanged(bool bEnable);
    void mCloseChannelFreeLink();
    void mDealSystemEQPass(bool bEnable);
    void tmpConnect(bool ctrl);

protected:
    std::unique_ptr<ZrRequest> mCreateRequest(ZrDeviceAttribute* attribute, int type) override;
    void mConnectDevice() override;
    void mDisconnectDevice() override;
    void mDealReplayResult(ReplayResult* result) override;
    bool mCanSendOffline(ZrDeviceAttribute* attribute) override;
    QByteArray mGetPresetImage() override;
    int mGetPresetImageSize() const override;
    bool mLoadPresetImage(const char* data, int size) override;
    bool mUploadPresetImage(const char* data, int size) override;
    void mNoteAttributeSent(ZrDeviceAttribute* attribute) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void mCreateAttributes();
    void mPostRead(ZrDeviceAttribute* attribute);
    void mPostBlockRead(int n);
    void mPostBlockRead(std::unique_ptr<ZrRequestZK905> request, int n);
    void mReadChannelsBack(std::initializer_list<int> channels);
    void mReadAllChannelsBack();
    struct SystemReply;
    using SystemReplyHandler = void (*)(ZrVirtualDeviceZK905& device, const SystemReply& reply);
    // What the model does on the reply to each group-0 address it acts on.
    static const QHash<int, SystemReplyHandler>& mSystemReplyHandlers();
    void mDealSystemReply(ZrRequest* request, const ReplayResultDataCRV1* data);
    void mDealBlockReply(const ZrRequest* read, int n, const QByteArray& payload);
    QByteArray mKeptThroughReadBack(const ChannelReadBackRequest& read, int channel);
    void mDealScenePiece(const SystemReply& reply);
    void mReadSceneBack(const QByteArray& scene);
    void mEndScenesSent();
    void mDealConnectionReply(int command);
    void mDealStatus(const ZrRequest* read, const QByteArray& status);
    void mCheckModel(const QByteArray& payload);
    void mCarryToLinkedChannels(ZrDeviceAttribute* attribute);
    FreeLinkBit8Channel mFreeLinks() const;
    void mLinkLost();
    void mForgetDevice();
    void mReport(quint16 id, int code, int value = 0);
    void mStartStatusPoll();
    void mStopStatusPoll();
    template <typename F>
    void mSuppressed(F apply);
    template <typename F>
    void mApplyArrivedValues(F apply);
    template <typename F>
    void mApplyReadReply(const ZrRequest* read, F decode);

    QByteArray m_sceneImage;
    // Scenes on their way to the device, oldest first, until the answer to
    // their last piece; whether a piece of the oldest was refused.
    QList<QByteArray> m_scenesSent;
    bool m_scenePieceRefused = false;
    QHID* m_hid = nullptr;                         // owned by the engine
    CommunicationRuleZK905* m_ruleZK905 = nullptr;  // the engine, owned by the base class
    AttributeLookup m_lookup;
    LinkSendBlocking m_linkBlocking;
    WritesAfterReads m_writesAfterReads;
    QBasicTimer m_statusTimer;
    int m_statusIntervalMs = DefaultStatusIntervalMs;
    int m_lastPlaySourceType = 0;
    bool m_linkPending = false;
    bool m_valuesArriving = false;  // channel values from the device or a file being applied
};
