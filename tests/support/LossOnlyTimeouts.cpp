#include "tests/support/LossOnlyTimeouts.h"

#include "device/protocol/CommunicationRule.h"
#include "tests/support/SimulatedHidBus.h"

#include <QPointer>

void LossOnlyTimeouts::watch(SimulatedHidBus& bus, CommunicationRule& engine)
{
    // The engine may go before the bus does, as a window's does at its end.
    QPointer<CommunicationRule> target(&engine);
    bus.watchReplies([target](bool answered) {
        if (target)
            target->mSetDefaultTimeout(answered ? AnsweredTimeoutMs : LostTimeoutMs);
    });
}

void LossOnlyTimeouts::unwatch(SimulatedHidBus& bus)
{
    bus.watchReplies(nullptr);
}
