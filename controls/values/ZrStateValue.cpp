/*
 * Holds one QVariant and announces each real change first as a QVariant, then, for the types it
 * knows, through the signal of that type. The typed setters wrap their argument and end in
 * mSetValue(QVariant), which compares, stores and signals in that order. Reading converts on
 * demand and leaves the held value alone. The button pointer is kept apart from the QVariant, with
 * a comparison and signals of its own.
 */
#include "controls/values/ZrStateValue.h"

#include "controls/values/ClampedValue.h"
#include "device/parameters/SameValue.h"
#include "device/parameters/ZrMetaTypes.h"

#include <climits>

namespace {

// Asks about the types only: a conversion that is possible by type can still fail for a particular
// value.
template <typename T>
bool holdsOrConverts(const QVariant& value)
{
    return value.canConvert(qMetaTypeId<T>());
}

// A value stored under another type goes through QVariant's conversion.
template <typename T>
T readAs(const QVariant& value)
{
    QVariant copy = value;
    if (copy.userType() != qMetaTypeId<T>())
        copy.convert(qMetaTypeId<T>());
    // After a failed conversion this is a default-constructed T.
    return copy.value<T>();
}

// QString::number(value, 'f', 4) read back: what four decimals can say.
float toFourDecimals(float value)
{
    // 1.00004 and 1.0 both become 1, so writing one after the other through the float setter
    // signals no change.
    return QString::number(value, 'f', 4).toFloat();
}

} // namespace

ZrStateValue::ZrStateValue(QObject* parent)
    : QObject(parent)
{
    zrRegisterMetaTypes();
}

float ZrStateValue::mToFloat() const
{
    return m_value.toFloat();
}

// A float held is rounded as QVariant rounds it, but only once it lies within
// int: NaN gives the lowest int, an infinity the nearest end.
int ZrStateValue::mToInt() const
{
    const int type = m_value.userType();
    // A held 2.5 gives 3, and 3e9 gives 2147483647.
    if (type == QMetaType::Float || type == QMetaType::Double)
        return int(qRound64(zrClamped(m_value.toDouble(), double(INT_MIN), double(INT_MAX))));
    return m_value.toInt();
}

bool ZrStateValue::mToBool() const
{
    return m_value.toBool();
}

// The pointer leads to a member of this holder, which the next call refreshes. Writing through it
// neither changes the held value nor signals. While the held value is no EQ point, the result is
// the last one read, at first a default one.
EQPointValue* ZrStateValue::mToEQPointValue()
{
    if (holdsOrConverts<EQPointValue>(m_value))
        m_eqPoint = readAs<EQPointValue>(m_value);
    return &m_eqPoint;
}

EQPointValueSlope* ZrStateValue::mToEQPointValueSlope()
{
    if (holdsOrConverts<EQPointValueSlope>(m_value))
        m_slopePoint = readAs<EQPointValueSlope>(m_value);
    return &m_slopePoint;
}

QVariant ZrStateValue::mGetValue() const
{
    return m_value;
}

QAbstractButton* ZrStateValue::mGetButton() const
{
    return m_button;
}

void ZrStateValue::mSetDecimals(int decimals)
{
    m_decimals = decimals;
}

int ZrStateValue::mGetDecimals() const
{
    return m_decimals;
}

void ZrStateValue::mSetEditCallbacks(ZrFloatFunction stepUp, ZrFloatFunction stepDown, ZrFloatFunction input)
{
    m_stepUp = stepUp;
    m_stepDown = stepDown;
    m_input = input;
}

void ZrStateValue::mGetEditCallbacks(ZrFloatFunction* stepUp, ZrFloatFunction* stepDown,
                                     ZrFloatFunction* input) const
{
    *stepUp = m_stepUp;
    *stepDown = m_stepDown;
    *input = m_input;
}

// A null value or one of another type leaves the kind as it was, so a holder that was given a
// button still answers Button.
StateValueType ZrStateValue::mDetectValueType()
{
    switch (m_value.userType()) {
    case QMetaType::Int:
        m_valueType = StateValueType_Int;
        break;
    case QMetaType::Float:
        m_valueType = StateValueType_Float;
        break;
    case QMetaType::Bool:
        m_valueType = StateValueType_Bool;
        break;
    default:
        if (holdsOrConverts<EQPointValue>(m_value))
            m_valueType = StateValueType_EQPointValue;
        else if (holdsOrConverts<EQPointValueSlope>(m_value))
            m_valueType = StateValueType_EQPointValueSlope;
        break;
    }
    return m_valueType;
}

void ZrStateValue::mSetValue(QVariant varValue)
{
    if (mIsUnchanged(varValue))
        return;
    // Stored before the signals, so a slot that reads the holder sees the new value. The typed
    // signal reads m_value again: if a slot of the first signal sets 6 over 5, the outer call also
    // sends 6.
    m_value = varValue;
    emit mValueChanged(m_value);
    mEmitTypedSignal();
}

// Only this overload rounds; a float that arrives inside a QVariant is kept as it is, and so are
// the floats of an EQ point.
void ZrStateValue::mSetValue(float fValue)
{
    mSetValue(QVariant(toFourDecimals(fValue)));
}

void ZrStateValue::mSetValue(int nValue)
{
    mSetValue(QVariant(nValue));
}

void ZrStateValue::mSetValue(bool bValue)
{
    mSetValue(QVariant(bValue));
}

void ZrStateValue::mSetValue(EQPointValue EQpvValue)
{
    mSetValue(QVariant::fromValue(EQpvValue));
}

void ZrStateValue::mSetValue(EQPointValueSlope EQpvValue)
{
    mSetValue(QVariant::fromValue(EQpvValue));
}

// The button is not owned, and the held QVariant is not touched. ID is only sent through the int
// signal, never stored, so the same button with another ID stays silent.
void ZrStateValue::mSetValue(QAbstractButton* pButton, bool bSendSignal, int ID)
{
    if (pButton == m_button)
        return;
    m_button = pButton;
    m_valueType = StateValueType_Button;
    emit mValueChanged(pButton);
    if (bSendSignal)
        emit mValueChanged(ID);
}

// The comparison follows what is held now; the reserved byte of an EQ point
// is never compared. A null held value equals nothing. NaN equals NaN, so a
// NaN passed round a binding settles instead of bouncing for ever.
bool ZrStateValue::mIsUnchanged(const QVariant& varValue) const
{
    if (!m_value.isValid())
        return false;
    if (holdsOrConverts<EQPointValue>(m_value))
        return readAs<EQPointValue>(m_value) == readAs<EQPointValue>(varValue);
    if (holdsOrConverts<EQPointValueSlope>(m_value))
        return readAs<EQPointValueSlope>(m_value) == readAs<EQPointValueSlope>(varValue);
    return zrSameVariant(m_value, varValue);
}

// The switch matches exact types: a held double does not go out as a float.
void ZrStateValue::mEmitTypedSignal()
{
    switch (m_value.userType()) {
    case QMetaType::Int:
        emit mValueChanged(m_value.toInt());
        return;
    case QMetaType::Float:
        emit mValueChanged(m_value.toFloat());
        return;
    case QMetaType::Bool:
        emit mValueChanged(m_value.toBool());
        return;
    default:
        break;
    }
    // Goes through the caching getter, so the member behind its pointer is current before the
    // slots run.
    if (holdsOrConverts<EQPointValue>(m_value))
        emit mValueChanged(*mToEQPointValue());
    else if (holdsOrConverts<EQPointValueSlope>(m_value))
        emit mValueChanged(*mToEQPointValueSlope());
}
