/*
 * Holds one parameter's current and previous value and turns each accepted write into signals. The
 * typed setters wrap their argument in a variant and go through the QVariant overload, which drops
 * an unchanged value unless notification is forced, moves the current value to the previous one
 * and then emits. The send block is a flag kept here for others to read; no setter consults it.
 */
#include "device/parameters/ZrDeviceAttribute.h"

#include "device/parameters/SameValue.h"
#include "device/parameters/ZrMetaTypes.h"

#include <QByteArray>

ZrDeviceAttribute::ZrDeviceAttribute(quint16 id) : m_id(id)
{
    zrRegisterMetaTypes();
}

quint16 ZrDeviceAttribute::mGetID() const
{
    return m_id;
}

QVariant ZrDeviceAttribute::mGetValue() const
{
    return m_value;
}

QVariant ZrDeviceAttribute::mGetPreviousValue() const
{
    return m_previousValue;
}

void ZrDeviceAttribute::mSetForceNotify(bool force)
{
    m_forceNotify = force;
}

bool ZrDeviceAttribute::mIsForceNotify() const
{
    return m_forceNotify;
}

void ZrDeviceAttribute::mSetSendBlocked(bool blocked)
{
    m_sendBlocked = blocked;
}

bool ZrDeviceAttribute::mIsSendBlocked() const
{
    return m_sendBlocked;
}

void ZrDeviceAttribute::mHoldSend(bool hold)
{
    m_holdCount += hold ? 1 : -1;
    m_sendBlocked = m_holdCount > 0;
    // An extra release would leave the count at -1, and the next hold would then reach only 0 and
    // not block; resetting to 0 prevents that.
    if (!m_sendBlocked)
        m_holdCount = 0;
}

bool ZrDeviceAttribute::mIsChange(const QVariant& value) const
{
    if (m_value.canConvert<EQPointValue>())
        return m_value.value<EQPointValue>() != value.value<EQPointValue>();
    if (m_value.canConvert<EQPointValueSlope>())
        return m_value.value<EQPointValueSlope>() != value.value<EQPointValueSlope>();
    if (m_value.canConvert<FreeLinkBit8Channel>())
        return m_value.value<FreeLinkBit8Channel>() != value.value<FreeLinkBit8Channel>();
    // The first value counts as a change even when it is itself invalid.
    if (!m_value.isValid())
        return true;
    return !zrSameVariant(m_value, value);
}

void ZrDeviceAttribute::mSetValue(QVariant varValue)
{
    if (!mIsChange(varValue) && !m_forceNotify)
        return;
    // Both values are in place before any signal, since a handler such as mDealTypeChanged reads
    // the previous one. A forced write of 2 over 2 leaves 2 as the previous value too.
    m_previousValue = m_value;
    m_value = varValue;
    mEmitTypedSignal();
    emit mValueChanged(this);
}

void ZrDeviceAttribute::mEmitTypedSignal()
{
    // The exact stored type picks the signal, because an int would also convert to bool or float.
    // A byte array gets just the general signal.
    switch (m_value.userType()) {
    case QMetaType::Bool:
        emit mValueChanged(m_value.toBool());
        return;
    case QMetaType::Int:
        emit mValueChanged(m_value.toInt());
        return;
    case QMetaType::QString:
        emit mValueChanged(m_value.toString());
        return;
    case QMetaType::Float:
        emit mValueChanged(m_value.toFloat());
        return;
    default:
        break;
    }
    if (m_value.canConvert<EQPointValue>())
        emit mValueChanged(m_value.value<EQPointValue>());
    else if (m_value.canConvert<EQPointValueSlope>())
        emit mValueChanged(m_value.value<EQPointValueSlope>());
    else if (m_value.canConvert<FreeLinkBit8Channel>())
        emit mValueChanged(m_value.value<FreeLinkBit8Channel>());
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

// Copies the bytes, so the caller's buffer need not outlive the call; a null pointer or a size
// below 1 gives an empty array.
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
