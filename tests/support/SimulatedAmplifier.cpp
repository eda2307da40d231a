/*
 * Puts a normal and a boot-loader interface on the simulated bus in turn and alters the normal
 * one's replies by queued faults. onOutputReport() acts on Vanish faults and onAnswer() on the
 * other kinds, both through takeFault(), which uses up one of the fault's times per match.
 * Restarts swap the interfaces, and m_inBootLoader keeps the mode so that plugIn() brings back the
 * right one.
 */
#include "tests/support/SimulatedAmplifier.h"


// The length is given because the first byte is zero, where a plain C string would end.
const QByteArray SimulatedAmplifier::BootLoaderSwitchCommand("\x00\x55", 2);

SimulatedAmplifier::SimulatedAmplifier()
    : m_normal(std::make_shared<SimulatedZK905Interface>())
    , m_bootLoader(std::make_shared<SimulatedBootLoaderInterface>())
{
    addInterface(m_normal);
}

bool SimulatedAmplifier::onOutputReport(SimulatedHidInterface* target, const QByteArray& data)
{
    // The target is tested first, so traffic to the boot loader never uses up a fault.
    if (target != m_normal.get() || !takeFault(SimulatedFrame::parse(data), SimulatedFault::Vanish))
        return true;
    unplug();
    return false;
}

SimulatedAmplifier::Reply SimulatedAmplifier::onAnswer(SimulatedHidInterface* target, const QByteArray& data,
                                                       const QByteArray& answer)
{
    // The bus fills in the reply first; the faults below then change single fields of it. Faults
    // of different kinds can hit the same reply.
    Reply reply = SimulatedHidBus::onAnswer(target, data, answer);
    if (target != m_normal.get())
        return reply;
    const SimulatedFrame frame = SimulatedFrame::parse(data);
    SimulatedFault fault;
    if (takeFault(frame, SimulatedFault::Delay, &fault))
        reply.readyAtMs += fault.delayMs;
    if (takeFault(frame, SimulatedFault::Drop))
        reply.dropped = true;
    if (takeFault(frame, SimulatedFault::Hold))
        reply.held = true;
    // Replaces the data before the checksum step, so a refusal can be corrupted too.
    if (takeFault(frame, SimulatedFault::Refuse))
        reply.data = SimulatedZK905Interface::refused();
    // Inverting all bits makes the last byte differ whatever it was: 0x3C becomes 0xC3. The reply
    // must not be empty.
    if (takeFault(frame, SimulatedFault::CorruptChecksum))
        reply.data[reply.data.size() - 1] = char(~quint8(reply.data.at(reply.data.size() - 1)));
    return reply;
}

bool SimulatedAmplifier::onFeatureReport(SimulatedHidInterface* target, const QByteArray& report)
{
    if (target != m_normal.get())
        return SimulatedHidBus::onFeatureReport(target, report);
    // Recorded before the command is examined, so the switch command itself is in the list.
    m_normalFeatureReports << report;
    if (report != BootLoaderSwitchCommand)
        return SimulatedHidBus::onFeatureReport(target, report);
    restartIntoBootLoader();
    return true;
}

void SimulatedAmplifier::restartIntoBootLoader()
{
    // Held over both changes, so no other holder of the lock finds the bus between the removal and
    // the addition.
    Locker locker(lock());
    m_inBootLoader = true;
    removeInterface(m_normal.get());
    addInterface(m_bootLoader);
}

void SimulatedAmplifier::restartFromBootLoader()
{
    Locker locker(lock());
    m_inBootLoader = false;
    removeInterface(m_bootLoader.get());
    addInterface(m_normal);
}

void SimulatedAmplifier::plugIn()
{
    Locker locker(lock());
    if (m_inBootLoader)
        addInterface(m_bootLoader);
    else
        addInterface(m_normal);
}

// Spends the oldest matching fault of the kind. With times 2, the first match leaves 1 and the
// second removes the entry; a fault added with times 0 still acts once.
bool SimulatedAmplifier::takeFault(const SimulatedFrame& frame, SimulatedFault::Kind kind, SimulatedFault* taken)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        SimulatedFault& fault = m_faults[i];
        if (fault.kind != kind || !fault.matches(frame))
            continue;
        // Copied before removeAt(), which would leave the reference dangling.
        if (taken)
            *taken = fault;
        if (--fault.times <= 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}

QList<SimulatedFrame> SimulatedAmplifier::frames() const
{
    Locker locker(lock());
    return m_normal->frames();
}

void SimulatedAmplifier::clearFrames()
{
    Locker locker(lock());
    m_normal->clearFrames();
}

QList<QByteArray> SimulatedAmplifier::normalFeatureReports() const
{
    Locker locker(lock());
    return m_normalFeatureReports;
}

void SimulatedAmplifier::addFault(const SimulatedFault& fault)
{
    Locker locker(lock());
    m_faults.append(fault);
}

void SimulatedAmplifier::delayReply(int ms, const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::Delay, matches, times, ms});
}

void SimulatedAmplifier::dropReply(const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::Drop, matches, times, 0});
}

void SimulatedAmplifier::corruptChecksum(const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::CorruptChecksum, matches, times, 0});
}

void SimulatedAmplifier::refuse(const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::Refuse, matches, times, 0});
}

void SimulatedAmplifier::holdReply(const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::Hold, matches, times, 0});
}

void SimulatedAmplifier::vanishOn(const SimulatedFrame::Matcher& matches)
{
    addFault({SimulatedFault::Vanish, matches, 1, 0});
}
