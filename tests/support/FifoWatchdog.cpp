#include "tests/support/FifoWatchdog.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far longer than any step takes, however loaded the machine.
constexpr auto GraceTime = std::chrono::seconds(20);
constexpr auto RetryTime = std::chrono::milliseconds(200);

// A reader end kept open lets a blocked writer write (the scene fits the
// pipe's buffer); a writer end closed at once lets a blocked reader read the
// end of the file.
void openOtherEnds(const QByteArray& name, int& reader)
{
    if (reader < 0)
        reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
}

} // namespace

FifoWatchdog::FifoWatchdog(const QString& path)
    : m_path(path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the FIFO %s", qPrintable(path));
}

FifoWatchdog::~FifoWatchdog()
{
    QFile::remove(m_path);
}

bool FifoWatchdog::runsUnblocked(const std::function<void()>& step) const
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool helped = false;
    const QByteArray name = QFile::encodeName(m_path);
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, GraceTime, [&] { return done; }))
            return;
        helped = true;
        int reader = -1;
        do
            openOtherEnds(name, reader);
        while (!finished.wait_for(lock, RetryTime, [&] { return done; }));
        if (reader >= 0)
            ::close(reader);
    });
    step();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    return !helped;
}

bool FifoWatchdog::isStillFifo() const
{
    struct stat status;
    return ::lstat(QFile::encodeName(m_path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}
