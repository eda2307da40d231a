#pragma once

#include <QMetaType>
#include <QtGlobal>

// Steepness of a pass filter: (index + 1) x 6 dB per octave.
enum SlopeType : quint8 {
    SlopeType_6dB = 0,
    SlopeType_12dB = 1,
    SlopeType_18dB = 2,
    SlopeType_24dB = 3,
    SlopeType_30dB = 4,
    SlopeType_36dB = 5,
    SlopeType_42dB = 6,
    SlopeType_48dB = 7,
};

enum CurverType : quint8 {
    CurverType_Linkwitz = 0,
    CurverType_Bessel = 1,
    CurverType_Butterworth = 2,
};

#pragma pack(push, 1)
// One crossover (pass) filter, byte for byte as the device holds it.
struct EQPointValueSlope
{
    float frequency = 0.0f;
    quint8 slope = SlopeType_6dB;
    quint8 family = CurverType_Linkwitz;
};
#pragma pack(pop)

static_assert(sizeof(EQPointValueSlope) == 6, "EQPointValueSlope is 6 packed bytes");

bool operator==(const EQPointValueSlope& a, const EQPointValueSlope& b);
inline bool operator!=(const EQPointValueSlope& a, const EQPointValueSlope& b) { return !(a == b); }

Q_DECLARE_METATYPE(EQPointValueSlope)
