/*
 * Operates the main window's controls and checks what the window then shows, locks or sends. Each
 * test builds its own Chinese window, so no mode or lock carries over from one to the next and the
 * expected texts are Chinese. The tests of the delays, locks and sound mode work without a
 * connected amplifier. Those of the dynamic EQ connect one first, clear the recorded frames just
 * before the action under test, and wait for idle before they read the frames.
 */
#include "tests/mainwindow/support/ChineseWindow.h"
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/DynamicEQControls.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WireFrames.h"
#include "tests/support/KeyInput.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

namespace {

using WindowParts::delays;

// The index counts from 0 while the band editors count from 1, so the point of "eq5" is index 4.
GraphicsEQPoint* editablePoint(MainWindowFixture& fix, int index)
{
    return fix.widget<EQPanel>("eqParams_eqpannel_pannel")->mPointSets().at(0)->mPoint(index);
}

QString text(MainWindowFixture& fix, const char* label)
{
    return fix.widget<QLabel>(label)->text();
}

} // namespace

// The window's modes and locks: the delay unit and the listening-position
// mode, the graphic-EQ and configuration locks, the sound mode, and the
// dynamic EQ's band and work-mode choice, through the window's own controls.
class tst_MainWindowModesAndLocks : public QObject
{
    Q_OBJECT

private slots:
    // The listening-position regulator takes over the four corner delays.
    void customDelayModeShowsTheRegulator()
    {
        ChineseWindow window;
        MainWindowFixture& fix = window.fix();
        auto* mode = fix.widget<QCheckBox>("main_checkbox_delayCustomMode");
        ZrCombinationWidgetSCItem* corner = delays(fix)->mItem(0);
        // Taken before the mode changes, because the mode moves the corner items; the last check
        // of the test needs the old place to show that they return to it.
        const QPoint cornerPlace = corner->pos();
        QCOMPARE(text(fix, "label_3"), QString("延时自定义"));

        mode->click();
        QCOMPARE(text(fix, "label_3"), QString("延时扬声器"));
        // Of the horn and channel labels only numbers 1 and 4 are looked at. The name is passed
        // along so that a failure tells which widget was not visible.
        for (const char* shown : {"main_widget_regulator", "main_label_horn1", "main_label_horn4", "main_label_ch1",
                                  "main_label_ch4"})
            QVERIFY2(fix.widget<QWidget>(shown)->isVisible(), shown);
        QVERIFY(!delays(fix)->mCarLabel()->isVisible());
        // Items 0 to 3 stay on the screen but lose their button and refuse typing; items 4 to 7
        // disappear.
        for (int item = 0; item < 8; ++item) {
            QCOMPARE(delays(fix)->mItem(item)->isVisible(), item < 4);
            if (item < 4) {
                QVERIFY(!delays(fix)->mItem(item)->mButton()->isVisible());
                QVERIFY(delays(fix)->mItem(item)->mCurrentEdit()->isReadOnly());
            }
        }
        QVERIFY(corner->pos() != cornerPlace);

        mode->click();
        QCOMPARE(text(fix, "label_3"), QString("延时自定义"));
        QVERIFY(!fix.widget<QWidget>("main_widget_regulator")->isVisible());
        QVERIFY(delays(fix)->mCarLabel()->isVisible());
        // Leaving the mode must undo all of it for the eight items, including the read-only state
        // of the first four.
        for (int item = 0; item < 8; ++item) {
            QVERIFY(delays(fix)->mItem(item)->isVisible());
            QVERIFY(delays(fix)->mItem(item)->mButton()->isVisible());
            QVERIFY(!delays(fix)->mItem(item)->mCurrentEdit()->isReadOnly());
        }
        QCOMPARE(corner->pos(), cornerPlace);
    }

    // The delay edits of the unit shown, whether the user or the device
    // chose it, are the ones the arrow keys walk.
    void delayUnitShowsItsEdits_data()
    {
        // The unit number matters only to the "device" rows; a "user" row clicks the button named
        // in the last column.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("button");
        QTest::newRow("user, cm") << "user" << 1 << "main_checkbox_cm";
        QTest::newRow("user, inch") << "user" << 2 << "main_checkbox_inch";
        QTest::newRow("device, cm") << "device" << 1 << "main_checkbox_cm";
        QTest::newRow("device, inch") << "device" << 2 << "main_checkbox_inch";
        QTest::newRow("device, ms again") << "device" << 0 << "main_checkbox_ms";
        // Unit 3 matches no button, so the window is expected to stay on inch, the unit set just
        // before.
        QTest::newRow("device, no such unit") << "device" << 3 << "main_checkbox_inch";
    }
    void delayUnitShowsItsEdits()
    {
        QFETCH(QString, way);
        QFETCH(int, unit);
        QFETCH(QString, button);
        ChineseWindow window;
        MainWindowFixture& fix = window.fix();
        if (way == "device") {
            // Going through inch first makes the step to 0 a real change and gives the row with
            // unit 3 a known unit to keep.
            fix.device().mGetAttribute(AttributeID_ZK905_DelayUnit)->mSetValue(2);
            fix.device().mGetAttribute(AttributeID_ZK905_DelayUnit)->mSetValue(unit);
        } else {
            fix.widget<QRadioButton>(button)->click();
        }
        QVERIFY(fix.widget<QRadioButton>(button)->isChecked());
        ZrCombinationWidgetSCItem* fl = delays(fix)->mItem(0);
        // The ending of the button's name picks the edit: "main_checkbox_cm" leads to the cm edit,
        // "main_checkbox_inch" to the inch edit, and anything else to the ms edit.
        ZrLineEdit* shown = button.endsWith("cm") ? fl->mCMEdit() : button.endsWith("inch") ? fl->mInchEdit()
                                                                                             : fl->mMsEdit();
        QCOMPARE(fl->mCurrentEdit(), shown);
        QVERIFY(shown->isVisible());

        shown->setFocus();
        // Focus may arrive only after some events have been handled, so this polls; a key sent too
        // early would test nothing about the walk.
        QTRY_COMPARE(QApplication::focusWidget(), shown);
        QTest::keyClick(shown, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), delays(fix)->mEditFR());
    }

    // Graphic EQ: the bands keep their frequencies and Q; only gains move.
    void graphicEQLockKeepsFrequenciesAndQ()
    {
        ChineseWindow window;
        MainWindowFixture& fix = window.fix();
        auto* band = fix.widget<ZrCombinationWidgetEQParams>("eq5");
        GraphicsEQPoint* point = editablePoint(fix, 4);
        fix.widget<QCheckBox>("eqs_checkBox_lockfq")->click();
        QCOMPARE(text(fix, "label_4"), QString("图示\n均衡"));
        QVERIFY(band->mQEdit()->isReadOnly());
        QVERIFY(band->mFreqEdit()->isReadOnly());
        QVERIFY(!band->mGainEdit()->isReadOnly());
        const float frequency = point->mX();
        // Set on the point itself, past the read-only edit, to show that the graph refuses the
        // move as well.
        point->mSetXValue(frequency * 2);
        QCOMPARE(point->mX(), frequency);
        // The gain stays open: 3 typed into the editor of band 5 must arrive as the height of its
        // point.
        type(band->mGainEdit(), "3");
        QCOMPARE(point->mY(), 3.0f);

        fix.widget<QCheckBox>("eqs_checkBox_lockfq")->click();
        QCOMPARE(text(fix, "label_4"), QString("参量\n均衡"));
        QVERIFY(!band->mQEdit()->isReadOnly());
        QVERIFY(!band->mFreqEdit()->isReadOnly());
        // The same doubling that was refused above now goes through, so it was the lock that held
        // the point.
        point->mSetXValue(frequency * 2);
        QCOMPARE(point->mX(), frequency * 2);
    }

    // The speakers' positions change only with the lock open (as at start).
    void configurationLockGuardsThePositions()
    {
        ChineseWindow window;
        MainWindowFixture& fix = window.fix();
        auto* lock = fix.widget<QCheckBox>("main_checkbox_configLock");
        // Channels count from 1 to 8 here, as in the widget names.
        auto position = [&fix](int channel) {
            return fix.widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))
                ->mPositionComboBox();
        };
        // A ticked box means the lock is open, so the first click closes it and the second opens
        // it again.
        QVERIFY(lock->isChecked());
        QCOMPARE(text(fix, "label_5"), QString("配置开锁"));
        lock->click();
        QCOMPARE(text(fix, "label_5"), QString("配置关锁"));
        for (int channel = 1; channel <= 8; ++channel)
            QVERIFY(!position(channel)->isEnabled());
        lock->click();
        for (int channel = 1; channel <= 8; ++channel)
            QVERIFY(position(channel)->isEnabled());
    }

    // Mixing mode offers the level choice; switch mode hides it.
    void soundModeShowsItsChoices()
    {
        ChineseWindow window;
        MainWindowFixture& fix = window.fix();
        auto* mode = fix.widget<QCheckBox>("title_ck_mode");
        QCOMPARE(text(fix, "title_label_mode"), QString("切换模式"));
        // isHidden() asks for the widget's own hidden state, so the answer does not depend on
        // whether its parents are on the screen.
        QVERIFY(fix.widget<QWidget>("title_combo_level")->isHidden());
        QVERIFY(fix.widget<QWidget>("label_10")->isHidden());
        mode->click();
        QCOMPARE(text(fix, "title_label_mode"), QString("混音模式"));
        QVERIFY(!fix.widget<QWidget>("title_combo_level")->isHidden());
        QVERIFY(!fix.widget<QWidget>("label_10")->isHidden());
        QVERIFY(fix.widget<QWidget>("title_combo_mode")->isHidden());
        QVERIFY(fix.widget<QWidget>("title_label_modeSelect")->isHidden());
    }

    void dynamicEQBandButtonsChooseTheBand_data()
    {
        QTest::addColumn<int>("band");
        // Clicked first, so that choosing the band under test is a change from another one; band 1
        // comes after 3 for that reason.
        QTest::addColumn<int>("before"); // the band chosen before
        QTest::newRow("band 1 after 3") << 1 << 3;
        QTest::newRow("band 2") << 2 << 1;
        QTest::newRow("band 3 after 2") << 3 << 2;
    }

    // From the start the band buttons switch the level edit and the
    // work-mode buttons between the three bands of channel 1, the channel the
    // dynamic-EQ points show too, and what the user changes goes to that band.
    void dynamicEQBandButtonsChooseTheBand()
    {
        using namespace DynamicEQControls;
        QFETCH(int, band);
        QFETCH(int, before);
        ChineseWindow window;
        MainWindowFixture& fix = window.fix();
        QVERIFY(fix.connectAmplifier());
        // Done before the bands are chosen, so that the edit and buttons can be compared with what
        // levelOf() and modeOf() give for channel 1 and the band.
        giveEveryBandItsOwnValues(fix);
        UserInput::click(bandButton(fix, before));
        UserInput::click(bandButton(fix, band));
        QVERIFY(bandButton(fix, band)->isChecked());
        QCOMPARE(levelEdit(fix)->mGetValue(), levelOf(1, band));
        const int mode = modeOf(1, band);
        QVERIFY(modeButton(fix, mode)->isChecked());

        // Drops the frames of the connection and the setup, so that the count below covers only
        // the two edits.
        fix.amp().clearFrames();
        type(levelEdit(fix), "-2.5");
        // Picks a mode other than the current one and stays within 0 to 2: mode 1 gives 2, mode 2
        // wraps round to 0.
        const int otherMode = (mode + 1) % 3;
        UserInput::click(modeButton(fix, otherMode));
        QVERIFY(fix.waitForIdle());
        const QList<SimulatedFrame> written = WireFrames::writesOf(fix.amp().frames());
        // One write for each edit, in the order they were made: first the level, then the mode.
        QCOMPARE(written.size(), 2);
        // The point is only a pair of numbers here, group and index, so that one comparison
        // reports both; group 1 is the channel.
        QCOMPARE(QPoint(written.at(0).group, written.at(0).index), QPoint(1, levelParameter(band)));
        QCOMPARE(fix.device().mGetAttributeValue(channelAttributeID(1, levelParameter(band))).toFloat(), -2.5f);
        QCOMPARE(QPoint(written.at(1).group, written.at(1).index), QPoint(1, modeParameter(band)));
        // The mode travels as a single byte that holds its number.
        QCOMPARE(written.at(1).payload, QByteArray(1, char(otherMode)));
    }

    // The question mark beside the work modes opens their help, read-only
    // and in Chinese; closing it changes nothing.
    void dynamicEQHelpOpensFromTheQuestionMark()
    {
        ChineseWindow window;
        MainWindowFixture& fix = window.fix();
        QVERIFY(fix.connectAmplifier());
        fix.amp().clearFrames();
        QString title;
        QString help;
        bool readOnly = false;
        DialogScript script;
        // Set up before the click, because the handler must be in place when the dialog opens. It
        // copies the texts out and compares nothing itself: a failed check inside the lambda would
        // leave only the lambda, and the test would run on.
        script.answer("formDEQModeDescription", [&](QDialog* dialog) {
            title = dialog->findChild<QLabel*>("title_label_tip")->text();
            const auto* text = dialog->findChild<QTextEdit*>("textEdit");
            help = text->toPlainText();
            readOnly = text->isReadOnly();
            UserInput::click(dialog->findChild<QPushButton*>("title_btn_close"));
        });
        UserInput::click(fix.widget<QPushButton>("ais_btn_question"));
        // Comes before the comparisons of the texts, so that a dialog that did not go as scripted
        // is reported as such and not as a wrong title.
        QCOMPARE(script.problems(), QString());
        QCOMPARE(title, QString("DEQ工作模式"));
        QVERIFY(readOnly);
        // Neighbouring literals join into one string, so three paragraphs are expected. The text
        // is compared exactly, down to the different punctuation after 3.
        QCOMPARE(help.split('\n'),
                 QStringList({"1.选择“off”模式时，作为普通EQ使用",
                              "2.选择“Below”模式，可用于对低频段进行动态提升。在此模式下动态提升发生在启动电平之下，"
                              "超过后会逐渐减少提升量",
                              "3，选择“Above”模式，可用于对中高频段进行动态衰减。在此模式下，动态衰减发生在启动电平之上，"
                              "低于后会逐渐减少衰减量"}));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(fix.waitForIdle());
        // Counts frames of every kind, so a read would fail the test as well as a write.
        QCOMPARE(fix.amp().frames().size(), 0);
    }
};

QTEST_MAIN(tst_MainWindowModesAndLocks)
#include "tst_MainWindowModesAndLocks.moc"
