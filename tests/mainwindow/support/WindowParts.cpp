/*
 * Turns a channel or band number into the form's object name and lets the fixture find the editor:
 * channel 3 becomes main_widget_ch3, band 12 becomes eq12. No range is checked here; the fixture's
 * lookup has to catch a wrong number.
 */
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "tests/mainwindow/support/MainWindowFixture.h"

namespace WindowParts {

ZrCombinationWidgetCH* strip(MainWindowFixture& fix, int channel)
{
    return fix.widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel));
}

ZrCombinationWidgetEQParams* bandEditor(MainWindowFixture& fix, int band)
{
    return fix.widget<ZrCombinationWidgetEQParams>(QStringLiteral("eq%1").arg(band));
}

ZrCombinationWidgetSC* delays(MainWindowFixture& fix)
{
    return fix.widget<ZrCombinationWidgetSC>("main_widget_chcontrol");
}

} // namespace WindowParts
