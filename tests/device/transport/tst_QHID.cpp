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
    QByteArray nextInput;
    bool inputFails = false;
    QList<QByteArray> sent;
    QList<Handle> open_;  // handles now open

    QList<HidInterfaceInfo> enumerate() override { return interfaces; }
    Handle open(const QString& path, bool) override
    {
        if (unopenable.contains(path))
            return InvalidHandle;
        open_.append(++mLast);
        return mLast;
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
    Handle mLast = 0;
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

QByteArray inputReport(int count, char fill)
{
    QByteArray report(QHID::ReportSize, fill);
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
    FakeHidBackend* mFake = nullptr;
    QHID* mHid = nullptr;
    int mReports = 0;  // readyRead signals, counted on this thread as the engine sees them

    void writeAndWaitForReport(const QByteArray& frame)
    {
        const int before = mReports;
        mHid->write(frame);
        QTRY_COMPARE(mReports, before + 1);
    }

private slots:
    void init()
    {
        mFake = new FakeHidBackend;
        mFake->interfaces = {interfaceInfo("/dev/a", 0x1111, 0x1234),
                             interfaceInfo("/dev/b", 0x8888, 0x1234),
                             interfaceInfo("/dev/c", 0x8888, 0x1234)};
        setHidBackend(mFake);
        mHid = new QHID;
        mHid->mSetReadPause(0);
        mReports = 0;
        connect(mHid, &QIODevice::readyRead, this, [this] { ++mReports; }, Qt::QueuedConnection);
    }
    void cleanup()
    {
        delete mHid;
        setHidBackend(nullptr);
        delete mFake;
    }

    void matchingNeedsBothIdsAndAnOpenableInterface()
    {
        mFake->unopenable = QStringList{"/dev/c"};
        const QList<HidInterfaceInfo> found = mHid->mFindDevices(0x8888, 0x1234);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).path, QString("/dev/b"));
        QVERIFY(mFake->open_.isEmpty());  // every probe was closed again
    }

    void writeSendsOneZeroFilledReport()
    {
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(mHid->open(QIODevice::ReadWrite));
        mFake->nextInput = inputReport(0, 0);
        QCOMPARE(mHid->write(QByteArray(10, char(0x5A))), qint64(10));
        QTRY_COMPARE(mReports, 1);

        QCOMPARE(mFake->sent.size(), 1);
        const QByteArray report = mFake->sent.at(0);
        QCOMPARE(report.size(), 257);
        QCOMPARE(report.at(0), char(0));
        QCOMPARE(report.mid(1, 10), QByteArray(10, char(0x5A)));
        QCOMPARE(report.mid(11), QByteArray(246, '\0'));
    }

    void longWriteIsCutAtOneReport()
    {
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(mHid->open(QIODevice::ReadWrite));
        mFake->nextInput = inputReport(0, 0);
        writeAndWaitForReport(QByteArray(300, char(7)));
        QCOMPARE(mFake->sent.at(0), QByteArray(1, '\0') + QByteArray(256, char(7)));
    }

    void inputCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("taken");
        QTest::newRow("300 gives 254") << 300 << 254;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("0 empties and still signals") << 0 << 0;
    }
    void inputCount()
    {
        QFETCH(int, count);
        QFETCH(int, taken);
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(mHid->open(QIODevice::ReadWrite));
        mFake->nextInput = inputReport(20, char(0x33));
        writeAndWaitForReport("x");
        mFake->nextInput = inputReport(count, char(0x44));
        writeAndWaitForReport("y");

        char data[1025];
        QCOMPARE(mHid->mRead(data, sizeof data), qint64(taken));
        QCOMPARE(QByteArray(data, taken), QByteArray(taken, char(0x44)));
        // Not consumed: the same bytes again.
        QCOMPARE(mHid->mRead(data, sizeof data), qint64(taken));
    }

    void failedInputRequestKeepsTheBufferAndIsSilent()
    {
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(mHid->open(QIODevice::ReadWrite));
        mFake->nextInput = inputReport(3, char(0x11));
        writeAndWaitForReport("a");
        mFake->inputFails = true;
        mHid->write("b");
        QTest::qWait(50);
        QCOMPARE(mReports, 1);
        QByteArray data;
        QCOMPARE(mHid->mReadReport(&data), quint64(1));  // still the first write's reply
        QCOMPARE(data, QByteArray(3, char(0x11)));
    }

    void reportsCarryTheSerialOfTheirWrite()
    {
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(mHid->open(QIODevice::ReadWrite));
        mFake->nextInput = inputReport(1, char(1));
        writeAndWaitForReport("a");
        writeAndWaitForReport("b");
        QByteArray data;
        QCOMPARE(mHid->mGetWriteSerial(), quint64(2));
        QCOMPARE(mHid->mReadReport(&data), quint64(2));
    }

    // A direct listener (a signal spy, a QIODevice user) must never run on
    // the reader thread, where it races the GUI thread.
    void readyReadArrivesOnTheTransportsThread()
    {
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(mHid->open(QIODevice::ReadWrite));
        mFake->nextInput = inputReport(1, char(1));
        QThread* announcedOn = nullptr;
        connect(mHid, &QIODevice::readyRead, this,
                [&announcedOn] { announcedOn = QThread::currentThread(); }, Qt::DirectConnection);
        QSignalSpy ready(mHid, &QIODevice::readyRead);
        for (int i = 0; i < 20; ++i) {
            mHid->write("a");
            QVERIFY(ready.wait(2000));
            QCOMPARE(announcedOn, mHid->thread());
        }
    }

    void afterCloseStillOpenButWritesFail()
    {
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(mHid->open(QIODevice::ReadWrite));
        mHid->close();
        QVERIFY(mHid->isOpen());
        QCOMPARE(mHid->write("abc"), qint64(0));
        QVERIFY(mFake->sent.isEmpty());
    }

    void failedOpenReportsFalse()
    {
        mFake->unopenable = QStringList{"/dev/b"};
        mHid->mSetDeviceInterface(mFake->interfaces.at(1));
        QVERIFY(!mHid->open(QIODevice::ReadWrite));
        QVERIFY(!mHid->isOpen());
    }
};

QTEST_GUILESS_MAIN(tst_QHID)
#include "tst_QHID.moc"
