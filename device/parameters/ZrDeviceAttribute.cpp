#include "device/parameters/ZrDeviceAttribute.h"

#include "device/parameters/ZrMetaTypes.h"

#include <QByteArray>

#include <cmath>

namespace {

bool isNaN(const QVariant& v)
{
    const bool floating = v.userType() == QMetaType::Float || v.userType() == QMetaType::Double;
    return floating && std::isnan(v.toDouble());
}

// QVariant equality, except that NaN equals NaN: a control bound both ways
// to a parameter holding NaN must settle instead of echoing for ever.
bool sameVariant(const QVariant& a, const QVariant& b)
{
    return a == b || (isNaN(a) && isNaN(b));
}

} // namespace

ZrDeviceAttribute::ZrDeviceAttribute(quint16 id) : mID(id)
{
    zrRegisterMetaTypes();
}

quint16 ZrDeviceAttribute::mGetID() const
{
    return mID;
}

QVariant ZrDeviceAttribute::mGetValue() const
{
    return mValue;
}

QVariant ZrDeviceAttribute::mGetPreviousValue() const
{
    return mPreviousValue;
}

void ZrDeviceAttribute::mSetForceNotify(bool force)
{
    mForceNotify = force;
}

bool ZrDeviceAttribute::mIsForceNotify() const
{
    return mForceNotify;
}

void ZrDeviceAttribute::mSetSendBlocked(bool blocked)
{
    mSendBlocked = blocked;
}

bool ZrDeviceAttribute::mIsSendBlocked() const
{
    return mSendBlocked;
}

void ZrDeviceAttribute::mHoldSend(bool hold)
{
    mHoldCount += hold ? 1 : -1;
    mSendBlocked = mHoldCount > 0;
    if (!mSendBlocked)
        mHoldCount = 0;
}

bool ZrDeviceAttribute::mIsChange(const QVariant& value) const
{
    if (mValue.canConvert<EQPointValue>())
        return mValue.value<EQPointValue>() != value.value<EQPointValue>();
    if (mValue.canConvert<EQPointValueSlope>())
        return mValue.value<EQPointValueSlope>() != value.value<EQPointValueSlope>();
    if (mValue.canConvert<FreeLinkBit8Channel>())
        return mValue.value<FreeLinkBit8Channel>() != value.value<FreeLinkBit8Channel>();
    if (!mValue.isValid())
        return true;
    return !sameVariant(mValue, value);
}

void ZrDeviceAttribute::mSetValue(QVariant varValue)
{
    if (!mIsChange(varValue) && !mForceNotify)
        return;
    mPreviousValue = mValue;
    mValue = varValue;
    mEmitTypedSignal();
    emit mValueChanged(this);
}

void ZrDeviceAttribute::mEmitTypedSignal()
{
    switch (mValue.userType()) {
    case QMetaType::Bool:
        emit mValueChanged(mValue.toBool());
        return;
    case QMetaType::Int:
        emit mValueChanged(mValue.toInt());
        return;
    case QMetaType::QString:
        emit mValueChanged(mValue.toString());
        return;
    case QMetaType::Float:
        emit mValueChanged(mValue.toFloat());
        return;
    default:
        break;
    }
    if (mValue.canConvert<EQPointValue>())
        emit mValueChanged(mValue.value<EQPointValue>());
    else if (mValue.canConvert<EQPointValueSlope>())
        emit mValueChanged(mValue.value<EQPointValueSlope>());
    else if (mValue.canConvert<FreeLinkBit8Channel>())
        emit mValueChanged(mValue.value<FreeLinkBit8Channel>());
}

void ZrDeviceAttribute::mSetValue(float fValue)
{
    mSetValue(QVariant::fromValue(fValue));
}

void ZrDeviceAttribute::mSetValue(int nValue)
{
    mSetValue(QVariant(nValue));
}

void ZrDeviceAttribute::mSetValue(bool bValue)
{
    mSetValue(QVariant(bValue));
}

void ZrDeviceAttribute::mSetValue(EQPointValue pValue)
{
    mSetValue(QVariant::fromValue(pValue));
}

void ZrDeviceAttribute::mSetValue(EQPointValueSlope pValue)
{
    mSetValue(QVariant::fromValue(pValue));
}

void ZrDeviceAttribute::mSetValue(QString strText)
{
    mSetValue(QVariant(strText));
}

void ZrDeviceAttribute::mSetValue(FreeLinkBit8Channel linkData)
{
    mSetValue(QVariant::fromValue(linkData));
}

void ZrDeviceAttribute::mSetValue(void* pData, int nSize)
{
    const QByteArray bytes = (pData && nSize > 0) ? QByteArray(static_cast<const char*>(pData), nSize)
                                                  : QByteArray();
    mSetValue(QVariant(bytes));
}

void ZrDeviceAttribute::mUpdateAttribute()
{
    emit mUpdateRequest(this);
}
