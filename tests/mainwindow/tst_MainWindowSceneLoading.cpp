/*
 * Imports a scene in which channel 2's gain is -6 dB and follows it into the device's parameters
 * and, when connected, over the link. Offline the file is decoded straight into the parameters.
 * Connected it goes out as frames at (0, 5), after which the channel blocks are read again. During
 * a connect or disconnect the import is turned away, and the test then waits for the link to
 * settle to show that nothing was sent later either.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

// Scenes loaded through the window's scene menu, offline, connected, and
// while a link is being made or ended.
class tst_MainWindowSceneLoading : public QObject
{
    Q_OBJECT

private slots:
    // A scene imported while a connect or a disconnect runs would be lost to
    // the read-out or the closing link: it is refused with a message, and
    // nothing is changed or sent.
    void aSceneImportedWhileConnectingOrDisconnectingIsRefused_data()
    {
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<QString>("during");
        QTest::addColumn<QString>("after");
        QTest::newRow("connecting") << true << "connecting" << "connected";
        QTest::newRow("disconnecting") << false << "disconnecting" << "disconnected";
    }
    void aSceneImportedWhileConnectingOrDisconnectingIsRefused()
    {
        QFETCH(bool, connecting);
        QFETCH(QString, during);
        QFETCH(QString, after);
        SceneWindow window;
        window.answerOpen(window.otherScene());
        // To disconnect there must be a link first, and it is made before the reply is delayed so
        // that this connect runs at its normal pace.
        if (!connecting)
            QVERIFY(window.fix().connectAmplifier());
        window.device().mClearModified();
        // Holding back one reply keeps the link in its passing state long enough for the import to
        // be tried in it.
        window.fix().amp().delayReply(300, SimulatedFrame::at(0, 3));
        if (connecting)
            QVERIFY(window.fix().clickConnect());
        else
            UserInput::click(window.fix().widget<QPushButton>("title_btn_disconnect"));
        // Without this check the import might run after the link had settled, and the test would
        // prove nothing.
        QCOMPARE(window.connectionLook(), during);
        const QList<QVariant> before = window.parameterValues();

        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        window.importAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(script.texts(), (QStringList{"提示", "正在连接或断开，请稍后再导入"}));
        // The values are listed by attribute ID, so the ID serves as the index of channel 2's
        // gain.
        QCOMPARE(SceneWindow::gainOfChannel2(window.device())->mGetValue(),
                 before.at(channelAttributeID(2, AttributeID_ZK905_ChGain)));
        QVERIFY(!window.device().mIsModified());

        QVERIFY(QTest::qWaitFor([&] { return window.connectionLook() == after; }, 3000));
        QVERIFY(window.fix().waitForIdle());
        QVERIFY(window.fix().framesAt(0, 5).isEmpty());
        // Checked only once the link is settled and idle, so an import that was merely put off
        // would be found here.
        QCOMPARE(window.fix().amp().normal().scenesApplied(), 0);
        QCOMPARE(WindowParts::strip(window.fix(), 2)->mGainEdit()->mGetValue(), 0.0f);
    }

    void loadingWhileDisconnectedDecodesTheScene()
    {
        SceneWindow window;
        window.answerOpen(window.otherScene());
        DialogScript none;
        window.importAction()->trigger();
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        QCOMPARE(window.dialogFilters(), QStringList{"*.sce"});
        QCOMPARE(SceneWindow::gainOfChannel2(window.device())->mGetValue().toFloat(), -6.0f);
        QVERIFY(window.device().mIsModified());
    }

    // The bytes go to the device as a header and pieces; the channels the
    // device then holds are read back.
    void loadingWhileConnectedUploadsTheScene()
    {
        SceneWindow window;
        window.answerOpen(window.otherScene());
        QVERIFY(window.fix().connectAmplifier());
        // Connecting reads the channel blocks too. Those frames are dropped so that blockReads()
        // counts only what the import caused.
        window.fix().amp().clearFrames();
        window.importAction()->trigger();
        QVERIFY(window.fix().waitForIdle());
        const QList<SimulatedFrame> upload = window.fix().framesAt(0, 5);
        // One header and 22 pieces. The header's payload is the scene's size with the low byte
        // first: 4125 is 0x101d, hence 1d 10 00 00.
        QCOMPARE(upload.size(), 23);
        QCOMPARE(upload.first().payload, QByteArray::fromHex("1d100000"));
        QCOMPARE(window.fix().amp().normal().scenesApplied(), 1);
        QCOMPARE(window.blockReads(), SceneWindow::ChannelBlocks);
        QCOMPARE(SceneWindow::gainOfChannel2(window.device())->mGetValue().toFloat(), -6.0f);
    }
};

QTEST_MAIN(tst_MainWindowSceneLoading)
#include "tst_MainWindowSceneLoading.moc"
