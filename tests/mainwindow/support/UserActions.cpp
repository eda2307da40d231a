/*
 * Builds user actions as closures that run later, against the window a test hands them. Buttons
 * and menu entries are looked up when the action runs, so a table can be filled before a window
 * exists.
 */
#include "tests/mainwindow/support/UserActions.h"

#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace UserActions {

QAction* menuEntry(MainWindowFixture& fix, const char* button, const QStringList& path)
{
    QMenu* menu = fix.widget<QPushButton>(button)->menu();
    QAction* found = nullptr;
    // Each text is sought one menu deeper: {"Load", "Rock"} finds Load, then Rock in its submenu.
    // An entry without a submenu leaves menu null, so a further text finds nothing. An empty path
    // gives null too.
    for (const QString& text : path) {
        found = nullptr;
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->text() == text)
                found = action;
        }
        if (!found)
            return nullptr;
        menu = found->menu();
    }
    return found;
}

Action triggering(const char* button, const QStringList& path)
{
    // The button name is captured as a bare pointer, so it must outlive the action, as a string
    // literal does.
    return [button, path](MainWindowFixture& fix) {
        QAction* action = menuEntry(fix, button, path);
        if (!action)
            qFatal("no menu entry %s", qPrintable(path.join(" > ")));
        action->trigger();
    };
}

Action clicking(const char* button)
{
    return [button](MainWindowFixture& fix) { UserInput::click(fix.widget<QPushButton>(button)); };
}

} // namespace UserActions
