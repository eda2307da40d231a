#include "controls/values/ZrWidgetSysnchronizerStateValue.h"

#include "controls/values/ZrStateValue.h"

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
        mConnect(stateValue);
}

void ZrWidgetSysnchronizerStateValue::mDisconnectAll()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_connected = false;
}

void ZrWidgetSysnchronizerStateValue::mConnectAll()
{
    for (int i = 0; i < m_members.size(); ++i)
        mConnect(mHolder(i));
    m_connected = true;
}

// The QObject base is private, so Qt's templates reach this object only as
// a QObject context with a function.
void ZrWidgetSysnchronizerStateValue::mConnect(ZrStateValue* stateValue)
{
    const QObject* context = this;
    m_connections.append(connect(stateValue, qOverload<QVariant>(&ZrStateValue::mValueChanged), context,
                                 [this](const QVariant& value) { mDealValueChanged(value); }));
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
