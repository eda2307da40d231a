#include "platform/BootLoaderUsage.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// 256-byte input and output reports under one vendor collection, as the
// amplifier's two interfaces describe them.
const QByteArray BootLoader = QByteArray::fromHex(
    "0600ff0a55aaa101150026ff0075089600010901810209019600019102c0");
const QByteArray Normal = QByteArray::fromHex(
    "0600ff0901a101150026ff0075089600010901810209019600019102c0");
// The boot keyboard of the HID class definition.
const QByteArray Keyboard = QByteArray::fromHex(
    "05010906a101050719e029e71500250175019508810295017508810195057501050819012905910295017503910195067508"
    "150025650507190029658100c0");

}  // namespace

// The decision of the udev helper zk905-hid-usage, on descriptors as the
// kernel hands them over in sysfs.
class tst_BootLoaderUsage : public QObject
{
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addColumn<bool>("bootLoader");

        QTest::newRow("boot loader") << BootLoader << true;
        QTest::newRow("boot loader, extended usage") << QByteArray::fromHex("0b55aa00ffa1011500c0") << true;
        // The normal interface is granted by its IDs, not by this helper.
        QTest::newRow("normal interface") << Normal << false;
        QTest::newRow("keyboard") << Keyboard << false;
        QTest::newRow("vendor page, other usage") << QByteArray::fromHex("0600ff0a56aaa101c0") << false;
        QTest::newRow("boot-loader usage on another page") << QByteArray::fromHex("0601ff0a55aaa101c0") << false;
        QTest::newRow("truncated in the usage") << BootLoader.left(5) << false;
        QTest::newRow("truncated in the page") << BootLoader.left(2) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("long item overrunning the end") << QByteArray::fromHex("feff00") + BootLoader << false;
        QTest::newRow("4-byte size code, short data") << QByteArray::fromHex("0700ff") << false;
    }
    void decision()
    {
        QFETCH(QByteArray, descriptor);
        QFETCH(bool, bootLoader);
        QCOMPARE(BootLoaderUsage::isBootLoader(descriptor), bootLoader);
    }

    // Cut anywhere, the descriptor answers yes only once its page and usage
    // items are whole (run under the sanitizers, this also guards the reads).
    void everyCutOfTheBootLoaderDescriptor()
    {
        const int usageEnd = 6;
        for (int length = 0; length <= BootLoader.size(); ++length)
            QCOMPARE(BootLoaderUsage::isBootLoader(BootLoader.left(length)), length >= usageEnd);
    }

    // Arbitrary bytes, a quarter of them long-item prefixes whose sizes
    // overrun: every one is answered, and none is a boot loader.
    void arbitraryBytesAreAnswered()
    {
        QRandomGenerator random(905);
        int yes = 0;
        for (int round = 0; round < 20000; ++round) {
            QByteArray bytes(int(random.bounded(24)), '\0');
            for (char& byte : bytes)
                byte = char(random.bounded(4) == 0 ? 0xFE : random.bounded(256));
            yes += BootLoaderUsage::isBootLoader(bytes) ? 1 : 0;
        }
        QCOMPARE(yes, 0);
    }
};

QTEST_GUILESS_MAIN(tst_BootLoaderUsage)
#include "tst_BootLoaderUsage.moc"
