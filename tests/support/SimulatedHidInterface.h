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
    // data of the input report that answers it (empty: none).
    virtual QByteArray answer(const QByteArray& outputData) = 0;
    // A feature report (with its report ID); false refuses it.
    virtual bool feature(const QByteArray& report);
    // The 257-byte input report that carries an answer: by default report ID
    // 0, a 16-bit little-endian count and the data from byte 3.
    virtual QByteArray inputReport(const QByteArray& answer) const;
};
