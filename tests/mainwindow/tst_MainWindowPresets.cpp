/*
 * Checks the preset entries from both sides. One test sets the device's mode attribute and looks
 * at which entry is ticked; the other triggers an entry and follows it to the frame written, the
 * attribute, the blocks read back and the selected channel. Recall and store share that one
 * attribute: a plain slot number recalls, and the number with its top bit set stores.
 */
#include "tests/mainwindow/support/SceneWindow.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>

// The preset entries of the scene menu: the one checked, and what recalling
// or storing one writes.
class tst_MainWindowPresets : public QObject
{
    Q_OBJECT

private slots:
    // The device's preset slot checks its recall entry; a store command, or
    // a slot without an entry, changes nothing.
    void presetFromTheDeviceChecksItsEntry_data()
    {
        // With 0 the mode is set just once, on a fresh window with nothing ticked.
        QTest::addColumn<int>("before"); // 0: none
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("15") << 0 << 15 << QStringList{"摇滚"};
        QTest::newRow("8") << 0 << 8 << QStringList{"大厅"};
        QTest::newRow("user slot 1") << 0 << 1 << QStringList{"1"};
        QTest::newRow("user slot 6") << 0 << 6 << QStringList{"6"};
        QTest::newRow("0") << 0 << 0 << QStringList();
        QTest::newRow("7") << 0 << 7 << QStringList();
        QTest::newRow("16") << 0 << 16 << QStringList();
        QTest::newRow("0x83") << 0 << 0x83 << QStringList();
        // An unknown slot leaves the earlier tick in place; it does not clear it.
        QTest::newRow("16 after 15") << 15 << 16 << QStringList{"摇滚"};
        // -126 is the signed byte 0x82, the store command for slot 2.
        QTest::newRow("a store after 15") << 15 << -126 << QStringList{"摇滚"};
        QTest::newRow("9 after 15") << 15 << 9 << QStringList{"古典"};
    }
    void presetFromTheDeviceChecksItsEntry()
    {
        QFETCH(int, before);
        QFETCH(int, mode);
        QFETCH(QStringList, checked);
        SceneWindow window;
        ZrDeviceAttribute* preset = window.device().mGetAttribute(AttributeID_ZK905_Mode);
        if (before)
            preset->mSetValue(before);
        preset->mSetValue(mode);
        // Compares the whole list, so a second ticked entry fails as well as a missing one.
        QCOMPARE(window.checkedPresets(), checked);
    }

    void presetEntriesWriteTheSlot_data()
    {
        QTest::addColumn<int>("menu"); // 0: recall, 1: store
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QStringList>("checked");
        // A store sends the one byte 0x82, reads no block back and ticks nothing, while the
        // recalls below expect the channel blocks to be read and their entry ticked.
        QTest::newRow("store into slot 2") << 1 << -126 << -126 << QByteArray::fromHex("82") << QList<int>()
                                           << QStringList();
        QTest::newRow("recall 摇滚") << 0 << 15 << 15 << QByteArray::fromHex("0f") << SceneWindow::ChannelBlocks
                                    << QStringList{"摇滚"};
        QTest::newRow("recall user slot 3") << 0 << 3 << 3 << QByteArray::fromHex("03") << SceneWindow::ChannelBlocks
                                           << QStringList{"3"};
    }
    void presetEntriesWriteTheSlot()
    {
        QFETCH(int, menu);
        QFETCH(int, data);
        QFETCH(int, value);
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, blocks);
        QFETCH(QStringList, checked);
        SceneWindow window;
        QVERIFY(window.fix().connectAmplifier());
        // Moves the selection away from channel 1, so that the last check shows that the entry
        // brought it back, for a store as for a recall.
        window.channelButton(3)->click();
        window.fix().amp().clearFrames();

        window.presetAction(menu, data)->trigger();
        QVERIFY(window.fix().waitForIdle());
        const QList<SimulatedFrame> written = window.fix().framesAt(0, 6);
        // Exactly one frame may go to this address; this also guards first() on the next line
        // against an empty list.
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().payload, payload);
        // The attribute keeps the signed value, so a store into slot 2 reads back as -126 and not
        // 130.
        QCOMPARE(window.device().mGetAttributeValue(AttributeID_ZK905_Mode).toInt(), value);
        QCOMPARE(window.blockReads(), blocks);
        QCOMPARE(window.checkedPresets(), checked);
        QVERIFY(window.channelButton(1)->isChecked());
    }
};

QTEST_MAIN(tst_MainWindowPresets)
#include "tst_MainWindowPresets.moc"
