#pragma once

#include "controls/values/ZrWidgetSynchronizer.h"

#include <QVariant>
#include <QVector>

class ZrStateValue;

// Keeps the values of a set of holders equal: a change of one is copied into
// the others, each of which reports it through its own bindings.
class ZrWidgetSysnchronizerStateValue : private ZrWidgetSynchronizer
{
    Q_OBJECT

public:
    explicit ZrWidgetSysnchronizerStateValue(QObject* parent = nullptr);
    ~ZrWidgetSysnchronizerStateValue() override;

    void mAddStateValue(ZrStateValue* stateValue);
    void mDisconnectAll();
    void mConnectAll();
    void mPauseSync();
    void mResumeSync();
    bool mIsSyncing() const;
    // Give the value of the member at index to all the others.
    void mSyncFrom(int index);

public slots:
    void mDealValueChanged(QVariant varValue);

private:
    ZrStateValue* mHolder(int index) const;
    void mConnect(ZrStateValue* stateValue);

    bool m_connected = false;
    // One per member while connected: a channel switch rebuilds hundreds of
    // these and every synchronised change drops and remakes them, so they
    // are kept to be dropped directly rather than looked up by signature.
    QVector<QMetaObject::Connection> m_connections;
};
