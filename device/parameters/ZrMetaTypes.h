#pragma once

// Registers the shared value types under their own names ("EQPointValue",
// "EQPointValueSlope", "FreeLinkBit8Channel") so variants, queued signals and
// string-based connections know them. Safe to call any number of times.
void zrRegisterMetaTypes();
