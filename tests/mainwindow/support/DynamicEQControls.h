#pragma once

class MainWindowFixture;
class QRadioButton;
class ZrLineEdit;

// The window's dynamic-EQ controls: a level edit and three work-mode buttons
// that show one of the three bands of channels 1 to 6, chosen with three band
// buttons. A band or mode out of range stops the test program.
namespace DynamicEQControls {

constexpr int Channels = 6;
constexpr int Bands = 3;

// Channel-relative parameters of a band (1 to 3).
int modeParameter(int band);
int levelParameter(int band);

QRadioButton* bandButton(MainWindowFixture& fix, int band);
// Mode 0 off, 1 below, 2 above.
QRadioButton* modeButton(MainWindowFixture& fix, int mode);
ZrLineEdit* levelEdit(MainWindowFixture& fix);

// A level and a mode of its own for every band of every channel, as the
// device gives them.
float levelOf(int channel, int band);
int modeOf(int channel, int band);
void giveEveryBandItsOwnValues(MainWindowFixture& fix);

} // namespace DynamicEQControls
