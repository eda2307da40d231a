// Connecting from the window, offscreen, against the simulated amplifier with
// no device delay and no reader pause, beside the bare transport in the same
// run:
//   click on the connect button to the connected look (one round trip: the
//     connect command and its acknowledgement)
//   click to the end of the read-out (twelve round trips: connect,
//     keep-alive, model string, blocks 1, 0, 2 to 8), the window updating
//     every control the blocks reach
//   one round trip of the bare transport: a frame written, its input report
//     announced and read, with no engine, model or window; and the same with
//     the transport opened before and closed after
// Each connect figure is also given per round trip.
#include "device/transport/QHID.h"
#include "platform/HidBackend.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int RoundTripsToConnectedLook = 1;
constexpr int RoundTripsOfReadout = 12;

void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

void perRoundTrip(benchmark::State& state, int roundTrips)
{
    state.counters["per_round_trip"] = benchmark::Counter(double(state.iterations()) * roundTrips,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

bool waitForConnectedLook(MainWindowFixture& fix)
{
    auto* disconnect = fix.widget<QPushButton>("title_btn_disconnect");
    QDeadlineTimer deadline(5000);
    while (!(disconnect->isVisible() && disconnect->isEnabled())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Times the click and what follows up to `arrived`, then disconnects
// untimed. The list is refreshed untimed too: the click alone is timed.
template <typename Arrived>
void timeConnects(benchmark::State& state, int roundTrips, Arrived arrived)
{
    MainWindowFixture fix;
    auto* connect = fix.widget<QPushButton>("title_btn_connect");
    for (auto _ : state) {
        state.PauseTiming();
        fix.widget<QPushButton>("title_btn_flush")->click();
        state.ResumeTiming();
        connect->click();
        if (!arrived(fix)) {
            state.SkipWithError("the window did not end connected");
            break;
        }
        state.PauseTiming();
        if (!fix.waitForIdle() || !fix.disconnectAmplifier()) {
            state.SkipWithError("the window did not disconnect");
            break;
        }
        fix.amp().clearFrames();
        state.ResumeTiming();
    }
    perRoundTrip(state, roundTrips);
}

void BM_ClickToConnectedLook(benchmark::State& state)
{
    timeConnects(state, RoundTripsToConnectedLook, waitForConnectedLook);
}
BENCHMARK(BM_ClickToConnectedLook)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClickToEndOfReadout(benchmark::State& state)
{
    timeConnects(state, RoundTripsOfReadout, [](MainWindowFixture& fix) {
        return waitForConnectedLook(fix) && fix.waitForIdle();
    });
}
BENCHMARK(BM_ClickToEndOfReadout)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the transport alone, the same simulated amplifier behind it.
// Writes one frame and waits for its input report; false when none came.
bool roundTrip(QHID& hid, const QByteArray& frame)
{
    bool announced = false;
    const QMetaObject::Connection connection =
        QObject::connect(&hid, &QIODevice::readyRead, [&announced] { announced = true; });
    // Wakes the wait below should the report never come.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(1000);
    hid.write(frame);
    while (!announced && giveUp.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    QByteArray reply;
    hid.mReadReport(&reply);
    benchmark::DoNotOptimize(reply.data());
    return announced;
}

// Argument 0 writes the connect command (a short reply), 1 the read of
// channel block 1 (the longest reply of the read-out). With `reopen` every
// round trip opens and closes the transport, as a connect from the window
// does around its first round trip.
void bareTransport(benchmark::State& state, bool reopen)
{
    const QByteArray frame =
        QByteArray::fromHex(state.range(0) == 0 ? "e0a20500b7000311ab" : "e0a20500b000040195");
    SimulatedAmplifier amp;
    setHidBackend(&amp);
    {
        QHID hid;
        hid.mSetReadPause(0);
        const QList<HidInterfaceInfo> found =
            hid.mFindDevices(SimulatedZK905Interface::VendorId, SimulatedZK905Interface::ProductId);
        if (found.isEmpty())
            state.SkipWithError("the simulated amplifier is not listed");
        else
            hid.mSetDeviceInterface(found.first());
        // Closing keeps the open mode, so isOpen() tells nothing here.
        bool open = false;
        for (auto _ : state) {
            if (found.isEmpty())
                break;
            if (!open && !(open = hid.open(QIODevice::ReadWrite))) {
                state.SkipWithError("the transport did not open");
                break;
            }
            if (!roundTrip(hid, frame)) {
                state.SkipWithError("no input report");
                break;
            }
            if (reopen) {
                hid.close();
                open = false;
            }
        }
        hid.close();
    }
    setHidBackend(nullptr);
}

void BM_BareTransportRoundTrip(benchmark::State& state)
{
    bareTransport(state, false);
}
BENCHMARK(BM_BareTransportRoundTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareTransportOpenRoundTripClose(benchmark::State& state)
{
    bareTransport(state, true);
}
BENCHMARK(BM_BareTransportOpenRoundTripClose)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietDebug);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
