#include "tests/mainwindow/support/ChannelParameterNames.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "dialogs/ZrFreeLinkWidget.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QCheckBox>
#include <QtTest>

using namespace ChannelParameterNames;
using namespace SceneBytes;

namespace {

using UserInput::click;
using WindowParts::strip;

constexpr int EQPass = AttributeID_ZK905_ChEQPass;
constexpr int DynamicEQ1Level = AttributeID_ZK905_ChDEQ1Level;

} // namespace

// An edit of any channel of a link reaches the amplifier, which passes it on
// along the link, and the window's model follows it there: afterwards every
// linked channel holds the edit in the model and the amplifier, whatever
// each held before (a value beyond an edit's end or off its grid, or the
// edit's value already on the channel that leads the link).
class tst_MainWindowLinkedEdits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;

    MainWindowFixture& fix() { return m_window->fix(); }

    void select(int channel) { click(strip(fix(), channel)->mChannelButton()); }

    // "left/right": the switch; "panel A CHB": channel A's free-link panel
    // with the box of channel B ticked.
    void link(const QString& how)
    {
        const QStringList words = how.split(' ');
        if (how == "left/right") {
            click(fix().widget<ZrCheckBox>("main_checkbox_lrLink"));
        } else if (words.size() == 3 && words[0] == "panel") {
            select(words[1].toInt());
            QCheckBox* box = nullptr;
            for (QCheckBox* candidate : fix().widget<ZrFreeLinkWidget>("main_widget_freellink")->findChildren<QCheckBox*>()) {
                if (candidate->text() == words[2])
                    box = candidate;
            }
            if (!box)
                qFatal("tst_MainWindowLinkedEdits: the free-link panel has no box %s", qPrintable(words[2]));
            click(box);
        } else {
            qFatal("tst_MainWindowLinkedEdits: no link %s", qPrintable(how));
        }
        QVERIFY(fix().waitForIdle());
    }

    ZrLineEdit* editOf(int channel, int k)
    {
        if (k == Gain)
            return strip(fix(), channel)->mGainEdit();
        select(channel);
        if (k == Band1)
            return WindowParts::bandEditor(fix(), 1)->mGainEdit();
        if (k == HighPass)
            return fix().widget<ZrCombinationWidgetFilter>("main_widget_HFilter")->mFreqEdit();
        if (k == DynamicEQ1Level)
            return fix().widget<ZrLineEdit>("ais_edit_ais");
        qFatal("tst_MainWindowLinkedEdits: no edit for parameter %d", k);
        return nullptr;
    }

    // Types the text into the channel's edit of k, or, for the EQ pass, clicks its box.
    void edit(int channel, int k, const QString& text)
    {
        if (k == EQPass) {
            select(channel);
            click(fix().widget<ZrCheckBox>("eqParams_checkbox_pass"));
        } else {
            ZrLineEdit* edit = editOf(channel, k);
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            QVERIFY2(edit->hasFocus(), "the click gave the edit no focus");
            UserInput::enter(edit, text);
        }
        QVERIFY(fix().waitForIdle());
    }

    // What the channel's control of k shows, its channel selected first.
    QString shown(int channel, int k)
    {
        if (k != EQPass)
            return editOf(channel, k)->text();
        select(channel);
        return fix().widget<ZrCheckBox>("eqParams_checkbox_pass")->isChecked() ? "ticked" : "unticked";
    }

private slots:
    void init()
    {
        m_window = std::make_unique<SceneFileWindow>();
        QVERIFY(m_window->activate());
    }
    void cleanup() { m_window.reset(); }

    void linkedChannelsHoldTheEdit_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("edited");
        QTest::addColumn<QByteArray>("editedHeld");
        QTest::addColumn<int>("other");
        QTest::addColumn<QByteArray>("otherHeld");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("modelResult");
        QTest::addColumn<QString>("shownResult");

        const QByteArray gain0 = floatBytes(0);
        QTest::newRow("gain 0 on CH1, CH2 at +6 beyond the edit, left/right")
            << "left/right" << Gain << 1 << floatBytes(-5) << 2 << floatBytes(6) << "0" << gain0 << "float 0"
            << "0.0";
        QTest::newRow("gain 0 on CH1, CH2 at +6 beyond the edit, CH1's panel")
            << "panel 1 CH2" << Gain << 1 << floatBytes(-5) << 2 << floatBytes(6) << "0" << gain0 << "float 0"
            << "0.0";
        QTest::newRow("gain -3 on CH1, CH2 at -3.04 off the grid")
            << "left/right" << Gain << 1 << gain0 << 2 << floatBytes(-3.04f) << "-3" << floatBytes(-3)
            << "float -3" << "-3.0";
        QTest::newRow("gain 0 on CH2 following CH5, which holds 0")
            << "panel 5 CH2" << Gain << 2 << floatBytes(-12.3f) << 5 << gain0 << "0" << gain0 << "float 0"
            << "0.0";
        QTest::newRow("gain 0 on CH2 following CH1, which holds 0")
            << "left/right" << Gain << 2 << floatBytes(-12.3f) << 1 << gain0 << "0" << gain0 << "float 0"
            << "0.0";
        QTest::newRow("high-pass 100 Hz on CH2 following CH1, which holds it")
            << "left/right" << HighPass << 2 << slopeBytes(200, 1, 0) << 1 << slopeBytes(100, 1, 0) << "100"
            << slopeBytes(100, 1, 0) << "filter 100 Hz, slope 1, family 0" << "100.0Hz";
        QTest::newRow("band 1 gain 3 dB on CH2 following CH1, which holds it")
            << "left/right" << Band1 << 2 << bandBytes(31.5f, -2, 4.3f) << 1 << bandBytes(31.5f, 3, 4.3f) << "3"
            << bandBytes(31.5f, 3, 4.3f) << "point type 0, 31.5 Hz, 3 dB, Q 4.30000019" << "3.0";
        QTest::newRow("band 1 gain 3 dB on CH1, CH2 at 13.5 beyond the edit")
            << "left/right" << Band1 << 1 << bandBytes(31.5f, 0, 4.3f) << 2 << bandBytes(31.5f, 13.5f, 4.3f)
            << "3" << bandBytes(31.5f, 3, 4.3f) << "point type 0, 31.5 Hz, 3 dB, Q 4.30000019" << "3.0";
        QTest::newRow("EQ pass on CH2 following CH1, which is passed")
            << "left/right" << EQPass << 2 << QByteArray(1, '\0') << 1 << QByteArray(1, '\1') << "click"
            << QByteArray(1, '\1') << "bool true" << "ticked";
    }
    // Both channels hold the edit: on the wire, in the model and on the
    // screen; and the next save takes it.
    void linkedChannelsHoldTheEdit()
    {
        QFETCH(QString, link);
        QFETCH(int, k);
        QFETCH(int, edited);
        QFETCH(QByteArray, editedHeld);
        QFETCH(int, other);
        QFETCH(QByteArray, otherHeld);
        QFETCH(QString, typed);
        QFETCH(QByteArray, result);
        QFETCH(QString, modelResult);
        QFETCH(QString, shownResult);
        QVERIFY(m_window->hold("amplifier", {{edited, k, editedHeld}, {other, k, otherHeld}}));
        this->link(link);

        edit(edited, k, typed);
        SimulatedAmplifierState& amp = fix().amp().state();
        for (int channel : {edited, other}) {
            QCOMPARE(amp.value(channel, k).toHex(), result.toHex());
            QCOMPARE(channelValueText(fix(), channel, k), modelResult);
            QCOMPARE(shown(channel, k), shownResult);
        }
        QVERIFY2(!fix().device().mSceneRefusal(), "the next save is refused");
    }

    // Linked offline, the channels take the leading channel's value as it
    // is held, also one beyond its edit's end or off its grid: the link
    // changes neither channel to what the edit shows.
    void anOfflineLinkCopiesTheLeadersValueAsHeld_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QByteArray>("leaderHeld");
        QTest::addColumn<QString>("modelResult");
        QTest::addColumn<QString>("shownResult");
        QTest::newRow("gain -3.04 from a file") << "file" << floatBytes(-3.04f) << "float -3.03999996" << "-3.0";
        QTest::newRow("gain +6 from an amplifier now disconnected")
            << "amplifier" << floatBytes(6) << "float 6" << "0.0";
    }
    void anOfflineLinkCopiesTheLeadersValueAsHeld()
    {
        QFETCH(QString, from);
        QFETCH(QByteArray, leaderHeld);
        QFETCH(QString, modelResult);
        QFETCH(QString, shownResult);
        QVERIFY(m_window->hold(from, {{1, Gain, leaderHeld}, {2, Gain, floatBytes(-5)}}));
        if (from == "amplifier")
            QVERIFY(fix().disconnectAmplifier());

        link("left/right");
        for (int channel : {1, 2}) {
            QCOMPARE(channelValueText(fix(), channel, Gain), modelResult);
            QCOMPARE(shown(channel, Gain), shownResult);
        }
    }
};

QTEST_MAIN(tst_MainWindowLinkedEdits)
#include "tst_MainWindowLinkedEdits.moc"
