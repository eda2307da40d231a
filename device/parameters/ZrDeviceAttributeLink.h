#pragma once

#include "device/parameters/ZrDeviceAttribute.h"

// A channel-pair link selection: 0 off, above 0 linked. Switching between off
// and linked is announced through mEnableLink before the general change
// signal, so the device model blocks the following channels first.
class ZrDeviceAttributeLink : public ZrDeviceAttribute
{
    Q_OBJECT

public:
    explicit ZrDeviceAttributeLink(quint16 id);

signals:
    void mEnableLink(bool);

public slots:
    void mDealTypeChanged(int nIndex);
};
