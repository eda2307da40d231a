#pragma once

#include "tests/support/SimulatedBootLoaderInterface.h"
#include "tests/support/SimulatedFrame.h"
#include "tests/support/SimulatedZK905Interface.h"
#include "tests/vm/UhidDevice.h"

#include <QObject>

#include <memory>

// The amplifier as the kernel meets it through uhid: its normal interface
// (vendor 0x8888, product 0x1234, usage page 0xFF00, usage 1) until the
// feature report 00 55 restarts it into its boot loader (usage 0xAA55, IDs of
// its own). The simulated interfaces of the simulated amplifier answer.
class UhidAmplifier : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 BootLoaderVendorId = 0x5AA5;
    static constexpr quint16 BootLoaderProductId = 0xB001;

    // A vendor-defined application collection of usage page 0xFF00 with
    // 256-byte input and output reports and a feature report of the given
    // size, none of them numbered.
    static QByteArray reportDescriptor(quint16 usage, int featureBytes);
    static UhidDevice::Identity normalIdentity();
    static UhidDevice::Identity bootLoaderIdentity();

    UhidAmplifier();

    // The interface of the mode the amplifier is in.
    bool plugIn(QString* error);
    void unplug();
    bool isInBootLoader() const { return m_inBootLoader; }
    UhidDevice& normal() { return m_normal; }
    UhidDevice& bootLoader() { return m_bootLoader; }

    QList<SimulatedFrame> frames() const;
    SimulatedAmplifierState state() const;
    QStringList bootLoaderLog() const;
    QList<QByteArray> bootLoaderRecords() const;
    // The normal interface is gone as a frame that this accepts arrives.
    void vanishOn(const SimulatedFrame::Matcher& matches);

signals:
    // After the restart into the boot loader: the error, empty when it is there.
    void restarted(const QString& error);

private:
    void restartIntoBootLoader();

    std::shared_ptr<SimulatedZK905Interface> m_normalInterface;
    std::shared_ptr<SimulatedBootLoaderInterface> m_bootLoaderInterface;
    UhidDevice m_normal;
    UhidDevice m_bootLoader;
    bool m_inBootLoader = false;
};
