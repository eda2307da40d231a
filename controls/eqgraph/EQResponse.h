#pragma once

// Magnitude responses of the EQ graph's points. Every point is drawn from one
// biquad prototype centred at w0 = pi/2, sampled at 513 angles and slid along
// the 512 curve samples so that its centre lands on the point's curve index.

enum EQCurveType {
    EQCurveType_Peaking = 0,
    EQCurveType_LowShelf = 1,
    EQCurveType_HighShelf = 2,
    EQCurveType_LowPass12 = 3,
    EQCurveType_HighPass12 = 4,
    EQCurveType_LowPass24 = 5,
    EQCurveType_HighPass24 = 6,
    EQCurveType_HighPass6 = 7,
    EQCurveType_LowPass6 = 8,
    EQCurveType_HighPass18 = 9,
    EQCurveType_LowPass18 = 10,
    EQCurveType_HighPass30 = 11,
    EQCurveType_LowPass30 = 12,
    EQCurveType_HighPass36 = 13,
    EQCurveType_LowPass36 = 14,
    EQCurveType_HighPass42 = 15,
    EQCurveType_LowPass42 = 16,
    EQCurveType_HighPass48 = 17,
    EQCurveType_LowPass48 = 18,
};

// Denominator first; stored divided by a0, so a0 is 1.
struct BiquadCoefficients
{
    float a0 = 1.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float b0 = 0.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
};

constexpr int kEQCurveSamples = 512;
constexpr int kEQShapeSamples = 513;

// The frequency is accepted for symmetry and not used: the prototype's
// centre is fixed.
void calcPeakingCoefficients(BiquadCoefficients& c, float freq, float gain, float q);
void calcLowShelfCoefficients(BiquadCoefficients& c, float freq, float gain, float q);
void calcHighShelfCoefficients(BiquadCoefficients& c, float freq, float gain, float q);
void calcLowPassCoefficients(BiquadCoefficients& c, float freq, float gain, float q);
void calcHighPassCoefficients(BiquadCoefficients& c, float freq, float gain, float q);

// The Q a point is drawn with: its own, but a Q too small for the curve
// (zero, negative, tiny or NaN, from a file or the device) as the editors'
// smallest, 0.4.
float eqDrawnQ(float q);
bool eqIsHighPassType(int type);
bool eqIsLowPassType(int type);
float eqSlopeMultiplier(int type);
// A high-pass point at its lowest frequency or a low-pass point at its
// highest is switched off and draws flat.
bool eqPassFilterIsOff(int type, float freq);

// The prototype of a point sampled into 513 values and scaled by the slope
// multiplier of its type, ready to be placed; depends on type, gain and Q
// only.
void calcPointShape(int type, float gain, float q, float* shape);
// Places a sampled shape at curve index c into row (512 floats); a pass
// filter that is off gives a row of zeros.
void placePointShape(int type, float freq, const float* shape, float* row, int c);
// sum (512 floats) = the sum of count placed responses of 512 floats each,
// added in their order.
void sumPlacedResponses(const float* const* responses, int count, float* sum);
// Both steps: row (512 floats) gets the point's response at curve index c.
void calcPointResponse(int type, float freq, float gain, float q, float* row, int c);
