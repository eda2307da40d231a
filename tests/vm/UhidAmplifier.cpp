/*
 * Joins two kernel HID devices into one amplifier that is in either normal or boot-loader mode.
 * The switch command, seen by the feature hook on the device's thread, queues a restart on this
 * object's thread, which swaps the devices and emits restarted(). That thread therefore needs a
 * running event loop. The accessors read the simulated interfaces through inspect(), under the
 * device's lock.
 */
#include "tests/vm/UhidAmplifier.h"

#include "tests/support/SimulatedAmplifier.h"

UhidAmplifier::UhidAmplifier()
    : m_normalInterface(std::make_shared<SimulatedZK905Interface>())
    , m_bootLoaderInterface(std::make_shared<SimulatedBootLoaderInterface>())
    , m_normal(normalIdentity(), m_normalInterface)
    , m_bootLoader(bootLoaderIdentity(), m_bootLoaderInterface)
{
    // The device restarts after it has acknowledged the command.
    m_normal.setFeatureHook([this](const QByteArray& report) {
        // Queued because the hook runs on the thread that unplug() joins; restarting right here
        // would make that thread wait for itself.
        if (report == SimulatedAmplifier::BootLoaderSwitchCommand)
            QMetaObject::invokeMethod(this, [this] { restartIntoBootLoader(); }, Qt::QueuedConnection);
    });
}

QByteArray UhidAmplifier::reportDescriptor(quint16 usage, int featureBytes)
{
    const char usageLow = char(usage & 0xFF);
    const char usageHigh = char(usage >> 8);
    // A usage above 0xFF needs the two-byte item, low byte first: 1 gives 09 01, 0xAA55 gives 0A
    // 55 AA.
    const QByteArray usageItem = usage > 0xFF ? QByteArray("\x0a", 1) + usageLow + usageHigh
                                              : QByteArray("\x09", 1) + usageLow;
    // The feature count is little-endian too: 64 becomes 96 40 00.
    return QByteArray::fromHex("0600ff") + usageItem + QByteArray::fromHex("a101"
                                                                           "1500"      // logical minimum 0
                                                                           "26ff00"    // logical maximum 255
                                                                           "7508"      // report size 8
                                                                           "96000109018102"  // 256 input bytes
                                                                           "96000109019102")  // 256 output bytes
           + QByteArray::fromHex("96") + char(featureBytes & 0xFF) + char(featureBytes >> 8)
           + QByteArray::fromHex("0901b102"  // the feature bytes
                                 "c0");
}

UhidDevice::Identity UhidAmplifier::normalIdentity()
{
    return {"ZK905", SimulatedZK905Interface::VendorId, SimulatedZK905Interface::ProductId, reportDescriptor(1, 1)};
}

UhidDevice::Identity UhidAmplifier::bootLoaderIdentity()
{
    return {"ZK905 boot loader", BootLoaderVendorId, BootLoaderProductId,
            reportDescriptor(SimulatedBootLoaderInterface::Usage, 64)};
}

bool UhidAmplifier::plugIn(QString* error)
{
    return (m_inBootLoader ? m_bootLoader : m_normal).plugIn(error);
}

void UhidAmplifier::unplug()
{
    // Both, as bootLoader() lets a caller plug in the second device alongside the first.
    m_normal.unplug();
    m_bootLoader.unplug();
}

QList<SimulatedFrame> UhidAmplifier::frames() const
{
    return m_normal.inspect([this] { return m_normalInterface->frames(); });
}

SimulatedAmplifierState UhidAmplifier::state() const
{
    // The lambda returns a copy made under the lock, though state() itself gives a reference.
    return m_normal.inspect([this] { return m_normalInterface->state(); });
}

QStringList UhidAmplifier::bootLoaderLog() const
{
    return m_bootLoader.inspect([this] { return m_bootLoaderInterface->mLog(); });
}

QList<QByteArray> UhidAmplifier::bootLoaderRecords() const
{
    return m_bootLoader.inspect([this] { return m_bootLoaderInterface->mRecords(); });
}

void UhidAmplifier::vanishOn(const SimulatedFrame::Matcher& matches)
{
    m_normal.vanishOn([matches](const QByteArray& data) { return matches(SimulatedFrame::parse(data)); });
}

void UhidAmplifier::restartIntoBootLoader()
{
    m_normal.unplug();
    // Set even if plugging in then fails, so a later plugIn() tries the boot loader again.
    m_inBootLoader = true;
    QString error;
    m_bootLoader.plugIn(&error);
    emit restarted(error);
}
