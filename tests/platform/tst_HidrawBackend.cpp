/*
 * Tests the Linux hidraw backend in two parts, listing interfaces from sysfs and exchanging
 * reports through ioctl requests. FakeSysfs builds a temporary device tree whose paths go to the
 * backend's constructor, and FakeKernel derives from the backend to record and answer its requests
 * in memory. A test adds its nodes first, then enumerates or opens them and compares the results
 * or the recorded requests. The FakeSysfs object must live as long as its paths are used, since
 * the directory goes with it. Other tests use the machine's own nodes, a missing path or
 * /dev/null.
 */
#include "platform/HidrawBackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <linux/hidraw.h>
#include <sys/ioctl.h>

namespace {

// The two vendor descriptors share page 0xFF00 (06 00 ff) and differ only in the first usage: 09
// 01 gives 0x0001, 0a 55 aa gives 0xAA55.
const QByteArray AmplifierDescriptor = QByteArray::fromHex("0600ff0901a101150026ff0075089600010901810209019600019102c0");
const QByteArray BootLoaderDescriptor =
    QByteArray::fromHex("0600ff0a55aaa101150026ff0075089600010901810209019600019102c0");
const QByteArray MouseDescriptor = QByteArray::fromHex("05010902a1010901a100");

// A sysfs and /dev of our own: class/hidraw/<node> with its uevent, and the
// node's parent HID device (reached through the "device" link, as in sysfs)
// with its uevent and report descriptor.
class FakeSysfs
{
public:
    QString sysfs() const { return m_root.filePath("sys"); }
    QString dev() const { return m_root.filePath("dev"); }
    QString nodePath(const QString& node) const { return dev() + "/" + node; }

    // An empty hidId or descriptor leaves that line or file out.
    void addNode(const QString& node, const QByteArray& hidId, const QByteArray& descriptor,
                 bool withDeviceName = true)
    {
        // The counter gives each node a parent directory of its own, even when two nodes carry the
        // same IDs. The name holds the node's name instead of vendor and product, so those can
        // come only from HID_ID in the uevent.
        const QString hid = QString("%1/devices/usb1/1-1:1.0/0003:%2.%3").arg(sysfs(), node).arg(++m_count);
        const QString entry = sysfs() + "/class/hidraw/" + node;
        // On failure QVERIFY marks the test failed and returns from this helper alone; the calling
        // test goes on. It also needs the enclosing function to return void.
        QVERIFY(QDir().mkpath(hid) && QDir().mkpath(entry) && QDir().mkpath(dev()));
        write(entry + "/uevent", "MAJOR=241\nMINOR=0\n" + (withDeviceName ? "DEVNAME=" + node.toLatin1() + "\n" : ""));
        QVERIFY(QFile::link(hid, entry + "/device"));
        write(hid + "/uevent", "DRIVER=hid-generic\n" + (hidId.isEmpty() ? QByteArray() : "HID_ID=" + hidId + "\n")
                                   + "HID_NAME=test\n");
        if (!descriptor.isEmpty())
            write(hid + "/report_descriptor", descriptor);
        // An empty regular file is enough for open() to succeed; the report requests are answered
        // by FakeKernel and never reach it.
        write(nodePath(node), QByteArray());
    }

private:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    QTemporaryDir m_root;
    int m_count = 0;
};

// The hidraw requests as a kernel from 5.11 on answers them; the node's input
// report holds `inputData` after report ID 0.
class FakeKernel : public HidrawBackend
{
public:
    using HidrawBackend::HidrawBackend;

    QByteArray inputData;
    int failWith = 0;  // errno for every request that carries a buffer
    // Filled before any check, so probes with a null buffer and failed requests are in it too, in
    // call order.
    QList<unsigned long> requests;
    // Whole buffers, report ID included, of the successful requests other than HIDIOCGINPUT.
    QList<QByteArray> sent;

protected:
    // Stands in for ioctl(): returns the byte count on success, or -1 with errno set. The order of
    // the checks matters: a null buffer is answered before failWith is looked at, so failWith does
    // not affect probing.
    int deviceControl(int fd, unsigned long request, void* argument) override
    {
        requests.append(request);
        if (!argument) {
            errno = EFAULT;  // the request is known; the null buffer is not
            return -1;
        }
        if (failWith) {
            errno = failWith;
            return -1;
        }
        // The buffer length is encoded in the request number, so HIDIOCSOUTPUT(257) yields 257.
        // Building HIDIOCGINPUT again with that length lets the comparison below match a request
        // of any size.
        const int size = int(_IOC_SIZE(request));
        auto* buffer = static_cast<char*>(argument);
        if (request == HIDIOCGINPUT(size)) {
            // On entry the first byte names the report wanted; the data goes behind it.
            if (buffer[0] != 0) {
                errno = EINVAL;  // the device has no input report of that ID
                return -1;
            }
            // At most size - 1 bytes fit after the ID: a 257-byte buffer takes all 256 bytes of
            // pattern(256), a shorter one only the beginning.
            std::memcpy(buffer + 1, inputData.constData(), size_t(qMin(inputData.size(), size - 1)));
            return size;
        }
        Q_UNUSED(fd);
        sent.append(QByteArray(buffer, size));
        return size;
    }
};

// Since 7 is odd, the 256 values of pattern(256) are all different modulo 256 (3, 10, 17, ... 255,
// then 6), so a shifted or lost byte shows up in a comparison.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

} // namespace

class tst_HidrawBackend : public QObject
{
    Q_OBJECT

private slots:
    void isTheBackendWhenNoneIsInstalled()
    {
        // Null clears whatever backend was installed, so hidBackend() has to fall back to its
        // default.
        setHidBackend(nullptr);
        QVERIFY(dynamic_cast<HidrawBackend*>(hidBackend()));
    }

    // What the machine running the tests has, if anything, is listed by its node.
    void enumeratesTheMachinesHidrawNodes()
    {
        for (const HidInterfaceInfo& info : HidrawBackend().enumerate())
            QVERIFY2(info.path.startsWith("/dev/"), qPrintable(info.path));
    }

    void enumeratesTheNodesOfSysfs()
    {
        FakeSysfs tree;
        // Added out of order on purpose of the check below: the list must be sorted by node
        // number. Sorting by text would put hidraw10 before hidraw2.
        tree.addNode("hidraw10", "0003:00000483:0000DF11", BootLoaderDescriptor);
        tree.addNode("hidraw0", "0003:00008888:00001234", AmplifierDescriptor);
        tree.addNode("hidraw2", "0005:0000046D:0000B33D", MouseDescriptor);
        tree.addNode("hidraw3", "0003:00008888:00001234", QByteArray());  // descriptor unreadable

        const QList<HidInterfaceInfo> found = HidrawBackend(tree.sysfs(), tree.dev()).enumerate();
        QStringList seen;
        for (const HidInterfaceInfo& i : found)
            seen << QString("%1 %2:%3 %4:%5")
                        .arg(QFileInfo(i.path).fileName())
                        .arg(i.vendorId, 4, 16, QChar('0'))
                        .arg(i.productId, 4, 16, QChar('0'))
                        .arg(i.usagePage, 4, 16, QChar('0'))
                        .arg(i.usage, 4, 16, QChar('0'));
        // Bus 0005 is listed like bus 0003, and a node without a readable descriptor stays in the
        // list with page and usage 0.
        QCOMPARE(seen, (QStringList{"hidraw0 8888:1234 ff00:0001", "hidraw2 046d:b33d 0001:0002",
                                    "hidraw3 8888:1234 0000:0000", "hidraw10 0483:df11 ff00:aa55"}));
        QCOMPARE(found.first().path, tree.nodePath("hidraw0"));
    }

    void hidIdOfTheParentDevice_data()
    {
        QTest::addColumn<QByteArray>("hidId");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::newRow("USB, as the kernel writes it") << QByteArray("0003:00008888:00001234") << true << 0x8888 << 0x1234;
        QTest::newRow("Bluetooth") << QByteArray("0005:0000046D:0000B33D") << true << 0x046D << 0xB33D;
        QTest::newRow("short fields") << QByteArray("3:8888:1234") << true << 0x8888 << 0x1234;
        // Cut to 16 bits, 0x00018888 would become 0x8888 and pass for the amplifier's vendor ID,
        // so a value that does not fit must drop the node. The next row does the same for the
        // product.
        QTest::newRow("vendor beyond 16 bits") << QByteArray("0003:00018888:00001234") << false << 0 << 0;
        QTest::newRow("product beyond 16 bits") << QByteArray("0003:00008888:10001234") << false << 0 << 0;
        QTest::newRow("not hex") << QByteArray("0003:0000888G:00001234") << false << 0 << 0;
        QTest::newRow("two fields") << QByteArray("0003:00008888") << false << 0 << 0;
        QTest::newRow("four fields") << QByteArray("0003:00008888:00001234:0") << false << 0 << 0;
        QTest::newRow("empty field") << QByteArray("0003::00001234") << false << 0 << 0;
        QTest::newRow("no HID_ID") << QByteArray() << false << 0 << 0;
    }
    void hidIdOfTheParentDevice()
    {
        QFETCH(QByteArray, hidId);
        QFETCH(bool, listed);
        QFETCH(int, vendor);
        QFETCH(int, product);
        FakeSysfs tree;
        tree.addNode("hidraw0", hidId, AmplifierDescriptor);
        const QList<HidInterfaceInfo> found = HidrawBackend(tree.sysfs(), tree.dev()).enumerate();
        QCOMPARE(found.size(), listed ? 1 : 0);
        // An unlisted row leaves the list empty, and first() may not be called on an empty list;
        // its vendor and product columns are placeholders.
        if (listed) {
            QCOMPARE(int(found.first().vendorId), vendor);
            QCOMPARE(int(found.first().productId), product);
        }
    }

    // Without DEVNAME there is no device path to report. The second node shows that skipping one
    // does not end the listing.
    void nodeWithoutDeviceNameIsNotListed()
    {
        FakeSysfs tree;
        tree.addNode("hidraw0", "0003:00008888:00001234", AmplifierDescriptor, false);
        tree.addNode("hidraw1", "0003:00008888:00001234", BootLoaderDescriptor);
        const QList<HidInterfaceInfo> found = HidrawBackend(tree.sysfs(), tree.dev()).enumerate();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().path, tree.nodePath("hidraw1"));
    }

    void noHidrawClassListsNothing()
    {
        // The directory has no class/hidraw at all, which must give an empty list.
        QTemporaryDir empty;
        QVERIFY(HidrawBackend(empty.path(), empty.path()).enumerate().isEmpty());
    }

    // Found, opened for reports and read as the device model does it: the
    // whole report with ID 0 is asked for, and handed over as the kernel filled it.
    void listedNodeExchangesReports()
    {
        FakeSysfs tree;
        tree.addNode("hidraw0", "0003:00008888:00001234", AmplifierDescriptor);
        FakeKernel kernel(tree.sysfs(), tree.dev());
        kernel.inputData = pattern(256);
        const QList<HidInterfaceInfo> found = kernel.enumerate();
        QCOMPARE(found.size(), 1);

        const HidBackend::Handle handle = kernel.open(found.first().path, true);
        QVERIFY(handle != HidBackend::InvalidHandle);
        // Opening for reports first tries both requests with a null buffer; EFAULT from FakeKernel
        // counts as support, so the open succeeds.
        QCOMPARE(kernel.requests, (QList<unsigned long>{HIDIOCSOUTPUT(2), HIDIOCGINPUT(2)}));

        // One byte of report ID 0 and 256 of data make the 257 that appears in the request numbers
        // below.
        const QByteArray output = QByteArray(1, '\0') + pattern(256);
        QVERIFY(kernel.setOutputReport(handle, output));
        QByteArray input("stale");
        QVERIFY(kernel.getInputReport(handle, &input));
        QCOMPARE(input, QByteArray(1, '\0') + pattern(256));
        QVERIFY(kernel.setFeature(handle, QByteArray::fromHex("0055")));
        // The first two entries are the probes made by open(), so the comparison starts after
        // them.
        QCOMPARE(kernel.requests.mid(2), (QList<unsigned long>{HIDIOCSOUTPUT(257), HIDIOCGINPUT(257),
                                                              HIDIOCSFEATURE(2)}));
        QCOMPARE(kernel.sent, (QList<QByteArray>{output, QByteArray::fromHex("0055")}));
        kernel.close(handle);
    }

    void failedRequestsAreReportedAndChangeNothing()
    {
        FakeSysfs tree;
        tree.addNode("hidraw0", "0003:00008888:00001234", AmplifierDescriptor);
        FakeKernel kernel(tree.sysfs(), tree.dev());
        const HidBackend::Handle handle = kernel.open(tree.nodePath("hidraw0"), true);
        QVERIFY(handle != HidBackend::InvalidHandle);
        // Set only after open(), so that the failures belong to the three calls below.
        kernel.failWith = EPIPE;  // the device stalled the control request
        QByteArray input("stale");
        QVERIFY(!kernel.getInputReport(handle, &input));
        // A failed read must leave the caller's array as it was, not cleared or resized.
        QCOMPARE(input, QByteArray("stale"));
        QVERIFY(!kernel.setOutputReport(handle, QByteArray(257, '\0')));
        QVERIFY(!kernel.setFeature(handle, QByteArray::fromHex("0055")));
        kernel.close(handle);
    }

    void failuresAreReportedNotThrown()
    {
        HidrawBackend backend;
        QCOMPARE(backend.open("/dev/no-such-hidraw", true), HidBackend::InvalidHandle);
        QVERIFY(!backend.setOutputReport(HidBackend::InvalidHandle, QByteArray(257, '\0')));
        QByteArray report;
        QVERIFY(!backend.getInputReport(HidBackend::InvalidHandle, &report));
        QVERIFY(!backend.setFeature(HidBackend::InvalidHandle, QByteArray::fromHex("0055")));
        // Closing the invalid handle must be accepted, so a caller may close after a failed open.
        backend.close(HidBackend::InvalidHandle);
    }

    // /dev/null refuses the report requests as a hidraw node of a kernel
    // before 5.11 does: the device can still be probed, but not opened for
    // reports, and the reason goes to standard error.
    void aNodeRefusingReportRequestsIsNotOpenedForReports()
    {
        HidrawBackend backend;
        const HidBackend::Handle probe = backend.open("/dev/null", false);
        QVERIFY(probe != HidBackend::InvalidHandle);
        backend.close(probe);

        // The expected warning has to be registered before the call that prints it, and the test
        // fails if it does not come. The kernel's own version is matched by any text in the
        // parentheses.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^/dev/null: the kernel \\(.+\\) refuses the hidraw report requests "
                                                "HIDIOCSOUTPUT and HIDIOCGINPUT; .*Linux 5\\.11 or later"));
        QCOMPARE(backend.open("/dev/null", true), HidBackend::InvalidHandle);
    }
};

QTEST_GUILESS_MAIN(tst_HidrawBackend)
#include "tst_HidrawBackend.moc"
