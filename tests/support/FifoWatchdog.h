#pragma once

#include <QString>

#include <functional>

// A FIFO for tests of code that must never open one: opening a FIFO blocks
// until its other end is opened. While a step runs, a thread waits; if the
// step is still running after a generous time, the thread opens the other
// ends itself, again and again until the step ends, so that a blocked open()
// returns and the test fails instead of hanging.
class FifoWatchdog
{
public:
    // Makes the FIFO; fails the test program if it cannot.
    explicit FifoWatchdog(const QString& path);
    // Removes whatever is at the path then.
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // True when the step ran to its end without the thread's help.
    bool runsUnblocked(const std::function<void()>& step) const;
    // True while the path is still this FIFO, not replaced by a file.
    bool isStillFifo() const;

private:
    QString m_path;
};
