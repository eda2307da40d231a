/*
 * Checks the wiring between the window's controls and the device parameters in both directions,
 * mostly from tables whose rows hold a change as a lambda and the result expected of it.
 * ControlSamples go from a user action to the bytes written; DeviceSamples go from a changed
 * parameter to what a control shows, with nothing written back. One connected window serves the
 * whole run, so what a test changes stays for the next. Tests that look at frames therefore follow
 * a fixed order: bring the window to its starting state, wait for idle, clear the recorded frames,
 * act, wait again and compare.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/DynamicEQControls.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"

#include <QComboBox>
#include <QtTest>

#include <functional>

namespace {

using Fixture = MainWindowFixture;
using Action = std::function<void(Fixture&)>;
using Check = std::function<bool(Fixture&)>;
using SceneBytes::floatBytes;
using SceneBytes::slopeBytes;
using UserInput::click;
using WindowParts::bandEditor;
using WindowParts::delays;
using WindowParts::strip;

// One filter widget serves every channel and shows the selected one, so a sample that uses it has
// to name its channel in the row.
ZrCombinationWidgetFilter* highPass(Fixture& f)
{
    return f.widget<ZrCombinationWidgetFilter>("main_widget_HFilter");
}

ZrCombinationWidgetFilter* lowPass(Fixture& f)
{
    return f.widget<ZrCombinationWidgetFilter>("main_widget_LFilter");
}

// A control changed the way a user changes it, and the one frame it writes.
struct ControlSample
{
    const char* name;
    int channel; // the channel shown in the graph and the pass box
    Action change;
    // Upper-case hex without separators, the form writes() returns, since the two are compared as
    // text.
    const char* frame;
};

// The rows run in order on one window with no reset between them, so each sample starts from what
// the earlier rows left. A new row must change a value that is not already set, and a click on a
// check box toggles whatever state it finds.
const ControlSample ControlSamples[] = {
    {"gain, channel 1", 1, [](Fixture& f) { UserInput::enter(strip(f, 1)->mGainEdit(), "-3.5"); },
     "E0A20800B70103000060C0BB"},
    {"mute, channel 8", 1, [](Fixture& f) { click(strip(f, 8)->mMuteCheckBox()); }, "E0A20500B7080101A1"},
    {"phase, channel 1", 1, [](Fixture& f) { click(strip(f, 1)->mPhaseCheckBox()); }, "E0A20500B70102019B"},
    {"routing, channel 8", 1, [](Fixture& f) { UserInput::pick(strip(f, 8)->mPositionComboBox(), 5); },
     "E0A20500B7080005A4"},
    {"delay, channel 1", 1, [](Fixture& f) { UserInput::enter(delays(f)->mEditFL(), "2.3"); },
     "E0A20800B701043333134055"},
    {"delay, channel 8", 1, [](Fixture& f) { UserInput::enter(delays(f)->mEditSub2(), "4.6"); },
     "E0A20800B7080433339340DC"},
    {"EQ pass, channel 8", 8, [](Fixture& f) { click(f.widget<ZrCheckBox>("eqParams_checkbox_pass")); },
     "E0A20500B7080701A7"},
    {"band 1 dragged to the top, channel 1", 1,
     [](Fixture& f) { UserInput::dragHandle(bandEditor(f, 1)->mGainSlider(), QPoint(0, -200)); },
     "E0A21200B7010800000000A041000040419A998940FE"},
    {"band 31 frequency, channel 8", 8, [](Fixture& f) { UserInput::enter(bandEditor(f, 31)->mFreqEdit(), "16000"); },
     "E0A21200B70826000000007A46000000009A99894081"},
    {"high-pass frequency, channel 1", 1,
     [](Fixture& f) { UserInput::enter(highPass(f)->mFreqEdit(), "80"); },
     "E0A20A00B701050000A042030284"},
    {"low-pass frequency, channel 8", 8,
     [](Fixture& f) { UserInput::enter(lowPass(f)->mFreqEdit(), "10000"); },
     "E0A20A00B7080600401C4603014B"},
    {"DEQ level, channel 1 band 1", 1,
     [](Fixture& f) { UserInput::enter(f.widget<ZrLineEdit>("ais_edit_ais"), "2.5"); },
     "E0A20800B701280000204020"},
    {"DEQ mode, channel 1 band 1", 1, [](Fixture& f) { click(f.widget<QRadioButton>("ais_rbtn_above")); },
     "E0A20500B7012702C1"},
    {"DEQ band 2 point, channel 1", 1,
     [](Fixture& f) { UserInput::enter(f.widget<ZrCombinationWidgetEQParams>("deq2")->mGainEdit(), "-2"); },
     "E0A21200B7012C00006666AD42000000C00000803FFE"},
    {"main volume", 1, [](Fixture& f) { UserInput::enter(f.widget<ZrLineEdit>("mainVolume_lineedit_gain"), "-10"); },
     "E0A20800B7000C000020C184"},
    {"main mute", 1, [](Fixture& f) { click(f.widget<ZrCheckBox>("mainVolume_checkbox_mute")); },
     "E0A20500B7000D01A5"},
    {"sound source", 1, [](Fixture& f) { UserInput::pick(f.widget<QComboBox>("title_combo_ss"), 1); },
     "E0A20500B7000E01A6"},
    {"high-level source", 1, [](Fixture& f) { click(f.widget<QCheckBox>("title_rbtn_hl")); }, "E0A20500B7001901B1"},
    {"limiter level", 1, [](Fixture& f) { UserInput::enter(f.widget<ZrLineEdit>("title_edit_LimitingLevel"), "-10"); },
     "E0A20600B700229CFF54"},
};

// A parameter changed on the device and read back (or, for the dynamic EQ,
// which no block carries, applied as a reply applies it), and what shows it.
struct DeviceSample
{
    const char* name;
    int channel;
    Action change;
    // Has to be false before the change and true after it, so a sample needs a value that differs
    // from the factory one.
    Check shows;
};

// Blocks are numbered like the groups of the simulated state: 0 for the main parameters, 1 to 8
// for the channels. The answer comes back over the simulated link, so callers wait for idle before
// they look at a control.
void readBack(Fixture& f, int block)
{
    f.device().mReadBlock(block);
}

// With sending suppressed, the new value reaches the controls but is not sent to the amplifier, as
// with a value that came from there. Suppression has to end again here, or later edits on the
// shared window would write nothing.
void applyAsAReply(Fixture& f, int id, const QVariant& value)
{
    f.device().mSetSendSuppressed(true);
    f.device().mGetAttribute(quint16(id))->mSetValue(value);
    f.device().mSetSendSuppressed(false);
}

// Most rows change the simulated amplifier first and then read the block of the same group;
// changing the state alone would not reach the window. Delays are shown with three decimals and
// lie on the edits' grid: 3.22 is 140 steps of 0.023 and reads "3.220".
const DeviceSample DeviceSamples[] = {
    {"gain, channel 1", 1, [](Fixture& f) { f.amp().state().setFloat(1, 3, -12.5f); readBack(f, 1); },
     [](Fixture& f) { return strip(f, 1)->mGainEdit()->text() == "-12.5"; }},
    {"mute, channel 8", 1, [](Fixture& f) { f.amp().state().setByte(8, 1, 1); readBack(f, 8); },
     [](Fixture& f) { return strip(f, 8)->mMuteCheckBox()->isChecked(); }},
    {"phase, channel 1", 1, [](Fixture& f) { f.amp().state().setByte(1, 2, 1); readBack(f, 1); },
     [](Fixture& f) { return strip(f, 1)->mPhaseCheckBox()->isChecked(); }},
    {"routing, channel 8", 1, [](Fixture& f) { f.amp().state().setByte(8, 0, 6); readBack(f, 8); },
     [](Fixture& f) { return strip(f, 8)->mPositionComboBox()->currentIndex() == 6; }},
    {"delay, channel 8", 1, [](Fixture& f) { f.amp().state().setFloat(8, 4, 3.22f); readBack(f, 8); },
     [](Fixture& f) { return delays(f)->mEditSub2()->text() == "3.220"; }},
    {"EQ pass, channel 8", 8, [](Fixture& f) { f.amp().state().setByte(8, 7, 1); readBack(f, 8); },
     [](Fixture& f) { return f.widget<ZrCheckBox>("eqParams_checkbox_pass")->isChecked(); }},
    {"band 1, channel 1", 1, [](Fixture& f) { f.amp().state().setBand(1, 1, 63, -6, 2); readBack(f, 1); },
     [](Fixture& f) {
         // Exact float comparison works here because 63 and -6 have exact float representations; a
         // value such as 0.1 would need a tolerance or a text comparison.
         return bandEditor(f, 1)->mGainEdit()->mGetValue() == -6.0f
             && bandEditor(f, 1)->mFreqEdit()->mGetValue() == 63.0f;
     }},
    {"band 31, channel 8", 8, [](Fixture& f) { f.amp().state().setBand(8, 31, 12000, 3.5f, 1); readBack(f, 8); },
     [](Fixture& f) {
         return bandEditor(f, 31)->mGainEdit()->mGetValue() == 3.5f
             && bandEditor(f, 31)->mFreqEdit()->mGetValue() == 12000.0f;
     }},
    {"high-pass, channel 1", 1,
     [](Fixture& f) { f.amp().state().setValue(1, 5, slopeBytes(120, 5, 0)); readBack(f, 1); },
     [](Fixture& f) {
         // The curve box's index is expected to equal the third argument of slopeBytes: 0 for this
         // sample, 2 for the low-pass one.
         auto* filter = highPass(f);
         return filter->mFreqEdit()->mGetValue() == 120.0f && filter->mCurverTypeComboBox()->currentIndex() == 0;
     }},
    {"low-pass, channel 8", 8,
     [](Fixture& f) { f.amp().state().setValue(8, 6, slopeBytes(8000, 3, 2)); readBack(f, 8); },
     [](Fixture& f) {
         auto* filter = lowPass(f);
         return filter->mFreqEdit()->mGetValue() == 8000.0f && filter->mCurverTypeComboBox()->currentIndex() == 2;
     }},
    {"DEQ level, channel 1 band 1", 1,
     [](Fixture& f) { applyAsAReply(f, channelAttributeID(1, AttributeID_ZK905_ChDEQ1Level), 4.5f); },
     [](Fixture& f) { return f.widget<ZrLineEdit>("ais_edit_ais")->mGetValue() == 4.5f; }},
    {"DEQ mode, channel 1 band 1", 1,
     [](Fixture& f) { applyAsAReply(f, channelAttributeID(1, AttributeID_ZK905_ChDEQ1Mode), 1); },
     [](Fixture& f) { return f.widget<QRadioButton>("ais_rbtn_below")->isChecked(); }},
    {"DEQ band 2 point, channel 1", 1,
     [](Fixture& f) {
         // The attribute holds a whole point, so frequency, gain and Q travel in one QVariant and
         // a single set has to move both edits checked below.
         EQPointValue point;
         point.frequency = 500;
         point.gain = 4.5f;
         point.q = 2;
         applyAsAReply(f, channelAttributeID(1, AttributeID_ZK905_ChDEQ2Point), QVariant::fromValue(point));
     },
     [](Fixture& f) {
         auto* editor = f.widget<ZrCombinationWidgetEQParams>("deq2");
         return editor->mGainEdit()->mGetValue() == 4.5f && editor->mFreqEdit()->mGetValue() == 500.0f;
     }},
    {"main volume", 1, [](Fixture& f) { f.amp().state().setFloat(0, 12, -20.5f); readBack(f, 0); },
     [](Fixture& f) { return f.widget<ZrLineEdit>("mainVolume_lineedit_gain")->text() == "-20.5"; }},
    {"main mute", 1, [](Fixture& f) { f.amp().state().setByte(0, 13, 1); readBack(f, 0); },
     [](Fixture& f) { return f.widget<ZrCheckBox>("mainVolume_checkbox_mute")->isChecked(); }},
    {"sound source", 1, [](Fixture& f) { f.amp().state().setByte(0, 14, 1); readBack(f, 0); },
     [](Fixture& f) { return f.widget<QComboBox>("title_combo_ss")->currentIndex() == 1; }},
    {"input level", 1, [](Fixture& f) { f.amp().state().setByte(0, 25, 2); readBack(f, 0); },
     [](Fixture& f) { return f.widget<QComboBox>("title_combo_level")->currentIndex() == 2; }},
    {"limiter level", 1,
     [](Fixture& f) { f.amp().state().setValue(0, 34, QByteArray::fromHex("9CFF")); readBack(f, 0); },
     [](Fixture& f) { return f.widget<ZrLineEdit>("title_edit_LimitingLevel")->mGetValue() == -10.0f; }},
};

// The speaker edits of the delay panel, in the order of the channels whose
// delay they set.
struct DelayEdit
{
    const char* speaker;
    // A pointer to the panel's getter, not to an edit, so the table can be constant and exist
    // before any window does.
    ZrLineEdit* (ZrCombinationWidgetSC::*edit)() const;
};

// Indexed by channel - 1: FL at index 0 is channel 1 and Sub2 at index 7 is channel 8. Reordering
// the rows would change which channel each edit is tested against.
const DelayEdit DelayEdits[] = {
    {"FL", &ZrCombinationWidgetSC::mEditFL},         {"FR", &ZrCombinationWidgetSC::mEditFR},
    {"RL", &ZrCombinationWidgetSC::mEditRL},         {"RR", &ZrCombinationWidgetSC::mEditRR},
    {"Center", &ZrCombinationWidgetSC::mEditCenter}, {"Sub", &ZrCombinationWidgetSC::mEditSub},
    {"Center2", &ZrCombinationWidgetSC::mEditCenter2}, {"Sub2", &ZrCombinationWidgetSC::mEditSub2},
};

constexpr int ChannelDelayIndex = 4; // the delay's place in its channel's group

// A different delay for every channel, on the edits' 0.023 ms grid; another
// set of them, as the device holds them.
float typedDelay(int channel)
{
    // Channel 1 gets 13 steps, 0.299, and channel 8 gets 83 steps, 1.909. A multiple of 0.023
    // needs no more than three decimals, so the typed text loses nothing.
    return float(0.023 * (10 * channel + 3));
}

float storedDelay(int channel)
{
    // Channel 1 gets 110 steps, 2.530, and channel 8 gets 180 steps, 4.140. The smallest lies
    // above the largest typed delay, so a value left over from typing can't pass for one read
    // back.
    return float(0.023 * (10 * channel + 100));
}

// The channel must be 1 to 8, as it indexes DelayEdits without a check.
ZrLineEdit* delayEdit(Fixture& f, int channel)
{
    ZrCombinationWidgetSC* panel = delays(f);
    const auto edit = DelayEdits[channel - 1].edit;
    return (panel->*edit)();
}

} // namespace

// Every control drives its device parameter and follows it back: the real
// window on the simulated amplifier, connected.
class tst_MainWindowBindings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> m_fix;
    // A copy of the frames recorded while connecting, kept because later tests clear the
    // amplifier's own record.
    QList<SimulatedFrame> m_connectFrames;

    void select(int channel) { click(strip(*m_fix, channel)->mChannelButton()); }

    // Drops the frames that are not writes, so block reads and other requests don't disturb a
    // comparison with the expected writes.
    QStringList writes() const
    {
        QStringList found;
        for (const SimulatedFrame& frame : m_fix->amp().frames()) {
            if (frame.isWrite())
                found << QString::fromLatin1(frame.bytes.toHex().toUpper());
        }
        return found;
    }

    static void addDelayEditRows()
    {
        QTest::addColumn<int>("channel");
        for (int channel = 1; channel <= 8; ++channel)
            QTest::addRow("%s, channel %d", DelayEdits[channel - 1].speaker, channel) << channel;
    }

private slots:
    // Runs once, before every test; if the connection fails, QtTest runs none of the test
    // functions.
    void initTestCase()
    {
        m_fix = std::make_unique<Fixture>();
        QVERIFY(m_fix->connectAmplifier());
        m_connectFrames = m_fix->amp().frames();
    }
    void cleanupTestCase() { m_fix.reset(); }

    // Counted as they are made: a missing control or parameter makes no connection.
    void everyBindingIsMade()
    {
        // Exact totals, so adding or removing a binding in the window means changing the number
        // here too.
        QCOMPARE(m_fix->window().m_controlBindings, 420);
        QCOMPARE(m_fix->window().m_deviceBindings, 400);
    }

    // The whole read-out reaches the controls and nothing comes back.
    void readOutWritesNothingBack()
    {
        // Guards first(), which must not be called on an empty list; a failed QVERIFY leaves the
        // test at once.
        QVERIFY(!m_connectFrames.isEmpty());
        QCOMPARE(m_connectFrames.first().bytes.toHex().toUpper(), QByteArray("E0A20500B7000311AB"));
        QStringList written; // besides the link's own commands
        for (const SimulatedFrame& frame : qAsConst(m_connectFrames)) {
            if (frame.isWrite() && !frame.isAt(0, AttributeID_ZK905_Connection))
                written << QString::fromLatin1(frame.bytes.toHex().toUpper());
        }
        QCOMPARE(written, QStringList());
        // Two values that came with the read-out. Without them the empty list of writes would also
        // pass if nothing had reached the controls. They hold because this test is declared, and
        // so runs, ahead of the ones that change values.
        QCOMPARE(strip(*m_fix, 3)->mPositionComboBox()->currentIndex(), 2);
        QCOMPARE(bandEditor(*m_fix, 31)->mFreqEdit()->mGetValue(), 20000.0f);
    }

    void controlWritesItsFrame_data()
    {
        // Only the row's index goes through QtTest's table: QFETCH needs a type known to Qt's
        // meta-type system, which the sample structs are not declared to be.
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(ControlSamples)); ++row)
            QTest::newRow(ControlSamples[row].name) << row;
    }
    void controlWritesItsFrame()
    {
        QFETCH(int, row);
        const ControlSample& sample = ControlSamples[row];
        // The selection settles before the frames are cleared, so anything it sends is not counted
        // against the sample.
        select(sample.channel);
        QVERIFY(m_fix->waitForIdle());
        m_fix->amp().clearFrames();
        sample.change(*m_fix);
        QVERIFY(m_fix->waitForIdle());
        // Comparing the whole list also fails on a second or repeated write, not just on wrong
        // bytes.
        QCOMPARE(writes(), QStringList{sample.frame});
    }

    void parameterShowsInItsControl_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(DeviceSamples)); ++row)
            QTest::newRow(DeviceSamples[row].name) << row;
    }
    void parameterShowsInItsControl()
    {
        QFETCH(int, row);
        const DeviceSample& sample = DeviceSamples[row];
        // The amplifier goes back to its factory state and the window reads it all again, so that
        // what earlier rows set on the device does not decide this one.
        m_fix->amp().state().factoryReset();
        m_fix->device().mReadAll(true);
        select(sample.channel);
        QVERIFY(m_fix->waitForIdle());
        // Proves that the control doesn't show the expected value yet, so the same check passing
        // later is the work of the change.
        QVERIFY(!sample.shows(*m_fix));
        m_fix->amp().clearFrames();
        sample.change(*m_fix);
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(sample.shows(*m_fix));
        // A control that follows its parameter must not send the value back to the device.
        QCOMPARE(writes(), QStringList());
    }

    // Each speaker's edit writes its own channel's delay, and nothing else.
    void delayTypedGoesToItsChannel_data() { addDelayEditRows(); }
    void delayTypedGoesToItsChannel()
    {
        QFETCH(int, channel);
        // Clicked and settled before the frames are cleared, so that a frame caused by the button
        // itself would not count as a delay write.
        click(m_fix->widget<QRadioButton>("main_checkbox_ms"));
        QVERIFY(m_fix->waitForIdle());
        m_fix->amp().clearFrames();
        const QString typed = QString::number(typedDelay(channel), 'f', 3);
        UserInput::enter(delayEdit(*m_fix, channel), typed);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(delayEdit(*m_fix, channel)->text(), typed);
        const QList<SimulatedFrame> written = WireFrames::writesOf(m_fix->amp().frames());
        // The size is checked first because at(0) below needs an element.
        QCOMPARE(written.size(), 1);
        // A QPoint carries group and index as a pair, so one comparison covers both and a failure
        // prints both.
        QCOMPARE(QPoint(written.at(0).group, written.at(0).index), QPoint(channel, ChannelDelayIndex));
        // Compared byte for byte: the float parsed from the typed text, "0.299" for channel 1, has
        // to be the very one typedDelay returns.
        QCOMPARE(written.at(0).payload, floatBytes(typedDelay(channel)));
    }

    // Each channel's delay, read back from the device, shows in its speaker's edit.
    void delayReadBackShowsInItsEdit_data() { addDelayEditRows(); }
    void delayReadBackShowsInItsEdit()
    {
        QFETCH(int, channel);
        click(m_fix->widget<QRadioButton>("main_checkbox_ms"));
        // All eight channels get different delays and all are read back, whichever one the row
        // checks. An edit wired to the wrong channel then shows that channel's value, such as
        // 2.760 of channel 2 in place of 2.530 of channel 1.
        for (int other = 1; other <= 8; ++other)
            m_fix->amp().state().setFloat(other, ChannelDelayIndex, storedDelay(other));
        for (int block = 1; block <= 8; ++block)
            readBack(*m_fix, block);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(delayEdit(*m_fix, channel)->text(), QString::number(storedDelay(channel), 'f', 3));
    }

    void dynamicEQBandsOfAChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("band");
        // Differs from the row's band in each row, so that clicking the band is a real switch.
        QTest::addColumn<int>("before"); // the band chosen before
        QTest::newRow("channel 1, band 1 after 3") << 1 << 1 << 3;
        QTest::newRow("channel 1, band 2 after 1") << 1 << 2 << 1;
        QTest::newRow("channel 3, band 2 after 3") << 3 << 2 << 3;
        QTest::newRow("channel 6, band 3 after 1") << 6 << 3 << 1;
        QTest::newRow("channel 6, band 1 after 2") << 6 << 1 << 2;
    }

    // The band group shows a channel's three holders: the band buttons
    // switch the level edit and the work-mode buttons between them, each
    // channel keeps the band it had, and what the user changes goes to that
    // band of that channel. Nothing in the window switches the group to
    // another channel; the test does, as a channel choice of the dynamic-EQ
    // layout would, and back.
    void dynamicEQBandsOfAChannel()
    {
        using namespace DynamicEQControls;
        QFETCH(int, channel);
        QFETCH(int, band);
        QFETCH(int, before);
        ZrButtonGroup& bandGroup = m_fix->window().m_deqBandGroup;
        // Comes first: if bands or channels shared values, showing the wrong one would go
        // unnoticed.
        giveEveryBandItsOwnValues(*m_fix);
        // The group's states count from 0, so channel 1 is state 0.
        bandGroup.mChangeState(channel - 1);
        click(bandButton(*m_fix, before));
        click(bandButton(*m_fix, band));
        QCOMPARE(levelEdit(*m_fix)->mGetValue(), levelOf(channel, band));
        // Goes to another channel and picks another band there, then returns without touching a
        // band button. For channel 6, band 3, that is state 0 with band 1, then state 5, where
        // band 3 has to be checked again by itself.
        bandGroup.mChangeState(channel == 1 ? 5 : 0);
        click(bandButton(*m_fix, band == 1 ? 2 : 1));
        bandGroup.mChangeState(channel - 1);

        QVERIFY(bandButton(*m_fix, band)->isChecked());
        QCOMPARE(levelEdit(*m_fix)->mGetValue(), levelOf(channel, band));
        const int mode = modeOf(channel, band);
        QVERIFY(modeButton(*m_fix, mode)->isChecked());

        m_fix->amp().clearFrames();
        UserInput::enter(levelEdit(*m_fix), "-2.5");
        // The next of the three modes, wrapping from 2 to 0, so the click always changes the mode
        // and causes a write.
        const int otherMode = (mode + 1) % 3;
        click(modeButton(*m_fix, otherMode));
        QVERIFY(m_fix->waitForIdle());
        const QList<SimulatedFrame> written = WireFrames::writesOf(m_fix->amp().frames());
        // One write for the level and one for the mode, expected in the order of the two edits
        // above.
        QCOMPARE(written.size(), 2);
        QCOMPARE(QPoint(written.at(0).group, written.at(0).index), QPoint(channel, levelParameter(band)));
        QCOMPARE(written.at(0).payload, floatBytes(-2.5f));
        QCOMPARE(QPoint(written.at(1).group, written.at(1).index), QPoint(channel, modeParameter(band)));
        QCOMPARE(written.at(1).payload, QByteArray(1, char(otherMode)));
        // The window is shared, so the group goes back to channel 1 for whatever runs next.
        bandGroup.mChangeState(0);
    }

    // Each channel's curve mirrors that channel's points, whichever channel
    // is edited; the other channels' curves stay as they were.
    void displayCurveFollowsItsChannel()
    {
        EQPanel* panel = m_fix->widget<EQPanel>("eqParams_eqpannel_pannel");
        // Point sets are indexed by channel number, but points count from 0, so mPoint(2) is band
        // 3. The gain is noted before any edit, since earlier tests may have changed it.
        const float channel2Gain = panel->mPointSets().at(2)->mPoint(2)->mY();
        select(3);
        UserInput::enter(bandEditor(*m_fix, 3)->mGainEdit(), "5");
        QCOMPARE(panel->mPointSets().at(3)->mPoint(2)->mY(), 5.0f);
        QCOMPARE(panel->mPointSets().at(2)->mPoint(2)->mY(), channel2Gain);
        // The roles are swapped: channel 2 is now edited, and channel 3's curve has to keep the 5
        // it was just given.
        select(2);
        UserInput::enter(bandEditor(*m_fix, 3)->mGainEdit(), "-4");
        QCOMPARE(panel->mPointSets().at(2)->mPoint(2)->mY(), -4.0f);
        QCOMPARE(panel->mPointSets().at(3)->mPoint(2)->mY(), 5.0f);
    }
};

QTEST_MAIN(tst_MainWindowBindings)
#include "tst_MainWindowBindings.moc"
