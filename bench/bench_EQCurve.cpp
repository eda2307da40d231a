// Speed of the EQ graph's curve work on one core; the curve figures stand
// beside floors run in the same process (the machine is shared: compare
// ratios, best with --benchmark_repetitions=10
// --benchmark_enable_random_interleaving=true):
//   BM_ChannelCurve, shape caches warm          within 2x of BM_ChannelCurveFloor
//   BM_ChannelCurveCold, every shape recomputed within 1.5x of BM_ChannelCurveColdFloor
//   BM_ChannelSwitch, 33 points to another of 8 channels, curve included: < 0.5 ms
//   BM_ChannelSwitchCold, the same when none of the shapes is cached
//   BM_DragStep, mouse move to curve updated, no paint: < 1 ms
// The floors are the plainest code for the same values: the curve index of
// each point found by binary search, each shape that is drawn added straight
// into the sum, sample by sample, from its shape; when cold, each shape is
// first sampled from tabled angles with one log10 of N/D (the library keeps
// the floats of the two-log form). This file is built with -O3 so that the
// floors' plain loops are vectorised. BM_ChannelCurveFloor first checks, on
// all eight channels, that its sums are the graph's curves to the bit.
#include "controls/eqgraph/EQResponse.h"
#include "controls/values/ZrStateValue.h"
#include "device/parameters/ZrMetaTypes.h"
#include "tests/controls/eqgraph/EQPanelFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace eqfixture;

namespace {

constexpr int kChannels = 8;

using Row = std::array<float, kEQCurveSamples>;
using Shape = std::array<float, kEQShapeSamples>;

// The 33-point channel set, every holder with a tuning of its own. The
// labels are placed by one paint; then the panel is hidden so that no
// figure includes painting.
struct TunedPanel
{
    TunedPanel()
    {
        setUpPanel(panel, 1, kChannels);
        tuneHolders(set(), kChannels);
        panel.show();
        panel.grab();
        panel.hide();
        finishTurn();
    }
    CoordinateSerialGraphicsPoint* set() const { return panel.mPointSets()[0]; }
    // What the event loop does after the changes of one turn, the curve
    // update among it.
    static void finishTurn() { QCoreApplication::sendPostedEvents(); }
    EQPanel panel;
};

// What the floors know of a point: its drawing parameters.
struct FloorPoint
{
    int type;
    float freq, gain, q;
    bool off;
};

struct FloorChannel
{
    explicit FloorChannel(const TunedPanel& tuned)
    {
        for (CoordinatePoint* sample : tuned.panel.mCurves()[0]->m_points)
            sampleFrequencies.push_back(sample->mX());
        CoordinateSerialGraphicsPoint* set = tuned.set();
        for (int i = 0; i < set->mCount(); ++i) {
            GraphicsEQPoint* p = set->mPoint(i);
            if (p->mIsPointEnabled())
                points.push_back({p->mCurveType(), p->mX(), p->mY(), p->mQ(),
                                  eqPassFilterIsOff(p->mCurveType(), p->mX())});
        }
    }

    int curveIndex(float f) const
    {
        const auto it = std::lower_bound(sampleFrequencies.begin(), sampleFrequencies.end(), f);
        const int i = int(it - sampleFrequencies.begin());
        if (i == 0)
            return 0;
        if (i == kEQCurveSamples)
            return kEQCurveSamples - 1;
        return sampleFrequencies[i] - f <= f - sampleFrequencies[i - 1] ? i : i - 1;
    }

    // The shape's sample 256 lands on curve index c; left and right of
    // where it reaches, its first and its last sample (511) go on.
    static void addShape(const Shape& shape, int c, Row& sum)
    {
        const int begin = std::max(c - 256, 0);
        const int end = std::min(c + 256, kEQCurveSamples);
        for (int j = 0; j < begin; ++j)
            sum[j] += shape[0];
        for (int j = begin; j < end; ++j)
            sum[j] += shape[256 + j - c];
        for (int j = end; j < kEQCurveSamples; ++j)
            sum[j] += shape[kEQCurveSamples - 1];
    }

    std::vector<float> sampleFrequencies;
    std::vector<FloorPoint> points;
};

double phiAt(double theta)
{
    const double s = 2 * std::sin(theta / 2);
    return s * s;
}

// phi at the 513 angles of a window (half-width 0: evenly spaced).
std::vector<double> phiTable(int halfWidth)
{
    const double step = 0.006135923151542565;
    std::vector<double> table(kEQShapeSamples);
    for (int k = 0; k < kEQShapeSamples; ++k) {
        if (halfWidth == 0)
            table[k] = phiAt(k * step);
        else if (k < 256 - halfWidth)
            table[k] = 3.764943479771468e-05;
        else if (k > 256 + halfWidth)
            table[k] = 3.9999623505652027;
        else if (k <= 256)
            table[k] = phiAt((double(k - (256 - halfWidth)) / halfWidth * 256) * step);
        else
            table[k] = phiAt((256 + double(k - 256) / halfWidth * 256) * step);
    }
    return table;
}

// The point's coefficients for the Q it is drawn with.
void coefficients(const FloorPoint& p, BiquadCoefficients& c)
{
    const float q = eqDrawnQ(p.q);
    if (p.type == EQCurveType_Peaking)
        calcPeakingCoefficients(c, p.freq, p.gain, q);
    else if (p.type == EQCurveType_LowShelf)
        calcLowShelfCoefficients(c, p.freq, p.gain, q);
    else if (p.type == EQCurveType_HighShelf)
        calcHighShelfCoefficients(c, p.freq, p.gain, q);
    else if (eqIsHighPassType(p.type))
        calcHighPassCoefficients(c, p.freq, p.gain, q);
    else
        calcLowPassCoefficients(c, p.freq, p.gain, q);
}

double polynomial(double x0, double x1, double x2, double phi)
{
    return (x0 + x1 + x2) * (x0 + x1 + x2) + (x0 * x2 * phi - (x1 * (x0 + x2) + 4 * x0 * x2)) * phi;
}

void BM_ChannelCurve(benchmark::State& state)
{
    TunedPanel tuned;
    for (auto _ : state)
        tuned.panel.mUpdateChannelCurve(0);
}
BENCHMARK(BM_ChannelCurve)->Unit(benchmark::kMicrosecond);

// The cached shapes of the drawn points and the sum of them at their curve
// indexes.
struct FloorSum
{
    explicit FloorSum(const FloorChannel& channel)
        : channel(channel)
    {
        for (const FloorPoint& p : channel.points) {
            if (p.off)
                continue;
            drawn.push_back(p);
            shapes.emplace_back();
            calcPointShape(p.type, p.gain, p.q, shapes.back().data());
        }
    }
    void add(Row& sum) const
    {
        sum.fill(0);
        for (size_t i = 0; i < drawn.size(); ++i)
            FloorChannel::addShape(shapes[i], channel.curveIndex(drawn[i].freq), sum);
    }
    const FloorChannel& channel;
    std::vector<FloorPoint> drawn;
    std::vector<Shape> shapes;
};

// The channel's first differing sample between the floor and the graph's
// curve, or -1 when all 512 are the same floats.
int firstDifference(const TunedPanel& tuned)
{
    const FloorChannel channel(tuned);
    Row sum;
    FloorSum(channel).add(sum);
    const QList<CoordinatePoint*>& curve = tuned.panel.mCurves()[0]->m_points;
    for (int j = 0; j < kEQCurveSamples; ++j) {
        const float drawn = curve[j]->mY();
        if (std::memcmp(&drawn, &sum[j], sizeof drawn) != 0)
            return j;
    }
    return -1;
}

void BM_ChannelCurveFloor(benchmark::State& state)
{
    TunedPanel tuned;
    for (int holder = kChannels - 1; holder >= 0; --holder) {
        showHolder(tuned.set(), holder);
        tuned.finishTurn();
        const int j = firstDifference(tuned);
        if (j >= 0) {
            state.SkipWithError(("channel " + std::to_string(holder + 1) + " differs from the graph's curve at sample " +
                                 std::to_string(j))
                                    .c_str());
            return;
        }
    }
    const FloorChannel channel(tuned);
    const FloorSum floor(channel);
    Row sum;
    for (auto _ : state) {
        floor.add(sum);
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChannelCurveFloor)->Unit(benchmark::kMicrosecond);

// Every point's response computed afresh, no cache: the cold path.
void BM_ChannelCurveCold(benchmark::State& state)
{
    TunedPanel tuned;
    CoordinateSerialGraphicsPoint* set = tuned.set();
    CoordinateSerialCurve* curve = tuned.panel.mCurves()[0];
    Row sum, row;
    for (auto _ : state) {
        sum.fill(0);
        for (int i = 0; i < set->mCount(); ++i) {
            GraphicsEQPoint* p = set->mPoint(i);
            calcPointResponse(p->mCurveType(), p->mX(), p->mY(), p->mQ(), row.data(),
                              curve->mNearestIndex(p->mX()));
            for (int j = 0; j < kEQCurveSamples; ++j)
                sum[j] += row[j];
        }
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChannelCurveCold)->Unit(benchmark::kMicrosecond);

void BM_ChannelCurveColdFloor(benchmark::State& state)
{
    TunedPanel tuned;
    const FloorChannel channel(tuned);
    const std::vector<double> peaking = phiTable(0), shelf = phiTable(136), pass = phiTable(116);
    Shape shape;
    Row sum;
    for (auto _ : state) {
        sum.fill(0);
        for (const FloorPoint& p : channel.points) {
            BiquadCoefficients c;
            coefficients(p, c);
            const std::vector<double>& phi = p.type == 0 ? peaking : p.type <= 2 ? shelf : pass;
            const double offset = p.type == 0 ? 0.0 : double(p.gain);
            const float multiplier = eqSlopeMultiplier(p.type);
            for (int k = 0; k < kEQShapeSamples; ++k) {
                const double n = polynomial(c.b0, c.b1, c.b2, phi[k]);
                const double d = polynomial(c.a0, c.a1, c.a2, phi[k]);
                shape[k] = float(10 * std::log10(n / d) - offset) * multiplier;
            }
            if (!p.off)
                FloorChannel::addShape(shape, channel.curveIndex(p.freq), sum);
        }
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChannelCurveColdFloor)->Unit(benchmark::kMicrosecond);

// Every iteration shows the next channel on all 33 points, as the window
// does, and lets the event loop's curve update run; after the first round
// each channel finds the shapes it had.
void BM_ChannelSwitch(benchmark::State& state)
{
    TunedPanel tuned;
    int holder = 0;
    for (auto _ : state) {
        holder = (holder + 1) % kChannels;
        showHolder(tuned.set(), holder);
        tuned.finishTurn();
    }
}
BENCHMARK(BM_ChannelSwitch)->Unit(benchmark::kMicrosecond);

// The same, but every band gain of the next channel has changed while it was
// not shown (as after a scene load), so its shapes are all recomputed.
void BM_ChannelSwitchCold(benchmark::State& state)
{
    TunedPanel tuned;
    int holder = 0;
    float nudge = 0;
    for (auto _ : state) {
        state.PauseTiming();
        holder = (holder + 1) % kChannels;
        nudge = nudge > 0 ? -0.01f : 0.01f;
        for (int i = 0; i < kBands; ++i) {
            ZrStateValue* value = tuned.set()->mPoint(i)->mStateValue(holder);
            EQPointValue band = *value->mToEQPointValue();
            band.gain += nudge;
            value->mSetValue(band);
        }
        state.ResumeTiming();
        showHolder(tuned.set(), holder);
        tuned.finishTurn();
    }
}
BENCHMARK(BM_ChannelSwitchCold)->Unit(benchmark::kMicrosecond);

// Mouse moves on a dragged band point, alternating between two places so
// that both frequency and gain change every step.
void BM_DragStep(benchmark::State& state)
{
    TunedPanel tuned;
    GraphicsEQPoint* point = tuned.set()->mPoint(17);
    const QPoint centre = point->mCenter().toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&tuned.panel, &press);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = centre + (step++ % 2 ? QPoint(7, -5) : QPoint(-4, 6));
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tuned.panel, &move);
        tuned.finishTurn();
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zrRegisterMetaTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
