// The main window beside its floor, the plain form (the designer form under
// the window's style sheet, its pictures and font mapping, none of the
// window's logic), and beside an empty QWidget program, offscreen, in one run:
//   start-up, process start to the first whole frame on screen
//                                         target within 1.3x the plain form's
//   one resize step with its paint, the height across a font size (700 and
//     750) or within one (700 and 720)
//                                         target within 1x the plain form's
//     (and the width alone, which restyles nothing, for comparison)
//   the program's peak memory (start, resizes, two language switches, end)
//                                         target < 80 MB
// Start-up and memory run this program again as a child in the role asked
// for; the resize step runs here.
#include "mainwindow/ZK905Form.h"
#include "platform/FontSubstitutions.h"
#include "tools/plain-form/PlainZK905Form.h"

#include <QApplication>
#include <QSet>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

extern char** environ;

namespace {

const char* const ChildFlag = "--child";
const char* SelfPath = nullptr;

enum Program { EmptyProgram = 0, WindowProgram = 1, PlainFormProgram = 2 };
enum Role { FirstFrame = 0, WholeLife = 1 };
enum ResizeKind { WidthAlone = 0, HeightWithinFont = 1, HeightAcrossFont = 2 };

const char* programName(int program)
{
    switch (program) {
    case WindowProgram:
        return "main window";
    case PlainFormProgram:
        return "plain form";
    default:
        return "empty QWidget";
    }
}

double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Ends the process once a frame of the window is on screen in which every
// widget the user can see has been painted, and prints the time at which
// that frame was done. A frame is done when the paint of the window, which
// draws its children with it, has returned to the event loop.
class ExitAtFirstWholeFrame : public QObject
{
public:
    explicit ExitAtFirstWholeFrame(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        m_painted.insert(static_cast<QWidget*>(watched));
        if (watched == m_window && !m_frameCheckQueued) {
            m_frameCheckQueued = true;
            QMetaObject::invokeMethod(this, [this] { mFrameDone(monotonicSeconds()); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void mFrameDone(double doneAt)
    {
        m_frameCheckQueued = false;
        if (!mAllSeenPainted())
            return;
        printf("%.9f\n", doneAt);
        fflush(stdout);
        _exit(0);
    }
    bool mAllSeenPainted() const
    {
        QList<QWidget*> widgets = m_window->findChildren<QWidget*>();
        widgets.append(m_window);
        for (QWidget* widget : qAsConst(widgets)) {
            if (widget->isVisible() && !widget->visibleRegion().isEmpty() && !m_painted.contains(widget))
                return false;
        }
        return true;
    }

    QWidget* m_window;
    QSet<QWidget*> m_painted;
    bool m_frameCheckQueued = false;
};

// The child's own peak resident memory. Its rusage would not do: the kernel
// carries the spawning process's peak over the exec into it.
double ownPeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

std::unique_ptr<QWidget> makeWindow(int program)
{
    switch (program) {
    case WindowProgram:
        return std::make_unique<ZK905Form>();
    case PlainFormProgram:
        return std::make_unique<PlainZK905Form>();
    default: {
        auto window = std::make_unique<QWidget>();
        window->resize(1200, 700);
        return window;
    }
    }
}

// What the child does: start like the program (or like the plain form or an
// empty program), then end at the first whole frame or live a short session
// first.
int runChild(int program, int role, int argc, char** argv)
{
    qInstallMessageHandler(quietDebug);
    QApplication app(argc, argv);
    if (program != EmptyProgram)
        installFontSubstitutions();
    std::unique_ptr<QWidget> window = makeWindow(program);
    std::unique_ptr<ExitAtFirstWholeFrame> exitAtFirstFrame;
    if (role == FirstFrame)
        exitAtFirstFrame = std::make_unique<ExitAtFirstWholeFrame>(window.get());
    window->show();
    if (role == FirstFrame)
        return app.exec();

    QCoreApplication::processEvents();
    for (int step = 1; step <= 5; ++step) {
        window->resize(1200, 700 + 40 * step);
        window->repaint();
    }
    if (auto* form = qobject_cast<ZK905Form*>(window.get())) {
        form->mChangeLanguage();
        form->mChangeLanguage();
    }
    QCoreApplication::processEvents();
    printf("%f\n", ownPeakMegabytes());
    return 0;
}

struct ChildRun
{
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

// Runs the child to its end; what it prints (the time its first whole frame
// was done, or its peak in a whole life) is read through a pipe.
ChildRun spawnChild(int program, int role)
{
    const std::string programArg = std::to_string(program);
    const std::string roleArg = std::to_string(role);
    char* const args[] = {const_cast<char*>(SelfPath), const_cast<char*>(ChildFlag),
                          const_cast<char*>(programArg.c_str()), const_cast<char*>(roleArg.c_str()), nullptr};
    ChildRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const double start = monotonicSeconds();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, SelfPath, &actions, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; spawned && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    if (!spawned || waitpid(pid, &status, 0) != pid)
        return run;
    const double end = monotonicSeconds();
    const double printedValue = std::atof(printed.c_str());
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && printedValue > 0;
    if (role == FirstFrame) {
        run.seconds = printedValue - start;
        run.ok = run.ok && printedValue <= end;
    } else {
        run.seconds = end - start;
        run.peakMegabytes = printedValue;
    }
    return run;
}

void BM_StartUpToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        const ChildRun run = spawnChild(int(state.range(0)), FirstFrame);
        if (!run.ok) {
            state.SkipWithError("the child did not show a whole frame");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    state.SetLabel(programName(int(state.range(0))));
}
BENCHMARK(BM_StartUpToFirstFrame)
    ->Arg(EmptyProgram)
    ->Arg(WindowProgram)
    ->Arg(PlainFormProgram)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state) {
        const ChildRun run = spawnChild(int(state.range(0)), WholeLife);
        if (!run.ok) {
            state.SkipWithError("the child did not run through");
            break;
        }
        peak = std::max(peak, run.peakMegabytes);
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_MB"] = peak;
    state.SetLabel(programName(int(state.range(0))));
}
BENCHMARK(BM_PeakMemory)->Arg(EmptyProgram)->Arg(WindowProgram)->UseManualTime()->Iterations(2)->Unit(
    benchmark::kMillisecond);

// One step of a drag: the resize (with its restyle when the height changes),
// then the repaint the user sees. Arguments: the program, and the kind of
// step: the width alone, the height within one font size (700 and 720: every
// scaled size the same) or across one (700 and 750: the 14 px font becomes
// 15 px and back).
void BM_ResizeStep(benchmark::State& state)
{
    std::unique_ptr<QWidget> window = makeWindow(int(state.range(0)));
    window->resize(1200, 700);
    window->show();
    QCoreApplication::processEvents();
    const int kind = int(state.range(1));
    const int other = kind == HeightAcrossFont ? 750 : 720;
    int extent = 700;
    for (auto _ : state) {
        extent = extent == 700 ? other : 700;
        if (kind == WidthAlone)
            window->resize(500 + extent, 700);
        else
            window->resize(1200, extent);
        window->repaint();
    }
    const char* kinds[] = {"width alone", "height within a font size", "height across a font size"};
    state.SetLabel(std::string(programName(int(state.range(0)))) + ", " + kinds[kind]);
}
BENCHMARK(BM_ResizeStep)
    ->ArgsProduct({{EmptyProgram, WindowProgram, PlainFormProgram}, {WidthAlone, HeightWithinFont, HeightAcrossFont}})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(std::atoi(argv[2]), std::atoi(argv[3]), argc, argv);
    qInstallMessageHandler(quietDebug);
    QApplication app(argc, argv);
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    SelfPath = self.constData();
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
