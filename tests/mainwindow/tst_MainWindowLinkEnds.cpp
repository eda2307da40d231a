/*
 * Connects the main window to simulated amplifiers, ends the link in different ways and checks
 * what the window still shows and which amplifier the next link reaches. The tests act through the
 * widgets as a user would, then look at two sides: the widgets' state and the frames each
 * simulated amplifier received. Device changes take two steps, first the simulated bus and then
 * the hotplug announcement that tells the window about it. Modal dialogs are handled by a
 * ModalAnswerer that is set up before the click that opens them. Simulated amplifier state is set
 * before connecting, so that the read-out reports it.
 */
#include "tests/mainwindow/support/LinkEnding.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/ThreeAmplifiers.h"
#include "tests/mainwindow/support/TuningWidgets.h"
#include "tests/mainwindow/support/UserInput.h"

#include "controls/widgets/QLabelDSPSwitch.h"
#include "controls/widgets/ZrLineEdit.h"

#include <QAction>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

using LinkEnding::endTheLink;

// Copies the float's bytes in the host's own order, so the array does not refer to the parameter
// after the return. On a little-endian machine -5.0f gives 00 00 A0 C0.
QByteArray floatBytes(float value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// The frames one amplifier received at an address, writes or reads.
QList<SimulatedFrame> framesAt(const SimulatedZK905Interface& amplifier, int group, int index, bool writes)
{
    QList<SimulatedFrame> found;
    for (const SimulatedFrame& frame : SimulatedFrame::framesAt(amplifier.frames(), group, index)) {
        if (frame.isWrite() == writes)
            found << frame;
    }
    return found;
}

// Picks the amplifier's entry in the device list as the user finds it,
// clicks the connect button and waits for the read-out; false, with the
// reason on the test log, when it does not end connected.
bool connectTo(MainWindowFixture& fix, const SimulatedZK905Interface& amplifier)
{
    // The list position is the number of amplifiers enumerated before this one; interfaces with
    // other ids are skipped. With an amplifier, a mouse and a second amplifier on the bus, the
    // second amplifier is entry 1. If the path is not enumerated at all, the loop ends with the
    // count of all amplifiers, which lies past the end of a list that matches the bus.
    int entry = 0;
    for (const HidInterfaceInfo& info : fix.amp().enumerate()) {
        if (info.path == amplifier.info().path)
            break;
        if (info.vendorId == SimulatedZK905Interface::VendorId && info.productId == SimulatedZK905Interface::ProductId)
            ++entry;
    }
    auto* list = fix.widget<QComboBox>("comboBox");
    if (entry >= list->count()) {
        qWarning("connectTo: %s is not in the device list", qPrintable(amplifier.info().path));
        return false;
    }
    UserInput::pick(list, entry);
    UserInput::click(fix.widget<QPushButton>("title_btn_connect"));
    if (!fix.waitForIdle())
        return false;
    // Becoming idle only means that the attempt is over, so the outcome is read from the
    // connection state.
    if (fix.device().mGetConnectState() != ConnectState_Connected) {
        qWarning("connectTo: the connect ended in state %d", fix.device().mGetConnectState());
        return false;
    }
    return true;
}

// The interface joins the bus before the arrival is announced, so a refresh set off by the
// announcement can find it. The caller shares ownership and can still set the amplifier's state
// before connectTo() reads it.
std::shared_ptr<SimulatedZK905Interface> plugInSecondAmplifier(MainWindowFixture& fix, const QString& path)
{
    auto second = std::make_shared<SimulatedZK905Interface>(path);
    fix.amp().addInterface(second);
    fix.hotplug().announceArrival();
    return second;
}

// The current preset as the user sees it: the checked entries of the preset
// menu, then the checked slot of the load chooser, opened from its button.
QStringList presetMarks(MainWindowFixture& fix)
{
    // A preset can be marked in one place or in both: "Lobby" gives just the menu entry, while M3
    // gives "3" from the menu and "chooser main_rbtn_m3". With no current preset the list is
    // empty.
    QStringList marks;
    QMenu* scenes = fix.widget<QPushButton>("title_btn_scenes")->menu();
    for (const QAction* preset : scenes->actions().at(0)->menu()->actions()) {
        if (preset->isChecked())
            marks << preset->text();
    }
    // The answerer must exist before the load button is clicked, because the chooser is handled
    // while that click is still in progress. It closes the chooser without picking a slot, so
    // looking at the marks does not change them.
    ModalAnswerer look([&marks](QWidget* chooser) {
        for (const QRadioButton* slot : chooser->findChildren<QRadioButton*>()) {
            if (slot->isChecked())
                marks << "chooser " + slot->objectName();
        }
        UserInput::click(chooser->findChild<QAbstractButton*>("title_btn_close"));
    });
    UserInput::click(fix.widget<QPushButton>("title_btn_load"));
    // A helper that returns a value cannot use QVERIFY, which leaves the function with a bare
    // return, so a chooser that was not answered stops the program.
    if (!look.answered())
        qFatal("presetMarks: %s", qPrintable(look.failure()));
    return marks;
}

} // namespace

// Nothing the window shows of an amplifier outlives its link: its effects
// state, a noise-gate measurement, its current preset. And the amplifier the
// user chose stays chosen whatever else is plugged in or out.
class tst_MainWindowLinkEnds : public QObject
{
    Q_OBJECT

private slots:
    // An amplifier with its effects off greys out the tuning; once its link
    // has ended the window looks as it does offline, and the next link shows
    // the next report, whatever it says.
    void effectsOffEndWithTheLink_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("offAgain"); // the effects when connecting again
        for (const char* end : {"disconnect", "unplug", "lost reply"})
            QTest::addRow("%s, then off", end) << end << true;
        QTest::newRow("disconnect, then on") << "disconnect" << false;
    }
    void effectsOffEndWithTheLink()
    {
        QFETCH(QString, end);
        QFETCH(bool, offAgain);
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        auto* dspLabel = fix.widget<QLabelDSPSwitch>("eqParams_label_dspSwitch");
        // This snapshot, taken before any link, is the reference for how the tuning must look once
        // a link has ended and when the next amplifier reports its effects on.
        const QMap<QString, bool> offline = TuningWidgets::enabled(fix);
        QVERIFY(dspLabel->isHidden());

        // Set before connecting, so the first report of the link already says that the effects are
        // off.
        fix.amp().state().setByte(0, 21, 0);
        QVERIFY(fix.connectAmplifier());
        QTRY_VERIFY(dspLabel->isVisible());
        QCOMPARE(dspLabel->text(), QString("DSP OFF"));
        QVERIFY(!fix.widget<QWidget>("title_btn_option")->isEnabled());

        endTheLink(fix, end);
        QCOMPARE(TuningWidgets::enabled(fix), offline);
        QVERIFY(dspLabel->isHidden());
        // The main menu is there again offline: its language entry switches.
        UserInput::chooseFromMenu(fix.widget<QPushButton>("title_btn_option"), {"中文"});
        // The menu entry has switched the window to Chinese, which is why the button is compared
        // with Chinese text here and the effects label further down reads "DSP音效已关闭" where the
        // first link showed "DSP OFF".
        QCOMPARE(fix.widget<QPushButton>("title_btn_connect")->text(), QString("未连接"));

        // An unplugged amplifier has to return to the bus and be announced before it can be
        // connected again; the other endings go straight on to the next connect.
        if (end == "unplug") {
            fix.amp().plugIn();
            fix.hotplug().announceArrival();
        }
        fix.amp().state().setByte(0, 21, offAgain ? 0 : 1);
        // Clearing the record ties the wait below to the new link; frames left from the first one
        // would satisfy it at once.
        fix.amp().clearFrames();
        QVERIFY(fix.connectAmplifier());
        // With the effects on, the label is hidden before the report and after it, so checking
        // straight away would prove nothing. The test first waits until the amplifier has been
        // asked for this value.
        QTRY_VERIFY(!fix.framesAt(0, 21).isEmpty());
        QVERIFY(fix.waitForIdle());
        if (offAgain) {
            QTRY_VERIFY(dspLabel->isVisible());
            QCOMPARE(dspLabel->text(), QString("DSP音效已关闭"));
            for (const char* name : TuningWidgets::Names)
                QVERIFY2(!fix.widget<QWidget>(name)->isEnabled(), name);
            return;
        }
        QVERIFY(dspLabel->isHidden());
        QCOMPARE(TuningWidgets::enabled(fix), offline);
        // Enabled widgets alone do not show that the tuning works again, so one volume entry is
        // followed to the amplifier: exactly one write, carrying -5.0.
        UserInput::enter(fix.widget<ZrLineEdit>("mainVolume_lineedit_gain"), "-5");
        QVERIFY(fix.waitForIdle());
        const QList<SimulatedFrame> volume = framesAt(fix.amp().normal(), 0, 12, true);
        QCOMPARE(volume.size(), 1);
        QCOMPARE(volume.first().payload, floatBytes(-5.0f));
    }

    // A noise floor measured on one amplifier is not stored into another:
    // "设置" waits for a measurement on the link it writes to.
    void noiseGateMeasurementEndsWithTheLink_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("unplug") << "unplug";
        QTest::newRow("lost reply") << "lost reply";
    }
    void noiseGateMeasurementEndsWithTheLink()
    {
        QFETCH(QString, end);
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        QVERIFY(fix.connectAmplifier());
        auto* menu = fix.widget<QPushButton>("title_btn_option");
        // Puts the value and the state of the set button into one string, such as "-62.5 | Set"
        // when storing is possible and "0.0 | -" when it is not.
        const auto look = [](QWidget* dialog) {
            auto* set = dialog->findChild<QPushButton*>("main_btn_set");
            return dialog->findChild<ZrLineEdit*>("main_edit_edit")->text() + (set->isEnabled() ? " | Set" : " | -");
        };

        QString measured;
        QString afterTheLink;
        // The link ends while the dialog is still open, and the dialog has to close on its own.
        // The results go into outer strings and are compared after the menu call, since a failing
        // QCOMPARE inside the lambda would leave only the lambda.
        ModalAnswerer first([&](QWidget* dialog) {
            auto* edit = dialog->findChild<ZrLineEdit*>("main_edit_edit");
            UserInput::click(dialog->findChild<QPushButton*>("main_btn_get"));
            // The wait keeps events running so that the reply can reach the edit field. If it
            // never comes, the string starts with "no reply", and the comparison below fails with
            // the state the dialog was in.
            const bool replied = QTest::qWaitFor([edit] { return edit->text() == "-62.5"; });
            measured = replied ? look(dialog) : "no reply: " + look(dialog);
            endTheLink(fix, end);
            afterTheLink = dialog->isVisible() ? "open" : "closed";
        });
        UserInput::chooseFromMenu(menu, {"Noise gate threshold"});
        QVERIFY2(first.answered(), qPrintable(first.failure()));
        QCOMPARE(measured, QString("-62.5 | Set"));
        QCOMPARE(afterTheLink, QString("closed"));

        const auto second = plugInSecondAmplifier(fix, "/dev/sim-zk905-b");
        // Differs from the first amplifier's -62.5, so a value left over from the old link cannot
        // pass for a new measurement.
        second->state().measuredNoiseGate = -80.0f;
        QVERIFY(connectTo(fix, *second));
        // Frames on the second amplifier confirm that the new link goes to it and not to the first
        // one, which may be on the bus as well.
        QVERIFY(!second->frames().isEmpty());

        QString opened;
        QString setUnmeasured;
        QString measuredAgain;
        // The order matters: the dialog is read as it opens, set is clicked without a measurement,
        // and the writes are counted before a measurement is taken and stored. Counting any later
        // would mix the refused click with the valid one.
        ModalAnswerer again([&](QWidget* dialog) {
            auto* edit = dialog->findChild<ZrLineEdit*>("main_edit_edit");
            auto* set = dialog->findChild<QPushButton*>("main_btn_set");
            opened = look(dialog);
            UserInput::click(set);
            // Lets pending traffic finish before the count, so a write that did go out would be
            // seen.
            fix.waitForIdle();
            setUnmeasured = QString::number(framesAt(*second, 0, 18, true).size()) + " written";
            UserInput::click(dialog->findChild<QPushButton*>("main_btn_get"));
            const bool replied = QTest::qWaitFor([edit] { return edit->text() == "-80.0"; });
            measuredAgain = replied ? look(dialog) : "no reply: " + look(dialog);
            UserInput::click(set);
            fix.waitForIdle();
            UserInput::click(dialog->findChild<QPushButton*>("title_btn_close"));
        });
        UserInput::chooseFromMenu(menu, {"Noise gate threshold"});
        QVERIFY2(again.answered(), qPrintable(again.failure()));
        QCOMPARE(opened, QString("0.0 | -"));
        QCOMPARE(setUnmeasured, QString("0 written"));
        QCOMPARE(measuredAgain, QString("-80.0 | Set"));
        const QList<SimulatedFrame> written = framesAt(*second, 0, 18, true);
        QCOMPARE(written.size(), 1);
        // What is stored lies 3 above what was measured: -80.0 in the dialog becomes -77.0 in the
        // frame. The single write also shows that the earlier click on set added nothing.
        QCOMPARE(written.first().payload, floatBytes(-77.0f));
        QVERIFY(framesAt(fix.amp().normal(), 0, 18, true).isEmpty());
    }

    // The preset taken on one amplifier is not shown as another's: the marks
    // go with the link and come back from what the next amplifier reports.
    void presetMarksFollowTheAmplifier_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("takenMarks");
        QTest::addColumn<int>("secondMode");
        QTest::addColumn<QStringList>("secondMarks");
        // The marks are the ones presetMarks() returns. The rows cover both ways of taking a
        // preset against both kinds of mark on the second amplifier; in the last row the two
        // amplifiers share M3, so the test's check for empty marks between the links is what shows
        // that the old ones were dropped.
        const QStringList lobby = {"Lobby"};
        const QStringList m3 = {"3", "chooser main_rbtn_m3"};
        QTest::newRow("Lobby from the menu, then Rock") << "menu" << QByteArray("\x08") << lobby << 15
                                                        << QStringList{"Rock"};
        QTest::newRow("Lobby from the menu, then M3") << "menu" << QByteArray("\x08") << lobby << 3 << m3;
        QTest::newRow("M3 from the chooser, then Rock") << "chooser" << QByteArray("\x03") << m3 << 15
                                                        << QStringList{"Rock"};
        QTest::newRow("M3 from the chooser, then M3") << "chooser" << QByteArray("\x03") << m3 << 3 << m3;
    }
    void presetMarksFollowTheAmplifier()
    {
        QFETCH(QString, taken);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, takenMarks);
        QFETCH(int, secondMode);
        QFETCH(QStringList, secondMarks);
        MainWindowFixture fix;
        QVERIFY(fix.connectAmplifier());
        // No marks right after connecting means that those found later come from the preset taken
        // here.
        QCOMPARE(presetMarks(fix), QStringList());

        if (taken == "menu") {
            UserInput::chooseFromMenu(fix.widget<QPushButton>("title_btn_scenes"), {"Load", "Lobby"});
        } else {
            ModalAnswerer take = ModalAnswerer::clicking("main_rbtn_m3");
            UserInput::click(fix.widget<QPushButton>("title_btn_load"));
            QVERIFY2(take.answered(), qPrintable(take.failure()));
        }
        QVERIFY(fix.waitForIdle());
        // One recall must reach the amplifier, with the preset's number as its single payload
        // byte: 8 for Lobby, 3 for M3.
        const QList<SimulatedFrame> recalls = framesAt(fix.amp().normal(), 0, 6, true);
        QCOMPARE(recalls.size(), 1);
        QCOMPARE(recalls.first().payload, written);
        QCOMPARE(presetMarks(fix), takenMarks);

        QVERIFY(fix.disconnectAmplifier());
        QCOMPARE(presetMarks(fix), QStringList());

        const auto second = plugInSecondAmplifier(fix, "/dev/sim-zk905-b");
        // The preset is loaded inside the simulated amplifier before the link exists, so the
        // window can learn of it only from the read-out.
        second->state().loadPreset(secondMode);
        QVERIFY(connectTo(fix, *second));
        QCOMPARE(presetMarks(fix), secondMarks);
        // The window must show the second amplifier's preset without sending it a recall, which
        // would overwrite the tuning it reported.
        QVERIFY(framesAt(*second, 0, 6, true).isEmpty());
    }

    // A refresh for a device plugged in or out elsewhere keeps the amplifier
    // chosen while it is there, and falls back to the first only without it.
    void hotplugKeepsTheChosenAmplifier_data()
    {
        QTest::addColumn<int>("chosen"); // 0 to 2: the amplifiers in the order of the bus
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("connected");
        // The shown name follows the list position, while "connected" keeps the original bus
        // index. With the third amplifier chosen and the first pulled out, the chosen one moves up
        // to "USB2" but is still number 2. When the chosen one itself is pulled out, the choice
        // falls back to "USB1", number 0.
        QTest::newRow("USB2, a mouse plugged in and out")
            << 1 << QStringList{"mouse in", "mouse out"} << "USB2" << 1;
        QTest::newRow("USB3, USB1 pulled out") << 2 << QStringList{"first out"} << "USB2" << 2;
        QTest::newRow("USB2 pulled out") << 1 << QStringList{"chosen out"} << "USB1" << 0;
    }
    void hotplugKeepsTheChosenAmplifier()
    {
        QFETCH(int, chosen);
        QFETCH(QStringList, events);
        QFETCH(QString, shown);
        QFETCH(int, connected);
        MainWindowFixture fix;
        const ThreeAmplifiers amplifiers(fix);
        fix.hotplug().announceArrival();
        auto* list = fix.widget<QComboBox>("comboBox");
        QCOMPARE(list->count(), 3);
        UserInput::pick(list, chosen);

        HidInterfaceInfo mouse;
        mouse.path = QStringLiteral("/dev/sim-mouse");
        mouse.vendorId = 0x046d;
        // Each event changes the bus first and announces it afterwards, so the refresh sees the
        // new set of devices. The ending " in" selects an arrival; the other events are announced
        // as removals.
        for (const QString& event : events) {
            if (event == "mouse in")
                fix.amp().setForeignInterfaces({mouse});
            if (event == "mouse out")
                fix.amp().setForeignInterfaces({});
            if (event == "first out")
                fix.amp().removeInterface(&amplifiers.at(0));
            if (event == "chosen out")
                fix.amp().removeInterface(&amplifiers.at(chosen));
            if (event.endsWith(" in"))
                fix.hotplug().announceArrival();
            else
                fix.hotplug().announceRemoval();
        }
        QCOMPARE(list->currentText(), shown);

        // The list text alone cannot tell which amplifier is meant, since the names shift when one
        // is removed. Connecting settles it: only the expected amplifier may have received frames.
        UserInput::click(fix.widget<QPushButton>("title_btn_connect"));
        QVERIFY(fix.waitForIdle());
        QCOMPARE(fix.device().mGetConnectState(), int(ConnectState_Connected));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(amplifiers.at(i).frames().isEmpty() == (i != connected), qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(tst_MainWindowLinkEnds)
#include "tst_MainWindowLinkEnds.moc"
