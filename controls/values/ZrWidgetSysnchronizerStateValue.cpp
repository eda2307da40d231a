#include "controls/values/ZrWidgetSysnchronizerStateValue.h"

#include "controls/values/ZrStateValue.h"

#include <QMetaMethod>

namespace {

// The QObject base is private here, so connections are made by meta-method.
// Looked up once: parsing the signatures on every pause and resume cost more
// than the copies themselves (the links pause and resume thousands of times).
const QMetaMethod& valueChangedSignal()
{
    static const QMetaMethod signal =
        QMetaMethod::fromSignal(qOverload<QVariant>(&ZrStateValue::mValueChanged));
    return signal;
}

const QMetaMethod& dealValueChangedSlot()
{
    static const QMetaMethod slot = ZrWidgetSysnchronizerStateValue::staticMetaObject.method(
        ZrWidgetSysnchronizerStateValue::staticMetaObject.indexOfSlot("mDealValueChanged(QVariant)"));
    return slot;
}

} // namespace

ZrWidgetSysnchronizerStateValue::ZrWidgetSysnchronizerStateValue(QObject* parent)
    : ZrWidgetSynchronizer(parent)
{
}

ZrWidgetSysnchronizerStateValue::~ZrWidgetSysnchronizerStateValue()
{
    if (m_connected)
        mDisconnectAll();
}

void ZrWidgetSysnchronizerStateValue::mAddStateValue(ZrStateValue* stateValue)
{
    mAppendWidget(stateValue);
    if (m_connected)
        connect(stateValue, valueChangedSignal(), this, dealValueChangedSlot());
}

void ZrWidgetSysnchronizerStateValue::mDisconnectAll()
{
    for (QObject* member : m_members)
        disconnect(member, valueChangedSignal(), this, dealValueChangedSlot());
    m_connected = false;
}

void ZrWidgetSysnchronizerStateValue::mConnectAll()
{
    for (QObject* member : m_members)
        connect(member, valueChangedSignal(), this, dealValueChangedSlot());
    m_connected = true;
}

void ZrWidgetSysnchronizerStateValue::mPauseSync()
{
    if (m_connected)
        mDisconnectAll();
}

void ZrWidgetSysnchronizerStateValue::mResumeSync()
{
    if (!m_connected)
        mConnectAll();
}

bool ZrWidgetSysnchronizerStateValue::mIsSyncing() const
{
    return m_connected;
}

// Ends connected, also when it was paused before. An index past the members
// (an empty synchroniser in a list) has nothing to give.
void ZrWidgetSysnchronizerStateValue::mSyncFrom(int index)
{
    if (m_connected)
        mDisconnectAll();
    if (index >= 0 && index < m_members.size()) {
        const QVariant value = mHolder(index)->mGetValue();
        for (int i = 0; i < m_members.size(); ++i) {
            if (i != index)
                mHolder(i)->mSetValue(value);
        }
    }
    if (!m_connected)
        mConnectAll();
}

// The members' own change signals must not come back here while the value is
// copied: drop our connections, write, connect again.
void ZrWidgetSysnchronizerStateValue::mDealValueChanged(QVariant varValue)
{
    if (m_connected)
        mDisconnectAll();
    for (int i = 0; i < m_members.size(); ++i)
        mHolder(i)->mSetValue(varValue);
    if (!m_connected)
        mConnectAll();
}

ZrStateValue* ZrWidgetSysnchronizerStateValue::mHolder(int index) const
{
    return static_cast<ZrStateValue*>(m_members.at(index));
}
