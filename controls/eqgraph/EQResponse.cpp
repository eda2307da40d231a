#include "controls/eqgraph/EQResponse.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const double kCosW0 = 6.123233995736766e-17;
const float kMinusTwoCosW0 = -1.2246468525851679e-16f;
const double kOneMinusCosW0 = 0.9999999999999999;
const double kPeakingQDivisor = 0.35714285714285715;
const double kAngleStep = 0.006135923151542565;
const double kPhiFirst = 3.764943479771468e-05;
const double kPhiLast = 3.9999623505652027;
const double kHighPassOffFrequency = 19.7;
const double kLowPassOffFrequency = 20600.0;
const int kShelfHalfWidth = 136;
const int kPassHalfWidth = 116;
const double kDbPerNeper = 4.342944819032518; // 10 / ln 10
// Editors never go below this Q; a Q of 0 (from a file or the device) is
// drawn with it.
const float kSmallestQ = 0.4f;
// Far below this the float coefficients lose the filter: at +-60 dB a
// peaking band's 1 + alpha A rounds to alpha A under a Q of about 2e-7 (a
// shelf's under a slope near 1e-12) and an end sample comes out 0/0. From
// here on the curve holds at any gain up to +-60 dB; a smaller Q is drawn
// as a Q of 0.
const float kSmallestDrawnQ = 1e-3f;

struct Raw
{
    double a0, a1, a2, b0, b1, b2;
};

void store(BiquadCoefficients& c, const Raw& r)
{
    c.a0 = float(r.a0);
    c.a1 = float(r.a1) / c.a0;
    c.a2 = float(r.a2) / c.a0;
    c.b0 = float(r.b0) / c.a0;
    c.b1 = float(r.b1) / c.a0;
    c.b2 = float(r.b2) / c.a0;
    c.a0 = 1.0f;
}

// The shelf slope S with no real alpha for this gain is drawn as S = 1, so
// one steep shelf cannot turn the whole channel curve into NaN.
double shelfAlpha(double A, float slope)
{
    double radicand = (A + 1 / A) * (1 / double(slope) - 1) + 2;
    if (!(radicand >= 0))
        radicand = 2;
    return 0.5 * std::sqrt(radicand);
}

void passDenominator(Raw& r, float q)
{
    const double alpha = 1 / (2 * double(q));
    r.a0 = 1 + alpha;
    r.a1 = kMinusTwoCosW0;
    r.a2 = 1 - alpha;
}

double polynomial(double x0, double x1, double x2, double phi)
{
    return (x0 + x1 + x2) * (x0 + x1 + x2) + (x0 * x2 * phi - (x1 * (x0 + x2) + 4 * x0 * x2)) * phi;
}

// The response in dB as drawn: 10 log10(N) - 10 log10(D) less the offset,
// rounded to a float.
float referenceDb(double n, double d, double offset)
{
    return float(10 * std::log10(n) - 10 * std::log10(d) - offset);
}

int binaryExponent(double normal)
{
    std::uint64_t bits;
    std::memcpy(&bits, &normal, sizeof bits);
    return int((bits >> 52) & 0x7ff) - 1023;
}

// The float of referenceDb, given an estimate of it from one natural log of
// N/D. The estimate and the two-log form each stay within a few units in the
// last place of their terms: |10 log10 D|, which D's exponent bounds, and
// |10 log10 N|, at most the result plus that. `slack` is over four times
// their sum for logs off by up to two units. When no float rounding boundary
// lies within the slack both round to the same float; otherwise, and when D
// or N/D is not a normal number, the two logs are taken.
float roundedDb(double n, double d, double estimate, double offset)
{
    const double ratio = n / d;
    if (d >= DBL_MIN && ratio >= DBL_MIN && ratio <= DBL_MAX) {
        if (n == d) // the two logs cancel exactly
            return float(0.0 - offset);
        const double slack =
            0x1p-48 * (6.04 * (std::abs(binaryExponent(d)) + 1) + 2 * (std::abs(estimate) + std::abs(offset)) + 1);
        if (float(estimate - slack) == float(estimate + slack))
            return float(estimate);
    }
    return referenceDb(n, d, offset);
}

double phiAt(double theta)
{
    const double s = 2 * std::sin(theta / 2);
    return s * s;
}

// Shelves and pass filters stretch the middle of the prototype over the
// window centre - halfWidth .. centre + halfWidth.
double windowedPhi(int k, int halfWidth)
{
    const int lo = 256 - halfWidth;
    const int hi = 256 + halfWidth;
    if (k < lo)
        return kPhiFirst;
    if (k > hi)
        return kPhiLast;
    if (k <= 256)
        return phiAt((double(k - lo) / halfWidth * 256) * kAngleStep);
    return phiAt((256 + double(k - 256) / halfWidth * 256) * kAngleStep);
}

using PhiTable = std::array<double, kEQShapeSamples>;

template <typename PhiOfSample>
PhiTable tabulate(PhiOfSample phiOf)
{
    PhiTable table;
    for (int k = 0; k < kEQShapeSamples; ++k)
        table[k] = phiOf(k);
    return table;
}

// The sample angles depend only on the window of the type, so phi is worked
// out once per window.
const PhiTable& phiTable(int type)
{
    static const PhiTable peaking = tabulate([](int k) { return phiAt(k * kAngleStep); });
    static const PhiTable shelf = tabulate([](int k) { return windowedPhi(k, kShelfHalfWidth); });
    static const PhiTable pass = tabulate([](int k) { return windowedPhi(k, kPassHalfWidth); });
    if (type == EQCurveType_Peaking)
        return peaking;
    return type <= EQCurveType_HighShelf ? shelf : pass;
}

void coefficientsFor(int type, float gain, float q, BiquadCoefficients& c)
{
    switch (type) {
    case EQCurveType_Peaking:
        calcPeakingCoefficients(c, 0, gain, q);
        break;
    case EQCurveType_LowShelf:
        calcLowShelfCoefficients(c, 0, gain, q);
        break;
    case EQCurveType_HighShelf:
        calcHighShelfCoefficients(c, 0, gain, q);
        break;
    default:
        if (eqIsHighPassType(type))
            calcHighPassCoefficients(c, 0, gain, q);
        else
            calcLowPassCoefficients(c, 0, gain, q);
    }
}

} // namespace

void calcPeakingCoefficients(BiquadCoefficients& c, float /*freq*/, float gain, float q)
{
    const double A = std::pow(10.0, gain / 40.0);
    const float qd = float(q / kPeakingQDivisor);
    const double alpha = 1 / (2 * double(qd));
    store(c, {1 + alpha / A, kMinusTwoCosW0, 1 - alpha / A, 1 + alpha * A, kMinusTwoCosW0, 1 - alpha * A});
}

void calcLowShelfCoefficients(BiquadCoefficients& c, float /*freq*/, float gain, float q)
{
    const double A = std::pow(10.0, gain / 40.0);
    const double G = std::pow(10.0, gain / 20.0);
    const double t = 2 * std::sqrt(A) * shelfAlpha(A, q);
    const double cw = kCosW0;
    store(c, {(A + 1) + (A - 1) * cw + t, -2 * ((A - 1) + (A + 1) * cw), (A + 1) + (A - 1) * cw - t,
              G * A * ((A + 1) - (A - 1) * cw + t), G * 2 * A * ((A - 1) - (A + 1) * cw),
              G * A * ((A + 1) - (A - 1) * cw - t)});
}

void calcHighShelfCoefficients(BiquadCoefficients& c, float /*freq*/, float gain, float q)
{
    const double A = std::pow(10.0, gain / 40.0);
    const double G = std::pow(10.0, gain / 20.0);
    const double t = 2 * std::sqrt(A) * shelfAlpha(A, q);
    const double cw = kCosW0;
    store(c, {(A + 1) - (A - 1) * cw + t, 2 * ((A - 1) - (A + 1) * cw), (A + 1) - (A - 1) * cw - t,
              G * A * ((A + 1) + (A - 1) * cw + t), -2 * G * A * ((A - 1) + (A + 1) * cw),
              G * A * ((A + 1) + (A - 1) * cw - t)});
}

void calcLowPassCoefficients(BiquadCoefficients& c, float /*freq*/, float gain, float q)
{
    const double G = std::pow(10.0, gain / 20.0);
    Raw r;
    passDenominator(r, q);
    r.b0 = r.b2 = G * kOneMinusCosW0 * 0.5;
    r.b1 = G * kOneMinusCosW0;
    store(c, r);
}

void calcHighPassCoefficients(BiquadCoefficients& c, float /*freq*/, float gain, float q)
{
    const double G = std::pow(10.0, gain / 20.0);
    Raw r;
    passDenominator(r, q);
    r.b0 = r.b2 = 0.5 * G;
    r.b1 = -G;
    store(c, r);
}

float eqDrawnQ(float q)
{
    return q >= kSmallestDrawnQ ? q : kSmallestQ;
}

bool eqIsHighPassType(int type)
{
    switch (type) {
    case EQCurveType_HighPass6:
    case EQCurveType_HighPass12:
    case EQCurveType_HighPass18:
    case EQCurveType_HighPass24:
    case EQCurveType_HighPass30:
    case EQCurveType_HighPass36:
    case EQCurveType_HighPass42:
    case EQCurveType_HighPass48:
        return true;
    default:
        return false;
    }
}

bool eqIsLowPassType(int type)
{
    return type >= EQCurveType_LowPass12 && type <= EQCurveType_LowPass48 && !eqIsHighPassType(type);
}

float eqSlopeMultiplier(int type)
{
    switch (type) {
    case EQCurveType_HighPass6:
    case EQCurveType_LowPass6:
        return 0.5f;
    case EQCurveType_HighPass18:
    case EQCurveType_LowPass18:
        return 1.5f;
    case EQCurveType_HighPass24:
    case EQCurveType_LowPass24:
        return 2.0f;
    case EQCurveType_HighPass30:
    case EQCurveType_LowPass30:
        return 2.5f;
    case EQCurveType_HighPass36:
    case EQCurveType_LowPass36:
        return 3.0f;
    case EQCurveType_HighPass42:
    case EQCurveType_LowPass42:
        return 3.5f;
    case EQCurveType_HighPass48:
    case EQCurveType_LowPass48:
        return 4.0f;
    default:
        return 1.0f;
    }
}

bool eqPassFilterIsOff(int type, float freq)
{
    if (eqIsHighPassType(type))
        return double(freq) <= kHighPassOffFrequency;
    if (eqIsLowPassType(type))
        return double(freq) >= kLowPassOffFrequency;
    return false;
}

void calcPointShape(int type, float gain, float q, float* shape)
{
    BiquadCoefficients c;
    coefficientsFor(type, gain, eqDrawnQ(q), c);
    const PhiTable& phi = phiTable(type);
    // Shelves and pass filters are drawn relative to their gain.
    const double offset = type == EQCurveType_Peaking ? 0.0 : double(gain);
    const float multiplier = eqSlopeMultiplier(type);
    // The logs get a loop of their own: checked one by one, each estimate
    // would hold up the next log.
    std::array<double, kEQShapeSamples> n, d, estimate;
    for (int k = 0; k < kEQShapeSamples; ++k) {
        n[k] = polynomial(c.b0, c.b1, c.b2, phi[k]);
        d[k] = polynomial(c.a0, c.a1, c.a2, phi[k]);
        estimate[k] = kDbPerNeper * std::log(n[k] / d[k]) - offset;
    }
    for (int k = 0; k < kEQShapeSamples; ++k)
        shape[k] = roundedDb(n[k], d[k], estimate[k], offset) * multiplier;
}

void placePointShape(int type, float freq, const float* shape, float* row, int c)
{
    if (eqPassFilterIsOff(type, freq)) {
        std::fill(row, row + kEQCurveSamples, 0.0f);
        return;
    }
    // Sample 256 lands on index c; where the shape does not reach, its first
    // or its last sample (511) goes on.
    const int begin = std::clamp(c - 256, 0, kEQCurveSamples);
    const int end = std::clamp(c + 256, begin, kEQCurveSamples);
    std::fill(row, row + begin, shape[0]);
    if (begin < end) // an index off the curve shows only one end value
        std::copy(shape + 256 + begin - c, shape + 256 + end - c, row + begin);
    std::fill(row + end, row + kEQCurveSamples, shape[kEQCurveSamples - 1]);
}

// A slice of the sum is kept in registers while every response adds its
// part, so the sum is stored once and never read back.
void sumPlacedResponses(const float* const* responses, int count, float* sum)
{
    using Lanes = float __attribute__((vector_size(16)));
    constexpr int LaneFloats = int(sizeof(Lanes) / sizeof(float));
    constexpr int SliceLanes = 8;
    constexpr int Slice = SliceLanes * LaneFloats;
    static_assert(kEQCurveSamples % Slice == 0, "the curve is whole slices");
    for (int start = 0; start < kEQCurveSamples; start += Slice) {
        Lanes slice[SliceLanes] = {};
        for (int r = 0; r < count; ++r) {
            for (int k = 0; k < SliceLanes; ++k) {
                Lanes part;
                std::memcpy(&part, responses[r] + start + k * LaneFloats, sizeof part);
                slice[k] += part;
            }
        }
        std::memcpy(sum + start, slice, sizeof slice);
    }
}

void calcPointResponse(int type, float freq, float gain, float q, float* row, int c)
{
    float shape[kEQShapeSamples];
    calcPointShape(type, gain, q, shape);
    placePointShape(type, freq, shape, row, c);
}
