#include "device/model/ZrVirtualDevice.h"

#include "device/parameters/ZrDeviceAttribute.h"
#include "device/protocol/CommunicationRule.h"
#include "device/protocol/ReplayResult.h"
#include "device/protocol/ZrRequest.h"

#include <QFile>
#include <QSaveFile>

ZrVirtualDevice::ZrVirtualDevice() = default;

ZrVirtualDevice::~ZrVirtualDevice()
{
    delete m_rule;
    qDeleteAll(m_attributes);
}

ZrDeviceAttribute* ZrVirtualDevice::mGetAttribute(quint16 id) const
{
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
    m_connectState = state;
}

CommunicationRule* ZrVirtualDevice::mGetCommunicationRule() const
{
    return m_rule;
}

void ZrVirtualDevice::mSetCommunicationRule(CommunicationRule* rule)
{
    m_rule = rule;
    connect(m_rule, &CommunicationRule::mDistributtionReplayResult, this, &ZrVirtualDevice::mSlotDealResult);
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
    // A result without a request has no address to act on.
    if (pReplayResult->mGetRequest())
        mDealReplayResult(pReplayResult);
    delete pReplayResult;
}

void ZrVirtualDevice::mSendCMD(ZrDeviceAttribute* pda)
{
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray image = mGetPresetImage();
    if (image.size() != mGetPresetImageSize() || file.write(image) != image.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    mClearModified();
    return true;
}

bool ZrVirtualDevice::mLoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than an image is enough to know the size is wrong.
    const QByteArray image = file.read(mGetPresetImageSize() + 1);
    if (file.error() != QFileDevice::NoError || image.size() != mGetPresetImageSize())
        return false;
    if (m_connectState == ConnectState_Connected)
        mUploadPresetImage(image.constData(), image.size());
    else
        mLoadPresetImage(image.constData(), image.size());
    return true;
}
