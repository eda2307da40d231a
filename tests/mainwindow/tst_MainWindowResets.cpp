/*
 * Two data-driven tests trigger a reset in a main window connected to a simulated amplifier and
 * check which frames arrive. Both clear the recorded frames after connecting, script the dialog
 * answers before the trigger, and check the script straight after it, since the dialogs have to be
 * answered while the triggering call runs. They then wait for idle before they look at frames and
 * block reads.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The factory reset and the EQ reset: asked first, then written and read
// back.
class tst_MainWindowResets : public QObject
{
    Q_OBJECT

private slots:
    void factoryResetOnlyWithOK_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QList<int>>("blocks");
        QTest::newRow("是") << "main_btn_ok" << QByteArray::fromHex("e0a20500b70001cc64") << SceneWindow::AllBlocks;
        // An empty frame stands for no write expected, and the empty list for nothing read back.
        QTest::newRow("否") << "main_btn_cancel" << QByteArray() << QList<int>();
        QTest::newRow("closed") << "title_btn_close" << QByteArray() << QList<int>();
    }
    void factoryResetOnlyWithOK()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, frame);
        QFETCH(QList<int>, blocks);
        SceneWindow window;
        QVERIFY(window.fix().connectAmplifier());
        window.fix().amp().clearFrames();
        DialogScript script;
        script.click("ResetEQDialog", button);
        // The reset is picked by position, as the third menu entry, so a change to the order of
        // the menu needs a change here.
        window.fix().widget<QPushButton>("title_btn_option")->menu()->actions().at(2)->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(window.fix().waitForIdle());
        const QList<SimulatedFrame> reset = window.fix().framesAt(0, 1);
        QCOMPARE(reset.size(), frame.isEmpty() ? 0 : 1);
        if (!frame.isEmpty())
            QCOMPARE(reset.first().bytes, frame);
        QCOMPARE(window.blockReads(), blocks);
    }

    // "所有" needs a second yes; "当前" is the selected channel.
    void eqResetWritesAllOrTheSelectedChannel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<int>("index"); // 0: nothing written
        QTest::addColumn<int>("value");
        const QStringList all = {"ResetOutputForm/main_btn_clear", "ResetEQDialog/main_btn_ok"};
        const QStringList current = {"ResetOutputForm/main_btn_defualt"};
        // The button decides the index (eqParams_btn_reset 7, eqParams_btn_m1 23); the value is
        // 255 for all, otherwise the channel number, so channel 3 gives 3.
        QTest::newRow("all") << "eqParams_btn_reset" << 1 << all << 7 << 255;
        QTest::newRow("all, second button") << "eqParams_btn_m1" << 1 << all << 23 << 255;
        QTest::newRow("current, channel 3") << "eqParams_btn_reset" << 3 << current << 7 << 3;
        QTest::newRow("current, channel 8") << "eqParams_btn_reset" << 8 << current << 7 << 8;
        QTest::newRow("current, second button") << "eqParams_btn_m1" << 5 << current << 23 << 5;
        QTest::newRow("all, then 否") << "eqParams_btn_reset" << 1
                                     << QStringList{"ResetOutputForm/main_btn_clear", "ResetEQDialog/main_btn_cancel"}
                                     << 0 << 0;
        QTest::newRow("取消") << "eqParams_btn_reset" << 1 << QStringList{"ResetOutputForm/main_btn_cancel"} << 0 << 0;
    }
    void eqResetWritesAllOrTheSelectedChannel()
    {
        QFETCH(QString, button);
        QFETCH(int, channel);
        QFETCH(QStringList, dialogs);
        QFETCH(int, index);
        QFETCH(int, value);
        SceneWindow window;
        QVERIFY(window.fix().connectAmplifier());
        // Selected before the clearing, so that frames sent by the selection itself are not
        // counted.
        window.channelButton(channel)->click();
        window.fix().amp().clearFrames();
        DialogScript script;
        // "ResetOutputForm/main_btn_clear" splits into the dialog ResetOutputForm and its button
        // main_btn_clear, queued in the order of the list.
        for (const QString& dialog : dialogs)
            script.click(dialog.section('/', 0, 0), dialog.section('/', 1));
        window.fix().widget<QPushButton>(button)->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(window.fix().waitForIdle());

        // Both indexes are gathered, so a frame at the other button's index fails too: it makes
        // the count 2 or leaves the wrong index first.
        QList<SimulatedFrame> resets = window.fix().framesAt(0, 7) + window.fix().framesAt(0, 23);
        QCOMPARE(resets.size(), index ? 1 : 0);
        if (index) {
            QCOMPARE(int(resets.first().index), index);
            // The cast keeps the low eight bits, so 255 is compared as the single byte 0xff.
            QCOMPARE(resets.first().payload, QByteArray(1, char(value)));
            QCOMPARE(window.blockReads(), SceneWindow::ChannelBlocks);
        }
    }
};

QTEST_MAIN(tst_MainWindowResets)
#include "tst_MainWindowResets.moc"
