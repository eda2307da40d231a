/*
 * Ends the link in one of three named ways and returns only once it has ended, or stops the
 * program.
 */
#include "tests/mainwindow/support/LinkEnding.h"

#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QTest>

namespace LinkEnding {

void endTheLink(MainWindowFixture& fix, const QString& how)
{
    if (how == "disconnect") {
        if (!fix.disconnectAmplifier())
            qFatal("endTheLink: the disconnect failed");
        return;
    }
    // A misspelt way is refused before anything is touched.
    if (how != "unplug" && how != "lost reply")
        qFatal("endTheLink: no way to end the link called %s", qPrintable(how));
    if (!fix.waitForIdle())
        qFatal("endTheLink: the link is busy");
    if (how == "unplug") {
        // The device leaves the bus before the removal is announced, so whoever reacts finds it
        // already gone.
        fix.amp().unplug();
        fix.hotplug().announceRemoval();
    } else {
        fix.amp().dropReply();
    }
    // Neither way ends the link within the call itself, so the event loop runs for up to 5 seconds
    // until the state changes.
    if (!QTest::qWaitFor([&fix] { return fix.device().mGetConnectState() == ConnectState_Disconnected; }, 5000))
        qFatal("endTheLink: the link did not end");
}

} // namespace LinkEnding
