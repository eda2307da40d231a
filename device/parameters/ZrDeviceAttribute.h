#pragma once

#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "device/parameters/FreeLinkBit8Channel.h"

#include <QObject>
#include <QString>
#include <QVariant>

// One device parameter: its current value, the change test that decides
// whether a new value is a change, and the signals that announce a change.
// The typed signal always comes before the general one, so bound controls
// show a value before the device model writes it.
class ZrDeviceAttribute : public QObject
{
    Q_OBJECT

public:
    explicit ZrDeviceAttribute(quint16 id);

    quint16 mGetID() const;
    QVariant mGetValue() const;
    QVariant mGetPreviousValue() const;

    void mSetForceNotify(bool force);
    bool mIsForceNotify() const;
    void mSetSendBlocked(bool blocked);
    bool mIsSendBlocked() const;
    // Counted form of the send block: blocked while more holds than releases.
    void mHoldSend(bool hold);

signals:
    void mValueChanged(ZrDeviceAttribute* pda);
    void mValueChanged(float);
    void mValueChanged(int);
    void mValueChanged(bool);
    void mValueChanged(EQPointValue pValue);
    void mValueChanged(EQPointValueSlope pValue);
    void mValueChanged(FreeLinkBit8Channel pValue);
    void mValueChanged(QString);
    void mUpdateRequest(ZrDeviceAttribute* pda);

public slots:
    void mSetValue(QVariant varValue);
    void mSetValue(float fValue);
    void mSetValue(int nValue);
    void mSetValue(bool bValue);
    void mSetValue(EQPointValue pValue);
    void mSetValue(EQPointValueSlope pValue);
    void mSetValue(QString strText);
    void mSetValue(FreeLinkBit8Channel linkData);
    void mSetValue(void* pData, int nSize);
    void mUpdateAttribute();

private:
    bool mIsChange(const QVariant& value) const;
    void mEmitTypedSignal();

    quint16 m_id;
    QVariant m_value;
    QVariant m_previousValue;
    bool m_forceNotify = false;
    bool m_sendBlocked = false;
    int m_holdCount = 0;
};
