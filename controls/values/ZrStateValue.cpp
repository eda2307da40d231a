#include "controls/values/ZrStateValue.h"

#include "device/parameters/ZrMetaTypes.h"

#include <cmath>

namespace {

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
    return copy.value<T>();
}

bool isNaN(const QVariant& value)
{
    const int type = value.userType();
    return (type == QMetaType::Float || type == QMetaType::Double) && std::isnan(value.toDouble());
}

// QString::number(value, 'f', 4) read back: what four decimals can say.
float toFourDecimals(float value)
{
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
    return mValue.toFloat();
}

int ZrStateValue::mToInt() const
{
    return mValue.toInt();
}

bool ZrStateValue::mToBool() const
{
    return mValue.toBool();
}

EQPointValue* ZrStateValue::mToEQPointValue()
{
    if (holdsOrConverts<EQPointValue>(mValue))
        mEQPoint = readAs<EQPointValue>(mValue);
    return &mEQPoint;
}

EQPointValueSlope* ZrStateValue::mToEQPointValueSlope()
{
    if (holdsOrConverts<EQPointValueSlope>(mValue))
        mSlopePoint = readAs<EQPointValueSlope>(mValue);
    return &mSlopePoint;
}

QVariant ZrStateValue::mGetValue() const
{
    return mValue;
}

QAbstractButton* ZrStateValue::mGetButton() const
{
    return mButton;
}

void ZrStateValue::mSetDecimals(int decimals)
{
    mDecimals = decimals;
}

int ZrStateValue::mGetDecimals() const
{
    return mDecimals;
}

void ZrStateValue::mSetEditCallbacks(ZrFloatFunction stepUp, ZrFloatFunction stepDown, ZrFloatFunction input)
{
    mStepUp = stepUp;
    mStepDown = stepDown;
    mInput = input;
}

void ZrStateValue::mGetEditCallbacks(ZrFloatFunction* stepUp, ZrFloatFunction* stepDown,
                                     ZrFloatFunction* input) const
{
    *stepUp = mStepUp;
    *stepDown = mStepDown;
    *input = mInput;
}

StateValueType ZrStateValue::mDetectValueType()
{
    switch (mValue.userType()) {
    case QMetaType::Int:
        mValueType = StateValueType_Int;
        break;
    case QMetaType::Float:
        mValueType = StateValueType_Float;
        break;
    case QMetaType::Bool:
        mValueType = StateValueType_Bool;
        break;
    default:
        if (holdsOrConverts<EQPointValue>(mValue))
            mValueType = StateValueType_EQPointValue;
        else if (holdsOrConverts<EQPointValueSlope>(mValue))
            mValueType = StateValueType_EQPointValueSlope;
        break;
    }
    return mValueType;
}

void ZrStateValue::mSetValue(QVariant varValue)
{
    if (mIsUnchanged(varValue))
        return;
    mValue = varValue;
    emit mValueChanged(mValue);
    mEmitTypedSignal();
}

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

void ZrStateValue::mSetValue(QAbstractButton* pButton, bool bSendSignal, int ID)
{
    if (pButton == mButton)
        return;
    mButton = pButton;
    mValueType = StateValueType_Button;
    emit mValueChanged(pButton);
    if (bSendSignal)
        emit mValueChanged(ID);
}

// The comparison follows what is held now; the reserved byte of an EQ point
// is never compared. A null held value equals nothing. NaN equals NaN, so a
// NaN passed round a binding settles instead of bouncing for ever.
bool ZrStateValue::mIsUnchanged(const QVariant& varValue) const
{
    if (!mValue.isValid())
        return false;
    if (holdsOrConverts<EQPointValue>(mValue))
        return readAs<EQPointValue>(mValue) == readAs<EQPointValue>(varValue);
    if (holdsOrConverts<EQPointValueSlope>(mValue))
        return readAs<EQPointValueSlope>(mValue) == readAs<EQPointValueSlope>(varValue);
    return mValue == varValue || (isNaN(mValue) && isNaN(varValue));
}

void ZrStateValue::mEmitTypedSignal()
{
    switch (mValue.userType()) {
    case QMetaType::Int:
        emit mValueChanged(mValue.toInt());
        return;
    case QMetaType::Float:
        emit mValueChanged(mValue.toFloat());
        return;
    case QMetaType::Bool:
        emit mValueChanged(mValue.toBool());
        return;
    default:
        break;
    }
    if (holdsOrConverts<EQPointValue>(mValue))
        emit mValueChanged(*mToEQPointValue());
    else if (holdsOrConverts<EQPointValueSlope>(mValue))
        emit mValueChanged(*mToEQPointValueSlope());
}
