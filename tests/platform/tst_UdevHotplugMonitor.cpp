#include "platform/UdevHotplugMonitor.h"

#include <QFile>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <linux/netlink.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What a test installs in place of udev.
class QuietMonitor : public HotplugMonitor
{
public:
    bool start() override { return true; }
};

// MurmurHash2, with which udev's listeners filter events by subsystem in the
// kernel before they read them.
quint32 murmurHash2(const QByteArray& key)
{
    const quint32 m = 0x5bd1e995;
    quint32 h = quint32(key.size());
    int i = 0;
    for (; i + 4 <= key.size(); i += 4) {
        quint32 k = qFromLittleEndian<quint32>(key.constData() + i);
        k *= m;
        k ^= k >> 24;
        k *= m;
        h = h * m ^ k;
    }
    const int rest = key.size() - i;
    if (rest > 0) {
        for (int j = rest - 1; j >= 0; --j)
            h ^= quint32(quint8(key.at(i + j))) << (8 * j);
        h *= m;
    }
    h ^= h >> 13;
    h *= m;
    h ^= h >> 15;
    return h;
}

// Events as the udev daemon hands them to its listeners: a netlink multicast
// to the "udev" group, a "libudev" header, then the device's properties.
// Sent only inside the test's own network namespace, where nothing else
// listens.
class UdevDaemonStandIn
{
public:
    UdevDaemonStandIn() : m_socket(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT)) {}
    ~UdevDaemonStandIn()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    UdevDaemonStandIn(const UdevDaemonStandIn&) = delete;
    UdevDaemonStandIn& operator=(const UdevDaemonStandIn&) = delete;

    // An event of a device of the subsystem; false when it could not go out.
    bool send(const QByteArray& action, const QByteArray& subsystem)
    {
        const QByteArray node = "hidraw" + QByteArray::number(++m_sequence);
        const QByteArray properties = "ACTION=" + action + '\0' + "DEVPATH=/devices/virtual/" + subsystem + '/'
            + node + '\0' + "SUBSYSTEM=" + subsystem + '\0' + "DEVNAME=/dev/" + node + '\0'
            + "SEQNUM=" + QByteArray::number(m_sequence) + '\0';
        Header header{};
        std::memcpy(header.prefix, "libudev", 8);
        header.magic = qToBigEndian<quint32>(0xfeedcafe);
        header.headerSize = sizeof(Header);
        header.propertiesOffset = sizeof(Header);
        header.propertiesLength = quint32(properties.size());
        header.subsystemHash = qToBigEndian(murmurHash2(subsystem));
        const QByteArray message = QByteArray(reinterpret_cast<const char*>(&header), sizeof header) + properties;
        sockaddr_nl to{};
        to.nl_family = AF_NETLINK;
        to.nl_groups = UdevGroup;
        return sendto(m_socket, message.constData(), size_t(message.size()), 0, reinterpret_cast<sockaddr*>(&to),
                      sizeof to)
            == message.size();
    }

private:
    static constexpr quint32 UdevGroup = 2;
    struct Header
    {
        char prefix[8];
        quint32 magic;
        quint32 headerSize;
        quint32 propertiesOffset;
        quint32 propertiesLength;
        quint32 subsystemHash;
        quint32 devtypeHash;
        quint32 tagBloomHigh;
        quint32 tagBloomLow;
    };

    int m_socket;
    int m_sequence = 0;
};

// Why udev's events cannot be fed here, or nothing when they can: the test
// needs a network namespace of its own, and libudev listens for the udev
// group only where a udev daemon runs or /dev is a devtmpfs.
QString whyNoUdevEvents(bool ownNetwork)
{
    if (!ownNetwork)
        return QStringLiteral("no network namespace of the test's own (not root?)");
    if (QFile::exists(QStringLiteral("/run/udev/control")))
        return QString();
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (mounts.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const int separator = fields.indexOf("-");
            if (fields.size() > 4 && fields.at(4) == "/dev" && separator > 0 && separator + 1 < fields.size()
                && fields.at(separator + 1) == "devtmpfs")
                return QString();
        }
    }
    return QStringLiteral("no udev daemon and /dev is no devtmpfs: libudev does not listen");
}

// Every descriptor below the lowest free one is in use; the limit set there
// leaves none to open until it goes.
class DescriptorsUsedUp
{
public:
    DescriptorsUsedUp()
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit none = m_saved;
        none.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~DescriptorsUsedUp() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    DescriptorsUsedUp(const DescriptorsUsedUp&) = delete;
    DescriptorsUsedUp& operator=(const DescriptorsUsedUp&) = delete;

private:
    rlimit m_saved{};
};

} // namespace

// The monitor on libudev itself. Where the machine allows, the test stands in
// for the udev daemon inside a network namespace of its own and feeds the
// monitor real events; elsewhere those tests are skipped.
class tst_UdevHotplugMonitor : public QObject
{
    Q_OBJECT

private:
    bool m_ownNetwork = false;

private slots:
    void initTestCase() { m_ownNetwork = unshare(CLONE_NEWNET) == 0; }

    void startsWithoutAnyHidDevice()
    {
        UdevHotplugMonitor monitor;
        QVERIFY(!monitor.isWatching());
        QVERIFY(monitor.start());
        QVERIFY(monitor.isWatching());
        QVERIFY(monitor.start()); // a second start keeps the one watch
        QVERIFY(monitor.isWatching());

        QSignalSpy arrived(&monitor, &HotplugMonitor::arrived);
        QSignalSpy removed(&monitor, &HotplugMonitor::removed);
        QTest::qWait(100);
        QCOMPARE(arrived.size() + removed.size(), 0);
    }

    // udev's events of HID interfaces become arrivals and removals, in order;
    // other actions and other subsystems' devices change nothing. All the
    // events waiting are read at one wake-up. Each row ends with one more
    // arrival, which shows that everything before it was read.
    void udevEventsBecomeArrivalsAndRemovals_data()
    {
        QTest::addColumn<QList<QByteArray>>("events"); // "action subsystem"
        QTest::addColumn<QString>("told");             // A arrival, R removal
        QTest::newRow("hidraw added") << QList<QByteArray>{"add hidraw"} << "A";
        QTest::newRow("hidraw removed") << QList<QByteArray>{"remove hidraw"} << "R";
        QTest::newRow("hidraw changed") << QList<QByteArray>{"change hidraw"} << "";
        QTest::newRow("hidraw bound") << QList<QByteArray>{"bind hidraw"} << "";
        QTest::newRow("hidraw unbound") << QList<QByteArray>{"unbind hidraw"} << "";
        QTest::newRow("input device added") << QList<QByteArray>{"add input"} << "";
        QTest::newRow("usb device removed") << QList<QByteArray>{"remove usb"} << "";
        QTest::newRow("unplugged and plugged in again")
            << QList<QByteArray>{"remove hidraw", "add hidraw", "remove input", "add hidraw"} << "RAA";
    }
    void udevEventsBecomeArrivalsAndRemovals()
    {
        QFETCH(QList<QByteArray>, events);
        QFETCH(QString, told);
        const QString why = whyNoUdevEvents(m_ownNetwork);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        UdevHotplugMonitor monitor;
        QVERIFY(monitor.start());
        QString heard;
        connect(&monitor, &HotplugMonitor::arrived, this, [&heard] { heard += 'A'; });
        connect(&monitor, &HotplugMonitor::removed, this, [&heard] { heard += 'R'; });
        UdevDaemonStandIn daemon;
        for (const QByteArray& event : events) {
            const QList<QByteArray> parts = event.split(' ');
            QVERIFY(daemon.send(parts.at(0), parts.at(1)));
        }
        QVERIFY(daemon.send("add", "hidraw"));
        QCoreApplication::processEvents();
        QCOMPARE(heard, told + 'A');
    }

    // Without a monitor from the system (here no descriptor is left for its
    // socket) start() says why, watches nothing and can be tried again.
    void setUpFailureIsReported()
    {
        UdevHotplugMonitor monitor;
        {
            DescriptorsUsedUp usedUp;
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^No hot-plug notifications: the udev monitor of hidraw devices "
                                                    "cannot be set up \\(.+\\)$"));
            QVERIFY(!monitor.start());
            QVERIFY(!monitor.isWatching());
        }
        QVERIFY(monitor.start());
        QVERIFY(monitor.isWatching());
    }

    // Only an interface that comes or goes changes the list.
    void onlyAddAndRemoveCount_data()
    {
        QTest::addColumn<QByteArray>("action"); // null: an event without one
        QTest::addColumn<int>("change");
        const auto row = [](const char* action, UdevHotplugMonitor::Change change) {
            QTest::newRow(!action ? "(none)" : *action ? action : "(empty)") << QByteArray(action) << int(change);
        };
        row("add", UdevHotplugMonitor::Change::Arrival);
        row("remove", UdevHotplugMonitor::Change::Removal);
        const char* const others[] = {"change", "bind", "unbind", "move", "online", "offline", "", "added", nullptr};
        for (const char* other : others)
            row(other, UdevHotplugMonitor::Change::None);
    }
    void onlyAddAndRemoveCount()
    {
        QFETCH(QByteArray, action);
        QFETCH(int, change);
        QCOMPARE(int(UdevHotplugMonitor::mChangeOf(action.isNull() ? nullptr : action.constData())), change);
    }

    void udevUnlessAnotherIsInstalled()
    {
        setHotplugMonitorFactory(nullptr);
        QVERIFY(dynamic_cast<UdevHotplugMonitor*>(createHotplugMonitor().get()));
        setHotplugMonitorFactory([] { return std::make_unique<QuietMonitor>(); });
        QVERIFY(dynamic_cast<QuietMonitor*>(createHotplugMonitor().get()));
        setHotplugMonitorFactory(nullptr);
        QVERIFY(dynamic_cast<UdevHotplugMonitor*>(createHotplugMonitor().get()));
    }
};

QTEST_MAIN(tst_UdevHotplugMonitor)
#include "tst_UdevHotplugMonitor.moc"
