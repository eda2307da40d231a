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
    delete mRule;
    qDeleteAll(mAttributes);
}

ZrDeviceAttribute* ZrVirtualDevice::mGetAttribute(quint16 id) const
{
    if (id < mAttributes.size() && mAttributes.at(id)->mGetID() == id)
        return mAttributes.at(id);
    for (ZrDeviceAttribute* attribute : mAttributes) {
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
    for (ZrDeviceAttribute* attribute : mAttributes) {
        if (attribute->mGetID() == id)
            attribute->mSetValue(value);
    }
}

int ZrVirtualDevice::mGetConnectState() const
{
    return mConnectState;
}

void ZrVirtualDevice::mSetConnectState(int state)
{
    mConnectState = state;
}

CommunicationRule* ZrVirtualDevice::mGetCommunicationRule() const
{
    return mRule;
}

void ZrVirtualDevice::mSetCommunicationRule(CommunicationRule* rule)
{
    mRule = rule;
    connect(mRule, &CommunicationRule::mDistributtionReplayResult, this, &ZrVirtualDevice::mSlotDealResult);
}

void ZrVirtualDevice::mSetSendSuppressed(bool suppressed)
{
    mSendSuppressed = suppressed;
}

bool ZrVirtualDevice::mIsSendSuppressed() const
{
    return mSendSuppressed;
}

bool ZrVirtualDevice::mIsModified() const
{
    return mModified;
}

void ZrVirtualDevice::mClearModified()
{
    mModified = false;
}

void ZrVirtualDevice::mSetModified()
{
    mModified = true;
}

void ZrVirtualDevice::mAddAttribute(ZrDeviceAttribute* attribute)
{
    mAttributes.append(attribute);
    connect(attribute, QOverload<ZrDeviceAttribute*>::of(&ZrDeviceAttribute::mValueChanged), this,
            &ZrVirtualDevice::mSendCMD);
    connect(attribute, &ZrDeviceAttribute::mUpdateRequest, this, &ZrVirtualDevice::mSendGetCMD);
}

const QList<ZrDeviceAttribute*>& ZrVirtualDevice::mGetAttributes() const
{
    return mAttributes;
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
    if (mSendSuppressed)
        return;
    if (mConnectState != ConnectState_Connected && !mCanSendOffline(pda))
        return;
    if (pda->mIsSendBlocked())
        return;
    mRule->mPostRequest(mCreateRequest(pda, RequestType_Write));
}

void ZrVirtualDevice::mSendGetCMD(ZrDeviceAttribute* pda)
{
    if (mConnectState != ConnectState_Connected)
        return;
    mRule->mPostRequest(mCreateRequest(pda, RequestType_Read));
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
    if (mConnectState == ConnectState_Connected)
        mUploadPresetImage(image.constData(), image.size());
    else
        mLoadPresetImage(image.constData(), image.size());
    return true;
}
