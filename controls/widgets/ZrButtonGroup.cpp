/*
 * Ties the checked button to the current holder in both directions: a check is stored through
 * mDealChecked, and a button reported by the current holder is checked through
 * mDealStateValueChecked. Attached holders, current or not, also have the ids they report turned
 * into buttons by mSetChecked. A holder must be attached before mChangeState can select it, and
 * until one is selected checks are stored nowhere.
 */
#include "controls/widgets/ZrButtonGroup.h"

#include "controls/values/ZrStateValue.h"

#include <QAbstractButton>

ZrButtonGroup::ZrButtonGroup(QObject* parent)
    : QButtonGroup(parent)
{
    connect(this, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &ZrButtonGroup::mDealChecked);
}

ZrStateValue* ZrButtonGroup::mAddStateValue(QAbstractButton* button)
{
    auto* stateValue = new ZrStateValue(this);
    // Set before attaching, so this initial value does not reach mSetChecked.
    stateValue->mSetValue(button, false, 0);
    mAttachStateValue(stateValue);
    return stateValue;
}

void ZrButtonGroup::mAttachStateValue(ZrStateValue* stateValue)
{
    connect(stateValue, qOverload<int>(&ZrStateValue::mValueChanged), this, &ZrButtonGroup::mSetChecked);
    m_stateValues.append(stateValue);
}

ZrStateValue* ZrButtonGroup::mGetStateValue(int index) const
{
    return m_stateValues.value(index);
}

int ZrButtonGroup::mGetCurrentIndex() const
{
    return m_stateValues.indexOf(m_currentStateValue);
}

void ZrButtonGroup::mChangeState(int index)
{
    if (index < 0 || index >= m_stateValues.size())
        return;
    if (m_currentStateValue) {
        disconnect(m_currentStateValue, qOverload<QAbstractButton*>(&ZrStateValue::mValueChanged), this,
                   &ZrButtonGroup::mDealStateValueChecked);
    }
    m_currentStateValue = m_stateValues.at(index);
    // The new holder is already current, so a toggle caused here is written into it and not into
    // the one being left.
    mDealStateValueChecked(m_currentStateValue->mGetButton());
    connect(m_currentStateValue, qOverload<QAbstractButton*>(&ZrStateValue::mValueChanged), this,
            &ZrButtonGroup::mDealStateValueChecked);
    emit mStateChanged(index);
}

void ZrButtonGroup::mDealChecked(QAbstractButton* button, bool checked)
{
    // In an exclusive group one click toggles two buttons; only the newly checked one is stored.
    if (!checked || !m_currentStateValue)
        return;
    m_currentStateValue->mSetValue(button, true, id(button));
}

// The holder that reported the id takes the matching button; the id it then
// repeats comes back here and stops, the button being unchanged.
void ZrButtonGroup::mSetChecked(int nID)
{
    QAbstractButton* matching = button(nID);
    // On a direct call sender() is null, so this slot acts only when a holder's signal invokes it.
    auto* stateValue = qobject_cast<ZrStateValue*>(sender());
    if (matching && stateValue)
        stateValue->mSetValue(matching, true, nID);
}

void ZrButtonGroup::mDealStateValueChecked(QAbstractButton* button)
{
    // A holder without a button leaves the checks as they are.
    if (button)
        button->setChecked(true);
}
