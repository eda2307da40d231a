#include "tests/mainwindow/support/ConnectionLook.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowLanguage.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "device/model/ZrExeResult.h"
#include "device/parameters/AttributeID.h"
#include "dialogs/FirewareUpdateForm.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray ConnectFrame = QByteArray::fromHex("e0a20500b7000311ab");
const QByteArray DisconnectFrame = QByteArray::fromHex("e0a20500b70003aa44");
const QByteArray KeepAliveFrame = QByteArray::fromHex("e0a20500b700036600");
const QByteArray ModelReadFrame = QByteArray::fromHex("e0a20400b0000999");

using ConnectionLook::Looks;
using ConnectionLook::lookOf;
using ConnectionLook::looksIn;
using WindowLanguage::chooseLanguage;
using WindowLanguage::switchLanguage;
using WireFrames::bytesOf;

// The reads of the blocks, in the order of the connect: channel 1, the
// system block, channels 2 to 8.
QList<QByteArray> blockReadFrames()
{
    return WireFrames::blockReads({1, 0, 2, 3, 4, 5, 6, 7, 8});
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "Chinese";
    QTest::newRow("English") << "English";
}

} // namespace

// Connecting and disconnecting from the window's buttons, and what the
// window shows of the link.
class tst_MainWindowConnection : public QObject
{
    Q_OBJECT

private slots:
    void connectThenDisconnect_data() { addLanguages(); }
    void connectThenDisconnect()
    {
        QFETCH(QString, language);
        const Looks looks = looksIn(language);
        MainWindowFixture fix;
        chooseLanguage(fix, language);
        QCOMPARE(lookOf(fix), looks.disconnected);

        QVERIFY(fix.clickConnect());
        QCOMPARE(lookOf(fix), looks.connecting);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(lookOf(fix), looks.connected);
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Connected));
        QCOMPARE(bytesOf(fix.amp().frames()),
                 (QList<QByteArray>{ConnectFrame, KeepAliveFrame, ModelReadFrame} + blockReadFrames()));

        fix.amp().clearFrames();
        QTest::mouseClick(fix.widget<QPushButton>("title_btn_disconnect"), Qt::LeftButton);
        QCOMPARE(lookOf(fix), looks.disconnecting);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(lookOf(fix), looks.disconnected);
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Disconnected));
        QCOMPARE(bytesOf(fix.amp().frames()), QList<QByteArray>{DisconnectFrame});
        QCOMPARE(fix.amp().openHandles(), 0);
    }

    // The form's retranslation sets the buttons back to "未连接" and "已连接";
    // the window shows the words of its look again, whichever look it is in.
    void languageSwitchKeepsTheLookText()
    {
        const Looks english = looksIn("English");
        const Looks chinese = looksIn("Chinese");
        MainWindowFixture fix;
        fix.amp().delayReply(150, SimulatedFrame::at(0, 3), 2);

        QVERIFY(fix.clickConnect());
        switchLanguage(fix);
        QCOMPARE(lookOf(fix), chinese.connecting);
        QVERIFY(fix.waitForIdle());
        switchLanguage(fix);
        QCOMPARE(lookOf(fix), english.connected);

        QTest::mouseClick(fix.widget<QPushButton>("title_btn_disconnect"), Qt::LeftButton);
        switchLanguage(fix);
        QCOMPARE(lookOf(fix), chinese.disconnecting);
        QVERIFY(fix.waitForIdle());
        switchLanguage(fix);
        QCOMPARE(lookOf(fix), english.disconnected);
    }

    // The model disconnects from a device it does not know; the window says
    // so. The disconnect goes out at once, not when the box is answered: its
    // acknowledgement brings the disconnected look behind the open box.
    void unrecognisedModel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ok");
        QTest::newRow("Chinese") << "Chinese" << "不能识别的设备！" << "确定";
        QTest::newRow("English") << "English" << "Unrecognized device!" << "OK";
    }
    void unrecognisedModel()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        QFETCH(QString, ok);
        MainWindowFixture fix;
        chooseLanguage(fix, language);
        fix.amp().state().modelString = QStringLiteral("B274-C-KM616");

        QString shown;
        QList<QByteArray> linkWhileShown;
        QString lookWhileShown;
        bool disconnectedWhileShown = false;
        ModalAnswerer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            shown = box->text() + " [" + box->button(QMessageBox::Ok)->text() + "]";
            disconnectedWhileShown =
                QTest::qWaitFor([&fix] { return fix.device().mGetConnectState() == ConnectState_Disconnected; }, 1000);
            linkWhileShown = bytesOf(fix.framesAt(0, 3));
            lookWhileShown = lookOf(fix);
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(fix.clickConnect());
        QVERIFY(fix.waitForIdle());
        QVERIFY2(answer.answered(), qPrintable(answer.failure()));
        QCOMPARE(shown, message + " [" + ok + "]");
        QVERIFY(disconnectedWhileShown);
        QCOMPARE(linkWhileShown, (QList<QByteArray>{ConnectFrame, KeepAliveFrame, DisconnectFrame}));
        QCOMPARE(lookWhileShown, looksIn(language).disconnected);

        QCOMPARE(lookOf(fix), looksIn(language).disconnected);
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Disconnected));
        QCOMPARE(bytesOf(fix.framesAt(0, 3)), (QList<QByteArray>{ConnectFrame, KeepAliveFrame, DisconnectFrame}));
        QCOMPARE(fix.amp().frames().constLast().bytes, DisconnectFrame);
        QVERIFY(fix.framesAt(0, 4).isEmpty());
    }

    // No answer to the connect: the window connects until the reply time-out,
    // then shows the disconnected look again.
    void silentDeviceEndsInTheDisconnectedLook()
    {
        MainWindowFixture fix;
        fix.amp().dropReply(SimulatedFrame::at(0, 3));
        QVERIFY(fix.clickConnect());
        QCOMPARE(lookOf(fix), looksIn("English").connecting);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(lookOf(fix), looksIn("English").disconnected);
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Disconnected));
        QCOMPARE(bytesOf(fix.amp().frames()), QList<QByteArray>{ConnectFrame});
        QCOMPARE(fix.amp().openHandles(), 0);
    }

    // The window shows the model's state in each of the four, also the
    // disconnect the model starts on its own for a device it does not know:
    // only while connected are the presets and the factory reset offered, and
    // a recall tried in any other state sends nothing and shows nothing
    // chosen, also once the link has settled.
    void lookFollowsTheModelsState_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("look");
        const Looks looks = looksIn("English");
        QTest::newRow("at start") << "start" << int(ConnectState_Disconnected) << looks.disconnected;
        QTest::newRow("connect reply held") << "connecting" << int(ConnectState_Connecting) << looks.connecting;
        QTest::newRow("connected") << "connected" << int(ConnectState_Connected) << looks.connected;
        QTest::newRow("unrecognised, disconnect reply held")
            << "unrecognised, held" << int(ConnectState_Disconnecting) << looks.disconnecting;
        QTest::newRow("unrecognised, disconnect reply lost")
            << "unrecognised, lost" << int(ConnectState_Disconnected) << looks.disconnected;
    }
    void lookFollowsTheModelsState()
    {
        QFETCH(QString, reached);
        QFETCH(int, state);
        QFETCH(QString, look);
        MainWindowFixture fix;
        // A check that fails leaves no reply held behind.
        const auto release = qScopeGuard([&fix] { fix.amp().releaseHeldReplies(); });
        const SimulatedFrame::Matcher disconnect = [](const SimulatedFrame& frame) {
            return frame.bytes == DisconnectFrame;
        };
        if (reached.startsWith("unrecognised")) {
            fix.amp().state().modelString = QStringLiteral("B274-C-KM616");
            if (reached.endsWith("held"))
                fix.amp().holdReply(disconnect);
            else
                fix.amp().dropReply(disconnect);
        }
        if (reached == "connecting")
            fix.amp().holdReply(SimulatedFrame::at(0, 3));
        ModalAnswerer answer([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
        });
        if (reached != "start")
            QVERIFY(fix.clickConnect());
        if (reached == "connected")
            QVERIFY(fix.waitForIdle());
        if (reached.startsWith("unrecognised"))
            QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(fix.device().mGetConnectState(), state, 5000);
        QCOMPARE(lookOf(fix), look);

        const bool connected = state == ConnectState_Connected;
        auto* menus = fix.widget<QPushButton>("title_btn_option");
        QAction* reset = nullptr;
        for (QAction* action : menus->menu()->actions()) {
            if (action->text() == "Factory Reset")
                reset = action;
        }
        QVERIFY(reset);
        QCOMPARE(reset->isEnabled(), connected);
        auto* scenes = fix.widget<QPushButton>("title_btn_scenes");
        QCOMPARE(UserInput::tryChooseFromMenu(scenes, {"Load", "Rock"}), connected);
        fix.amp().releaseHeldReplies();
        QVERIFY(fix.waitForIdle());
        QAction* rock = nullptr;
        for (QAction* action : scenes->menu()->actions().at(0)->menu()->actions()) {
            if (action->text() == "Rock")
                rock = action;
        }
        QVERIFY(rock);
        QCOMPARE(rock->isChecked(), connected);
        QCOMPARE(fix.framesAt(0, 6).size(), connected ? 1 : 0);
    }

    // Records that come when their look is already shown, or that tell of
    // something else, leave the look as it is.
    void recordsThatChangeNoLook_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("code");
        QTest::newRow("time-out after the disconnect")
            << false << int(AttributeID_ZK905_Connection) << int(ExeResultCode_LinkLost);
        QTest::newRow("upload progress") << true << int(AttributeID_ZK905_System10) << int(ExeResultCode_OK);
        QTest::newRow("model string read") << true << int(AttributeID_ZK905_DeviceInfo) << int(ExeResultCode_OK);
    }
    void recordsThatChangeNoLook()
    {
        QFETCH(bool, connected);
        QFETCH(int, parameter);
        QFETCH(int, code);
        MainWindowFixture fix;
        QVERIFY(fix.connectAmplifier());
        if (!connected)
            QVERIFY(fix.disconnectAmplifier());
        const QString look = lookOf(fix);
        QCOMPARE(look, connected ? looksIn("English").connected : looksIn("English").disconnected);
        emit fix.device().mDealResult(new ZrExeResult(fix.device().mGetAttribute(quint16(parameter)), code, 5));
        QCOMPARE(lookOf(fix), look);
    }

    // The firmware update asks the model for the disconnect; the window's
    // handling of its acknowledgement tells the update that the link has
    // ended, and only then. A disconnect of the user's tells nothing.
    void disconnectForTheUpdateEndsTheLink()
    {
        MainWindowFixture fix;
        const QList<FirewareUpdateForm*> updates = MainWindowFixture::topLevels<FirewareUpdateForm>();
        QCOMPARE(updates.size(), 1);
        QSignalSpy linkEnds(&fix.device(), &ZrVirtualDeviceZK905::LinkEnd);
        QVERIFY(fix.connectAmplifier());
        QVERIFY(fix.disconnectAmplifier());
        QCOMPARE(linkEnds.size(), 0);

        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        emit updates.first()->Link(true);
        QCOMPARE(linkEnds.size(), 0);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(linkEnds.size(), 1);
        QCOMPARE(lookOf(fix), looksIn("English").disconnected);
        QCOMPARE(bytesOf(fix.amp().frames()), QList<QByteArray>{DisconnectFrame});
    }
};

QTEST_MAIN(tst_MainWindowConnection)
#include "tst_MainWindowConnection.moc"
