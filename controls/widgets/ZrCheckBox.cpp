/*
 * Keeps the box and the current holder equal: a toggle writes the holder, and a change of the
 * holder sets the box. mChangeState moves this link to another holder, loading its value before
 * connecting. The text sits on a child label, which is resized together with the indicator.
 */
#include "controls/widgets/ZrCheckBox.h"

#include "controls/values/ZrStateValue.h"

#include <QLabel>
#include <QResizeEvent>

ZrCheckBox::ZrCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , m_label(new QLabel(this))
{
    // Clicks must pass through the label, which covers the box, or they would not toggle it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAlignment(Qt::AlignCenter);
    connect(this, &QCheckBox::toggled, this, &ZrCheckBox::mDealChecked);
}

void ZrCheckBox::mSetText(const QString& text)
{
    m_label->setText(text);
}

ZrStateValue* ZrCheckBox::mAddStateValue(bool value)
{
    auto* stateValue = new ZrStateValue(this);
    stateValue->mSetValue(value);
    m_stateValues.append(stateValue);
    return stateValue;
}

void ZrCheckBox::mAppendStateValue(ZrStateValue* stateValue)
{
    m_stateValues.append(stateValue);
}

ZrStateValue* ZrCheckBox::mGetStateValue(int index) const
{
    return m_stateValues.value(index);
}

// Switching may toggle the box, which writes the same state back into the
// new holder; the holder, unchanged, stays silent.
void ZrCheckBox::mChangeState(int index)
{
    if (index < 0 || index >= m_stateValues.size())
        return;
    // Otherwise the holder being left would go on setting the box.
    if (m_currentStateValue) {
        disconnect(m_currentStateValue, qOverload<bool>(&ZrStateValue::mValueChanged), this,
                   &QCheckBox::setChecked);
    }
    m_currentStateValue = m_stateValues.at(index);
    setChecked(m_currentStateValue->mToBool());
    connect(m_currentStateValue, qOverload<bool>(&ZrStateValue::mValueChanged), this, &QCheckBox::setChecked);
}

void ZrCheckBox::mDealChecked(bool bChecked)
{
    if (m_currentStateValue)
        m_currentStateValue->mSetValue(bChecked);
}

void ZrCheckBox::resizeEvent(QResizeEvent* event)
{
    m_label->resize(event->size());
    // A 40 by 24 widget gets an indicator of 40px by 24px. This replaces any sheet set earlier on
    // the box itself.
    setStyleSheet(QStringLiteral("::indicator {width:%1px; height:%2px;}  ")
                      .arg(event->size().width())
                      .arg(event->size().height()));
}
