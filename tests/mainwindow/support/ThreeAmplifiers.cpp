/*
 * Plugs two more simulated amplifiers into the fixture's bus and hands out all three by index. The
 * first belongs to the fixture, so this object must not outlive it; the other two are co-owned
 * here.
 */
#include "tests/mainwindow/support/ThreeAmplifiers.h"

#include "tests/mainwindow/support/MainWindowFixture.h"

ThreeAmplifiers::ThreeAmplifiers(MainWindowFixture& fix)
    : m_first(&fix.amp().normal())
    , m_second(std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-b"))
    , m_third(std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-c"))
{
    fix.amp().addInterface(m_second);
    fix.amp().addInterface(m_third);
}

const SimulatedZK905Interface& ThreeAmplifiers::at(int index) const
{
    switch (index) {
    case 0:
        return *m_first;
    case 1:
        return *m_second;
    case 2:
        return *m_third;
    }
    qFatal("ThreeAmplifiers: no amplifier %d", index);
}
