#pragma once

// Whatever the amplifier reports at the ends its channel block can carry is
// held, saved, and loaded back as it was, offline and connected. One step
// beyond each end is refused: tst_BlockCodecs::sceneFieldRanges. Each row
// starts three windows, so the rows run in two programs: the routing bytes
// in one, the bands and filters in the other.
namespace SceneWireEnds {

enum class Fields { Routing, BandsAndFilters };

// The columns and the rows of those fields, for a test's _data function.
void addRows(Fields fields);
// The test of the current row, in a window of its own; the test function
// ends with it.
void checkLoadsBack();

} // namespace SceneWireEnds
