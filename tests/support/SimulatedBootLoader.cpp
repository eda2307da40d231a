/*
 * Offers one boot-loader interface as a complete HID backend without threads or locks. An output
 * report goes to the device at once, and its answer, if it has one, waits in a single reply slot
 * until the next read takes it. One handle is valid at a time: opening again or removing the
 * device makes the earlier one fail.
 */
#include "tests/support/SimulatedBootLoader.h"

namespace {
constexpr int WireReportSize = 1 + SimulatedBootLoaderInterface::RecordSize;
}

SimulatedBootLoader::SimulatedBootLoader(const QString& path)
    : m_device(path)
{
}

void SimulatedBootLoader::mSetPresent(bool present)
{
    m_present = present;
    if (!present)
        m_openHandle = InvalidHandle;
}

void SimulatedBootLoader::mSetOtherInterfaces(const QList<HidInterfaceInfo>& interfaces)
{
    m_otherInterfaces = interfaces;
}

QList<HidInterfaceInfo> SimulatedBootLoader::enumerate()
{
    QList<HidInterfaceInfo> interfaces = m_otherInterfaces;
    if (m_present)
        interfaces << m_device.info();
    return interfaces;
}

HidBackend::Handle SimulatedBootLoader::open(const QString& path, bool)
{
    if (!m_present || path != m_device.info().path)
        return InvalidHandle;
    m_device.mNote("open");
    m_openHandle = m_nextHandle++;
    return m_openHandle;
}

bool SimulatedBootLoader::setOutputReport(Handle handle, const QByteArray& report)
{
    if (!mOwnsHandle(handle) || report.size() != WireReportSize || report.at(0) != 0)
        return false;
    // With a count of 2, two writes succeed and the third unplugs the device and fails. A negative
    // count never gets here, so the device stays.
    if (m_writesBeforeUnplug == 0) {
        m_device.mNote("unplugged");
        mSetPresent(false);
        return false;
    }
    if (m_writesBeforeUnplug > 0)
        --m_writesBeforeUnplug;
    const QByteArray answer = m_device.answer(report.mid(1));
    // A record without an answer leaves an unread reply in place; a new answer replaces it.
    if (!answer.isEmpty())
        m_reply = m_device.inputReport(answer);
    return true;
}

bool SimulatedBootLoader::getInputReport(Handle handle, QByteArray* report)
{
    if (!mOwnsHandle(handle))
        return false;
    if (m_reply.isEmpty()) {
        m_device.mNote("read (none)");
        return false;
    }
    m_device.mNote("read");
    *report = m_reply;
    m_reply.clear();
    return true;
}

bool SimulatedBootLoader::setFeature(Handle handle, const QByteArray& report)
{
    return mOwnsHandle(handle) && m_device.feature(report);
}

void SimulatedBootLoader::cancel(Handle)
{
}

void SimulatedBootLoader::close(Handle handle)
{
    if (!mOwnsHandle(handle))
        return;
    m_device.mNote("close");
    m_openHandle = InvalidHandle;
}

bool SimulatedBootLoader::mOwnsHandle(Handle handle) const
{
    return handle != InvalidHandle && handle == m_openHandle;
}
