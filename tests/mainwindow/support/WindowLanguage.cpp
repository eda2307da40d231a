/*
 * Switches the language by triggering the main menu's first entry, found by position and not by
 * text. The current language is not looked at, so asking for "Chinese" twice triggers the entry
 * twice.
 */
#include "tests/mainwindow/support/WindowLanguage.h"

#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace WindowLanguage {

void switchLanguage(MainWindowFixture& fix)
{
    fix.widget<QPushButton>("title_btn_option")->menu()->actions().at(0)->trigger();
}

void chooseLanguage(MainWindowFixture& fix, const QString& language)
{
    if (language == "Chinese")
        switchLanguage(fix);
    else if (language != "English")
        qFatal("chooseLanguage: no language %s", qPrintable(language));
}

} // namespace WindowLanguage
