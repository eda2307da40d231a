/*
 * Feeds short, hand-written HID report descriptors to HidReportDescriptor::parse and compares the
 * usage page and usage it returns with the expected pair. The rows cover item order, item sizes,
 * long items and input that ends early, where both values must be 0.
 */
#include "platform/HidReportDescriptor.h"

#include <QtTest>

class tst_HidReportDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void firstUsagePageAndUsage_data()
    {
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addColumn<int>("usagePage");
        QTest::addColumn<int>("usage");

        QTest::newRow("amplifier") << QByteArray::fromHex("0600ff0901a1011500")
                                   << 0xFF00 << 0x0001;
        QTest::newRow("boot loader") << QByteArray::fromHex("0600ff0a55aaa10175089640")
                                     << 0xFF00 << 0xAA55;
        QTest::newRow("mouse: first usage only") << QByteArray::fromHex("05010902a1010901a100")
                                                 << 0x0001 << 0x0002;
        // The page in force need not come first: 09 05 gives usage 5, and the later 05 0c still
        // supplies its page, 0x000C.
        QTest::newRow("usage before page") << QByteArray::fromHex("0905050c")
                                           << 0x000C << 0x0005;
        // After the prefix fe, 02 is the data size and 10 the tag, so aa bb are skipped and
        // parsing resumes at 05 0c.
        QTest::newRow("long item skipped") << QByteArray::fromHex("fe0210aabb050c0901")
                                           << 0x000C << 0x0001;
        QTest::newRow("4-byte usage carries its page") << QByteArray::fromHex("05010b02000100")
                                                       << 0x0001 << 0x0002;
        // The data is little-endian, 0xFF00AA55: its high half, 0xFF00, replaces the page 0x0001
        // set before, and its low half is the usage.
        QTest::newRow("4-byte usage's page wins") << QByteArray::fromHex("05010b55aa00ffa101")
                                                  << 0xFF00 << 0xAA55;
        QTest::newRow("4-byte usage before any page") << QByteArray::fromHex("0b55aa00ff0501a101")
                                                      << 0xFF00 << 0xAA55;
        // The prefix 06 announces two data bytes but only one follows, so no page may be taken
        // from it.
        QTest::newRow("truncated item") << QByteArray::fromHex("0600") << 0 << 0;
        QTest::newRow("truncated long item") << QByteArray::fromHex("fe") << 0 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
    }
    void firstUsagePageAndUsage()
    {
        QFETCH(QByteArray, descriptor);
        QFETCH(int, usagePage);
        QFETCH(int, usage);

        const HidReportDescriptor parsed = HidReportDescriptor::parse(descriptor);
        QCOMPARE(int(parsed.usagePage), usagePage);
        QCOMPARE(int(parsed.usage), usage);
    }
};

QTEST_GUILESS_MAIN(tst_HidReportDescriptor)
#include "tst_HidReportDescriptor.moc"
