/*
 * Ties the device's parameters to the communication engine and to scene files. A parameter's
 * signals lead to mSendCMD or mSendGetCMD, which post a request to m_rule; results return through
 * mSlotDealResult to mDealReplayResult. The connect state decides whether requests go out and
 * where a loaded scene ends up. The engine must be set before a parameter can send, because both
 * senders use it directly.
 */
#include "device/model/ZrVirtualDevice.h"

#include "device/parameters/ZrDeviceAttribute.h"
#include "device/protocol/CommunicationRule.h"
#include "device/protocol/ReplayResult.h"
#include "device/protocol/ZrRequest.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A scene lives in a regular file, or a link to one; saving may also make a
// new one. A FIFO would block open() until something wrote to it, and a
// device, socket or folder is no place for a scene: none is opened.
bool isSceneFilePath(const QString& path, QIODevice::OpenMode mode)
{
    const QFileInfo file(path);
    return file.isFile() || (mode == QIODevice::WriteOnly && !file.exists());
}

} // namespace

ZrVirtualDevice::ZrVirtualDevice() = default;

// The engine goes first, as before the parameters it may still report on.
ZrVirtualDevice::~ZrVirtualDevice()
{
    m_rule.reset();
}

ZrDeviceAttribute* ZrVirtualDevice::mGetAttribute(quint16 id) const
{
    // When ids match list positions the parameter is found in one step. Comparing the id keeps
    // this right for a list in another order, which falls through to the search; an unknown id
    // gives null.
    if (id < m_attributes.size() && m_attributes.at(id)->mGetID() == id)
        return m_attributes.at(id);
    for (ZrDeviceAttribute* attribute : m_attributes) {
        if (attribute->mGetID() == id)
            return attribute;
    }
    return nullptr;
}

QVariant ZrVirtualDevice::mGetAttributeValue(quint16 id) const
{
    const ZrDeviceAttribute* attribute = mGetAttribute(id);
    return attribute ? attribute->mGetValue() : QVariant();
}

void ZrVirtualDevice::mSetAttributeValue(quint16 id, const QVariant& value)
{
    // The loop does not stop at the first match, so every parameter with this id is set; an
    // unknown id changes nothing.
    for (ZrDeviceAttribute* attribute : m_attributes) {
        if (attribute->mGetID() == id)
            attribute->mSetValue(value);
    }
}

int ZrVirtualDevice::mGetConnectState() const
{
    return m_connectState;
}

void ZrVirtualDevice::mSetConnectState(int state)
{
    // Listeners hear only real changes, not a state set twice.
    if (state == m_connectState)
        return;
    m_connectState = state;
    emit mConnectStateChanged(state);
}

CommunicationRule* ZrVirtualDevice::mGetCommunicationRule() const
{
    return m_rule.get();
}

void ZrVirtualDevice::mSetCommunicationRule(std::unique_ptr<CommunicationRule> rule)
{
    // Any earlier engine is destroyed here, and its connection goes with it.
    m_rule = std::move(rule);
    connect(m_rule.get(), &CommunicationRule::mDistributtionReplayResult, this, &ZrVirtualDevice::mSlotDealResult);
}

void ZrVirtualDevice::mSetSendSuppressed(bool suppressed)
{
    m_sendSuppressed = suppressed;
}

bool ZrVirtualDevice::mIsSendSuppressed() const
{
    return m_sendSuppressed;
}

bool ZrVirtualDevice::mIsModified() const
{
    return m_modified;
}

void ZrVirtualDevice::mClearModified()
{
    m_modified = false;
}

void ZrVirtualDevice::mSetModified()
{
    m_modified = true;
}

void ZrVirtualDevice::mAddAttribute(ZrDeviceAttribute* attribute)
{
    // As the parent, the device deletes the parameter in the end.
    attribute->setParent(this);
    m_attributes.append(attribute);
    connect(attribute, QOverload<ZrDeviceAttribute*>::of(&ZrDeviceAttribute::mValueChanged), this,
            &ZrVirtualDevice::mSendCMD);
    connect(attribute, &ZrDeviceAttribute::mUpdateRequest, this, &ZrVirtualDevice::mSendGetCMD);
}

const QList<ZrDeviceAttribute*>& ZrVirtualDevice::mGetAttributes() const
{
    return m_attributes;
}

void ZrVirtualDevice::mSlotDealResult(ReplayResult* pReplayResult)
{
    const std::unique_ptr<ReplayResult> result(pReplayResult);  // the engine hands it over
    // A result without a request has no address to act on.
    if (result->mGetRequest())
        mDealReplayResult(result.get());
}

void ZrVirtualDevice::mSendCMD(ZrDeviceAttribute* pda)
{
    // Noted ahead of the checks, so a change that is suppressed, offline or blocked still counts.
    mNoteAttributeSent(pda);
    if (m_sendSuppressed)
        return;
    if (m_connectState != ConnectState_Connected && !mCanSendOffline(pda))
        return;
    if (pda->mIsSendBlocked())
        return;
    m_rule->mPostRequest(mCreateRequest(pda, RequestType_Write));
}

void ZrVirtualDevice::mSendGetCMD(ZrDeviceAttribute* pda)
{
    // Unlike writes, reads have no offline exception, and neither suppression nor a send block
    // stops them.
    if (m_connectState != ConnectState_Connected)
        return;
    m_rule->mPostRequest(mCreateRequest(pda, RequestType_Read));
}

void ZrVirtualDevice::mSlotConnect()
{
    mConnectDevice();
}

void ZrVirtualDevice::mSlotDisConnect()
{
    mDisconnectDevice();
}

bool ZrVirtualDevice::mSaveFile(const QString& path)
{
    // The data goes to a temporary file that replaces the target only on commit, so a failed save
    // leaves the old scene whole.
    QSaveFile file(path);
    if (!isSceneFilePath(path, QIODevice::WriteOnly) || !file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray image = mGetPresetImage();
    // An image of the wrong size or a short write drops the temporary file.
    if (image.size() != mGetPresetImageSize() || file.write(image) != image.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // Cleared only after the commit, so after a failed save the changes still count as unsaved.
    mClearModified();
    return true;
}

bool ZrVirtualDevice::mLoadFile(const QString& path)
{
    QFile file(path);
    if (!isSceneFilePath(path, QIODevice::ReadOnly) || !file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than an image is enough to know the size is wrong.
    const QByteArray image = file.read(mGetPresetImageSize() + 1);
    // A longer file yields one byte too many and a shorter one too few, so both are refused before
    // anything is changed.
    if (file.error() != QFileDevice::NoError || image.size() != mGetPresetImageSize())
        return false;
    // While connected the scene goes to the device; while disconnected it is loaded here. In any
    // other state the load is refused.
    if (m_connectState == ConnectState_Connected)
        return mUploadPresetImage(image.constData(), image.size());
    if (m_connectState == ConnectState_Disconnected)
        return mLoadPresetImage(image.constData(), image.size());
    return false;
}
