#include "controls/widgets/ZrLineEdit.h"

#include "controls/values/ClampedValue.h"
#include "controls/widgets/ZrWheel.h"
#include "device/parameters/SameValue.h"

#include <QKeyEvent>

#include <cmath>

namespace {

// Only digits and points: read as it stands (an empty text too).
bool isPlainNumber(const QString& text)
{
    for (QChar c : text) {
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// Unreadable text is 0; so is text that reads as NaN or infinity, which no
// range or rounding could tame.
float readNumber(const QString& text)
{
    const float value = text.toFloat();
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

ZrLineEdit::ZrLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    mSetValue(0.0f);
    connect(this, &QLineEdit::editingFinished, this, &ZrLineEdit::mDealInput);
}

float ZrLineEdit::mGetValue() const
{
    return m_value;
}

void ZrLineEdit::mSetDecimals(int decimals)
{
    m_decimals = static_cast<qint8>(decimals);
}

void ZrLineEdit::mSetStep(float step)
{
    m_step = step;
}

void ZrLineEdit::mSetRange(float min, float max)
{
    m_minimum = mRounded(min);
    m_maximum = mRounded(max);
    m_rangeOn = true;
}

void ZrLineEdit::mSetRangeEnabled(bool enabled)
{
    m_rangeOn = enabled;
}

float ZrLineEdit::mGetMinimum() const
{
    return m_minimum;
}

float ZrLineEdit::mGetMaximum() const
{
    return m_maximum;
}

// When the edit shows the old special text (say, before a change of language),
// it is redrawn: the shown text must stay the one that reads as the special value.
void ZrLineEdit::mSetSpecialValueText(float value, const QString& text)
{
    const bool showingSpecial = m_specialOn && m_lastText == m_specialText;
    m_specialValue = mRounded(value);
    m_specialText = text;
    m_specialOn = true;
    if (showingSpecial)
        mShowValue();
}

void ZrLineEdit::mSetSuffix(const QString& suffix)
{
    m_suffix = suffix;
}

void ZrLineEdit::mSetSnapToStep(bool snap)
{
    m_snapToStep = snap;
}

bool ZrLineEdit::mIsSnapToStep() const
{
    return m_snapToStep;
}

void ZrLineEdit::mSetStepFunction(ZrFloatFunction stepFunction)
{
    m_stepFunction = stepFunction;
}

void ZrLineEdit::mSetDecimalsFunction(ZrDecimalsFunction decimalsFunction)
{
    m_decimalsFunction = decimalsFunction;
}

void ZrLineEdit::mSetStepCallbacks(ZrFloatFunction input, ZrFloatFunction stepUp, ZrFloatFunction stepDown)
{
    m_inputCallback = input;
    m_stepUpCallback = stepUp;
    m_stepDownCallback = stepDown;
}

void ZrLineEdit::mStepUp()
{
    mApplyOwnValue(m_stepUpCallback ? m_stepUpCallback(m_value) : m_value + m_step);
}

void ZrLineEdit::mStepDown()
{
    mApplyOwnValue(m_stepDownCallback ? m_stepDownCallback(m_value) : m_value - m_step);
}

// A value from the shown one (a step, the shown text read again) is taken
// only when it shows otherwise: a step at an end changes nothing, and the
// value held beyond that end stays.
void ZrLineEdit::mApplyOwnValue(float fValue)
{
    if (!mShow(fValue))
        return;
    mHold(m_value, true);
    emit mValueChanged(m_heldValue);
}

ZrStateValue* ZrLineEdit::mAddStateValue(float value)
{
    auto* stateValue = new ZrStateValue(this);
    stateValue->mSetValue(value);
    m_stateValues.append(stateValue);
    return stateValue;
}

void ZrLineEdit::mAppendStateValue(ZrStateValue* stateValue)
{
    m_stateValues.append(stateValue);
}

ZrStateValue* ZrLineEdit::mGetStateValue(int index) const
{
    return m_stateValues.value(index);
}

void ZrLineEdit::mSetStateValue(int index, float value)
{
    if (ZrStateValue* stateValue = mGetStateValue(index))
        stateValue->mSetValue(value);
}

// The holder's value is shown as near as the edit's range, steps and
// decimals allow, and held as it came: the holder keeps it.
void ZrLineEdit::mChangeState(int index)
{
    if (index < 0 || index >= m_stateValues.size())
        return;
    if (m_currentStateValue) {
        disconnect(m_currentStateValue, qOverload<float>(&ZrStateValue::mValueChanged), this,
                   &ZrLineEdit::mShowStateValue);
    }
    m_currentStateValue = m_stateValues.at(index);
    m_currentStateValue->mGetEditCallbacks(&m_stepUpCallback, &m_stepDownCallback, &m_inputCallback);
    if (m_currentStateValue->mGetDecimals() >= 0)
        m_decimals = static_cast<qint8>(m_currentStateValue->mGetDecimals());
    const float value = m_currentStateValue->mToFloat();
    const bool shown = mShow(value);
    mHold(value, false);
    if (shown)
        emit mValueChanged(m_value);
    connect(m_currentStateValue, qOverload<float>(&ZrStateValue::mValueChanged), this, &ZrLineEdit::mShowStateValue);
}

float ZrLineEdit::mHeldValue() const
{
    return m_heldValue;
}

void ZrLineEdit::mSetHeldValue(float fValue)
{
    m_heldValue = fValue;
}

void ZrLineEdit::mConfirmValue(float fValue)
{
    const float value = mFitted(fValue);
    if (zrSameFloat(value, m_heldValue) && zrSameFloat(value, m_value))
        return;
    mShow(value);
    mHold(m_value, true);
    emit mValueChanged(m_heldValue);
}

// Its parameter's value, or a partner's that it mirrors: what changes on the
// screen is passed on as shown.
void ZrLineEdit::mSetValue(float fValue)
{
    const bool shown = mShow(fValue);
    mHold(fValue, true);
    if (shown)
        emit mValueChanged(m_value);
}

// The holder took a value from elsewhere (a linked channel's edit, a copy
// between channels): the edit holds it and passes it on whenever it differs
// from the value held, also where the edit already shows it.
void ZrLineEdit::mShowStateValue(float fValue)
{
    const bool newValue = !zrSameFloat(fValue, m_heldValue);
    const bool shown = mShow(fValue);
    mHold(fValue, false);
    if (newValue || shown)
        emit mValueChanged(m_heldValue);
}

float ZrLineEdit::mFitted(float value) const
{
    if (m_snapToStep)
        value = mSnapped(value);
    if (m_rangeOn)
        value = mClamped(value);
    return mRounded(value, mDecimalsFor(value));
}

// True when what the edit shows changed.
bool ZrLineEdit::mShow(float fValue)
{
    const float value = mFitted(fValue);
    if (zrSameFloat(value, m_value))
        return false;
    m_value = value;
    m_decimals = static_cast<qint8>(mDecimalsFor(m_value));
    setText(mTextFor(m_value));
    m_lastText = text();
    if (m_stepFunction)
        m_step = m_stepFunction(m_value);
    return true;
}

// The holder follows the value held, unless that came from it.
void ZrLineEdit::mHold(float fValue, bool intoHolder)
{
    m_heldValue = fValue;
    if (m_currentStateValue && intoHolder)
        mWriteHolder();
}

// The holder's echo is cut while it is written.
void ZrLineEdit::mWriteHolder()
{
    const auto holderChanged = qOverload<float>(&ZrStateValue::mValueChanged);
    const bool echoed = disconnect(m_currentStateValue, holderChanged, this, &ZrLineEdit::mShowStateValue);
    m_currentStateValue->mSetValue(m_heldValue);
    if (echoed)
        connect(m_currentStateValue, holderChanged, this, &ZrLineEdit::mShowStateValue);
}

// What the user typed is confirmed, and the input hook maps it, once: the
// re-read of the restored text when the focus leaves (setText clears
// isModified) is not new input, and sends the shown value nowhere.
void ZrLineEdit::mDealInput()
{
    const bool typed = isModified();
    float value = mParsed(text());
    if (m_inputCallback && typed)
        value = m_inputCallback(value);
    if (typed)
        mConfirmValue(value);
    else
        mApplyOwnValue(value);
    clearFocus();
}

void ZrLineEdit::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event); // leaves the event ignored: the parent scrolls too
    if (isReadOnly())
        return;
    if (zrWheelDelta(event) > 0)
        mStepUp();
    else
        mStepDown();
}

void ZrLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (isReadOnly())
        return;
    if (event->key() == Qt::Key_Up)
        mStepUp();
    else if (event->key() == Qt::Key_Down)
        mStepDown();
}

void ZrLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit mGetFocus();
}

// Text typed but not confirmed with Enter is dropped when the focus leaves.
void ZrLineEdit::focusOutEvent(QFocusEvent* event)
{
    setText(m_lastText);
    QLineEdit::focusOutEvent(event);
}

// Through fixed-point text and back, as the edit will show it.
float ZrLineEdit::mRounded(float value) const
{
    return mRounded(value, m_decimals);
}

float ZrLineEdit::mRounded(float value, int decimals)
{
    return QString::number(value, 'f', decimals).toFloat();
}

// The decimals a value is shown with: its own where they depend on it.
int ZrLineEdit::mDecimalsFor(float value) const
{
    return m_decimalsFunction ? m_decimalsFunction(value) : m_decimals;
}

// The grid counts from 0, not from the minimum; the bounds hold even with the
// range off. NaN, off every grid, counts as at the minimum.
float ZrLineEdit::mSnapped(float value) const
{
    if (!(value > m_minimum))
        return m_minimum;
    if (value >= m_maximum)
        return m_maximum;
    const int n = QString::number(value / m_step, 'f', 0).toInt();
    const float lower = n * m_step;
    const float upper = (n + 1) * m_step;
    return std::fabs(value - lower) <= std::fabs(upper - value) ? lower : upper;
}

float ZrLineEdit::mClamped(float value) const
{
    return zrClamped(value, m_minimum, m_maximum);
}

// The special text as it stands; plain digits as they stand; anything else
// without the suffix's length of trailing characters.
float ZrLineEdit::mParsed(const QString& text) const
{
    if (text == m_specialText)
        return m_specialValue;
    if (isPlainNumber(text))
        return readNumber(text);
    QString number = text;
    number.chop(m_suffix.size());
    return readNumber(number);
}

QString ZrLineEdit::mTextFor(float value) const
{
    if (m_specialOn && value == m_specialValue)
        return m_specialText;
    return QString::number(value, 'f', m_decimals) + m_suffix;
}

void ZrLineEdit::mShowValue()
{
    setText(mTextFor(m_value));
    m_lastText = text();
}
