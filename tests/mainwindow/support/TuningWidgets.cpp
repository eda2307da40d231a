/*
 * Maps each listed name to its widget's effective enabled state, which is also false while a
 * parent is disabled.
 */
#include "tests/mainwindow/support/TuningWidgets.h"

#include "tests/mainwindow/support/MainWindowFixture.h"

namespace TuningWidgets {

QMap<QString, bool> enabled(MainWindowFixture& fix)
{
    QMap<QString, bool> enabled;
    for (const char* name : Names)
        enabled.insert(name, fix.widget<QWidget>(name)->isEnabled());
    return enabled;
}

} // namespace TuningWidgets
