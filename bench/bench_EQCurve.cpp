// Speed of the EQ graph's curve work, on one core:
//   one channel's summed curve (33 points x 512 samples)   target < 100 us
//   switching the shown channel (33 points)                target < 5 ms
//   one drag step (mouse move to curve updated, no paint)  target < 1 ms
#include "device/parameters/ZrMetaTypes.h"
#include "tests/controls/eqgraph/EQPanelFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <array>
#include <benchmark/benchmark.h>

using namespace eqfixture;

namespace {

// A panel with the 33-point channel set; holder 0 and holder 1 hold two
// different tunings.
struct TunedPanel
{
    TunedPanel()
    {
        setUpPanel(panel, 1, 2);
        CoordinateSerialGraphicsPoint* set = panel.mPointSets()[0];
        tuneChannel(set, 1.0f);
        for (int i = 0; i < set->mCount(); ++i)
            set->mPoint(i)->mChangeState(1);
        tuneChannel(set, -0.5f);
        panel.show();
        panel.grab();
    }
    CoordinateSerialGraphicsPoint* set() const { return panel.mPointSets()[0]; }
    EQPanel panel;
};

// The sum as a fresh computation of every point's response, no cache.
void BM_ChannelCurveUncached(benchmark::State& state)
{
    TunedPanel tuned;
    CoordinateSerialGraphicsPoint* set = tuned.set();
    CoordinateSerialCurve* curve = tuned.panel.mCurves()[0];
    std::array<float, kEQCurveSamples> sum, row;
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
    }
}
BENCHMARK(BM_ChannelCurveUncached)->Unit(benchmark::kMicrosecond);

void BM_ChannelCurve(benchmark::State& state)
{
    TunedPanel tuned;
    for (auto _ : state)
        tuned.panel.mUpdateChannelCurve(0);
}
BENCHMARK(BM_ChannelCurve)->Unit(benchmark::kMicrosecond);

// Every iteration shows the other channel on all 33 points.
void BM_ChannelSwitch(benchmark::State& state)
{
    TunedPanel tuned;
    int holder = 0;
    for (auto _ : state) {
        for (int i = 0; i < tuned.set()->mCount(); ++i)
            tuned.set()->mPoint(i)->mChangeState(holder);
        holder = 1 - holder;
    }
}
BENCHMARK(BM_ChannelSwitch)->Unit(benchmark::kMillisecond);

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
