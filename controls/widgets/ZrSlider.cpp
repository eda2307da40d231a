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
    m_minimum = toOneDecimal(min);
    m_maximum = toOneDecimal(max);
    m_step = toOneDecimal(step);
    const long double span = static_cast<long double>(m_maximum) * 100 - static_cast<long double>(m_minimum) * 100;
    const long double count = span / (static_cast<long double>(m_step) * 100) + 1;
    setRange(0, static_cast<int>(count));
}

void ZrSlider::mSetPositionLimits(int lower, int upper)
{
    m_lowerLimit = lower;
    m_upperLimit = upper;
    m_limitsOn = true;
}

int ZrSlider::mGetLowerLimit() const
{
    return m_lowerLimit;
}

int ZrSlider::mGetUpperLimit() const
{
    return m_upperLimit;
}

ZrStateValue* ZrSlider::mAddStateValue(float value)
{
    auto* stateValue = new ZrStateValue(this);
    stateValue->mSetValue(value);
    return mAdded(stateValue);
}

ZrStateValue* ZrSlider::mAddStateValue(int value)
{
    auto* stateValue = new ZrStateValue(this);
    stateValue->mSetValue(value);
    return mAdded(stateValue);
}

void ZrSlider::mAppendStateValue(ZrStateValue* stateValue)
{
    m_stateValues.append(stateValue);
}

void ZrSlider::mSetStateValue(int index, float value)
{
    if (ZrStateValue* stateValue = m_stateValues.value(index))
        stateValue->mSetValue(value);
}

void ZrSlider::mValueChange(int nValue)
{
    if (m_currentStateValue)
        m_currentStateValue->mSetValue(nValue);
    emit mValueChanged((nValue - minimum()) * m_step + m_minimum);
}

// The slider follows the holder only when shown anew: no connection is kept.
void ZrSlider::mChangeState(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_stateValues.size())
        return;
    m_currentStateValue = m_stateValues.at(nIndex);
    setValue(m_currentStateValue->mToInt());
}

// A value that is no number has no position; the slider stays where it is.
void ZrSlider::mSetValue(float fValue)
{
    const float value = toOneDecimal(fValue);
    if (!std::isfinite(value))
        return;
    const double position = std::round((double(value) - m_minimum) / m_step) + minimum();
    setValue(static_cast<int>(qBound<double>(minimum(), position, maximum())));
}

void ZrSlider::mDealNewPos(int nAction)
{
    Q_UNUSED(nAction);
    if (!m_limitsOn)
        return;
    const int position = sliderPosition();
    setSliderPosition(position < m_lowerLimit ? m_lowerLimit : qMin(position, m_upperLimit));
}

// Wheel steps bypass the position limits. Qt hands the event in ignored;
// accepting it keeps the parent (a scroll area) from scrolling as well.
void ZrSlider::wheelEvent(QWheelEvent* event)
{
    setValue(zrWheelDelta(event) > 0 ? value() + m_wheelStep : value() - m_wheelStep);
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
    m_stateValues.append(stateValue);
    return stateValue;
}
