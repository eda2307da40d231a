// The bindings at work in the whole window, offscreen, on the simulated
// amplifier, each beside a floor measured in the same run:
//   a channel switch (click on a strip's channel button)   target < 10 ms
//     floor: the same click on a bare exclusive group of eight radio buttons;
//     each alone, until what changed is painted, and with a forced repaint
//     of the whole window (beside the repaint alone)
//   one EQ point drag step with all bindings live, connected, its write
//   included                                               target < 2 ms
//     peers: the same step disconnected (no write), and on a bare EQ panel
//     without bindings; each alone, with the queued work it causes (the
//     curve), and settled (also the paint and, connected, the reply until
//     the write is acknowledged)
// The paints column counts the paint events per iteration. Connected, the
// step runs also with channels 1 and 2 linked by the left/right switch.
#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/protocol/CommunicationRuleZK905.h"
#include "device/transport/QHID.h"
#include "mainwindow/ZK905Form.h"
#include "platform/FontSubstitutions.h"
#include "platform/HidBackend.h"
#include "tests/controls/eqgraph/EQPanelFixture.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum Subject { BareWidgets = 0, Window = 1 };
enum Link { Disconnected = 0, Connected = 1, ConnectedPairs = 2 };
enum Paint { NoPaint = 0, UntilPainted = 1, FullRepaint = 2 };
enum Settle { EventAlone = 0, QueuedWork = 1, Settled = 2 };

void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Counts the paint events the application delivers, to tell how much of a
// step is drawing.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The window as the program shows it, with the model's timers out of the
// way; connected to the simulated amplifier when asked.
struct WindowOnAmplifier
{
    SimulatedAmplifier amp;
    std::unique_ptr<ZK905Form> window;

    explicit WindowOnAmplifier(Link link)
    {
        setHidBackend(&amp);
        window = std::make_unique<ZK905Form>();
        ZrVirtualDeviceZK905& model = *window->mGetDevice();
        model.mGetHID()->mSetReadPause(0);
        model.mGetRuleZK905()->mSetKeepAliveInterval(600000);
        model.mSetStatusInterval(600000);
        window->show();
        QCoreApplication::processEvents();
        if (link != Disconnected) {
            model.mSelectDevice(amp.normal().info());
            model.mSlotConnect();
            waitForIdle();
        }
        // Channels 1 and 2 linked: each step also moves channel 2's point and curve.
        if (link == ConnectedPairs) {
            widget<QAbstractButton>("main_checkbox_lrLink")->click();
            waitForIdle();
        }
    }
    ~WindowOnAmplifier()
    {
        window.reset();
        setHidBackend(nullptr);
    }
    bool waitForIdle()
    {
        QDeadlineTimer deadline(5000);
        while (!window->mGetDevice()->mGetCommunicationRule()->mIsIdle()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    template <typename T>
    T* widget(const char* name) const
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("bench_MainWindowBindings: the window has no %s", name);
        return found;
    }
};

void BM_ChannelSwitch(benchmark::State& state)
{
    const int paint = int(state.range(1));
    std::unique_ptr<WindowOnAmplifier> shown;
    QWidget bare;
    QButtonGroup bareGroup;
    QAbstractButton* buttons[2] = {};
    QWidget* painted = &bare;
    if (state.range(0) == Window) {
        shown = std::make_unique<WindowOnAmplifier>(Connected);
        buttons[0] = shown->widget<ZrCombinationWidgetCH>("main_widget_ch1")->mChannelButton();
        buttons[1] = shown->widget<ZrCombinationWidgetCH>("main_widget_ch2")->mChannelButton();
        painted = shown->window.get();
    } else {
        bare.resize(1200, 700);
        for (int i = 0; i < 8; ++i) {
            auto* button = new QRadioButton(QStringLiteral("CH%1").arg(i + 1), &bare);
            button->move(10 + 90 * i, 10);
            bareGroup.addButton(button);
        }
        buttons[0] = bareGroup.buttons().at(0);
        buttons[1] = bareGroup.buttons().at(1);
        bare.show();
        QCoreApplication::processEvents();
    }
    int next = 1;
    PaintCounter paints;
    for (auto _ : state) {
        buttons[next]->click();
        if (paint == UntilPainted)
            QCoreApplication::processEvents();
        else if (paint == FullRepaint)
            painted->repaint();
        next = 1 - next;
    }
    state.counters["paints"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
    const char* const modes[] = {"", ", until painted", ", with a full repaint"};
    state.SetLabel(std::string(state.range(0) == Window ? "main window" : "bare radio group") + modes[paint]);
}
BENCHMARK(BM_ChannelSwitch)
    ->Args({BareWidgets, NoPaint})
    ->Args({Window, NoPaint})
    ->Args({BareWidgets, UntilPainted})
    ->Args({Window, UntilPainted})
    ->Args({BareWidgets, FullRepaint})
    ->Args({Window, FullRepaint})
    ->Unit(benchmark::kMillisecond);

void BM_RepaintOnly(benchmark::State& state)
{
    WindowOnAmplifier shown(Disconnected);
    for (auto _ : state)
        shown.window->repaint();
    state.SetLabel("main window, repaint alone");
}
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMillisecond);

// One step of a drag of band 10's point: a move of 3 px up or down with
// the button held. Connected, the step's write goes out to the amplifier
// within the step; unless settled, its reply is awaited outside the timing,
// so every step writes. With its queued work, the step also recomputes the
// curve, which the panel defers to the next turn of the event loop. Settled,
// it runs every event it caused: also the paint of what changed and,
// connected, the reply until the write is acknowledged.
void BM_EQPointDragStep(benchmark::State& state)
{
    std::unique_ptr<WindowOnAmplifier> shown;
    EQPanel barePanel;
    EQPanel* panel = &barePanel;
    const Link link = Link(state.range(1));
    const bool connected = link != Disconnected;
    const int settle = int(state.range(2));
    const bool settled = settle == Settled;
    if (state.range(0) == Window) {
        shown = std::make_unique<WindowOnAmplifier>(link);
        panel = shown->widget<EQPanel>("eqParams_eqpannel_pannel");
    } else {
        eqfixture::setUpPanel(barePanel);
        barePanel.show();
        QCoreApplication::processEvents();
    }
    GraphicsEQPoint* point = panel->mPointSets().at(0)->mPoint(9);
    EQPointValue start;
    start.frequency = 1000;
    start.q = 1;
    point->mSetEQPointValue(start);
    if (shown && !shown->waitForIdle()) {
        state.SkipWithError("the amplifier did not answer");
        return;
    }
    QCoreApplication::processEvents();
    const QPoint centre = point->mCenter().toPoint();
    sendMouse(panel, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    PaintCounter paints;
    for (auto _ : state) {
        step = step == 3 ? -3 : 3;
        sendMouse(panel, QEvent::MouseMove, centre + QPoint(0, step), Qt::NoButton, Qt::LeftButton);
        if (settled)
            QCoreApplication::processEvents();
        if (connected) {
            const int paintsTimed = paints.count;
            if (!settled)
                state.PauseTiming();
            const bool answered = shown->waitForIdle();
            if (!settled) {
                state.ResumeTiming();
                paints.count = paintsTimed;
            }
            if (!answered) {
                state.SkipWithError("a write was not acknowledged");
                break;
            }
        }
    }
    state.counters["paints"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
    sendMouse(panel, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    std::string label = state.range(0) == Window ? "main window" : "bare EQ panel";
    if (state.range(0) == Window)
        label += link == ConnectedPairs ? ", connected, left and right linked"
                 : connected            ? ", connected"
                                        : ", disconnected";
    if (settle == QueuedWork)
        label += ", with its queued work";
    else if (settled)
        label += connected ? ", until acknowledged, with repaint" : ", with repaint";
    state.SetLabel(label);
}
BENCHMARK(BM_EQPointDragStep)
    ->Args({BareWidgets, Disconnected, EventAlone})
    ->Args({Window, Disconnected, EventAlone})
    ->Args({Window, Connected, EventAlone})
    ->Args({Window, ConnectedPairs, EventAlone})
    ->Args({BareWidgets, Disconnected, QueuedWork})
    ->Args({Window, Disconnected, QueuedWork})
    ->Args({Window, Connected, QueuedWork})
    ->Args({Window, ConnectedPairs, QueuedWork})
    ->Args({BareWidgets, Disconnected, Settled})
    ->Args({Window, Disconnected, Settled})
    ->Args({Window, Connected, Settled})
    ->Args({Window, ConnectedPairs, Settled})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietDebug);
    QApplication app(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
