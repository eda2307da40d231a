#include "controls/widgets/ZrLineEdit.h"

#include "controls/widgets/ZrWheel.h"
#include "device/parameters/ZrFloatCompare.h"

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
    return mValue;
}

void ZrLineEdit::mSetDecimals(int decimals)
{
    mDecimals = static_cast<qint8>(decimals);
}

void ZrLineEdit::mSetStep(float step)
{
    mStep = step;
}

void ZrLineEdit::mSetRange(float min, float max)
{
    mMinimum = mRounded(min);
    mMaximum = mRounded(max);
    mRangeOn = true;
}

void ZrLineEdit::mSetRangeEnabled(bool enabled)
{
    mRangeOn = enabled;
}

float ZrLineEdit::mGetMinimum() const
{
    return mMinimum;
}

float ZrLineEdit::mGetMaximum() const
{
    return mMaximum;
}

// When the edit shows the old special text (say, before a change of language),
// it is redrawn: the shown text must stay the one that reads as the special value.
void ZrLineEdit::mSetSpecialValueText(float value, const QString& text)
{
    const bool showingSpecial = mSpecialOn && mLastText == mSpecialText;
    mSpecialValue = mRounded(value);
    mSpecialText = text;
    mSpecialOn = true;
    if (showingSpecial)
        mShowValue();
}

void ZrLineEdit::mSetSuffix(const QString& suffix)
{
    mSuffix = suffix;
}

void ZrLineEdit::mSetSnapToStep(bool snap)
{
    mSnapToStep = snap;
}

bool ZrLineEdit::mIsSnapToStep() const
{
    return mSnapToStep;
}

void ZrLineEdit::mSetStepFunction(ZrFloatFunction stepFunction)
{
    mStepFunction = stepFunction;
}

void ZrLineEdit::mSetDecimalsFunction(ZrDecimalsFunction decimalsFunction)
{
    mDecimalsFunction = decimalsFunction;
}

void ZrLineEdit::mSetStepCallbacks(ZrFloatFunction input, ZrFloatFunction stepUp, ZrFloatFunction stepDown)
{
    mInputCallback = input;
    mStepUpCallback = stepUp;
    mStepDownCallback = stepDown;
}

void ZrLineEdit::mStepUp()
{
    mSetValue(mStepUpCallback ? mStepUpCallback(mValue) : mValue + mStep);
}

void ZrLineEdit::mStepDown()
{
    mSetValue(mStepDownCallback ? mStepDownCallback(mValue) : mValue - mStep);
}

ZrStateValue* ZrLineEdit::mAddStateValue(float value)
{
    auto* stateValue = new ZrStateValue;
    stateValue->mSetValue(value);
    mStateValues.append(stateValue);
    return stateValue;
}

void ZrLineEdit::mAppendStateValue(ZrStateValue* stateValue)
{
    mStateValues.append(stateValue);
}

ZrStateValue* ZrLineEdit::mGetStateValue(int index) const
{
    return mStateValues.value(index);
}

void ZrLineEdit::mSetStateValue(int index, float value)
{
    if (ZrStateValue* stateValue = mGetStateValue(index))
        stateValue->mSetValue(value);
}

// Showing a holder whose value has more decimals than the edit rounds the
// holder too: the edit writes its rounded value back.
void ZrLineEdit::mChangeState(int index)
{
    if (index < 0 || index >= mStateValues.size())
        return;
    if (mCurrentStateValue) {
        disconnect(mCurrentStateValue, qOverload<float>(&ZrStateValue::mValueChanged), this,
                   &ZrLineEdit::mSetValue);
    }
    mCurrentStateValue = mStateValues.at(index);
    mCurrentStateValue->mGetEditCallbacks(&mStepUpCallback, &mStepDownCallback, &mInputCallback);
    if (mCurrentStateValue->mGetDecimals() >= 0)
        mDecimals = static_cast<qint8>(mCurrentStateValue->mGetDecimals());
    mSetValue(mCurrentStateValue->mToFloat());
    connect(mCurrentStateValue, qOverload<float>(&ZrStateValue::mValueChanged), this, &ZrLineEdit::mSetValue);
}

void ZrLineEdit::mSetValue(float fValue)
{
    float value = fValue;
    if (mSnapToStep)
        value = mSnapped(value);
    if (mRangeOn)
        value = mClamped(value);
    value = mRounded(value);
    if (zrSameFloat(value, mValue))
        return;

    mValue = value;
    if (mDecimalsFunction)
        mDecimals = static_cast<qint8>(mDecimalsFunction(mValue));
    setText(mTextFor(mValue));
    if (mCurrentStateValue)
        mCurrentStateValue->mSetValue(mValue);
    mLastText = text();
    if (mStepFunction)
        mStep = mStepFunction(mValue);
    emit mValueChanged(mValue);
}

// The input hook maps what the user typed, once: the re-read of the restored
// text when the focus leaves (setText clears isModified) is not new input.
void ZrLineEdit::mDealInput()
{
    float value = mParsed(text());
    if (mInputCallback && isModified())
        value = mInputCallback(value);
    mSetValue(value);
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
    setText(mLastText);
    QLineEdit::focusOutEvent(event);
}

// Through fixed-point text and back, as the edit will show it.
float ZrLineEdit::mRounded(float value) const
{
    return QString::number(value, 'f', mDecimals).toFloat();
}

// The grid counts from 0, not from the minimum; the bounds hold even with the range off.
float ZrLineEdit::mSnapped(float value) const
{
    if (value <= mMinimum)
        return mMinimum;
    if (value >= mMaximum)
        return mMaximum;
    const int n = QString::number(value / mStep, 'f', 0).toInt();
    const float lower = n * mStep;
    const float upper = (n + 1) * mStep;
    return std::fabs(value - lower) <= std::fabs(upper - value) ? lower : upper;
}

float ZrLineEdit::mClamped(float value) const
{
    if (value < mMinimum)
        return mMinimum;
    if (value > mMaximum)
        return mMaximum;
    return value;
}

// The special text as it stands; plain digits as they stand; anything else
// without the suffix's length of trailing characters.
float ZrLineEdit::mParsed(const QString& text) const
{
    if (text == mSpecialText)
        return mSpecialValue;
    if (isPlainNumber(text))
        return readNumber(text);
    QString number = text;
    number.chop(mSuffix.size());
    return readNumber(number);
}

QString ZrLineEdit::mTextFor(float value) const
{
    if (mSpecialOn && value == mSpecialValue)
        return mSpecialText;
    return QString::number(value, 'f', mDecimals) + mSuffix;
}

void ZrLineEdit::mShowValue()
{
    setText(mTextFor(mValue));
    mLastText = text();
}
