#pragma once

#include <QString>

class MainWindowFixture;

// The window's language, as the user switches it.
namespace WindowLanguage {

// The program under test starts in English; the first main-menu entry switches.
void switchLanguage(MainWindowFixture& fix);
// Switches a window that starts in English to "Chinese"; "English" leaves
// it; any other stops the test program.
void chooseLanguage(MainWindowFixture& fix, const QString& language);

} // namespace WindowLanguage
