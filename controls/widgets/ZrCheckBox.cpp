#include "controls/widgets/ZrCheckBox.h"

#include "controls/values/ZrStateValue.h"

#include <QLabel>
#include <QResizeEvent>

ZrCheckBox::ZrCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , mLabel(new QLabel(this))
{
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    mLabel->setAlignment(Qt::AlignCenter);
    connect(this, &QCheckBox::toggled, this, &ZrCheckBox::mDealChecked);
}

void ZrCheckBox::mSetText(const QString& text)
{
    mLabel->setText(text);
}

ZrStateValue* ZrCheckBox::mAddStateValue(bool value)
{
    auto* stateValue = new ZrStateValue;
    stateValue->mSetValue(value);
    mStateValues.append(stateValue);
    return stateValue;
}

void ZrCheckBox::mAppendStateValue(ZrStateValue* stateValue)
{
    mStateValues.append(stateValue);
}

ZrStateValue* ZrCheckBox::mGetStateValue(int index) const
{
    return mStateValues.value(index);
}

// Switching may toggle the box, which writes the same state back into the
// new holder; the holder, unchanged, stays silent.
void ZrCheckBox::mChangeState(int index)
{
    if (index < 0 || index >= mStateValues.size())
        return;
    if (mCurrentStateValue) {
        disconnect(mCurrentStateValue, qOverload<bool>(&ZrStateValue::mValueChanged), this,
                   &QCheckBox::setChecked);
    }
    mCurrentStateValue = mStateValues.at(index);
    setChecked(mCurrentStateValue->mToBool());
    connect(mCurrentStateValue, qOverload<bool>(&ZrStateValue::mValueChanged), this, &QCheckBox::setChecked);
}

void ZrCheckBox::mDealChecked(bool bChecked)
{
    if (mCurrentStateValue)
        mCurrentStateValue->mSetValue(bChecked);
}

void ZrCheckBox::resizeEvent(QResizeEvent* event)
{
    mLabel->resize(event->size());
    setStyleSheet(QStringLiteral("::indicator {width:%1px; height:%2px;}  ")
                      .arg(event->size().width())
                      .arg(event->size().height()));
}
