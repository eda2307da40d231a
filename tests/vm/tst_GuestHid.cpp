#include "device/model/ZrExeResult.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/protocol/CommunicationRule.h"
#include "device/transport/QHID.h"
#include "firmware/FirmwareUpdater.h"
#include "platform/HidrawBackend.h"
#include "platform/UdevHotplugMonitor.h"
#include "tests/support/DeviceModelFixture.h"
#include "tests/support/FirmwareFileBuilder.h"
#include "tests/support/SimulatedDeviceFixture.h"
#include "tests/vm/UhidAmplifier.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user logged in at the guest's seat (its init tells udev so, as logind
// would), and one who is not.
constexpr uid_t SeatUser = 1000;
constexpr uid_t OtherUser = 1001;

// How long to wait for something that does come (a udev event, the restart,
// the boot loader's records): the guest is emulated, and CI's machine may be
// loaded, so only a fault should ever reach this.
constexpr int EventWaitMs = 30000;

// 0 when a process of the user can open the node for reading and writing,
// else the errno of the open.
int openAs(uid_t user, const QString& node)
{
    const QByteArray path = QFile::encodeName(node);
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
            _exit(EPERM);
        const int fd = open(path.constData(), O_RDWR | O_CLOEXEC);
        _exit(fd >= 0 ? 0 : errno);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The hidraw nodes this process still holds open.
QStringList openHidrawNodes()
{
    QStringList nodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (fd.symLinkTarget().startsWith(QLatin1String("/dev/hidraw")))
            nodes << fd.symLinkTarget();
    }
    return nodes;
}

bool udevSettled()
{
    return QProcess::execute(QStringLiteral("udevadm"), {QStringLiteral("settle"), QStringLiteral("--timeout=10")}) == 0;
}

QList<QByteArray> frameBytes(const QList<SimulatedFrame>& frames)
{
    QList<QByteArray> bytes;
    for (const SimulatedFrame& frame : frames)
        bytes << frame.bytes;
    return bytes;
}

// What the user does in the connect, gain and disconnect check, on whichever
// backend is installed: connect and read everything, turn channel 3's gain
// to -4.5 dB, read channel 3 back, disconnect.
// The program's own reader pause and reply time-out; the keep-alive and
// status poll stay off, as they would add frames at any moment.
void useTheProgramsTimers(DeviceModelFixture& model)
{
    model.device().mGetHID()->mSetReadPause(QHID::DefaultReadPauseMs);
    model.setReplyTimeout(CommunicationRule::DefaultTimeoutMs);
}

template <typename Fixture>
void connectChangeGainReadBackDisconnect(Fixture& model, int waitMs)
{
    model.device().mSlotConnect();
    QVERIFY(model.waitForIdle(waitMs));
    QCOMPARE(model.device().mGetConnectState(), int(ConnectState_Connected));
    model.device().mGetAttribute(channelAttributeID(3, AttributeID_ZK905_ChGain))->mSetValue(-4.5f);
    QVERIFY(model.waitForIdle(waitMs));
    model.device().mReadBlock(3);
    QVERIFY(model.waitForIdle(waitMs));
    model.device().mSlotDisConnect();
    QVERIFY(model.waitForIdle(waitMs));
    QCOMPARE(model.device().mGetConnectState(), int(ConnectState_Disconnected));
}

// The frames the same steps put on the simulated bus.
QList<QByteArray> framesOnTheSimulatedBus()
{
    SimulatedDeviceFixture simulated;
    connectChangeGainReadBackDisconnect(simulated, 10000);
    return frameBytes(simulated.amp().frames());
}

QStringList blockLog(int count)
{
    QStringList entries;
    for (int b = 0; b < count; ++b) {
        for (int r = 0; r < 16; ++r)
            entries << QStringLiteral("data");
        entries << QStringLiteral("read");
    }
    return entries;
}

}  // namespace

// The hidraw backend, the udev hot-plug monitor, the shipped udev rules with
// zk905-hid-usage and the shipped usbhid option on a real Linux kernel,
// nothing of them replaced. Runs as root inside the virtual machine of
// tests/vm/run-guest.sh, where udevd runs with the rules; the amplifier,
// its boot loader and two other devices are uhid devices. Each check is what
// a user meets, and the amplifier's frames are compared with those the same
// steps put on the simulated bus.
class tst_GuestHid : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<UhidAmplifier> m_amp;
    // Not the amplifier: another vendor with its usage, and its vendor with
    // another product and usage.
    std::unique_ptr<UhidDevice> m_otherVendor;
    std::unique_ptr<UhidDevice> m_otherProduct;
    std::unique_ptr<DeviceModelFixture> m_model;
    std::unique_ptr<QTemporaryDir> m_dir;

    // A uhid device, or the amplifier in the mode it is in.
    template <typename Device>
    void plug(Device& device)
    {
        QString error;
        QVERIFY2(device.plugIn(&error), qPrintable(error));
    }

    // The device list, as the refresh button fills it.
    QList<HidInterfaceInfo> deviceList()
    {
        return m_model->device().mGetHID()->mFindDevices(FirmwareUpdater::AmplifierVendorId,
                                                         FirmwareUpdater::AmplifierProductId);
    }

    // Refreshes the list and chooses the amplifier, its only entry.
    void chooseFromTheList()
    {
        const QList<HidInterfaceInfo> found = deviceList();
        QCOMPARE(found.size(), 1);
        m_model->device().mSelectDevice(found.first());
    }

    int lastResultCode() const
    {
        return m_model->results().isEmpty() ? -1 : m_model->results().last()->mGetCode();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists("/dev/uhid"), "the kernel has no uhid: this test runs in the guest of tests/vm/run-guest.sh");
        QVERIFY2(QFile::exists("/run/systemd/seats/seat0"), "no seat user: the guest's init writes it");
        m_otherVendor = std::make_unique<UhidDevice>(
            UhidDevice::Identity{"other vendor", 0x1111, FirmwareUpdater::AmplifierProductId,
                                 UhidAmplifier::reportDescriptor(FirmwareUpdater::HidUsage_Normal, 1)},
            std::make_shared<SimulatedZK905Interface>());
        m_otherProduct = std::make_unique<UhidDevice>(
            UhidDevice::Identity{"other product", FirmwareUpdater::AmplifierVendorId, 0x4321,
                                 UhidAmplifier::reportDescriptor(2, 1)},
            std::make_shared<SimulatedZK905Interface>());
        plug(*m_otherVendor);
        plug(*m_otherProduct);
    }

    void cleanupTestCase()
    {
        m_otherVendor.reset();
        m_otherProduct.reset();
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        m_amp = std::make_unique<UhidAmplifier>();
        plug(*m_amp);
        // udev's work for the new node is done before the program acts.
        QVERIFY(udevSettled());
        m_model = std::make_unique<DeviceModelFixture>();
        useTheProgramsTimers(*m_model);
    }

    void cleanup()
    {
        m_model.reset();
        m_amp.reset();
        QDir::setCurrent(QDir::rootPath());
        m_dir.reset();
    }

    // 1. The list offers the amplifier and nothing else; each node is
    // described by its IDs and the top-level usage of its report descriptor.
    void deviceListFindsTheAmplifierOnly()
    {
        plug(m_amp->bootLoader());
        const QList<HidInterfaceInfo> found = deviceList();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().path, m_amp->normal().nodePath());

        struct Expected
        {
            const UhidDevice* device;
            quint16 vendorId, productId, usagePage, usage;
        };
        const Expected expected[] = {
            {&m_amp->normal(), 0x8888, 0x1234, 0xFF00, 0x0001},
            {&m_amp->bootLoader(), UhidAmplifier::BootLoaderVendorId, UhidAmplifier::BootLoaderProductId, 0xFF00, 0xAA55},
            {m_otherVendor.get(), 0x1111, 0x1234, 0xFF00, 0x0001},
            {m_otherProduct.get(), 0x8888, 0x4321, 0xFF00, 0x0002},
        };
        const QList<HidInterfaceInfo> all = HidrawBackend().enumerate();
        QCOMPARE(all.size(), int(std::size(expected)));
        for (const Expected& e : expected) {
            const auto info = std::find_if(all.begin(), all.end(),
                                           [&](const HidInterfaceInfo& i) { return i.path == e.device->nodePath(); });
            QVERIFY2(info != all.end(), qPrintable(e.device->nodePath()));
            QCOMPARE(info->vendorId, e.vendorId);
            QCOMPARE(info->productId, e.productId);
            QCOMPARE(info->usagePage, e.usagePage);
            QCOMPARE(info->usage, e.usage);
        }
        RawHidPort port;
        QVERIFY(port.mFindBootLoader());
        QCOMPARE(port.mDevicePath(), m_amp->bootLoader().nodePath());
    }

    // 2. The frames reach the amplifier byte for byte as on the simulated
    // bus, each as a SET_REPORT request (the shipped usbhid option), and the
    // replies come back through GET_REPORT.
    void connectReadOutGainAndDisconnect()
    {
        const QList<QByteArray> onTheSimulatedBus = framesOnTheSimulatedBus();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(onTheSimulatedBus.size(), 15);  // connect, model, 9 blocks, gain, block 3, disconnect

        chooseFromTheList();
        connectChangeGainReadBackDisconnect(*m_model, 10000);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(frameBytes(m_amp->frames()), onTheSimulatedBus);
        QCOMPARE(m_amp->frames().at(0).bytes.toHex(), QByteArray("e0a20500b7000311ab"));

        const QList<UhidDevice::OutputReport> reports = m_amp->normal().outputReports();
        QCOMPARE(reports.size(), onTheSimulatedBus.size());
        for (int i = 0; i < reports.size(); ++i) {
            QCOMPARE(int(reports.at(i).path), int(UhidDevice::Path::SetReport));
            QByteArray expected = QByteArray(1, '\0') + onTheSimulatedBus.at(i);
            expected.append(QByteArray(HidBackend::ReportSize - expected.size(), '\0'));
            QCOMPARE(reports.at(i).report.toHex(), expected.toHex());
        }
        QCOMPARE(m_amp->state().floatValue(3, 3), -4.5f);
        QCOMPARE(m_model->device().mGetAttributeValue(channelAttributeID(3, AttributeID_ZK905_ChGain)).toFloat(), -4.5f);
        QCOMPARE(m_model->results().size(), 2);
        QCOMPARE(lastResultCode(), int(ExeResultCode_OK));
        QVERIFY(openHidrawNodes().isEmpty());
    }

    // 3. Pulled out as block 3 is asked for: the link is lost by the reply
    // time-out, with nothing waiting on the kernel's own (5 s) and nothing
    // left open, and once it is back the next connect reads everything.
    void unpluggedMidReadOut()
    {
        m_amp->vanishOn(SimulatedFrame::readOf(0, 4, 3));
        chooseFromTheList();
        QElapsedTimer clock;
        clock.start();
        m_model->device().mSlotConnect();
        QVERIFY(m_model->waitForIdle(10000));
        QVERIFY2(clock.elapsed() < CommunicationRule::DefaultTimeoutMs + 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(SimulatedFrame::blockReads(m_amp->frames()), (QList<int>{1, 0, 2}));  // block 3 never arrived
        QCOMPARE(lastResultCode(), int(ExeResultCode_LinkLost));
        QCOMPARE(m_model->device().mGetConnectState(), int(ConnectState_Disconnected));
        QVERIFY(openHidrawNodes().isEmpty());
        QVERIFY(deviceList().isEmpty());

        m_amp->vanishOn([](const SimulatedFrame&) { return false; });
        plug(*m_amp);
        const int framesBefore = m_amp->frames().size();
        chooseFromTheList();
        QVERIFY(m_model->connectAndReadAll());
        QCOMPARE(SimulatedFrame::blockReads(m_amp->frames().mid(framesBefore)), (QList<int>{1, 0, 2, 3, 4, 5, 6, 7, 8}));
    }

    // 4. udev tells of the amplifier leaving and coming, once each, and a
    // node that has arrived is listed and open to the seat's user.
    void hotplugMonitorSeesTheAmplifierComeAndGo()
    {
        QVERIFY(udevSettled());
        UdevHotplugMonitor monitor;
        QVERIFY(monitor.start());
        QSignalSpy arrived(&monitor, &HotplugMonitor::arrived);
        QSignalSpy removed(&monitor, &HotplugMonitor::removed);
        m_amp->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, EventWaitMs);
        QVERIFY(deviceList().isEmpty());

        int listedOnArrival = -1;
        int openOnArrival = -1;
        connect(&monitor, &HotplugMonitor::arrived, this, [&] {
            listedOnArrival = deviceList().size();
            openOnArrival = openAs(SeatUser, m_amp->normal().nodePath());
        });
        plug(*m_amp);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, EventWaitMs);
        QCOMPARE(listedOnArrival, 1);
        QCOMPARE(openOnArrival, 0);
        QVERIFY(udevSettled());
        QTest::qWait(200);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(removed.size(), 1);
    }

    // 5. The rules give the user at the seat the amplifier by its IDs and
    // the boot loader by its usage (zk905-hid-usage), and nothing else;
    // other users get nothing.
    void rulesOpenTheAmplifierAndBootLoaderToTheUser()
    {
        plug(m_amp->bootLoader());
        QVERIFY(udevSettled());
        const struct
        {
            const UhidDevice* device;
            int seatUserError;
        } cases[] = {
            {&m_amp->normal(), 0},
            {&m_amp->bootLoader(), 0},
            {m_otherVendor.get(), EACCES},
            {m_otherProduct.get(), EACCES},
        };
        for (const auto& c : cases) {
            const QString node = QStringLiteral("%1 (%2)").arg(c.device->nodePath(), c.device->name());
            const int seatUserError = openAs(SeatUser, c.device->nodePath());
            QVERIFY2(seatUserError == c.seatUserError, qPrintable(QStringLiteral("%1, the seat's user: error %2, not %3")
                                                                      .arg(node).arg(seatUserError).arg(c.seatUserError)));
            const int otherUserError = openAs(OtherUser, c.device->nodePath());
            QVERIFY2(otherUserError == EACCES,
                     qPrintable(QStringLiteral("%1, another user: error %2, not EACCES").arg(node).arg(otherUserError)));
        }
    }

    // 6. Two presses of the update button: the first restarts the amplifier
    // into its boot loader through a feature report, the second sends the
    // file through the boot-loader port, record by record as on the
    // simulated bus.
    void firmwareUpdateThroughTheBootLoader()
    {
        const QByteArray image = FirmwareFileBuilder::mPattern(4097, 3);
        const QByteArray constData = FirmwareFileBuilder::mPattern(100, 7);
        const QString file = m_dir->filePath("update.fw");
        QVERIFY(FirmwareFileBuilder().mAddCode(image, 0x3C).mAddConst(0x11223344, constData).mWriteTo(file));

        SimulatedAmplifier simulated;
        simulated.restartIntoBootLoader();
        setHidBackend(&simulated);
        QVERIFY(FirmwareUpdater().mRunUpdate(file));
        setHidBackend(nullptr);
        const QList<QByteArray> onTheSimulatedBus = simulated.bootLoader().mRecords();

        FirmwareUpdater updater;
        QList<FirmwareUpdater::Status> statuses;
        connect(&updater, &FirmwareUpdater::mStatusChanged, this, [&](FirmwareUpdater::Status s) { statuses << s; });
        QSignalSpy restarted(m_amp.get(), &UhidAmplifier::restarted);
        updater.mStartUpdate(file);
        QVERIFY(restarted.wait(EventWaitMs));
        QCOMPARE(restarted.first().first().toString(), QString());
        QVERIFY(statuses.isEmpty());
        QVERIFY(m_amp->bootLoaderRecords().isEmpty());

        updater.mStartUpdate(file);
        QCOMPARE(statuses, (QList<FirmwareUpdater::Status>{FirmwareUpdater::Status::Started,
                                                            FirmwareUpdater::Status::Completed}));
        const QStringList expected = QStringList{"open", "cxxx", "read", "codedata"} + blockLog(2)
                                     + QStringList{"constdat"} + blockLog(1) + QStringList{"upinfo ok", "close"};
        QTRY_COMPARE_WITH_TIMEOUT(m_amp->bootLoaderLog(), expected, EventWaitMs);
        QCOMPARE(m_amp->bootLoaderRecords(), onTheSimulatedBus);
        QCOMPARE(onTheSimulatedBus.size(), 1 + 1 + 32 + 1 + 16 + 1);
        QCOMPARE(onTheSimulatedBus.last().left(10), QByteArray("upinfo\0\0ok", 10));
    }
};

QTEST_GUILESS_MAIN(tst_GuestHid)
#include "tst_GuestHid.moc"
