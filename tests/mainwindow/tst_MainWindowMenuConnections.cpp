#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/LinkEnding.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrDelayRegulator.h"
#include "controls/editors/ZrDelayRegulatorItem.h"
#include "controls/eqgraph/ZrBall.h"
#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/AttributeAddressTable.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "dialogs/FormVersion.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "dialogs/ZrFreeLinkBall.h"
#include "dialogs/ZrSaveLoadDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

const QByteArray RockFrame = QByteArray::fromHex("e0a20500b700060fac");
const QByteArray SaveIntoThreeFrame = QByteArray::fromHex("e0a20500b700068320");

using LinkEnding::endTheLink;
using WireFrames::bytesOf;

// The reads of channel blocks 1 to 8.
QList<QByteArray> channelBlockReadFrames()
{
    return WireFrames::blockReads({1, 2, 3, 4, 5, 6, 7, 8});
}

// The entry of a menu by its path of texts, the first text an entry of the
// menu the named button opens.
QAction* entry(MainWindowFixture& fix, const char* button, const QStringList& path)
{
    QMenu* menu = fix.widget<QPushButton>(button)->menu();
    QAction* found = nullptr;
    for (const QString& text : path) {
        found = nullptr;
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->text() == text)
                found = action;
        }
        if (!found)
            return nullptr;
        menu = found->menu();
    }
    return found;
}

// The modal window in words: its class and its title line; which of the two
// version dialogs it is.
QString describe(QWidget* modal)
{
    if (!modal)
        return QStringLiteral("(none)");
    QString words = QString::fromLatin1(modal->metaObject()->className());
    if (auto* version = qobject_cast<FormVersion*>(modal)) {
        const bool software = version->mGetTextLabel()->text() == QStringLiteral(ZK905_PRODUCT_VERSION);
        return words + (software ? " (software)" : " (firmware)");
    }
    if (auto* title = modal->findChild<QLabel*>("title_label_tip"))
        words += ": " + title->text();
    return words;
}

// One user action and all it may cause: the dialogs it runs, each answered
// as a user would, the file names asked and the frames written at one
// parameter's address. A connection made twice shows as a second dialog, a
// second question or a second frame.
struct ActsOnce
{
    std::function<void(MainWindowFixture&)> act;
    std::function<void(DialogScript&)> dialogs;
    int fileQuestions = 0;
    int parameter = -1;
    int frames = 0;
};

std::function<void(MainWindowFixture&)> triggering(const char* button, const QStringList& path)
{
    return [button, path](MainWindowFixture& fix) {
        QAction* action = entry(fix, button, path);
        if (!action)
            qFatal("no menu entry %s", qPrintable(path.join(" > ")));
        action->trigger();
    };
}

std::function<void(MainWindowFixture&)> clicking(const char* button)
{
    return [button](MainWindowFixture& fix) { UserInput::click(fix.widget<QPushButton>(button)); };
}

std::function<void(DialogScript&)> answering(const char* dialog, const char* button)
{
    return [dialog, button](DialogScript& script) { script.click(dialog, button); };
}

std::function<void(DialogScript&)> noDialog()
{
    return [](DialogScript&) {};
}

// A command the device alone carries out, and the ways the user gives it: a
// menu entry, or a slot of the scene chooser that a title-strip button opens.
struct DeviceCommand
{
    const char* button;
    QStringList menuPath; // empty: a chooser's slot
    QString slot;
    // The dialog the command asks first, and the button that says yes.
    QString dialog;
    QString yes;
    int parameter;
    QByteArray payload; // what the device gets
};

// The user's try: false when the entry or slot is not offered, and a click
// on it does nothing. Problems with the dialogs are appended.
QString tryCommand(MainWindowFixture& fix, const DeviceCommand& command, bool connected)
{
    DialogScript script;
    bool offered = false;
    if (connected && !command.dialog.isEmpty())
        script.click(command.dialog, command.yes);
    if (command.menuPath.isEmpty()) {
        script.answer("ZrSaveLoadDialog", [&command, &offered](QDialog* chooser) {
            auto* slot = chooser->findChild<QAbstractButton*>(command.slot);
            if (!slot)
                qFatal("the chooser has no slot %s", qPrintable(command.slot));
            offered = slot->isEnabled();
            UserInput::click(slot);
            if (chooser->isVisible())
                UserInput::click(chooser->findChild<QAbstractButton*>("title_btn_close"));
        });
        UserInput::click(fix.widget<QPushButton>(command.button));
    } else {
        offered = UserInput::tryChooseFromMenu(fix.widget<QPushButton>(command.button), command.menuPath);
    }
    const QString problems = script.problems();
    return QString(offered ? "offered" : "not offered") + (problems.isEmpty() ? "" : "; " + problems);
}

// What shows as chosen: the checked preset entries and the checked slots of
// both choosers.
QStringList chosenShown(MainWindowFixture& fix)
{
    QStringList shown;
    for (const QAction* preset : entry(fix, "title_btn_scenes", {"Load"})->menu()->actions()) {
        if (preset->isChecked())
            shown << preset->text();
    }
    for (const ZrSaveLoadDialog* chooser : MainWindowFixture::topLevels<ZrSaveLoadDialog>()) {
        for (const QRadioButton* slot : chooser->findChildren<QRadioButton*>()) {
            if (slot->isChecked())
                shown << chooser->findChild<QLabel*>("title_label_tip")->text() + " " + slot->objectName();
        }
    }
    shown.sort();
    return shown;
}

// A dialog opened for the device while connected: how the user opens it,
// the questions answered on the way, what is done in it before its answer
// and the button that answers it, and the parameter the answer sets.
struct DeviceDialog
{
    std::function<void(MainWindowFixture&)> open;
    QString before; // the button of a first question that opens the dialog, if any
    QString dialog;
    std::function<void(QDialog*)> edit;
    QString yes;
    int parameter;
    bool staysOpen; // its device part is refused instead
};

} // namespace

Q_DECLARE_METATYPE(ActsOnce)
Q_DECLARE_METATYPE(DeviceCommand)
Q_DECLARE_METATYPE(DeviceDialog)

// What the menu entries, the scene buttons and the listening position are
// connected to.
class tst_MainWindowMenuConnections : public QObject
{
    Q_OBJECT

private slots:
    void everyConnectionIsMade()
    {
        MainWindowFixture fix;
        QCOMPARE(fix.window().mSignalConnectionCount(), 47);
    }

    // Connected, so that whatever reaches a parameter goes out as a frame.
    void eachUserActionActsOnce_data()
    {
        QTest::addColumn<ActsOnce>("once");
        const char* const main = "title_btn_option";
        const char* const scenes = "title_btn_scenes";
        const int delayFL = channelAttributeID(1, AttributeID_ZK905_ChDelay);
        QTest::newRow("import") << ActsOnce{triggering(scenes, {"Import"}), noDialog(), 1};
        QTest::newRow("export") << ActsOnce{triggering(scenes, {"Export"}), noDialog(), 1};
        QTest::newRow("firmware update")
            << ActsOnce{triggering(main, {"Firmware update"}), answering("FirewareUpdateForm", "title_btn_close")};
        QTest::newRow("factory reset, yes")
            << ActsOnce{triggering(main, {"Factory Reset"}), answering("ResetEQDialog", "main_btn_ok"), 0,
                        AttributeID_ZK905_FactoryReset, 1};
        QTest::newRow("factory reset, no")
            << ActsOnce{triggering(main, {"Factory Reset"}), answering("ResetEQDialog", "main_btn_cancel"), 0,
                        AttributeID_ZK905_FactoryReset, 0};
        for (const char* gain : {"High level Signal Gain", "Bluetooth signal gain", "USB Audio Gain", "HPSIaction"})
            QTest::newRow(gain) << ActsOnce{triggering(main, {gain}), answering("SystemParam", "title_btn_close")};
        QTest::newRow("noise gate") << ActsOnce{triggering(main, {"Noise gate threshold"}),
                                                answering("FormNoiseGateThreshold", "title_btn_close")};
        for (const char* version : {"Firmware Version", "Software Version"})
            QTest::newRow(version) << ActsOnce{triggering(main, {version}), answering("FormVersion", "title_btn_close")};
        QTest::newRow("activate DEQ")
            << ActsOnce{triggering(main, {"Activation DEQ"}), noDialog(), 0, AttributeID_ZK905_DEQActive, 1};
        QTest::newRow("rock") << ActsOnce{triggering(scenes, {"Load", "Rock"}), noDialog(), 0, AttributeID_ZK905_Mode, 1};
        QTest::newRow("save into 3")
            << ActsOnce{triggering(scenes, {"Save", "3"}), noDialog(), 0, AttributeID_ZK905_Mode, 1};
        QTest::newRow("scene save button, export")
            << ActsOnce{clicking("title_btn_save"), answering("ZrSaveLoadDialog", "main_btn_btn"), 1};
        QTest::newRow("scene load button, import")
            << ActsOnce{clicking("title_btn_load"), answering("ZrSaveLoadDialog", "main_btn_btn"), 1};
        QTest::newRow("free-link dialog")
            << ActsOnce{[](MainWindowFixture& fix) { UserInput::click(fix.widget<QCheckBox>("main_checkbox_linkch3")); },
                        [](DialogScript& script) {
                            script.answer("FreeLinkDialog", [](QDialog* dialog) {
                                auto* links = static_cast<FreeLinkDialog*>(dialog);
                                UserInput::click(links->mGetJointDevice()->mBall(5));
                                UserInput::click(links->findChild<QPushButton*>("main_btn_ok"));
                            });
                        },
                        0, AttributeID_ZK905_FreeLink, 1};
        // The selector lies below the window's visible part: set as the program could.
        QTest::newRow("left/right link mode")
            << ActsOnce{[](MainWindowFixture& fix) { fix.widget<QComboBox>("main_combo_link")->setCurrentIndex(1); },
                        noDialog(), 0, AttributeID_ZK905_FreeLink, 1};
        QTest::newRow("listening position")
            << ActsOnce{[](MainWindowFixture& fix) {
                            ZrBall* ball = fix.widget<ZrDelayRegulator>("main_widget_regulator")->mBall();
                            const QPoint grab(ball->width() / 2, ball->height() / 2);
                            UserInput::drag(ball, grab, QPoint(-15, 40));
                        },
                        noDialog(), 0, delayFL, 1};
    }
    void eachUserActionActsOnce()
    {
        QFETCH(ActsOnce, once);
        MainWindowFixture fix;
        int asked = 0;
        const ZK905Form::FileNameQuestion cancel = [&asked](QWidget*, const QString&, const QString&,
                                                            const QString&) {
            ++asked;
            return QString();
        };
        fix.window().mSetFileNameQuestions(cancel, cancel);
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        // Two sets of a value within the merge time leave one frame on the
        // wire; the parameter still tells each set.
        ZrDeviceAttribute* parameter = fix.device().mGetAttribute(quint16(qMax(once.parameter, 0)));
        QSignalSpy sets(parameter, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));

        DialogScript script;
        once.dialogs(script);
        once.act(fix);
        QVERIFY(fix.waitForIdle());
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(asked, once.fileQuestions);
        if (once.parameter >= 0) {
            const WireAddress at = AttributeAddressTable::mGetAddress(once.parameter);
            QCOMPARE(fix.framesAt(at.group, at.index).size(), once.frames);
            QCOMPARE(sets.size(), once.frames);
        }
    }

    // Each opens its dialog modally; the dialog's close button answers it.
    // The hidden entries are triggered as the program could.
    void entriesOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("entry"); // empty: the button is clicked
        QTest::addColumn<QString>("dialog");
        const char* const main = "title_btn_option";
        QTest::newRow("factory reset") << main << QStringList{"Factory Reset"} << "ResetEQDialog: Tip";
        QTest::newRow("high level gain") << main << QStringList{"High level Signal Gain"}
                                         << "SystemParam: High level Signal Gain";
        QTest::newRow("Bluetooth gain") << main << QStringList{"Bluetooth signal gain"}
                                        << "SystemParam: Bluetooth signal gain";
        QTest::newRow("USB gain") << main << QStringList{"USB Audio Gain"} << "SystemParam: USB Audio Gain";
        QTest::newRow("noise gate") << main << QStringList{"Noise gate threshold"} << "FormNoiseGateThreshold: Tip";
        QTest::newRow("high-priority source") << main << QStringList{"HPSIaction"} << "SystemParam: HPSIaction";
        QTest::newRow("firmware version") << main << QStringList{"Firmware Version"} << "FormVersion (firmware)";
        QTest::newRow("software version") << main << QStringList{"Software Version"} << "FormVersion (software)";
        QTest::newRow("firmware update") << main << QStringList{"Firmware update"}
                                         << "FirewareUpdateForm: Firmware update";
        QTest::newRow("scene load button") << "title_btn_load" << QStringList() << "ZrSaveLoadDialog: Load";
        QTest::newRow("scene save button") << "title_btn_save" << QStringList() << "ZrSaveLoadDialog: Save";
    }
    void entriesOpenTheirDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, entry);
        QFETCH(QString, dialog);
        MainWindowFixture fix;
        QString shown;
        ModalAnswerer answer([&shown](QWidget* modal) {
            shown = describe(modal);
            if (auto* close = modal->findChild<QAbstractButton*>("title_btn_close"))
                close->click();
        });
        if (entry.isEmpty()) {
            QTest::mouseClick(fix.widget<QPushButton>(button), Qt::LeftButton);
        } else {
            QAction* action = ::entry(fix, qPrintable(button), entry);
            QVERIFY(action);
            action->trigger();
        }
        QVERIFY2(answer.answered(), qPrintable(answer.failure()));
        QCOMPARE(shown, dialog);
    }

    // A recall writes the slot number to the preset parameter and reads the
    // channels back; only one recall is checked at a time.
    void recallingRock()
    {
        MainWindowFixture fix;
        QVERIFY(fix.connectAmplifier());
        QAction* lobby = entry(fix, "title_btn_scenes", {"Load", "Lobby"});
        QAction* rock = entry(fix, "title_btn_scenes", {"Load", "Rock"});
        QVERIFY(lobby && rock);
        lobby->trigger();
        QVERIFY(fix.waitForIdle());
        fix.amp().clearFrames();
        rock->trigger();
        QVERIFY(rock->isChecked());
        QVERIFY(!lobby->isChecked());
        QVERIFY(fix.waitForIdle());
        QCOMPARE(bytesOf(fix.amp().frames()), QList<QByteArray>{RockFrame} + channelBlockReadFrames());
    }

    // Storing sends the slot number with the top bit set: entry "3" is -125.
    void savingIntoSlotThree()
    {
        MainWindowFixture fix;
        QVERIFY(fix.connectAmplifier());
        QAction* three = entry(fix, "title_btn_scenes", {"Save", "3"});
        QVERIFY(three);
        QCOMPARE(three->data().toInt(), -125);
        fix.amp().clearFrames();
        three->trigger();
        QVERIFY(fix.waitForIdle());
        QCOMPARE(bytesOf(fix.framesAt(0, 6)), QList<QByteArray>{SaveIntoThreeFrame});
    }

    // Presets and the factory reset are not offered while disconnected: a
    // click on them sends nothing and checks nothing. Once connected they are
    // offered, act, and what the device reports (its slot 4 here) shows.
    void presetsAndResetWaitForTheDevice_data()
    {
        QTest::addColumn<DeviceCommand>("command");
        QTest::addColumn<QStringList>("shown"); // once connected and chosen
        const int mode = AttributeID_ZK905_Mode;
        const QString loadSlot4 = "Load main_rbtn_m4";
        QTest::newRow("recall Lobby") << DeviceCommand{"title_btn_scenes", {"Load", "Lobby"}, {}, {}, {}, mode, "\x08"}
                                      << QStringList{"Lobby", loadSlot4};
        QTest::newRow("store into 3") << DeviceCommand{"title_btn_scenes", {"Save", "3"}, {}, {}, {}, mode, "\x83"}
                                      << QStringList{"4", loadSlot4};
        QTest::newRow("factory reset")
            << DeviceCommand{"title_btn_option", {"Factory Reset"}, {}, "ResetEQDialog", "main_btn_ok",
                             AttributeID_ZK905_FactoryReset, "\xcc"}
            << QStringList{"4", loadSlot4};
        QTest::newRow("recall M3 from the chooser")
            << DeviceCommand{"title_btn_load", {}, "main_rbtn_m3", {}, {}, mode, "\x03"}
            << QStringList{"3", "Load main_rbtn_m3"};
        QTest::newRow("store into M2 from the chooser")
            << DeviceCommand{"title_btn_save", {}, "main_rbtn_m2", {}, {}, mode, "\x82"}
            << QStringList{"4", loadSlot4, "Save main_rbtn_m2"};
    }
    void presetsAndResetWaitForTheDevice()
    {
        QFETCH(DeviceCommand, command);
        QFETCH(QStringList, shown);
        MainWindowFixture fix;
        fix.amp().state().loadPreset(4);
        const WireAddress at = AttributeAddressTable::mGetAddress(quint16(command.parameter));
        const QVariant before = fix.device().mGetAttributeValue(quint16(command.parameter));

        const QString tried = tryCommand(fix, command, false);
        const QVariant after = fix.device().mGetAttributeValue(quint16(command.parameter));
        QCOMPARE(tried + " | shown: " + chosenShown(fix).join(", ") + " | parameter "
                     + (after == before ? "unchanged" : "set to " + after.toString()),
                 QString("not offered | shown:  | parameter unchanged"));

        QVERIFY(fix.connectAmplifier());
        QCOMPARE(chosenShown(fix), (QStringList{"4", "Load main_rbtn_m4"})); // the device's slot
        fix.amp().clearFrames();
        QCOMPARE(tryCommand(fix, command, true), QString("offered"));
        QVERIFY(fix.waitForIdle());
        QList<QByteArray> written;
        for (const SimulatedFrame& frame : fix.framesAt(at.group, at.index))
            written << frame.payload;
        QCOMPARE(written, QList<QByteArray>{command.payload});
        shown.sort();
        QCOMPARE(chosenShown(fix), shown);

        QVERIFY(fix.disconnectAmplifier());
        QCOMPARE(tryCommand(fix, command, false), QString("not offered"));
    }

    // A dialog opened for the device does not act once its link has ended:
    // it is closed with the link, or its slots can no longer be taken.
    // Nothing is set that the window would show as done, and nothing goes out,
    // not even once the amplifier is connected again.
    void deviceDialogsEndWithTheLink_data()
    {
        QTest::addColumn<DeviceDialog>("device");
        QTest::addColumn<QString>("loss");
        const auto menu = [](const QStringList& path) { return triggering("title_btn_option", path); };
        const std::function<void(QDialog*)> none;
        const std::function<void(QDialog*)> linkBall5 = [](QDialog* dialog) {
            UserInput::click(static_cast<FreeLinkDialog*>(dialog)->mGetJointDevice()->mBall(5));
        };
        const QList<QPair<const char*, DeviceDialog>> dialogs = {
            {"factory reset",
             {menu({"Factory Reset"}), {}, "ResetEQDialog", none, "main_btn_ok", AttributeID_ZK905_FactoryReset, false}},
            {"EQ reset, current",
             {clicking("eqParams_btn_reset"), {}, "ResetOutputForm", none, "main_btn_defualt",
              AttributeID_ZK905_EQReset, false}},
            {"EQ reset, all confirmed",
             {clicking("eqParams_btn_reset"), "main_btn_clear", "ResetEQDialog", none,
              "main_btn_ok", AttributeID_ZK905_EQReset, false}},
            {"output reset",
             {clicking("main_btn_resetOutput"), {}, "ResetOutputForm", none, "main_btn_clear",
              AttributeID_ZK905_ResetOutput, false}},
            {"noise gate",
             {menu({"Noise gate threshold"}), {}, "FormNoiseGateThreshold", none, "main_btn_get",
              AttributeID_ZK905_NoiseGateMeasure, false}},
            {"free link",
             {[](MainWindowFixture& fix) { UserInput::click(fix.widget<QCheckBox>("main_checkbox_linkch3")); }, {},
              "FreeLinkDialog", linkBall5, "main_btn_ok", AttributeID_ZK905_FreeLink, false}},
            {"recall chooser",
             {clicking("title_btn_load"), {}, "ZrSaveLoadDialog", none, "main_rbtn_m3", AttributeID_ZK905_Mode, true}},
            {"store chooser",
             {clicking("title_btn_save"), {}, "ZrSaveLoadDialog", none, "main_rbtn_m2", AttributeID_ZK905_Mode, true}},
        };
        for (const auto& dialog : dialogs) {
            for (const char* loss : {"unplug", "lost reply"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(dialog.first, loss))) << dialog.second << loss;
        }
    }
    void deviceDialogsEndWithTheLink()
    {
        QFETCH(DeviceDialog, device);
        QFETCH(QString, loss);
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        QVERIFY(fix.connectAmplifier());
        ZrDeviceAttribute* parameter = fix.device().mGetAttribute(quint16(device.parameter));
        QSignalSpy sets(parameter, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));

        // Answered from timers, however long the link takes to end: the
        // first question, if any, opens the dialog from within its answer.
        QString afterTheLink = "never opened";
        const ModalAnswerer::Answer answerTheDialog = [&](QWidget* dialog) {
            if (QString(dialog->metaObject()->className()) != device.dialog)
                return;
            if (device.edit)
                device.edit(static_cast<QDialog*>(dialog));
            endTheLink(fix, loss);
            auto* yes = dialog->findChild<QAbstractButton*>(device.yes);
            if (!yes)
                qFatal("%s has no button %s", qPrintable(device.dialog), qPrintable(device.yes));
            afterTheLink = dialog->isVisible() ? (yes->isEnabled() ? "open" : "open, refused") : "closed";
            if (dialog->isVisible())
                UserInput::click(yes);
            if (dialog->isVisible())
                UserInput::click(dialog->findChild<QAbstractButton*>("title_btn_close"));
        };
        QString firstQuestion = "answered";
        ModalAnswerer answer([&](QWidget* modal) {
            if (device.before.isEmpty())
                return answerTheDialog(modal);
            ModalAnswerer second(answerTheDialog);
            if (auto* opening = modal->findChild<QAbstractButton*>(device.before))
                UserInput::click(opening);
            if (!second.answered())
                firstQuestion = second.failure();
        });
        device.open(fix);
        QVERIFY2(answer.answered(), qPrintable(answer.failure()));
        QCOMPARE(firstQuestion, QString("answered"));
        QCOMPARE(afterTheLink, QString(device.staysOpen ? "open, refused" : "closed"));
        QCOMPARE(sets.size(), 0);

        if (loss == "unplug") {
            fix.amp().plugIn();
            fix.hotplug().announceArrival();
        }
        fix.amp().clearFrames();
        QVERIFY(fix.connectAmplifier());
        QVERIFY(fix.waitForIdle());
        const WireAddress at = AttributeAddressTable::mGetAddress(quint16(device.parameter));
        QCOMPARE(fix.framesAt(at.group, at.index).size(), 0);
    }

    // The hidden entry shows and hides the choice between the parametric and
    // the dynamic EQ.
    void activatingDynamicEQ()
    {
        MainWindowFixture fix;
        QAction* deq = entry(fix, "title_btn_option", {"Activation DEQ"});
        QVERIFY(deq);
        auto* dynamic = fix.widget<QRadioButton>("title_rbtn_deq");
        QVERIFY(dynamic->isHidden());
        deq->trigger();
        QVERIFY(!dynamic->isHidden());
        deq->trigger();
        QVERIFY(dynamic->isHidden());
    }

    // The four corner speakers of the listening position set the delays of
    // front left, rear left, rear right and front right.
    void listeningPositionSetsTheSeatDelays()
    {
        MainWindowFixture fix;
        auto* regulator = fix.widget<ZrDelayRegulator>("main_widget_regulator");
        auto* delays = fix.widget<ZrCombinationWidgetSC>("main_widget_chcontrol");
        const std::array<ZrLineEdit*, 4> edits = {delays->mEditFL(), delays->mEditRL(), delays->mEditRR(),
                                                  delays->mEditFR()};
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int item = 0; item < 4; ++item)
            spies.push_back(
                std::make_unique<QSignalSpy>(regulator->mItem(item), &ZrDelayRegulatorItem::mValueChanged));

        ZrBall* ball = regulator->mBall();
        const QPoint grab(ball->width() / 2, ball->height() / 2);
        const QPoint travel(-15, 40); // left and down, inside the car
        QTest::mousePress(ball, Qt::LeftButton, Qt::NoModifier, grab);
        QMouseEvent move(QEvent::MouseMove, grab + travel, ball->mapToGlobal(grab + travel), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ball, &move);
        QTest::mouseRelease(ball, Qt::LeftButton, Qt::NoModifier, ball->mapFromGlobal(move.globalPos()));

        // The edit snaps the delay to its step; the four delays lie further apart.
        for (int item = 0; item < 4; ++item) {
            QCOMPARE(spies[item]->size(), 1);
            const float delay = spies[item]->at(0).at(0).toFloat();
            const float shown = edits[item]->mGetValue();
            QVERIFY2(qAbs(shown - delay) <= 0.05f,
                     qPrintable(QStringLiteral("item %1: %2 shows %3").arg(item).arg(delay).arg(shown)));
        }
    }
};

QTEST_MAIN(tst_MainWindowMenuConnections)
#include "tst_MainWindowMenuConnections.moc"
