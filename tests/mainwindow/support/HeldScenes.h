#pragma once

// A scene is held as it came, over any state of the window: the controls
// show its values as near as they can and never write them back; the
// crossover limits, the frequency lock and the steps are the user's. The
// rows run in two programs: offline in one, connected in the other.
namespace HeldScenes {

// The columns and the rows loaded offline or connected, for a test's _data
// function.
void addRows(bool connected);
// The test of the current row, in a window of its own; the test function
// ends with it.
void checkHeldAsItCame();

} // namespace HeldScenes
