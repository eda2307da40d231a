#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserActions.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "device/parameters/AttributeAddressTable.h"
#include "device/parameters/AttributeID.h"
#include "dialogs/ZrSaveLoadDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

const QByteArray RockFrame = QByteArray::fromHex("e0a20500b700060fac");
const QByteArray SaveIntoThreeFrame = QByteArray::fromHex("e0a20500b700068320");

using UserActions::menuEntry;
using WireFrames::bytesOf;

// The reads of channel blocks 1 to 8.
QList<QByteArray> channelBlockReadFrames()
{
    return WireFrames::blockReads({1, 2, 3, 4, 5, 6, 7, 8});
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
    for (const QAction* preset : menuEntry(fix, "title_btn_scenes", {"Load"})->menu()->actions()) {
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

} // namespace

Q_DECLARE_METATYPE(DeviceCommand)

// The amplifier's presets and its factory reset, from the menus and the scene
// choosers: what goes out, and what shows as chosen.
class tst_MainWindowDevicePresets : public QObject
{
    Q_OBJECT

private slots:
    // A recall writes the slot number to the preset parameter and reads the
    // channels back; only one recall is checked at a time.
    void recallingRock()
    {
        MainWindowFixture fix;
        QVERIFY(fix.connectAmplifier());
        QAction* lobby = menuEntry(fix, "title_btn_scenes", {"Load", "Lobby"});
        QAction* rock = menuEntry(fix, "title_btn_scenes", {"Load", "Rock"});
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
        QAction* three = menuEntry(fix, "title_btn_scenes", {"Save", "3"});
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
};

QTEST_MAIN(tst_MainWindowDevicePresets)
#include "tst_MainWindowDevicePresets.moc"
