#include "controls/eqgraph/CoordinatePoint.h"
#include "controls/eqgraph/CoordinateSerial.h"
#include "controls/eqgraph/EQPointShape.h"
#include "controls/eqgraph/EQResponse.h"
#include "tests/controls/eqgraph/EQGraphAxes.h"

#include <QtTest>
#include <array>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using Row = std::array<float, kEQCurveSamples>;

namespace {

const double kPi = 3.14159265358979323846;

Row response(int type, float freq, float gain, float q, int c)
{
    Row row;
    row.fill(12345.0f);
    calcPointResponse(type, freq, gain, q, row.data(), c);
    return row;
}

// |H(e^{j theta})| in dB of a biquad, evaluated with complex numbers.
double biquadDb(const double b[3], const double a[3], double theta)
{
    const std::complex<double> z1 = std::polar(1.0, -theta);
    const std::complex<double> num = b[0] + b[1] * z1 + b[2] * z1 * z1;
    const std::complex<double> den = a[0] + a[1] * z1 + a[2] * z1 * z1;
    return 20 * std::log10(std::abs(num / den));
}

// Peaking filter at w0 = pi/2 (cos w0 = 0, sin w0 = 1) with Q scaled by 2.8.
double peakingDb(double gain, double q, double theta)
{
    const double A = std::pow(10, gain / 40);
    const double alpha = 1 / (2 * 2.8 * q);
    const double b[3] = {1 + alpha * A, 0, 1 - alpha * A};
    const double a[3] = {1 + alpha / A, 0, 1 - alpha / A};
    return biquadDb(b, a, theta);
}

// Second-order low-pass at w0 = pi/2, unity gain in the pass band.
double lowPassDb(double q, double theta)
{
    const double alpha = 1 / (2 * q);
    const double b[3] = {0.5, 1, 0.5};
    const double a[3] = {1 + alpha, 0, 1 - alpha};
    return biquadDb(b, a, theta);
}

// The RBJ shelf's magnitude in dB, from its analogue prototype through the
// bilinear transform with the corner at w0 = pi/2 (Omega = tan(theta / 2)):
// low shelf |H|^2 = A^2 ((A - W^2)^2 + A W^2 / Q^2) / ((1 - A W^2)^2 + A W^2 / Q^2)
// with W = Omega, 1/Q^2 = (A + 1/A)(1/S - 1) + 2 for the slope S; the high
// shelf swaps numerator and denominator. Drawn from 0 dB, so g sits at one end.
double shelfDb(bool low, double gain, double slope, double theta)
{
    const double A = std::pow(10, gain / 40);
    const double invQ2 = (A + 1 / A) * (1 / slope - 1) + 2;
    const double w2 = std::pow(std::tan(theta / 2), 2);
    const double boosted = std::pow(A - w2, 2) + A * w2 * invQ2;
    const double plain = std::pow(1 - A * w2, 2) + A * w2 * invQ2;
    return 10 * std::log10(A * A * (low ? boosted / plain : plain / boosted));
}

// The angle a shelf's prototype sample m is drawn from: the middle of the
// prototype stretched over 120..392, its first and last samples outside.
double shelfTheta(int m)
{
    if (m < 120)
        return kPi / 512;
    if (m > 392)
        return 511 * kPi / 512;
    return (m <= 256 ? (m - 120) / 136.0 : 1 + (m - 256) / 136.0) * kPi / 2;
}

// The curve index of a frequency on the main window's 512 curve samples.
int curveIndex(float frequency)
{
    Axis axis;
    setUpFrequencyAxis(axis, 932);
    CoordinateSerial curve(&axis, nullptr, "c");
    std::vector<std::unique_ptr<CoordinatePoint>> samples;
    for (int j = 0; j < kEQCurveSamples; ++j) {
        samples.push_back(std::make_unique<CoordinatePoint>(axis.mLengthToValue(j * (932.0f / 511)), 0.0f));
        curve.m_points.append(samples.back().get());
    }
    return curve.mNearestIndex(frequency);
}

// The response as the formulas give it sample by sample: phi from a sine at
// every angle, two log10 per sample, the row placed by clamping the shape
// index and then scaled by the slope multiplier. The library may compute it
// any way it likes as long as every float comes out the same.
namespace twoLog {

const double kAngleStep = 0.006135923151542565;

double phiAt(double theta)
{
    const double s = 2 * std::sin(theta / 2);
    return s * s;
}

double phi(int type, int k)
{
    if (type == EQCurveType_Peaking)
        return phiAt(k * kAngleStep);
    const int halfWidth = type <= EQCurveType_HighShelf ? 136 : 116;
    if (k < 256 - halfWidth)
        return 3.764943479771468e-05;
    if (k > 256 + halfWidth)
        return 3.9999623505652027;
    if (k <= 256)
        return phiAt((double(k - (256 - halfWidth)) / halfWidth * 256) * kAngleStep);
    return phiAt((256 + double(k - 256) / halfWidth * 256) * kAngleStep);
}

double polynomial(double x0, double x1, double x2, double phi)
{
    return (x0 + x1 + x2) * (x0 + x1 + x2) + (x0 * x2 * phi - (x1 * (x0 + x2) + 4 * x0 * x2)) * phi;
}

std::vector<float> shape(int type, float gain, float q)
{
    BiquadCoefficients c;
    q = q > 0 ? q : 0.4f;
    if (type == EQCurveType_Peaking)
        calcPeakingCoefficients(c, 0, gain, q);
    else if (type == EQCurveType_LowShelf)
        calcLowShelfCoefficients(c, 0, gain, q);
    else if (type == EQCurveType_HighShelf)
        calcHighShelfCoefficients(c, 0, gain, q);
    else if (eqIsHighPassType(type))
        calcHighPassCoefficients(c, 0, gain, q);
    else
        calcLowPassCoefficients(c, 0, gain, q);
    std::vector<float> samples(kEQShapeSamples);
    for (int k = 0; k < kEQShapeSamples; ++k) {
        const double p = phi(type, k);
        const double db = 10 * std::log10(polynomial(c.b0, c.b1, c.b2, p)) -
                          10 * std::log10(polynomial(c.a0, c.a1, c.a2, p));
        samples[k] = type == EQCurveType_Peaking ? float(db) : float(db - gain);
    }
    return samples;
}

Row row(int type, float freq, const std::vector<float>& shape, int c)
{
    Row row;
    for (int j = 0; j < kEQCurveSamples; ++j)
        row[j] = eqPassFilterIsOff(type, freq) ? 0.0f : shape[std::clamp(256 + j - c, 0, 511)];
    if (type > EQCurveType_HighPass12) {
        for (float& value : row)
            value *= eqSlopeMultiplier(type);
    }
    return row;
}

} // namespace twoLog


quint32 bitsOf(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameFloat(float a, float b)
{
    return bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b));
}

QString describe(int type, float gain, float q, const char* what, int index, float got, float expected)
{
    return QString::asprintf("type %d gain %g Q %g %s %d: %.9g (0x%08x) instead of %.9g (0x%08x)", type, gain, q,
                             what, index, got, bitsOf(got), expected, bitsOf(expected));
}

} // namespace

class tst_EQResponse : public QObject
{
    Q_OBJECT

private slots:
    void curveIndexOfCommonFrequencies_data()
    {
        QTest::addColumn<float>("frequency");
        QTest::addColumn<int>("index");
        QTest::newRow("20 Hz") << 20.0f << 45;
        QTest::newRow("1 kHz") << 1000.0f << 305;
        QTest::newRow("20 kHz") << 20000.0f << 503;
        QTest::newRow("above the scale") << 30000.0f << 511;
    }
    void curveIndexOfCommonFrequencies()
    {
        QFETCH(float, frequency);
        QFETCH(int, index);
        QCOMPARE(curveIndex(frequency), index);
    }

    void peakingReachesItsGainAtTheCentre()
    {
        const Row row = response(EQCurveType_Peaking, 1000, 12, 1, 305);
        QVERIFY(std::fabs(row[305] - 12.0) < 1e-3);
    }

    // Every row sample j shows the prototype at theta = (256 + j - c) pi/512.
    void peakingFollowsTheBiquad_data()
    {
        QTest::addColumn<float>("gain");
        QTest::addColumn<float>("q");
        QTest::addColumn<int>("centre");
        QTest::newRow("+12 dB Q 1") << 12.0f << 1.0f << 305;
        QTest::newRow("-24 dB Q 0.4") << -24.0f << 0.4f << 100;
        QTest::newRow("+6 dB Q 20") << 6.0f << 20.0f << 0;
        QTest::newRow("-3 dB Q 2.5 at the end") << -3.0f << 2.5f << 511;
        QTest::newRow("flat") << 0.0f << 1.0f << 256;
    }
    void peakingFollowsTheBiquad()
    {
        QFETCH(float, gain);
        QFETCH(float, q);
        QFETCH(int, centre);
        const Row row = response(EQCurveType_Peaking, 1000, gain, q, centre);
        for (int j = 0; j < kEQCurveSamples; ++j) {
            const int m = std::clamp(256 + j - centre, 0, 511);
            const double expected = peakingDb(gain, q, m * kPi / 512);
            QVERIFY2(std::fabs(row[j] - expected) < 1e-3, qPrintable(QString::number(j)));
        }
    }

    // Shelves go from 0 to the gain, half of it at the centre; the window
    // spans 136 samples on each side.
    void shelves_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("gain");
        QTest::addColumn<float>("slope");
        QTest::addColumn<float>("lowEnd");
        QTest::addColumn<float>("highEnd");
        QTest::newRow("low shelf +6") << int(EQCurveType_LowShelf) << 6.0f << 1.0f << 6.0f << 0.0f;
        QTest::newRow("low shelf -12 S 0.5") << int(EQCurveType_LowShelf) << -12.0f << 0.5f << -12.0f << 0.0f;
        QTest::newRow("high shelf -9") << int(EQCurveType_HighShelf) << -9.0f << 1.0f << 0.0f << -9.0f;
        QTest::newRow("high shelf +12 S 2") << int(EQCurveType_HighShelf) << 12.0f << 2.0f << 0.0f << 12.0f;
    }
    void shelves()
    {
        QFETCH(int, type);
        QFETCH(float, gain);
        QFETCH(float, slope);
        QFETCH(float, lowEnd);
        QFETCH(float, highEnd);
        const int c = 250;
        const Row row = response(type, 1000, gain, slope, c);
        QVERIFY(std::fabs(row[c] - gain / 2) < 1e-3);
        for (int j : {0, c - 137})
            QVERIFY(std::fabs(row[j] - lowEnd) < 1e-3);
        for (int j : {c + 137, 511})
            QVERIFY(std::fabs(row[j] - highEnd) < 1e-3);
    }

    // Every row sample of a shelf against the closed form, for several slopes:
    // the slope S shapes the whole transition, not only its ends.
    void shelvesFollowTheirSlope_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("gain");
        QTest::addColumn<float>("slope");
        QTest::addColumn<int>("centre");
        const int low = EQCurveType_LowShelf, high = EQCurveType_HighShelf;
        QTest::newRow("low +6 S 0.3") << low << 6.0f << 0.3f << 250;
        QTest::newRow("low -12 S 0.5") << low << -12.0f << 0.5f << 100;
        QTest::newRow("low +9 S 1") << low << 9.0f << 1.0f << 400;
        QTest::newRow("low -15 S 2") << low << -15.0f << 2.0f << 300;
        QTest::newRow("high -9 S 0.7") << high << -9.0f << 0.7f << 200;
        QTest::newRow("high +12 S 1.5") << high << 12.0f << 1.5f << 0;
        QTest::newRow("high +12 S 2") << high << 12.0f << 2.0f << 511;
    }
    void shelvesFollowTheirSlope()
    {
        QFETCH(int, type);
        QFETCH(float, gain);
        QFETCH(float, slope);
        QFETCH(int, centre);
        const Row row = response(type, 1000, gain, slope, centre);
        for (int j = 0; j < kEQCurveSamples; ++j) {
            const double theta = shelfTheta(std::clamp(256 + j - centre, 0, 511));
            const double expected = shelfDb(type == EQCurveType_LowShelf, gain, slope, theta);
            QVERIFY2(std::fabs(row[j] - expected) < 1e-3,
                     qPrintable(QString("row %1: %2 dB, expected %3 dB").arg(j).arg(row[j]).arg(expected)));
        }
    }

    // At its centre a second-order pass filter has the magnitude Q; the
    // steeper slopes multiply the 12 dB/oct curve.
    void passFiltersAtTheCentre_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("q");
        QTest::addColumn<double>("multiplier");
        const float linkwitz = 0.64f, bessel = 0.76f, butterworth = 0.67f;
        QTest::newRow("HP12 Linkwitz") << int(EQCurveType_HighPass12) << linkwitz << 1.0;
        QTest::newRow("LP12 Bessel") << int(EQCurveType_LowPass12) << bessel << 1.0;
        QTest::newRow("HP6 Butterworth") << int(EQCurveType_HighPass6) << butterworth << 0.5;
        QTest::newRow("LP6 Linkwitz") << int(EQCurveType_LowPass6) << linkwitz << 0.5;
        QTest::newRow("HP18 Bessel") << int(EQCurveType_HighPass18) << bessel << 1.5;
        QTest::newRow("LP24 Butterworth") << int(EQCurveType_LowPass24) << butterworth << 2.0;
        QTest::newRow("HP30 Linkwitz") << int(EQCurveType_HighPass30) << linkwitz << 2.5;
        QTest::newRow("LP36 Bessel") << int(EQCurveType_LowPass36) << bessel << 3.0;
        QTest::newRow("HP42 Butterworth") << int(EQCurveType_HighPass42) << butterworth << 3.5;
        QTest::newRow("LP48 Linkwitz") << int(EQCurveType_LowPass48) << linkwitz << 4.0;
    }
    void passFiltersAtTheCentre()
    {
        QFETCH(int, type);
        QFETCH(float, q);
        QFETCH(double, multiplier);
        const Row row = response(type, 1000, 0, q, 300);
        QVERIFY(std::fabs(row[300] - 20 * std::log10(double(q)) * multiplier) < 1e-3);
    }

    // The low-pass shape over its window, against the biquad; the gain is
    // not drawn.
    void lowPassFollowsTheBiquad()
    {
        const int c = 300;
        const Row row = response(EQCurveType_LowPass12, 1000, 5, 0.76f, c);
        for (int j = c - 116; j < c + 116; ++j) {
            const int m = 256 + j - c;
            const double theta = (m <= 256 ? (m - 140) / 116.0 : 1 + (m - 256) / 116.0) * kPi / 2;
            QVERIFY2(std::fabs(row[j] - lowPassDb(0.76, theta)) < 1e-3, qPrintable(QString::number(j)));
        }
    }

    void steeperSlopesScaleTheTwelveDbCurve()
    {
        const Row base = response(EQCurveType_HighPass12, 500, 0, 0.67f, 200);
        const Row steep = response(EQCurveType_HighPass48, 500, 0, 0.67f, 200);
        const Row gentle = response(EQCurveType_HighPass6, 500, 0, 0.67f, 200);
        for (int j = 0; j < kEQCurveSamples; ++j) {
            QCOMPARE(steep[j], base[j] * 4);
            QCOMPARE(gentle[j], base[j] * 0.5f);
        }
    }

    void passFilterOffRule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("frequency");
        QTest::addColumn<bool>("off");
        QTest::newRow("HP 19.6 off") << int(EQCurveType_HighPass12) << 19.6f << true;
        QTest::newRow("HP 19.7f on") << int(EQCurveType_HighPass24) << 19.7f << false;
        QTest::newRow("LP 20599 on") << int(EQCurveType_LowPass12) << 20599.0f << false;
        QTest::newRow("LP 20600 off") << int(EQCurveType_LowPass48) << 20600.0f << true;
        QTest::newRow("peaking at 20600 on") << int(EQCurveType_Peaking) << 20600.0f << false;
    }
    void passFilterOffRule()
    {
        QFETCH(int, type);
        QFETCH(float, frequency);
        QFETCH(bool, off);
        const Row row = response(type, frequency, 6, 0.64f, 100);
        const bool flat = std::all_of(row.begin(), row.end(), [](float v) { return v == 0.0f; });
        QCOMPARE(flat, off);
    }

    // At the ends only half of the shape is visible; the rest repeats the
    // prototype's first or last sample.
    void placementAtTheEnds()
    {
        float shape[kEQShapeSamples];
        calcPointShape(EQCurveType_Peaking, 9, 3, shape);
        Row row;
        placePointShape(EQCurveType_Peaking, 1000, shape, row.data(), 0);
        for (int j = 0; j < kEQCurveSamples; ++j)
            QCOMPARE(row[j], shape[std::min(256 + j, 511)]);
        placePointShape(EQCurveType_Peaking, 1000, shape, row.data(), 511);
        QCOMPARE(row[0], shape[0]);
        QCOMPARE(row[254], shape[0]);
        QCOMPARE(row[255], shape[0]);
        QCOMPARE(row[511], shape[256]);
    }

    // theta = 0 for a high-pass and theta = pi for a low-pass: no output.
    void passFiltersReachMinusInfinity()
    {
        const Row highPass = response(EQCurveType_HighPass12, 1000, 0, 0.64f, 300);
        QVERIFY(std::isinf(highPass[300 - 116]) && highPass[300 - 116] < 0);
        const Row lowPass = response(EQCurveType_LowPass12, 1000, 0, 0.64f, 300);
        QVERIFY(std::isinf(lowPass[300 + 116]) && lowPass[300 + 116] < 0);
    }

    // A shelf slope with no real alpha for its gain is drawn with slope 1.
    void impossibleShelfSlopeDrawsAsSlopeOne()
    {
        const Row steep = response(EQCurveType_LowShelf, 1000, 12, 6, 200);
        const Row one = response(EQCurveType_LowShelf, 1000, 12, 1, 200);
        QCOMPARE(steep, one);
        QVERIFY(std::all_of(steep.begin(), steep.end(), [](float v) { return std::isfinite(v); }));
    }

    void qOfZeroDrawsAsTheSmallestQ_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("q");
        QTest::newRow("peaking 0") << int(EQCurveType_Peaking) << 0.0f;
        QTest::newRow("peaking negative") << int(EQCurveType_Peaking) << -1.0f;
        QTest::newRow("high shelf 0") << int(EQCurveType_HighShelf) << 0.0f;
        QTest::newRow("low-pass 0") << int(EQCurveType_LowPass24) << 0.0f;
    }
    void qOfZeroDrawsAsTheSmallestQ()
    {
        QFETCH(int, type);
        QFETCH(float, q);
        QCOMPARE(response(type, 1000, 6, q, 200), response(type, 1000, 6, 0.4f, 200));
    }

    // A Q the float coefficients cannot carry, down to both zeros and the
    // denormals a file may hold, draws as a Q of 0 with every sample finite;
    // from the smallest drawn Q on, a band keeps its own Q.
    void tinyQDrawsAsQZero_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("q");
        QTest::addColumn<bool>("asZero");
        const std::pair<const char*, int> types[] = {
            {"peaking", EQCurveType_Peaking}, {"low shelf", EQCurveType_LowShelf}, {"high shelf", EQCurveType_HighShelf}};
        const std::tuple<const char*, float, bool> qs[] = {{"+0", 0.0f, true},
                                                           {"-0", -0.0f, true},
                                                           {"smallest denormal", 1.4e-45f, true},
                                                           {"largest denormal", std::nextafter(FLT_MIN, 0.0f), true},
                                                           {"smallest normal", FLT_MIN, true},
                                                           {"1.2e-38", 1.2e-38f, true},
                                                           {"1e-30", 1e-30f, true},
                                                           {"1e-10", 1e-10f, true},
                                                           {"1e-7", 1e-7f, true},
                                                           {"just under a thousandth", std::nextafter(1e-3f, 0.0f), true},
                                                           {"a thousandth", 1e-3f, false},
                                                           {"a tenth", 0.1f, false}};
        for (const auto& [typeName, type] : types) {
            for (const auto& [qName, q, asZero] : qs)
                QTest::newRow(qPrintable(QString("%1 Q %2").arg(typeName, qName))) << type << q << asZero;
        }
    }
    void tinyQDrawsAsQZero()
    {
        QFETCH(int, type);
        QFETCH(float, q);
        QFETCH(bool, asZero);
        for (float gain : {-60.0f, -24.0f, -6.0f, -0.5f, 0.0f, 0.5f, 6.0f, 13.5f, 24.0f, 60.0f}) {
            const Row row = response(type, 1000, gain, q, 256);
            for (int j = 0; j < kEQCurveSamples; ++j) {
                if (!std::isfinite(row[j]))
                    QFAIL(qPrintable(QString::asprintf("gain %g row index %d: %g", gain, j, double(row[j]))));
            }
            if (gain != 0)
                QCOMPARE(row == response(type, 1000, gain, 0.0f, 256), asZero);
        }
    }

    // Every float of every shape and row is the one of the formulas taken
    // sample by sample: gains at both ends and near 0 (where the dB values
    // are tiny and rounding is closest), Q and shelf slope extremes, the
    // impossible shelf slopes, pass filters of every family around their
    // off frequencies, and placements at the ends of the curve and off it.
    void responseIsBitIdenticalToTheFormula_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<float>>("qs");
        const QVector<float> peakingQs = {1e-3f, 0.1f, 0.4f, 0.5f, 1, 1.41f, 2.5f, 7, 20, 25.5f, 0, -1};
        const QVector<float> shelfSlopes = {1e-3f, 0.1f, 0.4f, 0.5f, 0.71f, 1, 1.5f, 2, 6};
        const QVector<float> passQs = {0.64f, 0.76f, 0.67f, 0.4f, 20};
        QTest::newRow("peaking") << int(EQCurveType_Peaking) << peakingQs;
        QTest::newRow("low shelf") << int(EQCurveType_LowShelf) << shelfSlopes;
        QTest::newRow("high shelf") << int(EQCurveType_HighShelf) << shelfSlopes;
        for (int type = EQCurveType_LowPass12; type <= EQCurveType_LowPass48; ++type) {
            const QString name = QString("%1-pass %2 dB/oct")
                                     .arg(eqIsHighPassType(type) ? "high" : "low")
                                     .arg(12 * eqSlopeMultiplier(type));
            QTest::newRow(qPrintable(name)) << type << passQs;
        }
    }
    void responseIsBitIdenticalToTheFormula()
    {
        QFETCH(int, type);
        QFETCH(QVector<float>, qs);
        const float gains[] = {-24, -12.5f, -6, -1, -0.1f, -0.001f, 0, 0.001f, 0.05f, 3, 6, 12, 24, NAN};
        const float frequencies[] = {19.6f, 19.7f, 1000, 20599, 20600};
        const int placements[] = {0, 1, 45, 255, 256, 305, 510, 511, -300, 1000};
        for (float gain : gains) {
            for (float q : qs) {
                float shape[kEQShapeSamples];
                calcPointShape(type, gain, q, shape);
                const std::vector<float> expected = twoLog::shape(type, gain, q);
                for (int k = 0; k < kEQShapeSamples; ++k) {
                    const float scaled = expected[k] * eqSlopeMultiplier(type);
                    if (!sameFloat(shape[k], scaled))
                        QFAIL(qPrintable(describe(type, gain, q, "sample", k, shape[k], scaled)));
                }
                for (float frequency : frequencies) {
                    for (int c : placements) {
                        const Row row = response(type, frequency, gain, q, c);
                        const Row expectedRow = twoLog::row(type, frequency, expected, c);
                        for (int j = 0; j < kEQCurveSamples; ++j) {
                            if (!sameFloat(row[j], expectedRow[j]))
                                QFAIL(qPrintable(describe(type, gain, q, "row index", j, row[j], expectedRow[j])));
                        }
                    }
                }
            }
        }
    }

    // The cached shape must give the same row as a fresh computation after
    // every kind of change, placed anywhere on the curve.
    void cachedShapeMatchesFreshResponse()
    {
        EQPointShape cache;
        struct Step { int type; float gain, q; int c; };
        const Step steps[] = {{0, 6, 1, 300},  {0, 6, 1, 350},  {0, -6, 1, 350}, {0, -6, 4, 350},
                              {1, -6, 4, 350}, {1, -6, 4, 0},   {1, -6, 4, 511}, {4, 0, 0.64f, 60},
                              {6, 0, 0.64f, 60}, {6, 0, 0.64f, 255}, {6, 0, 0.64f, 256}};
        for (const Step& s : steps) {
            const float* placed = cache.mPlaced(s.type, s.gain, s.q, s.c);
            const Row cached = [placed] {
                Row row;
                std::copy(placed, placed + kEQCurveSamples, row.begin());
                return row;
            }();
            QCOMPARE(cached, response(s.type, 1000, s.gain, s.q, s.c));
        }
    }
};

QTEST_MAIN(tst_EQResponse)
#include "tst_EQResponse.moc"
