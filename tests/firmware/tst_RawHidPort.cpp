#include "firmware/RawHidPort.h"
#include "tests/support/SimulatedBootLoader.h"

#include <QtTest>

Q_DECLARE_METATYPE(HidInterfaceInfo)

namespace {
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
        m_bootLoader.reset(new SimulatedBootLoader);
        setHidBackend(m_bootLoader.get());
    }

    void cleanup()
    {
        setHidBackend(nullptr);
        m_bootLoader.reset();
    }

    void findsTheFirstBootLoader_data()
    {
        QTest::addColumn<QList<HidInterfaceInfo>>("others");
        QTest::addColumn<bool>("bootLoaderPresent");
        QTest::addColumn<QString>("expectedPath");

        const QString boot = SimulatedBootLoaderInterface().info().path;
        const HidInterfaceInfo normal = interfaceInfo("normal", 0xFF00, 0x0001);
        QTest::newRow("boot loader alone") << QList<HidInterfaceInfo>{} << true << boot;
        QTest::newRow("after the device in normal operation")
            << QList<HidInterfaceInfo>{normal} << true << boot;
        QTest::newRow("device in normal operation only")
            << QList<HidInterfaceInfo>{normal} << false << QString();
        QTest::newRow("other usage page")
            << QList<HidInterfaceInfo>{interfaceInfo("other", 0xFF01, 0xAA55)} << false << QString();
        QTest::newRow("first of two boot loaders")
            << QList<HidInterfaceInfo>{interfaceInfo("first", 0xFF00, 0xAA55)} << true << "first";
        QTest::newRow("nothing present") << QList<HidInterfaceInfo>{} << false << QString();
    }

    void findsTheFirstBootLoader()
    {
        QFETCH(QList<HidInterfaceInfo>, others);
        QFETCH(bool, bootLoaderPresent);
        QFETCH(QString, expectedPath);

        m_bootLoader->mSetOtherInterfaces(others);
        m_bootLoader->mSetPresent(bootLoaderPresent);
        RawHidPort port;
        QCOMPARE(port.mFindBootLoader(), !expectedPath.isEmpty());
        QCOMPARE(port.mDevicePath(), expectedPath);
    }

    void opensOnlyAFoundBootLoader()
    {
        RawHidPort port;
        QVERIFY(!port.mOpen());
        QVERIFY(port.mFindBootLoader());
        m_bootLoader->mSetPresent(false);
        QVERIFY(!port.mFindBootLoader());
        QVERIFY(!port.mOpen());
        m_bootLoader->mSetPresent(true);
        QVERIFY(port.mFindBootLoader());
        QVERIFY(port.mOpen());
        QVERIFY(m_bootLoader->mIsOpen());
        port.mClose();
        QVERIFY(!m_bootLoader->mIsOpen());
    }

    void closesWhenDestroyed()
    {
        {
            RawHidPort port;
            QVERIFY(port.mFindBootLoader() && port.mOpen());
        }
        QVERIFY(!m_bootLoader->mIsOpen());
    }

    void writesTheRecordAfterReportIdZero()
    {
        // The simulated boot loader takes only 257-byte reports with report ID 0.
        RawHidPort port;
        QVERIFY(port.mFindBootLoader() && port.mOpen());
        const FirmwareReport record = countingRecord();
        QVERIFY(port.mWriteReport(record));
        QCOMPARE(m_bootLoader->mDevice().mRecords().size(), 1);
        QCOMPARE(m_bootLoader->mDevice().mRecords().first(),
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
        FirmwareReport reply = countingRecord();
        QVERIFY(port.mReadReport(reply));
        FirmwareReport expected{};
        expected[8] = 0x55;
        expected[9] = 0x55;
        QVERIFY(reply == expected);
    }

    void missingReplyReadsAsZeros()
    {
        RawHidPort port;
        QVERIFY(port.mFindBootLoader() && port.mOpen());
        FirmwareReport reply = countingRecord();
        QVERIFY(!port.mReadReport(reply));
        QVERIFY(reply == FirmwareReport{});
    }

    void closedPortFails()
    {
        RawHidPort port;
        FirmwareReport reply = countingRecord();
        QVERIFY(!port.mWriteReport(reply));
        QVERIFY(!port.mReadReport(reply));
        QVERIFY(reply == FirmwareReport{});
        QVERIFY(m_bootLoader->mDevice().mLog().isEmpty());
    }

private:
    std::unique_ptr<SimulatedBootLoader> m_bootLoader;
};

QTEST_GUILESS_MAIN(tst_RawHidPort)
#include "tst_RawHidPort.moc"
