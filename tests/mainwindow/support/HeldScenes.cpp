/*
 * Checks that a loaded scene keeps its exact values even where the controls cannot show them or
 * the user's settings conflict with them. Each row names a window state, the bytes to change in a
 * scene and the texts expected afterwards. The check brings a window into that state, exports a
 * scene from it, patches the export and has the window load it back. Starting from the window's
 * own export means that only the patched bytes differ.
 */
#include "tests/mainwindow/support/HeldScenes.h"

#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneLayout.h"
#include "tests/mainwindow/support/SceneWindow.h"
#include "tests/mainwindow/support/UserInput.h"

#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/widgets/ZrLineEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>

namespace HeldScenes {

using namespace SceneLayout;
using SceneBytes::bandBytes;
using SceneBytes::floatBytes;

// The connected run gets 12 rows and the offline run those and two more. offsets and bytes go in
// pairs: entry i of bytes is written at entry i of offsets.
void addRows(bool connected)
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("shown");      // the channel shown
    QTest::addColumn<QString>("before"); // what the user does first
    QTest::addColumn<int>("channel");    // the channel the file changes
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QByteArrayList>("bytes");
    QTest::addColumn<QStringList>("shownTexts"); // control=text
    const QByteArray how = connected ? ", connected" : ", offline";
    for (int shown : {1, 3, 6}) {
        const QByteArray on = " on channel " + QByteArray::number(shown);
        // The user's low-pass stands at 100 Hz when the file brings a high-pass of 1000 Hz. If the
        // controls limited one crossover by the other, the value from the file would be changed on
        // its way in.
        QTest::newRow("crossovers crossing the shown low-pass" + on + how)
            << connected << shown << "low-pass 100 Hz" << shown << QList<int>{HighPass, LowPass}
            << QByteArrayList{floatBytes(1000), floatBytes(20000)}
            << QStringList{"high-pass=1000.0Hz", "low-pass=20000.0Hz"};
        // Both crossovers show OFF here, yet 19 and 22000 must be held as numbers.
        QTest::newRow("the amplifier's own crossovers" + on + how)
            << connected << shown << "" << shown << QList<int>{HighPass, LowPass}
            << QByteArrayList{floatBytes(19.0f), floatBytes(22000)} << QStringList{"high-pass=OFF", "low-pass=OFF"};
        QTest::newRow("the frequency lock on" + on + how)
            << connected << shown << "lock" << shown << QList<int>{Band1} << QByteArrayList{bandBytes(1000, 3, 2)}
            << QStringList{"band 1=1000.0", "band 1 Q=2.0"};
    }
    // Channel 1 is shown and channel 2 changes, so there is no text to compare; the row rests on
    // the load-back check alone.
    QTest::newRow("another channel's crossovers crossing" + how)
        << connected << 1 << "low-pass 100 Hz" << 2 << QList<int>{HighPass, LowPass}
        << QByteArrayList{floatBytes(1000), floatBytes(20000)} << QStringList{};
    // The texts differ from the values: a delay of 1.0 shows as 0.989 and a gain of -23.45 as
    // -23.5. Writing the shown text back would therefore alter the scene.
    QTest::newRow("delay and gain between their steps" + how)
        << connected << 1 << "" << 1 << QList<int>{Delay, Gain} << QByteArrayList{floatBytes(1.0f), floatBytes(-23.45f)}
        << QStringList{"delay=0.989", "gain=-23.5"};
    // QByteArray(1, 8) is one byte of value 8. The position has no text for it, so nothing is
    // expected after the equals sign.
    QTest::newRow("routing beyond the position list" + how)
        << connected << 1 << "" << 4 << QList<int>{Routing} << QByteArrayList{QByteArray(1, 8)}
        << QStringList{"position 4="};
    if (connected)
        return;
    // The device's block carries no dynamic EQ: only a file brings it.
    // Beyond the holders' four decimals, and beyond the edit's three.
    QTest::newRow("dynamic-EQ level 0.00004, offline")
        << false << 1 << "" << 1 << QList<int>{DynamicEQ1Level} << QByteArrayList{floatBytes(0.00004f)}
        << QStringList{"dynamic-EQ level=0.000"};
    // Adding one band size to the offset of band 1 reaches the level of band 2, which is not the
    // band shown at first.
    QTest::newRow("dynamic-EQ level -19.0004, band 2 shown later, offline")
        << false << 1 << "" << 1 << QList<int>{DynamicEQ1Level + DynamicEQBandSize}
        << QByteArrayList{floatBytes(-19.0004f)} << QStringList{"dynamic-EQ band 2 level=-19.000"};
}

// The QVERIFY and QCOMPARE macros return from the function they stand in, so a failure here ends
// this function and not its caller.
void checkHeldAsItCame()
{
    QFETCH(bool, connected);
    QFETCH(int, shown);
    QFETCH(QString, before);
    QFETCH(int, channel);
    QFETCH(QList<int>, offsets);
    QFETCH(QByteArrayList, bytes);
    QFETCH(QStringList, shownTexts);
    SceneWindow window;
    if (connected)
        QVERIFY(window.fix().connectAmplifier());
    // The channel is chosen before the user's other steps, so that they act on the channel the row
    // names.
    UserInput::click(window.channelButton(shown));
    if (before == "low-pass 100 Hz")
        UserInput::enter(window.filterPanel(false)->mFreqEdit(), "100");
    else if (before == "lock")
        UserInput::click(window.fix().widget<QAbstractButton>("eqs_checkBox_lockfq"));
    QVERIFY(window.fix().waitForIdle());
    // The answer to the save dialog has to be ready before the export is triggered.
    window.answerSave(window.path("before.sce"));
    window.exportAction()->trigger();
    QList<int> at;
    // The row's offsets count from the start of a channel; sceneOffset() turns them into positions
    // in the whole scene.
    for (int offset : offsets)
        at << sceneOffset(channel, offset);
    const QByteArray scene = withBytes(SceneBytes::fileBytes(window.path("before.sce")), at, bytes);
    SceneBytes::writeFile(window.path("scene.sce"), scene);

    window.checkLoadsBack("scene.sce", connected, [&] {
        // Each entry splits at its equals sign: "high-pass=OFF" asks for the text of "high-pass".
        // The name is put back in front before comparing, so a failure message tells which control
        // was wrong.
        for (const QString& expected : shownTexts)
            QCOMPARE(expected.section('=', 0, 0) + '=' + window.shownText(expected.section('=', 0, 0)), expected);
    });
}

} // namespace HeldScenes
