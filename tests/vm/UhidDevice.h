#pragma once

#include "tests/support/SimulatedHidInterface.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A HID device that the kernel's uhid driver makes for this process: its
// hidraw node is as real as a USB device's, and a simulated interface answers
// what reaches it. Output reports reach it as the kernel sends them, by the
// interrupt path or as SET_REPORT requests; each one it answers leaves one
// input report, which the next GET_REPORT request (Input) takes. The kernel's
// requests are served on a thread of its own, as they come while the program
// under test waits in an ioctl.
class UhidDevice
{
public:
    struct Identity
    {
        QByteArray name;
        quint16 vendorId = 0;
        quint16 productId = 0;
        QByteArray reportDescriptor;
    };

    // How an output report reached the device.
    enum class Path { Interrupt, SetReport };
    struct OutputReport
    {
        Path path = Path::Interrupt;
        QByteArray report;  // as the kernel handed it over, report ID first
    };

    using FeatureHook = std::function<void(const QByteArray& report)>;
    using OutputMatcher = std::function<bool(const QByteArray& data)>;

    UhidDevice(const Identity& identity, std::shared_ptr<SimulatedHidInterface> iface);
    ~UhidDevice();
    UhidDevice(const UhidDevice&) = delete;
    UhidDevice& operator=(const UhidDevice&) = delete;

    // Creates the device on the bus USB and waits for its hidraw node; false,
    // with the reason, when the kernel makes none.
    bool plugIn(QString* error);
    // The device goes away, as when its cable is pulled.
    void unplug();
    bool isPlugged() const;
    QString name() const { return QString::fromLatin1(m_identity.name); }
    // /dev/hidrawN and /sys/class/hidraw/hidrawN (empty while unplugged).
    QString nodePath() const;
    QString sysfsPath() const;

    // Called on the device's thread after each feature report was taken.
    void setFeatureHook(FeatureHook hook);
    // The device vanishes as an output report whose data this accepts
    // arrives; that report is not answered.
    void vanishOn(OutputMatcher matches);

    QList<OutputReport> outputReports() const;
    void clearOutputReports();
    // Runs f while the device's thread leaves the interface alone.
    template <typename F>
    auto inspect(F f) const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return f();
    }

private:
    struct Event;

    bool waitForNode(QString* error);
    void serve();
    void takeEvent(const Event& event);
    bool takeOutput(Path path, const QByteArray& report);
    void replyToGetReport(quint32 id, int reportType);
    void replyToSetReport(quint32 id, int reportType, const QByteArray& report);
    bool send(const Event& event);
    void vanish();

    Identity m_identity;
    QByteArray m_uniq;
    std::shared_ptr<SimulatedHidInterface> m_iface;
    int m_fd = -1;
    int m_stopFd = -1;  // an eventfd that ends the thread
    std::thread m_thread;
    QString m_node;

    mutable std::mutex m_lock;  // everything below, and the interface
    FeatureHook m_featureHook;
    OutputMatcher m_vanishOn;
    bool m_vanished = false;
    QList<OutputReport> m_outputs;
    QList<QByteArray> m_inputReports;
};
