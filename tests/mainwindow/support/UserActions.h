#pragma once

#include <QStringList>

#include <functional>

class MainWindowFixture;
class QAction;

// What a user does to the window, as values a table of test cases can hold.
namespace UserActions {

using Action = std::function<void(MainWindowFixture&)>;

// The entry of a menu by its path of texts, the first text an entry of the
// menu the named button opens; null when there is none.
QAction* menuEntry(MainWindowFixture& fix, const char* button, const QStringList& path);
// Triggers that entry; one the menu does not have stops the test program.
Action triggering(const char* button, const QStringList& path);
// Clicks the named push button.
Action clicking(const char* button);

} // namespace UserActions
