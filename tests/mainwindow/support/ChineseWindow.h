#pragma once

#include "tests/mainwindow/support/MainWindowFixture.h"

#include <memory>

// The main window on the simulated amplifier, started with its texts as
// written in the program (MainWindowFixture::registerChineseStart); the
// version block goes with this object.
class ChineseWindow
{
public:
    ChineseWindow();
    ~ChineseWindow();

    MainWindowFixture& fix() { return *m_fix; }
    // Ends the window and starts a new one, on a new simulated amplifier.
    void restart();
    // Makes the window the active one, so that a click gives focus as for a
    // user; false, with the reason on the test log, when it does not become so.
    bool activate();

private:
    std::unique_ptr<MainWindowFixture> m_fix;
};
