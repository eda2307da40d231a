// The full connect read-out (connect, keep-alive, model string, blocks 1, 0,
// 2 to 8: twelve round trips) against the simulated amplifier with no device
// delay and no reader pause, so the figure is the cost of the engine, the
// model and the transport's thread hand-over per round trip.
#include "device/model/ZrVirtualDeviceZK905.h"
#include "tests/support/SimulatedDeviceFixture.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int RoundTripsPerConnect = 12;

void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

void BM_ConnectReadout(benchmark::State& state)
{
    SimulatedDeviceFixture fixture;
    for (auto _ : state) {
        if (!fixture.connectAndReadAll()) {
            state.SkipWithError("the read-out did not end connected");
            break;
        }
        state.PauseTiming();
        fixture.device().mSlotDisConnect();
        fixture.waitForIdle();
        fixture.amp().clearFrames();
        fixture.clearResults();
        state.ResumeTiming();
    }
    state.counters["per_round_trip"] = benchmark::Counter(
        double(state.iterations()) * RoundTripsPerConnect, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConnectReadout)->Unit(benchmark::kMillisecond);

// One channel-block read while connected: a single round trip and its decode.
void BM_BlockReadRoundTrip(benchmark::State& state)
{
    SimulatedDeviceFixture fixture;
    if (!fixture.connectAndReadAll()) {
        state.SkipWithError("not connected");
        return;
    }
    for (auto _ : state) {
        fixture.device().mReadBlock(1);
        fixture.waitForIdle();
    }
}
BENCHMARK(BM_BlockReadRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietDebug);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
