// The main window beside an empty QWidget program, offscreen, in one run:
//   start-up, process start to first paint           target within 3x the empty program's
//   one height-changing resize step, with its paint   target < 30 ms
//     (and a width-only step, which restyles nothing, for comparison)
//   the program's peak memory (start, resizes, two language switches, end)
//                                                     target < 80 MB
// Start-up and memory run this program again as a child in the role asked
// for; the resize step runs here.
#include "mainwindow/ZK905Form.h"
#include "platform/FontSubstitutions.h"

#include <QApplication>
#include <QElapsedTimer>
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

enum Program { EmptyProgram = 0, WindowProgram = 1 };
enum Role { FirstPaint = 0, WholeLife = 1 };

void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Ends the process as soon as the window's first paint is delivered.
class ExitAtFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            _exit(0);
        return false;
    }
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

// What the child does: start like the program (or like an empty one), then
// end at the first paint or live a short session first.
int runChild(int program, int role, int argc, char** argv)
{
    qInstallMessageHandler(quietDebug);
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (program == WindowProgram) {
        installFontSubstitutions();
        window = std::make_unique<ZK905Form>();
    } else {
        window = std::make_unique<QWidget>();
        window->resize(1200, 700);
    }
    ExitAtFirstPaint exitAtFirstPaint;
    if (role == FirstPaint)
        window->installEventFilter(&exitAtFirstPaint);
    window->show();
    if (role == FirstPaint)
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

// Runs the child to its end; what it prints (its peak, in a whole life) is
// read through a pipe.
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
    const auto start = std::chrono::steady_clock::now();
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
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = std::atof(printed.c_str());
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (role != WholeLife || run.peakMegabytes > 0);
    return run;
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        const ChildRun run = spawnChild(int(state.range(0)), FirstPaint);
        if (!run.ok) {
            state.SkipWithError("the child did not start");
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    state.SetLabel(state.range(0) == WindowProgram ? "main window" : "empty QWidget");
}
BENCHMARK(BM_StartUpToFirstPaint)
    ->Arg(EmptyProgram)
    ->Arg(WindowProgram)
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
    state.SetLabel(state.range(0) == WindowProgram ? "main window" : "empty QWidget");
}
BENCHMARK(BM_PeakMemory)->Arg(EmptyProgram)->Arg(WindowProgram)->UseManualTime()->Iterations(2)->Unit(
    benchmark::kMillisecond);

// One step of a drag: the resize (with its restyle when the height changes),
// then the repaint the user sees. Arguments: the program, and 1 for a
// change of height, 0 for one of width alone.
void BM_ResizeStep(benchmark::State& state)
{
    std::unique_ptr<QWidget> window;
    if (state.range(0) == WindowProgram)
        window = std::make_unique<ZK905Form>();
    else
        window = std::make_unique<QWidget>();
    window->resize(1200, 700);
    window->show();
    QCoreApplication::processEvents();
    const bool height = state.range(1) == 1;
    int extent = 700;
    for (auto _ : state) {
        extent = extent == 700 ? 720 : 700;
        window->resize(height ? 1200 : 500 + extent, height ? extent : 700);
        window->repaint();
    }
    state.SetLabel(QByteArray(state.range(0) == WindowProgram ? "main window, " : "empty QWidget, ")
                   .append(height ? "height" : "width alone")
                   .toStdString());
}
BENCHMARK(BM_ResizeStep)
    ->Args({EmptyProgram, 1})
    ->Args({WindowProgram, 1})
    ->Args({EmptyProgram, 0})
    ->Args({WindowProgram, 0})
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
