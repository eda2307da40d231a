/*
 * Checks that values reaching the window from the amplifier are stored exactly, even where a
 * control can show them only roughly or not at all. The scene rows and their check come from
 * HeldScenes, here with a connected amplifier. The read-out test first puts the window into an
 * awkward state, then fills the simulated amplifier, and only then connects, so that the read-out
 * runs over that state. It compares the stored values first and the texts of the controls after
 * them.
 */
#include "tests/mainwindow/support/HeldScenes.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneWindow.h"
#include "tests/mainwindow/support/UserInput.h"

#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/AttributeID.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QAbstractButton>
#include <QtTest>

using namespace SceneBytes;

// What the amplifier holds, read out on connecting or sent with a scene
// loaded while connected, is held as it came (a scene loaded offline:
// tst_MainWindowSceneHeldOffline).
class tst_MainWindowSceneHeldConnected : public QObject
{
    Q_OBJECT

private slots:
    void aLoadedSceneIsHeldAsItCame_data() { HeldScenes::addRows(true); }
    void aLoadedSceneIsHeldAsItCame() { HeldScenes::checkHeldAsItCame(); }

    // What the amplifier reports on connecting is held as it came, whatever
    // the window showed before.
    void theConnectReadOutIsHeldAsItCame()
    {
        SceneWindow window;
        MainWindowFixture& fix = window.fix();
        // A low-pass at 100 Hz lies below the 1000 Hz high-pass about to be read out, and the
        // frequency lock is on: neither may bend the values that arrive.
        UserInput::enter(window.filterPanel(false)->mFreqEdit(), "100");
        UserInput::click(fix.widget<QAbstractButton>("eqs_checkBox_lockfq"));
        SimulatedAmplifierState& amp = fix.amp().state();
        amp.setValue(1, 5, slopeBytes(1000, SlopeType_24dB, CurverType_Bessel));
        amp.setValue(1, 6, slopeBytes(20000, SlopeType_24dB, CurverType_Bessel));
        amp.setBand(1, 1, 1000, 3, 2);
        amp.setFloat(1, 4, 1.0f);
        amp.setFloat(1, 3, -23.45f);
        amp.setByte(1, 0, 8);
        QVERIFY(fix.connectAmplifier());
        QCOMPARE(channelValueText(fix, 1, AttributeID_ZK905_ChHighPass),
                 QStringLiteral("filter 1000 Hz, slope 3, family 1"));
        QCOMPARE(channelValueText(fix, 1, AttributeID_ZK905_ChLowPass),
                 QStringLiteral("filter 20000 Hz, slope 3, family 1"));
        QCOMPARE(channelValueText(fix, 1, AttributeID_ZK905_ChPEQ1),
                 QStringLiteral("point type 0, 1000 Hz, 3 dB, Q 2"));
        QCOMPARE(channelValueText(fix, 1, AttributeID_ZK905_ChDelay), QStringLiteral("float 1"));
        // Nine significant digits show the float itself: the nearest one to -23.45 prints as
        // -23.4500008, so a value rounded to the edit's -23.5 would be noticed.
        QCOMPARE(channelValueText(fix, 1, AttributeID_ZK905_ChGain), QStringLiteral("float -23.4500008"));
        QCOMPARE(channelValueText(fix, 1, AttributeID_ZK905_ChInputRouting), QStringLiteral("int 8"));
        const QStringList shown = {"high-pass", "low-pass", "band 1", "band 1 Q", "delay", "gain", "position 1"};
        QStringList texts;
        for (const QString& control : shown)
            texts << window.shownText(control);
        // The edits show 1 as 0.989 and -23.45 as -23.5, and routing 8 has no entry to show. The
        // values checked above are untouched by this.
        QCOMPARE(texts, (QStringList{"1000.0Hz", "20000.0Hz", "1000.0", "2.0", "0.989", "-23.5", ""}));
    }
};

QTEST_MAIN(tst_MainWindowSceneHeldConnected)
#include "tst_MainWindowSceneHeldConnected.moc"
