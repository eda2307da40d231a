#include "controls/widgets/ZrSlider.h"

#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrWheel.h"

#include <cmath>

namespace {

float toOneDecimal(float value)
{
    return QString::number(value, 'f', 1).toFloat();
}

} // namespace

ZrSlider::ZrSlider(QWidget* parent)
    : QSlider(parent)
{
    mConnectOwnSignals();
}

ZrSlider::ZrSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    mConnectOwnSignals();
}

// Counted in extended precision from the float values: the float step 0.1 lies
// a hair above a tenth, so -60 .. 0 gives 600 positions past 0, not 601.
void ZrSlider::mSetRange(float min, float max, float step)
{
    mMinimum = toOneDecimal(min);
    mMaximum = toOneDecimal(max);
    mStep = toOneDecimal(step);
    const long double span = static_cast<long double>(mMaximum) * 100 - static_cast<long double>(mMinimum) * 100;
    const long double count = span / (static_cast<long double>(mStep) * 100) + 1;
    setRange(0, static_cast<int>(count));
}

void ZrSlider::mSetPositionLimits(int lower, int upper)
{
    mLowerLimit = lower;
    mUpperLimit = upper;
    mLimitsOn = true;
}

int ZrSlider::mGetLowerLimit() const
{
    return mLowerLimit;
}

int ZrSlider::mGetUpperLimit() const
{
    return mUpperLimit;
}

ZrStateValue* ZrSlider::mAddStateValue(float value)
{
    auto* stateValue = new ZrStateValue;
    stateValue->mSetValue(value);
    return mAdded(stateValue);
}

ZrStateValue* ZrSlider::mAddStateValue(int value)
{
    auto* stateValue = new ZrStateValue;
    stateValue->mSetValue(value);
    return mAdded(stateValue);
}

void ZrSlider::mAppendStateValue(ZrStateValue* stateValue)
{
    mStateValues.append(stateValue);
}

void ZrSlider::mSetStateValue(int index, float value)
{
    if (ZrStateValue* stateValue = mStateValues.value(index))
        stateValue->mSetValue(value);
}

void ZrSlider::mValueChange(int nValue)
{
    if (mCurrentStateValue)
        mCurrentStateValue->mSetValue(nValue);
    emit mValueChanged((nValue - minimum()) * mStep + mMinimum);
}

// The slider follows the holder only when shown anew: no connection is kept.
void ZrSlider::mChangeState(int nIndex)
{
    if (nIndex < 0 || nIndex >= mStateValues.size())
        return;
    mCurrentStateValue = mStateValues.at(nIndex);
    setValue(mCurrentStateValue->mToInt());
}

// A value that is no number has no position; the slider stays where it is.
void ZrSlider::mSetValue(float fValue)
{
    const float value = toOneDecimal(fValue);
    if (!std::isfinite(value))
        return;
    const double position = std::round((double(value) - mMinimum) / mStep) + minimum();
    setValue(static_cast<int>(qBound<double>(minimum(), position, maximum())));
}

void ZrSlider::mDealNewPos(int nAction)
{
    Q_UNUSED(nAction);
    if (!mLimitsOn)
        return;
    const int position = sliderPosition();
    setSliderPosition(position < mLowerLimit ? mLowerLimit : qMin(position, mUpperLimit));
}

// Wheel steps bypass the position limits. Qt hands the event in ignored;
// accepting it keeps the parent (a scroll area) from scrolling as well.
void ZrSlider::wheelEvent(QWheelEvent* event)
{
    setValue(zrWheelDelta(event) > 0 ? value() + mWheelStep : value() - mWheelStep);
    event->accept();
}

void ZrSlider::focusInEvent(QFocusEvent* event)
{
    Q_UNUSED(event);
    emit mGetFocus();
}

void ZrSlider::mConnectOwnSignals()
{
    connect(this, &QSlider::valueChanged, this, &ZrSlider::mValueChange);
    connect(this, &QSlider::actionTriggered, this, &ZrSlider::mDealNewPos);
}

ZrStateValue* ZrSlider::mAdded(ZrStateValue* stateValue)
{
    mStateValues.append(stateValue);
    return stateValue;
}
