#pragma once

#include "platform/HidInterfaceInfo.h"

#include <QByteArray>

// One HID interface of a simulated device, as the simulated backend hosts it.
class SimulatedHidInterface
{
public:
    virtual ~SimulatedHidInterface() = default;

    virtual HidInterfaceInfo info() const = 0;
    // The data of one output report (256 bytes, without the report ID); the
    // reply to it (empty: none). Called with the backend locked.
    virtual QByteArray answer(const QByteArray& outputData) = 0;
    // The data bytes of the input report that carries a reply (after the
    // report ID); by default the reply itself, zero-filled.
    virtual QByteArray inputReportData(const QByteArray& reply) const;
    // A feature report (with its report ID); false refuses it.
    virtual bool feature(const QByteArray& report);
};
