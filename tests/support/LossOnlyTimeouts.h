#pragma once

class CommunicationRule;
class SimulatedHidBus;

// Gives each request the simulated amplifier will answer a reply time-out of
// a minute, however late a loaded machine makes the answer, and a request
// whose reply never comes a short one: no test then depends on the machine's
// speed. Set as each request is written; holds until unwatch().
class LossOnlyTimeouts
{
public:
    static constexpr int AnsweredTimeoutMs = 60000;
    static constexpr int LostTimeoutMs = 20;

    static void watch(SimulatedHidBus& bus, CommunicationRule& engine);
    static void unwatch(SimulatedHidBus& bus);
};
