/*
 * Drives QHID through a fake backend, so that matching, writing, replies and closing can be
 * checked without a device. A test scripts the fake, picks an interface, opens the transport and
 * writes; the transport sends an output report, fetches an input report and announces it with
 * readyRead. The test then compares what the fake recorded with what the transport buffered.
 * Signals are counted through the event loop, so a test has to wait for them after a write.
 */
#include "device/transport/QHID.h"

#include <QtTest>

namespace {

// A scripted backend: two interfaces, the input report to hand out next, and
// a record of what was sent.
class FakeHidBackend : public HidBackend
{
public:
    QList<HidInterfaceInfo> interfaces;
    QStringList unopenable;
    // Handed out again on each request until a test replaces it, so it must be set before the
    // write whose reply it stands for.
    QByteArray nextInput;
    bool inputFails = false;
    QList<QByteArray> sent;
    // A handle leaves this list on close, after which sending and receiving on it fail. An empty
    // list therefore proves that nothing was left open.
    QList<Handle> open_;  // handles now open

    QList<HidInterfaceInfo> enumerate() override { return interfaces; }
    Handle open(const QString& path, bool) override
    {
        if (unopenable.contains(path))
            return InvalidHandle;
        // Handles count up from 1 and are not reused, so a stale handle cannot match a later one.
        open_.append(++m_last);
        return m_last;
    }
    bool setOutputReport(Handle handle, const QByteArray& report) override
    {
        if (!open_.contains(handle))
            return false;
        sent.append(report);
        return true;
    }
    bool getInputReport(Handle handle, QByteArray* report) override
    {
        if (inputFails || !open_.contains(handle))
            return false;
        *report = nextInput;
        return true;
    }
    bool setFeature(Handle, const QByteArray&) override { return true; }
    void cancel(Handle) override {}
    void close(Handle handle) override { open_.removeAll(handle); }

private:
    Handle m_last = 0;
};

HidInterfaceInfo interfaceInfo(const QString& path, quint16 vendor, quint16 product)
{
    HidInterfaceInfo info;
    info.path = path;
    info.vendorId = vendor;
    info.productId = product;
    info.usagePage = 0xFF00;
    info.usage = 1;
    return info;
}

// Builds a report with a zero byte, a 16-bit count with its low byte first, then fill. A count of
// 300 is stored as 0x2C, 0x01. The fill runs to the end whatever the count says, so a count can
// claim more bytes than the report holds.
QByteArray inputReport(int count, char fill)
{
    QByteArray report(HidBackend::ReportSize, fill);
    report[0] = 0;
    report[1] = char(count & 0xFF);
    report[2] = char(count >> 8);
    return report;
}

}  // namespace

class tst_QHID : public QObject
{
    Q_OBJECT

private:
    FakeHidBackend* m_fake = nullptr;
    QHID* m_hid = nullptr;
    int m_reports = 0;  // readyRead signals, counted on this thread as the engine sees them

    void writeAndWaitForReport(const QByteArray& frame)
    {
        // Comparing with the count before the write lets a test call this repeatedly. On a timeout
        // the macro leaves this helper, not the calling test.
        const int before = m_reports;
        m_hid->write(frame);
        QTRY_COMPARE(m_reports, before + 1);
    }

private slots:
    void init()
    {
        m_fake = new FakeHidBackend;
        // The first interface differs in vendor ID; the other two match both IDs, so whether they
        // can be opened decides between them.
        m_fake->interfaces = {interfaceInfo("/dev/a", 0x1111, 0x1234),
                             interfaceInfo("/dev/b", 0x8888, 0x1234),
                             interfaceInfo("/dev/c", 0x8888, 0x1234)};
        setHidBackend(m_fake);
        m_hid = new QHID;
        m_hid->mSetReadPause(0);
        m_reports = 0;
        // The queued connection delivers through this thread's event loop, so m_reports changes
        // while a test waits and not in the middle of its own statements.
        connect(m_hid, &QIODevice::readyRead, this, [this] { ++m_reports; }, Qt::QueuedConnection);
    }
    void cleanup()
    {
        // The transport goes first, since it may still have a handle open on the backend, which is
        // deleted last.
        delete m_hid;
        setHidBackend(nullptr);
        delete m_fake;
    }

    void matchingNeedsBothIdsAndAnOpenableInterface()
    {
        m_fake->unopenable = QStringList{"/dev/c"};
        const QList<HidInterfaceInfo> found = m_hid->mFindDevices(0x8888, 0x1234);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).path, QString("/dev/b"));
        QVERIFY(m_fake->open_.isEmpty());  // every probe was closed again
    }

    void writeSendsOneZeroFilledReport()
    {
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(m_hid->open(QIODevice::ReadWrite));
        m_fake->nextInput = inputReport(0, 0);
        QCOMPARE(m_hid->write(QByteArray(10, char(0x5A))), qint64(10));
        QTRY_COMPARE(m_reports, 1);

        QCOMPARE(m_fake->sent.size(), 1);
        const QByteArray report = m_fake->sent.at(0);
        // One leading zero byte, 10 data bytes and 246 bytes of padding make 257.
        QCOMPARE(report.size(), 257);
        QCOMPARE(report.at(0), char(0));
        QCOMPARE(report.mid(1, 10), QByteArray(10, char(0x5A)));
        QCOMPARE(report.mid(11), QByteArray(246, '\0'));
    }

    void longWriteIsCutAtOneReport()
    {
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(m_hid->open(QIODevice::ReadWrite));
        m_fake->nextInput = inputReport(0, 0);
        // One report has room for 256 of the 300 bytes after its leading zero.
        writeAndWaitForReport(QByteArray(300, char(7)));
        QCOMPARE(m_fake->sent.at(0), QByteArray(1, '\0') + QByteArray(256, char(7)));
    }

    void inputCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("taken");
        // 257 bytes less the three-byte head leave 254, so a larger count is cut to that.
        QTest::newRow("300 gives 254") << 300 << 254;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("0 empties and still signals") << 0 << 0;
    }
    void inputCount()
    {
        QFETCH(int, count);
        QFETCH(int, taken);
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(m_hid->open(QIODevice::ReadWrite));
        // Leaves 20 bytes of another value in the buffer, so the row with count 0 proves that the
        // second report emptied it.
        m_fake->nextInput = inputReport(20, char(0x33));
        writeAndWaitForReport("x");
        m_fake->nextInput = inputReport(count, char(0x44));
        writeAndWaitForReport("y");

        // Larger than any report, so the length returned is limited by the report and not by this
        // array.
        char data[1025];
        QCOMPARE(m_hid->mRead(data, sizeof data), qint64(taken));
        QCOMPARE(QByteArray(data, taken), QByteArray(taken, char(0x44)));
        // Not consumed: the same bytes again.
        QCOMPARE(m_hid->mRead(data, sizeof data), qint64(taken));
    }

    void failedInputRequestKeepsTheBufferAndIsSilent()
    {
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(m_hid->open(QIODevice::ReadWrite));
        m_fake->nextInput = inputReport(3, char(0x11));
        writeAndWaitForReport("a");
        m_fake->inputFails = true;
        m_hid->write("b");
        // Waiting a fixed time runs the event loop, so a wrongly sent signal would be counted.
        // QTRY_COMPARE would pass at once here, because the count is already 1.
        QTest::qWait(50);
        QCOMPARE(m_reports, 1);
        QByteArray data;
        QCOMPARE(m_hid->mReadReport(&data), quint64(1));  // still the first write's reply
        QCOMPARE(data, QByteArray(3, char(0x11)));
    }

    void reportsCarryTheSerialOfTheirWrite()
    {
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(m_hid->open(QIODevice::ReadWrite));
        m_fake->nextInput = inputReport(1, char(1));
        writeAndWaitForReport("a");
        writeAndWaitForReport("b");
        QByteArray data;
        // Serials start at 1 and rise with each write. Both replies hold the same bytes, so the
        // serial is what tells them apart.
        QCOMPARE(m_hid->mGetWriteSerial(), quint64(2));
        QCOMPARE(m_hid->mReadReport(&data), quint64(2));
    }

    // A direct listener (a signal spy, a QIODevice user) must never run on
    // the reader thread, where it races the GUI thread.
    void readyReadArrivesOnTheTransportsThread()
    {
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(m_hid->open(QIODevice::ReadWrite));
        m_fake->nextInput = inputReport(1, char(1));
        QThread* announcedOn = nullptr;
        // A direct connection runs the lambda on whichever thread emits the signal, which is what
        // the test needs to record.
        connect(m_hid, &QIODevice::readyRead, this,
                [&announcedOn] { announcedOn = QThread::currentThread(); }, Qt::DirectConnection);
        QSignalSpy ready(m_hid, &QIODevice::readyRead);
        for (int i = 0; i < 20; ++i) {
            m_hid->write("a");
            // wait() counts signals that arrive after it starts. None is lost in between, because
            // delivery on this thread needs the event loop that wait() runs.
            QVERIFY(ready.wait(2000));
            QCOMPARE(announcedOn, m_hid->thread());
        }
    }

    void afterCloseStillOpenButWritesFail()
    {
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(m_hid->open(QIODevice::ReadWrite));
        m_hid->close();
        // isOpen() stays true after close(), so it cannot tell a caller that the transport still
        // works; the write returning 0 does.
        QVERIFY(m_hid->isOpen());
        QCOMPARE(m_hid->write("abc"), qint64(0));
        QVERIFY(m_fake->sent.isEmpty());
    }

    void failedOpenReportsFalse()
    {
        m_fake->unopenable = QStringList{"/dev/b"};
        m_hid->mSetDeviceInterface(m_fake->interfaces.at(1));
        QVERIFY(!m_hid->open(QIODevice::ReadWrite));
        QVERIFY(!m_hid->isOpen());
    }
};

// Creates a QCoreApplication, whose event handling the queued signals and the waiting macros
// depend on.
QTEST_GUILESS_MAIN(tst_QHID)
#include "tst_QHID.moc"
