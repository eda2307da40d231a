#include "controls/eqgraph/GraphicsEQPoint.h"

#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/EQResponse.h"
#include "controls/values/ZrStateValue.h"

namespace {

// Curve types of the pass filters by slope index (6 .. 48 dB/oct).
const int kHighPassTypes[8] = {EQCurveType_HighPass6,  EQCurveType_HighPass12, EQCurveType_HighPass18,
                               EQCurveType_HighPass24, EQCurveType_HighPass30, EQCurveType_HighPass36,
                               EQCurveType_HighPass42, EQCurveType_HighPass48};
const int kLowPassTypes[8] = {EQCurveType_LowPass6,  EQCurveType_LowPass12, EQCurveType_LowPass18,
                              EQCurveType_LowPass24, EQCurveType_LowPass30, EQCurveType_LowPass36,
                              EQCurveType_LowPass42, EQCurveType_LowPass48};

float familyQ(int curver)
{
    switch (curver) {
    case CurverType_Linkwitz:
        return 0.64f;
    case CurverType_Bessel:
        return 0.76f;
    default:
        return 0.67f;
    }
}

} // namespace

GraphicsEQPoint::GraphicsEQPoint(QWidget* panel) : QLabel(panel)
{
}

void GraphicsEQPoint::mDeriveCurveType()
{
    if (mPass != EQPointPassType_None) {
        const int slope = (mSlope >= 0 && mSlope < 8) ? mSlope : 7;
        mCurve = mPass == EQPointPassType_HighPass ? kHighPassTypes[slope] : kLowPassTypes[slope];
        mQValue = familyQ(mCurver);
        return;
    }
    mCurve = mNormalType == 0 ? EQCurveType_Peaking : mNormalType == 1 ? EQCurveType_LowShelf
                                                                      : EQCurveType_HighShelf;
}

EQPointValue GraphicsEQPoint::mPointValue() const
{
    EQPointValue value;
    value.type = quint8(mNormalType);
    value.frequency = mX();
    value.gain = mY();
    value.q = mQValue;
    return value;
}

EQPointValueSlope GraphicsEQPoint::mSlopeValue() const
{
    EQPointValueSlope value;
    value.frequency = mX();
    value.slope = quint8(mSlope);
    value.family = quint8(mCurver);
    return value;
}

bool GraphicsEQPoint::mHolderTakesPointValue() const
{
    return mCurrentState->mDetectValueType() == StateValueType_EQPointValue;
}

// The holder's own echo back into this point is cut while it is written, so
// one change recomputes the curve and emits the point's signals once.
void GraphicsEQPoint::mWriteHolder()
{
    if (!mCurrentState)
        return;
    const bool wasConnected = disconnect(mHolderConnection);
    if (mHolderTakesPointValue())
        mCurrentState->mSetValue(mPointValue());
    else
        mCurrentState->mSetValue(mSlopeValue());
    if (wasConnected)
        mConnectHolder();
}

void GraphicsEQPoint::mConnectHolder()
{
    if (mHolderTakesPointValue())
        mHolderConnection = connect(mCurrentState, qOverload<EQPointValue>(&ZrStateValue::mValueChanged), this,
                                    qOverload<EQPointValue>(&GraphicsEQPoint::mSetEQPointValue));
    else
        mHolderConnection = connect(mCurrentState, qOverload<EQPointValueSlope>(&ZrStateValue::mValueChanged),
                                    this, qOverload<EQPointValueSlope>(&GraphicsEQPoint::mSetEQPointValue));
}

void GraphicsEQPoint::mPointChanged(bool bEmit)
{
    mDeriveCurveType();
    mWriteHolder();
    if (auto* panel = qobject_cast<EQPanel*>(parentWidget())) {
        panel->mUpdateChannelCurve(mSet);
        panel->update();
    }
    if (bEmit)
        mEmitValueSignals();
}

void GraphicsEQPoint::mEmitValueSignals()
{
    emit mValueChanged(mY(), mX(), mQValue);
    emit mValueChangedQ(mQValue);
    emit mValueChangedGain(mY());
    emit mValueChangedFreq(mX());
    emit mValueChanged(mPointValue());
    emit mValueChanged(mSlopeValue());
    emit mValueChangedType(mCurver);
    emit mValueChangedSlopType(mCurve);
}

void GraphicsEQPoint::mResponse(float* row, int c)
{
    mShape.mResponse(mCurve, mX(), mY(), mQValue, row, c);
}

void GraphicsEQPoint::mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust)
{
    if (!mFreqLocked)
        CoordinatePointMoveable::mSetX(x, bUpdate, bEmit, bNoAdjust);
}

bool GraphicsEQPoint::mContains(const QPointF& pos) const
{
    return mPointEnabled && geometry().contains(QPoint(int(pos.x()), int(pos.y())));
}

QPointF GraphicsEQPoint::mCenter() const
{
    const QRect g = geometry();
    return QPointF(g.left() + g.width() / 2, g.top() + g.height() / 2);
}

void GraphicsEQPoint::mSetChecked(bool checked)
{
    if (checked == mCheckedFlag)
        return;
    mCheckedFlag = checked;
    emit mChecked(checked);
}

void GraphicsEQPoint::mSetPointEnabled(bool enabled)
{
    mPointEnabled = enabled;
    setVisible(enabled);
}

void GraphicsEQPoint::mSetPassType(int passType)
{
    mPass = passType;
    mPointChanged(true);
}

void GraphicsEQPoint::mAddStateValue(const EQPointValue& value)
{
    auto* holder = new ZrStateValue;
    holder->mSetValue(value);
    mStateValues.append(holder);
}

void GraphicsEQPoint::mAddStateValue(const EQPointValueSlope& value)
{
    auto* holder = new ZrStateValue;
    holder->mSetValue(value);
    mStateValues.append(holder);
}

// Shows holder n: its value is taken as it stands, then written back,
// drawn and announced like any other change.
void GraphicsEQPoint::mChangeState(int n)
{
    if (mCurrentState) {
        disconnect(mHolderConnection);
        mCurrentState = nullptr;
    }
    mCurrentState = mStateValues.value(n);
    if (!mCurrentState)
        return;
    if (mHolderTakesPointValue()) {
        const EQPointValue value = *mCurrentState->mToEQPointValue();
        mXValue = value.frequency;
        mYValue = value.gain;
        mQValue = value.q;
        mNormalType = value.type;
    } else {
        const EQPointValueSlope value = *mCurrentState->mToEQPointValueSlope();
        mXValue = value.frequency;
        mSlope = value.slope;
        mCurver = value.family;
    }
    mPointChanged(true);
    mConnectHolder();
}

void GraphicsEQPoint::mSetSlopType(SlopeType type, bool bTouchPoint)
{
    if (type == mSlope)
        return;
    mSlope = type;
    if (bTouchPoint)
        mPointChanged(true);
}

void GraphicsEQPoint::mSetSlopType(SlopeType type)
{
    mSetSlopType(type, true);
}

void GraphicsEQPoint::mSetNormalPointType(NormalEQPointType type)
{
    mNormalType = type;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetCurverType(int nType)
{
    mCurver = nType;
    mQValue = familyQ(nType);
    mPointChanged(true);
}

void GraphicsEQPoint::mSetQValue(float fValue)
{
    if (mFreqLocked)
        return;
    mQValue = fValue;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetXValue(float fValue)
{
    if (mFreqLocked || fValue == mXValue)
        return;
    mXValue = fValue;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetYValue(float fValue)
{
    if (fValue == mYValue)
        return;
    mYValue = fValue;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetEQPointValue(EQPointValue nValue)
{
    if (!mFreqLocked) {
        mXValue = nValue.frequency;
        mQValue = nValue.q;
    }
    mYValue = nValue.gain;
    mNormalType = nValue.type;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetEQPointValue(EQPointValueSlope nValue)
{
    mXValue = mClampX(nValue.frequency);
    mSlope = nValue.slope;
    mCurver = nValue.family;
    mPointChanged(true);
}

void GraphicsEQPoint::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    QLabel::mousePressEvent(event);
}
