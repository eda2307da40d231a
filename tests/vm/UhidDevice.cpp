/*
 * Creates a HID device through /dev/uhid and answers the kernel's requests from a simulated
 * interface. plugIn() writes the create event, starts the thread that serves requests and waits
 * for the hidraw node; unplug() stops that thread before it closes the files. Output reports pass
 * through takeOutput(), which queues the interface's answers for later GET_REPORT requests. The
 * lock guards the interface, hooks, reports and vanished flag, which the serving thread shares
 * with callers. A device can also vanish from within the serving thread, and unplug() then does
 * the remaining clean-up.
 */
#include "tests/vm/UhidDevice.h"

#include "platform/HidBackend.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/uhid.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// Defined here so that the header needs no kernel types.
struct UhidDevice::Event
{
    uhid_event raw{};
};

namespace {

constexpr int NodeTimeoutMs = 5000;
constexpr quint16 BusUsb = 0x03;

// A new number for each plug-in, as in zk905-vm-2, tells the new node from those of earlier or
// otherwise identical devices.
QByteArray nextUniq()
{
    static std::atomic<int> count{0};
    return "zk905-vm-" + QByteArray::number(++count);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

UhidDevice::UhidDevice(const Identity& identity, std::shared_ptr<SimulatedHidInterface> iface)
    : m_identity(identity)
    , m_iface(std::move(iface))
{
}

UhidDevice::~UhidDevice()
{
    unplug();
}

bool UhidDevice::plugIn(QString* error)
{
    // Ends an earlier device first; assigning to a std::thread that is still joinable would
    // terminate the program.
    unplug();
    m_fd = ::open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        *error = QStringLiteral("/dev/uhid: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_uniq = nextUniq();
    Event create;
    create.raw.type = UHID_CREATE2;
    uhid_create2_req& request = create.raw.u.create2;
    qstrncpy(reinterpret_cast<char*>(request.name), m_identity.name.constData(), sizeof request.name);
    qstrncpy(reinterpret_cast<char*>(request.uniq), m_uniq.constData(), sizeof request.uniq);
    request.rd_size = quint16(m_identity.reportDescriptor.size());
    std::memcpy(request.rd_data, m_identity.reportDescriptor.constData(), size_t(request.rd_size));
    request.bus = BusUsb;
    request.vendor = m_identity.vendorId;
    request.product = m_identity.productId;
    {
        // Input reports left from before are dropped, while the record of output reports is kept
        // across plug-ins.
        std::lock_guard<std::mutex> locker(m_lock);
        m_vanished = false;
        m_inputReports.clear();
    }
    if (!send(create)) {
        *error = QStringLiteral("UHID_CREATE2: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        unplug();
        return false;
    }
    // The eventfd must exist before the thread starts, as serve() copies both descriptors at its
    // beginning.
    m_stopFd = eventfd(0, EFD_CLOEXEC);
    m_thread = std::thread([this] { serve(); });
    return waitForNode(error);
}

// The kernel adds the HID device and its hidraw node on a worker of its own.
bool UhidDevice::waitForNode(QString* error)
{
    const QDir nodes(QStringLiteral("/sys/class/hidraw"));
    const QByteArray uniqLine = "HID_UNIQ=" + m_uniq;
    QDeadlineTimer deadline(NodeTimeoutMs);
    while (!deadline.hasExpired()) {
        for (const QString& name : nodes.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            // Whole lines are compared, so zk905-vm-1 does not match zk905-vm-10.
            if (readAll(nodes.filePath(name) + "/device/uevent").split('\n').contains(uniqLine)) {
                m_node = name;
                return true;
            }
        }
        QThread::msleep(20);
    }
    *error = QStringLiteral("no hidraw node for %1 within %2 ms").arg(QString::fromLatin1(m_identity.name)).arg(NodeTimeoutMs);
    // The device and its thread stay until unplug().
    return false;
}

void UhidDevice::unplug()
{
    // The thread is stopped before its descriptors are closed. The lock is not held here, as the
    // thread may need it to finish a request before join() can return.
    if (m_thread.joinable()) {
        const quint64 stop = 1;
        (void)!::write(m_stopFd, &stop, sizeof stop);
        m_thread.join();
    }
    if (m_stopFd >= 0)
        ::close(m_stopFd);
    m_stopFd = -1;
    if (m_fd >= 0) {
        // Closing the file destroys the device as well; this says so first.
        Event destroy;
        destroy.raw.type = UHID_DESTROY;
        // A vanished device has already sent its destroy event.
        if (isPlugged())
            send(destroy);
        ::close(m_fd);
    }
    m_fd = -1;
    m_node.clear();
}

bool UhidDevice::isPlugged() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_fd >= 0 && !m_vanished;
}

QString UhidDevice::nodePath() const
{
    return m_node.isEmpty() ? QString() : "/dev/" + m_node;
}

QString UhidDevice::sysfsPath() const
{
    return m_node.isEmpty() ? QString() : "/sys/class/hidraw/" + m_node;
}

void UhidDevice::setFeatureHook(FeatureHook hook)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_featureHook = std::move(hook);
}

void UhidDevice::vanishOn(OutputMatcher matches)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_vanishOn = std::move(matches);
}

QList<UhidDevice::OutputReport> UhidDevice::outputReports() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_outputs;
}

void UhidDevice::clearOutputReports()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_outputs.clear();
}

void UhidDevice::serve()
{
    pollfd waits[2] = {{m_fd, POLLIN, 0}, {m_stopFd, POLLIN, 0}};
    for (;;) {
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        Event event;
        // Stopping is checked first, so events still pending are then left unread. An error or
        // hang-up without input also ends the loop.
        if (waits[1].revents || !(waits[0].revents & POLLIN) || ::read(m_fd, &event.raw, sizeof event.raw) <= 0)
            return;
        takeEvent(event);
    }
}

void UhidDevice::takeEvent(const Event& event)
{
    const uhid_event& raw = event.raw;
    switch (raw.type) {
    case UHID_OUTPUT:
        takeOutput(Path::Interrupt, QByteArray(reinterpret_cast<const char*>(raw.u.output.data), raw.u.output.size));
        break;
    case UHID_GET_REPORT:
        replyToGetReport(raw.u.get_report.id, raw.u.get_report.rtype);
        break;
    case UHID_SET_REPORT:
        replyToSetReport(raw.u.set_report.id, raw.u.set_report.rtype,
                         QByteArray(reinterpret_cast<const char*>(raw.u.set_report.data), raw.u.set_report.size));
        break;
    case UHID_OPEN:
    case UHID_CLOSE: {
        std::lock_guard<std::mutex> locker(m_lock);
        m_iface->noteBusEvent(raw.type == UHID_OPEN ? "open" : "close");
        break;
    }
    default:  // start and stop
        break;
    }
}

// False when the report is lost: malformed, or the device vanished with it.
bool UhidDevice::takeOutput(Path path, const QByteArray& report)
{
    // The lock is not recursive and stays held through the matcher and the interface's answer, so
    // neither may call a device method that takes it.
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_vanished)
        return false;
    // Recorded before the checks, so malformed reports and the one it vanishes on are listed too.
    m_outputs.append(OutputReport{path, report});
    const QByteArray data = report.mid(1);
    if (m_vanishOn && m_vanishOn(data)) {
        vanish();
        return false;
    }
    if (report.size() != HidBackend::ReportSize || report.at(0) != 0)
        return false;
    const QByteArray answer = m_iface->answer(data);
    if (!answer.isEmpty())
        m_inputReports.append(m_iface->inputReport(answer));
    return true;
}

// Only input reports are asked for; one with nothing to give fails, as a
// device that stalls the request.
void UhidDevice::replyToGetReport(quint32 id, int reportType)
{
    Event reply;
    reply.raw.type = UHID_GET_REPORT_REPLY;
    uhid_get_report_reply_req& answer = reply.raw.u.get_report_reply;
    answer.id = id;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_vanished)
            return;
        const bool haveReport = reportType == UHID_INPUT_REPORT && !m_inputReports.isEmpty();
        m_iface->noteBusEvent(haveReport ? "read" : "read (none)");
        if (haveReport) {
            // Oldest first, so replies keep the order of the output reports they answer.
            const QByteArray report = m_inputReports.takeFirst();
            answer.size = quint16(report.size());
            std::memcpy(answer.data, report.constData(), size_t(report.size()));
        } else {
            answer.err = EIO;
        }
    }
    send(reply);
}

void UhidDevice::replyToSetReport(quint32 id, int reportType, const QByteArray& report)
{
    bool taken = false;
    FeatureHook hook;
    if (reportType == UHID_OUTPUT_REPORT) {
        taken = takeOutput(Path::SetReport, report);
    } else if (reportType == UHID_FEATURE_REPORT) {
        std::lock_guard<std::mutex> locker(m_lock);
        taken = !m_vanished && m_iface->feature(report);
        // Copied under the lock but called after it is released and the reply sent, so the hook
        // may call methods that lock, and the acknowledgement goes out before a restart begins.
        hook = m_featureHook;
    }
    // takeOutput() may just have made the device vanish, which leaves no request to answer.
    if (!isPlugged())
        return;
    Event reply;
    reply.raw.type = UHID_SET_REPORT_REPLY;
    reply.raw.u.set_report_reply.id = id;
    reply.raw.u.set_report_reply.err = taken ? 0 : EIO;
    send(reply);
    if (hook)
        hook(report);
}

bool UhidDevice::send(const Event& event)
{
    // uhid takes one whole event per write, so a shorter count is a failure.
    return ::write(m_fd, &event.raw, sizeof event.raw) == ssize_t(sizeof event.raw);
}

// Called with the lock held. The kernel fails the requests waiting on the
// device and takes its hidraw node away.
void UhidDevice::vanish()
{
    // This runs on the serving thread, which cannot join itself, so the files stay open and the
    // thread unjoined until unplug().
    m_vanished = true;
    m_iface->noteBusEvent("unplugged");
    Event destroy;
    destroy.raw.type = UHID_DESTROY;
    send(destroy);
}
