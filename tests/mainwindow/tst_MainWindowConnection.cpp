#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/ThreeAmplifiers.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "tests/mainwindow/support/UserInput.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrLineEdit.h"
#include "device/model/ZrExeResult.h"
#include "device/parameters/AttributeID.h"
#include "dialogs/FirewareUpdateForm.h"
#include "platform/VersionBlock.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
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

using WireFrames::bytesOf;

// The reads of the blocks, in the order of the connect: channel 1, the
// system block, channels 2 to 8.
QList<QByteArray> blockReadFrames()
{
    return WireFrames::blockReads({1, 0, 2, 3, 4, 5, 6, 7, 8});
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The four looks of the connection widgets, in words: each button hidden
// ("-") or its text, "(off)" when disabled; then the device list and its
// refresh button together.
QString lookOf(MainWindowFixture& fix)
{
    const auto button = [&fix](const char* name) {
        auto* widget = fix.widget<QPushButton>(name);
        if (widget->isHidden())
            return QStringLiteral("-");
        return widget->text() + (widget->isEnabled() ? "" : " (off)");
    };
    const bool listOn = fix.widget<QComboBox>("comboBox")->isEnabled();
    const bool refreshOn = fix.widget<QPushButton>("title_btn_flush")->isEnabled();
    const QString list = listOn == refreshOn ? (listOn ? "list" : "list (off)") : "list and refresh differ";
    return button("title_btn_connect") + " | " + button("title_btn_disconnect") + " | " + list;
}

struct Looks
{
    QString disconnected, connecting, connected, disconnecting;
};

Looks looksIn(const QString& language)
{
    if (language == "Chinese")
        return {"未连接 | - | list", "连接中... (off) | - | list (off)", "- | 已连接 | list (off)",
                "- | 断开中... (off) | list (off)"};
    return {"Disconnect | - | list", "Connectting (off) | - | list (off)", "- | Connected | list (off)",
            "- | Disconnectting (off) | list (off)"};
}

// The program under test starts in English; the first main-menu entry switches.
void switchLanguage(MainWindowFixture& fix)
{
    fix.widget<QPushButton>("title_btn_option")->menu()->actions().at(0)->trigger();
}

void chooseLanguage(MainWindowFixture& fix, const QString& language)
{
    if (language == "Chinese")
        switchLanguage(fix);
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "Chinese";
    QTest::newRow("English") << "English";
}

} // namespace

// The device list, connecting and disconnecting from the window's buttons,
// what the window shows of the link and how hot-plug refreshes the list.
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

    // The notification of its removal changes nothing while the link is up;
    // the next request times out and ends the link. Then the list shows that
    // the amplifier is gone, without a refresh the user cannot reach.
    void amplifierPulledWhileConnected()
    {
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        QVERIFY(fix.connectAmplifier());
        fix.amp().unplug();
        fix.hotplug().announceRemoval();
        QCOMPARE(lookOf(fix), looksIn("English").connected);
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList{"USB1"});

        QTRY_COMPARE_WITH_TIMEOUT(fix.device().mGetConnectState(), int(ConnectState_Disconnected), 5000);
        QCOMPARE(lookOf(fix), QString("Disconnect (off) | - | list"));
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList());
        QVERIFY(fix.widget<QLabel>("title_label_emptyUSB")->isVisible());
        QCOMPARE(fix.amp().openHandles(), 0);
    }

    // An arrival while a link is being made or is up is not lost: whatever
    // ends the link, the list then shows the interfaces present.
    void listShowsWhatIsPresentWhenTheLinkEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("disconnect clicked") << "disconnect";
        QTest::newRow("reply lost") << "lost reply";
        QTest::newRow("unrecognised device") << "unrecognised";
    }
    void listShowsWhatIsPresentWhenTheLinkEnds()
    {
        QFETCH(QString, end);
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        if (end == "unrecognised")
            fix.amp().state().modelString = QStringLiteral("B274-C-KM616");
        auto* list = fix.widget<QComboBox>("comboBox");
        ModalAnswerer answer([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(fix.clickConnect());
        fix.amp().addInterface(std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-b"));
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), QStringList{"USB1"});
        QVERIFY(fix.waitForIdle());

        if (end == "disconnect")
            QVERIFY(fix.disconnectAmplifier());
        if (end == "lost reply")
            fix.amp().dropReply();
        QTRY_COMPARE_WITH_TIMEOUT(fix.device().mGetConnectState(), int(ConnectState_Disconnected), 5000);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(answer.answered(), end == "unrecognised");
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2"}));
        QCOMPARE(lookOf(fix), looksIn("English").disconnected);
    }

    // A device listed but gone when the transport opens: nothing goes on the
    // wire, the user is told, and the window is disconnected again with the
    // list as it now is.
    void transportThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Chinese") << "Chinese" << "无法打开设备，请检查连接 [确定]";
        QTest::newRow("English") << "English" << "Cannot open the device. Please check the connection. [OK]";
    }
    void transportThatCannotBeOpened()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        MainWindowFixture fix;
        chooseLanguage(fix, language);
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList{"USB1"});
        fix.amp().unplug();
        QString shown;
        QString lookWhileShown;
        ModalAnswerer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            shown = box->text() + " [" + box->button(QMessageBox::Ok)->text() + "]";
            lookWhileShown = lookOf(fix);
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(fix.widget<QPushButton>("title_btn_connect"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 5000);
        QVERIFY2(answer.answered(), qPrintable(answer.failure()));
        QCOMPARE(shown, message);
        QString notConnectable = looksIn(language).disconnected;
        notConnectable.replace(" | -", " (off) | -");
        QCOMPARE(lookWhileShown, notConnectable);
        QCOMPARE(lookOf(fix), notConnectable);
        QCOMPARE(itemsOf(fix.widget<QComboBox>("comboBox")), QStringList());
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Disconnected));
        QVERIFY(fix.amp().frames().isEmpty());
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

    // The selectors the window fills while setting up its controls, in both
    // languages; the attack times are the same in both.
    void selectorItems_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        const QStringList attack = {"2Atk", "4Atk", "6Atk", "8Atk", "16Atk"};
        QTest::newRow("link mode, Chinese") << "Chinese" << "main_combo_link" << QStringList{"自由联调", "左右联调"};
        QTest::newRow("link mode, English") << "English" << "main_combo_link" << QStringList{"DIS link", "LR link"};
        QTest::newRow("front, Chinese") << "Chinese" << "main_combo_jaOverall1"
                                        << QStringList{"关", "以前左为基准", "以前右为基准"};
        QTest::newRow("front, English") << "English" << "main_combo_jaOverall1"
                                        << QStringList{"OFF", "FL Benchmark", "FR Benchmark"};
        QTest::newRow("rear, Chinese") << "Chinese" << "main_combo_jaOverall2"
                                       << QStringList{"关", "以后左为基准", "以后右为基准"};
        QTest::newRow("rear, English") << "English" << "main_combo_jaOverall2"
                                       << QStringList{"OFF", "RL Benchmark", "RR Benchmark"};
        QTest::newRow("centre and sub, Chinese") << "Chinese" << "main_combo_jaOverall3"
                                                 << QStringList{"关", "以中置为基准", "以超低为基准"};
        QTest::newRow("centre and sub, English") << "English" << "main_combo_jaOverall3"
                                                 << QStringList{"OFF", "Center Benchmark", "SUB Benchmark"};
        QTest::newRow("whole car, Chinese")
            << "Chinese" << "main_combo_jaOverall4"
            << QStringList{"关", "以前左为基准", "以前右为基准", "以后左为基准", "以后右为基准"};
        QTest::newRow("whole car, English")
            << "English" << "main_combo_jaOverall4"
            << QStringList{"OFF", "FL Benchmark", "FR Benchmark", "RL Benchmark", "RR Benchmark"};
        QTest::newRow("attack, Chinese") << "Chinese" << "title_combo_ReleaseTime" << attack;
        QTest::newRow("attack, English") << "English" << "title_combo_ReleaseTime" << attack;
    }
    void selectorItems()
    {
        QFETCH(QString, language);
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        // A Chinese start shows the items as set up, before any switch.
        MainWindowFixture::registerChineseStart();
        MainWindowFixture fix;
        clearVersionBlocks();
        if (language == "English")
            switchLanguage(fix);
        QCOMPARE(itemsOf(fix.widget<QComboBox>(combo)), items);
    }

    // The limiter's edits keep what is typed within their ranges.
    void limiterRanges_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("kept");
        QTest::newRow("level below") << "title_edit_LimitingLevel" << "-40" << -30.0f;
        QTest::newRow("level lowest") << "title_edit_LimitingLevel" << "-30" << -30.0f;
        QTest::newRow("level above") << "title_edit_LimitingLevel" << "9" << 6.0f;
        QTest::newRow("response below") << "title_edit_ResponseTime" << "0.1" << 0.3f;
        QTest::newRow("response above") << "title_edit_ResponseTime" << "250" << 100.0f;
        QTest::newRow("response within") << "title_edit_ResponseTime" << "42" << 42.0f;
    }
    void limiterRanges()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(float, kept);
        MainWindowFixture fix;
        auto* field = fix.widget<ZrLineEdit>(edit);
        UserInput::enter(field, typed);
        QCOMPARE(field->mGetValue(), kept);
    }

    // What the amplifier's system block reports beyond what a list or an
    // edit offers is held as it came: the control shows the nearest it has
    // and writes nothing back.
    void theSystemReadOutIsHeldAsItCame_data()
    {
        QTest::addColumn<int>("index");  // the wire index of group 0 the amplifier holds it at
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        const auto floatBytes = [](float value) { return QByteArray(reinterpret_cast<const char*>(&value), 4); };
        QTest::newRow("sound source 0xFE") << 14 << QByteArray(1, char(0xFE)) << int(AttributeID_ZK905_SoundSource)
                                           << QVariant(-2) << "title_combo_ss" << "";
        QTest::newRow("level selection 9") << 25 << QByteArray(1, 9) << int(AttributeID_ZK905_LevelSelect)
                                           << QVariant(9) << "title_combo_level" << "";
        QTest::newRow("release time 50") << 36 << QByteArray(1, 50) << int(AttributeID_ZK905_LimiterReleaseTime)
                                         << QVariant(50) << "title_combo_ReleaseTime" << "";
        QTest::newRow("master volume 6.55 dB") << 12 << floatBytes(6.55f) << int(AttributeID_ZK905_MainVolume)
                                               << QVariant::fromValue(6.55f) << "mainVolume_lineedit_gain" << "6.0";
        QTest::newRow("limiter level 10.0 dB") << 34 << QByteArray::fromHex("6400") << int(AttributeID_ZK905_LimiterLevel)
                                               << QVariant::fromValue(10.0f) << "title_edit_LimitingLevel" << "6.0";
    }
    void theSystemReadOutIsHeldAsItCame()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, held);
        QFETCH(int, id);
        QFETCH(QVariant, expected);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        MainWindowFixture fix;
        fix.amp().state().setValue(0, index, held);
        QVERIFY(fix.connectAmplifier());
        const QVariant value = fix.device().mGetAttributeValue(quint16(id));
        QCOMPARE(value.typeName(), expected.typeName());
        QCOMPARE(value.toString(), expected.toString());
        QWidget* widget = fix.widget<QWidget>(control);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            QCOMPARE(combo->currentText(), shown);
        else
            QCOMPARE(qobject_cast<ZrLineEdit*>(widget)->text(), shown);
    }

    // The eight strips' channel buttons: exactly one is selected.
    void oneChannelSelected()
    {
        MainWindowFixture fix;
        std::array<QAbstractButton*, 8> buttons;
        for (int channel = 1; channel <= 8; ++channel)
            buttons[channel - 1] =
                fix.widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))->mChannelButton();
        const auto checked = [&buttons] {
            QList<int> channels;
            for (int i = 0; i < 8; ++i) {
                if (buttons[i]->isChecked())
                    channels << i + 1;
            }
            return channels;
        };
        QCOMPARE(checked(), QList<int>{1});
        for (int channel : {3, 8, 8, 2}) {
            QTest::mouseClick(buttons[channel - 1], Qt::LeftButton, {}, buttons[channel - 1]->rect().center());
            QCOMPARE(checked(), QList<int>{channel});
        }
    }

    // Interfaces of the amplifier's IDs are listed in the order of the bus;
    // others are not. The first is chosen; choosing another connects that one.
    void listOfThreeInterfaces_data()
    {
        QTest::addColumn<int>("chosen"); // -1: left as the refresh chose
        QTest::addColumn<int>("connected");
        QTest::newRow("as refreshed") << -1 << 0;
        QTest::newRow("USB2") << 1 << 1;
        QTest::newRow("USB3") << 2 << 2;
    }
    void listOfThreeInterfaces()
    {
        QFETCH(int, chosen);
        QFETCH(int, connected);
        MainWindowFixture fix;
        const ThreeAmplifiers interfaces(fix);
        HidInterfaceInfo keyboard;
        keyboard.path = QStringLiteral("/dev/sim-keyboard");
        keyboard.vendorId = 0x046d;
        fix.amp().setForeignInterfaces({keyboard});

        auto* list = fix.widget<QComboBox>("comboBox");
        fix.widget<QPushButton>("title_btn_flush")->click();
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2", "USB3"}));
        QCOMPARE(list->currentIndex(), 0);
        if (chosen >= 0)
            list->setCurrentIndex(chosen);
        QTest::mouseClick(fix.widget<QPushButton>("title_btn_connect"), Qt::LeftButton);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(lookOf(fix), looksIn("English").connected);

        for (int i = 0; i < 3; ++i)
            QCOMPARE(interfaces.at(i).frames().isEmpty(), i != connected);

        // The list refreshed at the link's end keeps the device of the link.
        QVERIFY(fix.disconnectAmplifier());
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2", "USB3"}));
        QCOMPARE(list->currentIndex(), connected);
        QTest::mouseClick(fix.widget<QPushButton>("title_btn_connect"), Qt::LeftButton);
        QVERIFY(fix.waitForIdle());
        QCOMPARE(lookOf(fix), looksIn("English").connected);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(interfaces.at(i).frames().isEmpty(), i != connected);
    }

    // Arrival and removal act as the refresh button: only while it can be
    // clicked, that is while disconnected.
    void hotplugRefreshesOnlyWhileDisconnected()
    {
        MainWindowFixture fix;
        QVERIFY(fix.hotplug().isStarted());
        auto* list = fix.widget<QComboBox>("comboBox");
        auto* connect = fix.widget<QPushButton>("title_btn_connect");
        auto* notReady = fix.widget<QLabel>("title_label_emptyUSB");

        fix.amp().unplug();
        fix.hotplug().announceRemoval();
        QCOMPARE(itemsOf(list), QStringList());
        QVERIFY(!connect->isEnabled());
        QVERIFY(notReady->isVisible());
        QCOMPARE(notReady->text(), QString("Device not ready"));

        fix.amp().plugIn();
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), QStringList{"USB1"});
        QVERIFY(connect->isEnabled());
        QVERIFY(!notReady->isVisible());

        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        fix.amp().addInterface(std::make_shared<SimulatedZK905Interface>("/dev/sim-zk905-b"));
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), QStringList{"USB1"});
        QCOMPARE(lookOf(fix), looksIn("English").connected);
        QVERIFY(fix.amp().isOpen(&fix.amp().normal()));

        QVERIFY(fix.disconnectAmplifier());
        fix.hotplug().announceArrival();
        QCOMPARE(itemsOf(list), (QStringList{"USB1", "USB2"}));
    }
};

QTEST_MAIN(tst_MainWindowConnection)
#include "tst_MainWindowConnection.moc"
