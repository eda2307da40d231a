#pragma once

#include <QMetaType>
#include <QtGlobal>

enum NormalEQPointType : quint8 {
    NormalEQPointType_PEQ = 0,
    NormalEQPointType_LS = 1,
    NormalEQPointType_HS = 2,
};

#pragma pack(push, 1)
// One equaliser point, byte for byte as the device and the scene file hold it.
struct EQPointValue
{
    quint8 reserved = 0;  // carried unchanged, never compared
    quint8 type = NormalEQPointType_PEQ;
    float frequency = 0.0f;
    float gain = 0.0f;
    float q = 0.0f;
};
#pragma pack(pop)

static_assert(sizeof(EQPointValue) == 14, "EQPointValue is 14 packed bytes");

// Field by field, reserved byte ignored. A NaN equals a NaN so that two-way
// bindings carrying one settle instead of echoing for ever.
bool operator==(const EQPointValue& a, const EQPointValue& b);
inline bool operator!=(const EQPointValue& a, const EQPointValue& b) { return !(a == b); }

Q_DECLARE_METATYPE(EQPointValue)
