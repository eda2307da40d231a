#pragma once

class MainWindowFixture;
class ZrCombinationWidgetCH;
class ZrCombinationWidgetEQParams;
class ZrCombinationWidgetSC;

// The window's repeated editors by their number; a number the form does not
// have stops the test program (MainWindowFixture::widget()).
namespace WindowParts {

// Channel 1 to 8.
ZrCombinationWidgetCH* strip(MainWindowFixture& fix, int channel);
// Band 1 to 31 of the shown channel.
ZrCombinationWidgetEQParams* bandEditor(MainWindowFixture& fix, int band);
ZrCombinationWidgetSC* delays(MainWindowFixture& fix);

} // namespace WindowParts
