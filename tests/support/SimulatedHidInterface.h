#pragma once

#include "platform/HidInterfaceInfo.h"

#include <QByteArray>
#include <QString>

// One HID interface of a simulated device, as the simulated bus hosts it.
class SimulatedHidInterface
{
public:
    virtual ~SimulatedHidInterface() = default;

    virtual HidInterfaceInfo info() const = 0;
    // The data of one output report (without the report ID); the data of the
    // input report that answers it (empty: none).
    virtual QByteArray answer(const QByteArray& outputData) = 0;
    // A feature report (with its report ID); false refuses it.
    virtual bool feature(const QByteArray& report);
    // The input report that carries an answer: by default report ID 0, a
    // 16-bit little-endian count and the data from byte 3.
    virtual QByteArray inputReport(const QByteArray& answer) const;
    // What the bus did with the interface: "open", "close", "read",
    // "read (none)", "unplugged".
    virtual void noteBusEvent(const QString& event);
};
