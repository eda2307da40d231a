#pragma once

#include "tests/support/SimulatedZK905Interface.h"

#include <memory>

class MainWindowFixture;

// The fixture's amplifier and two more plugged in behind it, USB1 to USB3 in
// the order of the bus. The two are not announced: the test refreshes the
// list or announces their arrival. Each can still be read once pulled out.
class ThreeAmplifiers
{
public:
    explicit ThreeAmplifiers(MainWindowFixture& fix);

    // 0 to 2; any other number stops the test program.
    const SimulatedZK905Interface& at(int index) const;

private:
    const SimulatedZK905Interface* m_first;
    std::shared_ptr<SimulatedZK905Interface> m_second;
    std::shared_ptr<SimulatedZK905Interface> m_third;
};
