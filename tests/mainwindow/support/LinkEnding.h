#pragma once

#include <QString>

class MainWindowFixture;

// Ends the amplifier's link the ways a user meets.
namespace LinkEnding {

// "disconnect": the disconnect button; "unplug": the amplifier pulled out;
// "lost reply": a reply lost. The status poll finds the last two. Pulled out
// between two polls: a reply the amplifier gave just before would be lost
// with it and wait for its full time-out. A link that does not end, or any
// other way, stops the test program.
void endTheLink(MainWindowFixture& fix, const QString& how);

} // namespace LinkEnding
