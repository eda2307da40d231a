#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>

class CommunicationRule;
class ReplayResult;
class ZrDeviceAttribute;
class ZrExeResult;
class ZrRequest;

enum ConnectState {
    ConnectState_Connected = 0,
    ConnectState_Connecting = 1,
    ConnectState_Disconnected = 2,
    ConnectState_Disconnecting = 3,
};

// The program's picture of a device: its parameters, the engine that talks
// to it, the connection state and the scene-file commands. Every accepted
// change of a parameter is written at once while connected; replies are
// applied with sending suppressed so they are never written back.
class ZrVirtualDevice : public QObject
{
    Q_OBJECT

public:
    ZrVirtualDevice();
    ~ZrVirtualDevice() override;

    ZrDeviceAttribute* mGetAttribute(quint16 id) const;
    QVariant mGetAttributeValue(quint16 id) const;
    void mSetAttributeValue(quint16 id, const QVariant& value);

    int mGetConnectState() const;
    CommunicationRule* mGetCommunicationRule() const;

    void mSetSendSuppressed(bool suppressed);
    bool mIsModified() const;
    void mClearModified();

    // Writes the scene image atomically into a regular file, or a new one;
    // false, with the modified flag kept, when anything fails.
    bool mSaveFile(const QString& path);
    // Uploads the scene while connected and decodes it into the parameters
    // while disconnected. False, with nothing changed or sent, for a path that
    // is no regular file, a file that cannot be read or is not a scene, and
    // while connecting or disconnecting, when the read-out or the closing
    // link would lose it.
    bool mLoadFile(const QString& path);

signals:
    void mDealResult(ZrExeResult* exeResult);
    // Every change of the connection state, also one the model makes on its
    // own (an unrecognised device, a lost link).
    void mConnectStateChanged(int state);

public slots:
    void mSlotDealResult(ReplayResult* pReplayResult);
    void mSendCMD(ZrDeviceAttribute* pda);
    void mSendGetCMD(ZrDeviceAttribute* pda);
    void mSlotConnect();
    void mSlotDisConnect();

protected:
    virtual std::unique_ptr<ZrRequest> mCreateRequest(ZrDeviceAttribute* attribute, int type) = 0;
    virtual void mConnectDevice() = 0;
    virtual void mDisconnectDevice() = 0;
    virtual void mDealReplayResult(ReplayResult* result) = 0;
    virtual bool mCanSendOffline(ZrDeviceAttribute* attribute) = 0;
    // Empty when the image holds a value that loading would refuse: such a
    // file must not be written as if it were saved.
    virtual QByteArray mGetPresetImage() = 0;
    virtual int mGetPresetImageSize() const = 0;
    // Both refuse (false) an image that is not a scene, before using any of it.
    virtual bool mLoadPresetImage(const char* data, int size) = 0;
    virtual bool mUploadPresetImage(const char* data, int size) = 0;
    virtual void mNoteAttributeSent(ZrDeviceAttribute* attribute) = 0;

    // Appends a parameter, from now on a child of the device, and wires its write and read.
    void mAddAttribute(ZrDeviceAttribute* attribute);
    const QList<ZrDeviceAttribute*>& mGetAttributes() const;
    void mSetCommunicationRule(std::unique_ptr<CommunicationRule> rule);
    void mSetConnectState(int state);
    bool mIsSendSuppressed() const;
    void mSetModified();

private:
    QList<ZrDeviceAttribute*> m_attributes;  // children of the device
    std::unique_ptr<CommunicationRule> m_rule;
    int m_connectState = ConnectState_Disconnected;
    bool m_sendSuppressed = false;
    bool m_modified = false;
};
