/*
 * Tests RawHidPort against a simulated amplifier that is installed as the HID backend. Each test
 * starts with a fresh amplifier already in its boot loader, so a port only has to find the
 * interface, open it and then exchange reports. The tests follow that order and also check what
 * happens when a step is left out or the device is gone. Records are compared whole, so a byte
 * shifted by the report ID or left over from an earlier buffer shows up.
 */
#include "firmware/RawHidPort.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QtTest>

Q_DECLARE_METATYPE(HidInterfaceInfo)

namespace {
// Vendor and product stay the same for every interface made here, so the rows below differ only in
// path, usage page and usage.
HidInterfaceInfo interfaceInfo(const QString& path, quint16 usagePage, quint16 usage)
{
    HidInterfaceInfo info;
    info.path = path;
    info.vendorId = 0x8888;
    info.productId = 0x1234;
    info.usagePage = usagePage;
    info.usage = usage;
    return info;
}

// Byte i holds i + 1: index 0 holds 1, index 254 holds 255, and index 255 wraps to 0. Neighbouring
// bytes differ, so a record moved by one place cannot compare equal, and a buffer filled this way
// shows whether a read overwrote it.
FirmwareReport countingRecord()
{
    FirmwareReport record;
    for (int i = 0; i < int(record.size()); ++i)
        record[i] = quint8(i + 1);
    return record;
}
} // namespace

class tst_RawHidPort : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_amplifier.reset(new SimulatedAmplifier);
        m_amplifier->restartIntoBootLoader();
        // Installed last, when the amplifier already presents its boot loader. The backend is a
        // plain pointer, and m_amplifier keeps the ownership.
        setHidBackend(m_amplifier.get());
    }

    void cleanup()
    {
        // The backend is taken away before the amplifier is destroyed, so that it does not point
        // to a dead object between tests.
        setHidBackend(nullptr);
        m_amplifier.reset();
    }

    void findsTheFirstBootLoader_data()
    {
        QTest::addColumn<QList<HidInterfaceInfo>>("others");
        QTest::addColumn<bool>("bootLoaderPresent");
        QTest::addColumn<QString>("expectedPath");

        // The path comes from the simulated interface itself, so the expected value follows the
        // simulation.
        const QString boot = SimulatedBootLoaderInterface().info().path;
        const HidInterfaceInfo normal = interfaceInfo("normal", 0xFF00, 0x0001);
        QTest::newRow("boot loader alone") << QList<HidInterfaceInfo>{} << true << boot;
        QTest::newRow("after the device in normal operation")
            << QList<HidInterfaceInfo>{normal} << true << boot;
        QTest::newRow("device in normal operation only")
            << QList<HidInterfaceInfo>{normal} << false << QString();
        // The usage is the one of the boot loader row below and only the usage page differs, so a
        // match on usage alone would fail here.
        QTest::newRow("other usage page")
            << QList<HidInterfaceInfo>{interfaceInfo("other", 0xFF01, 0xAA55)} << false << QString();
        // The simulated boot loader is present too, so two interfaces match and the port must keep
        // the first.
        QTest::newRow("first of two boot loaders")
            << QList<HidInterfaceInfo>{interfaceInfo("first", 0xFF00, 0xAA55)} << true << "first";
        QTest::newRow("nothing present") << QList<HidInterfaceInfo>{} << false << QString();
    }

    void findsTheFirstBootLoader()
    {
        QFETCH(QList<HidInterfaceInfo>, others);
        QFETCH(bool, bootLoaderPresent);
        QFETCH(QString, expectedPath);

        m_amplifier->setForeignInterfaces(others);
        if (!bootLoaderPresent)
            m_amplifier->unplug();
        RawHidPort port;
        // An empty expected path stands for nothing found: the search must then return false and
        // leave mDevicePath() empty.
        QCOMPARE(port.mFindBootLoader(), !expectedPath.isEmpty());
        QCOMPARE(port.mDevicePath(), expectedPath);
    }

    void opensOnlyAFoundBootLoader()
    {
        RawHidPort port;
        // A device is present, but nothing has been searched for yet, so there is no path to open.
        QVERIFY(!port.mOpen());
        QVERIFY(port.mFindBootLoader());
        m_amplifier->unplug();
        // The same port object is used throughout: a failed search after a successful one must
        // leave nothing that opens, and a later search must work again.
        QVERIFY(!port.mFindBootLoader());
        QVERIFY(!port.mOpen());
        m_amplifier->plugIn();
        QVERIFY(port.mFindBootLoader());
        QVERIFY(port.mOpen());
        QVERIFY(m_amplifier->isOpen(&m_amplifier->bootLoader()));
        port.mClose();
        QVERIFY(!m_amplifier->isOpen(&m_amplifier->bootLoader()));
    }

    void closesWhenDestroyed()
    {
        {
            // The inner scope ends the port while the amplifier lives on, so the amplifier can
            // still be asked whether its interface is open.
            RawHidPort port;
            QVERIFY(port.mFindBootLoader() && port.mOpen());
        }
        QVERIFY(!m_amplifier->isOpen(&m_amplifier->bootLoader()));
    }

    void writesTheRecordAfterReportIdZero()
    {
        // The simulated boot loader takes only 257-byte reports with report ID 0.
        RawHidPort port;
        QVERIFY(port.mFindBootLoader() && port.mOpen());
        const FirmwareReport record = countingRecord();
        QVERIFY(port.mWriteReport(record));
        // The simulation keeps the 256 record bytes without the report ID, so the first one must
        // be 1, as in countingRecord().
        QCOMPARE(m_amplifier->bootLoader().mRecords().size(), 1);
        QCOMPARE(m_amplifier->bootLoader().mRecords().first(),
                 QByteArray(reinterpret_cast<const char*>(record.data()), 256));
    }

    void readsTheRecordAfterReportIdZero()
    {
        RawHidPort port;
        QVERIFY(port.mFindBootLoader() && port.mOpen());
        FirmwareReport header{};
        std::copy_n("cxxx", 4, header.begin());
        header[8] = 1;  // one image byte
        header[12] = 1; // one byte of constant data
        QVERIFY(port.mWriteReport(header));
        // Filled with nonzero bytes beforehand, so a byte that the read leaves alone differs from
        // the zeros expected around the reply.
        FirmwareReport reply = countingRecord();
        QVERIFY(port.mReadReport(reply));
        FirmwareReport expected{};
        // These positions hold once the report ID is stripped. Left in, it would move the two 0x55
        // bytes to 9 and 10.
        expected[8] = 0x55;
        expected[9] = 0x55;
        QVERIFY(reply == expected);
    }

    void missingReplyReadsAsZeros()
    {
        RawHidPort port;
        QVERIFY(port.mFindBootLoader() && port.mOpen());
        // No header was written, so no reply is waiting. The read must fail and still clear the
        // buffer, and the counting bytes prove that it did.
        FirmwareReport reply = countingRecord();
        QVERIFY(!port.mReadReport(reply));
        QVERIFY(reply == FirmwareReport{});
    }

    void closedPortFails()
    {
        RawHidPort port;
        FirmwareReport reply = countingRecord();
        // The port was neither searched nor opened. Both calls must fail, the read must still
        // clear its buffer, and the empty log shows that nothing reached the boot loader.
        QVERIFY(!port.mWriteReport(reply));
        QVERIFY(!port.mReadReport(reply));
        QVERIFY(reply == FirmwareReport{});
        QVERIFY(m_amplifier->bootLoader().mLog().isEmpty());
    }

private:
    std::unique_ptr<SimulatedAmplifier> m_amplifier;  // restarted into its boot loader
};

QTEST_GUILESS_MAIN(tst_RawHidPort)
#include "tst_RawHidPort.moc"
