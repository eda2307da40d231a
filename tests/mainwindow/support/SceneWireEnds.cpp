/*
 * Checks that values at the ends of their wire range survive the way from the amplifier to a scene
 * file and back. addRows() fills the test table, either with the routing rows or with the others.
 * checkLoadsBack() lets the amplifier hold a row's value, reads it out by connecting, saves the
 * scene, and loads that file into fresh windows.
 */
#include "tests/mainwindow/support/SceneWireEnds.h"

#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneLayout.h"
#include "tests/mainwindow/support/SceneWindow.h"

#include <QAction>
#include <QtTest>

namespace SceneWireEnds {

namespace {

struct Row
{
    const char* name;
    int channel;
    int k;
    QByteArray held;   // what the amplifier holds, as the PC writes it
    QString expected;  // the parameter's value read out
};

QList<Row> rows()
{
    using SceneBytes::bandBytes;
    using SceneBytes::slopeBytes;
    const auto byte = [](int value) { return QByteArray(1, char(value)); };
    // Routing is read as a signed byte, so 0x7F gives 127 but 0x80 gives -128 and 0xFF gives -1.
    // The gain ends, -12 and 13.5 dB, lie 255 steps of 0.1 apart, as do the Q ends 0 and 25.5.
    return {
        {"routing 0xFF, none", 2, 0, byte(0xFF), "int -1"},
        {"routing 8", 3, 0, byte(8), "int 8"},
        {"routing 0x7F", 4, 0, byte(0x7F), "int 127"},
        {"routing 0x80", 5, 0, byte(0x80), "int -128"},
        {"gain code 0", 1, 8, bandBytes(1000, -12, 4.3f), "point type 0, 1000 Hz, -12 dB, Q 4.30000019"},
        {"gain code 255", 8, 9, bandBytes(1000, 13.5f, 4.3f), "point type 0, 1000 Hz, 13.5 dB, Q 4.30000019"},
        {"Q code 0", 6, 38, bandBytes(20000, 0, 0), "point type 0, 20000 Hz, 0 dB, Q 0"},
        {"Q code 255", 1, 23, bandBytes(160, 0, 25.5f), "point type 0, 160 Hz, 0 dB, Q 25.5"},
        {"high-pass slope and family 0xFF", 7, 5, slopeBytes(50, 0xFF, 0xFF), "filter 50 Hz, slope 255, family 255"},
        {"low-pass slope and family 8 and 3", 1, 6, slopeBytes(20600, 8, 3), "filter 20600 Hz, slope 8, family 3"},
    };
}

} // namespace

void addRows(Fields fields)
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("k");
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QString>("expected");
    for (const Row& row : rows()) {
        // Parameter 0 is the routing. Comparing the two conditions keeps its rows for
        // Fields::Routing and all the other rows for any other choice.
        if ((row.k == 0) == (fields == Fields::Routing))
            QTest::newRow(row.name) << row.channel << row.k << row.held << row.expected;
    }
}

void checkLoadsBack()
{
    QFETCH(int, channel);
    QFETCH(int, k);
    QFETCH(QByteArray, held);
    QFETCH(QString, expected);
    SceneWindow window;
    // Set before the connect, whose read-out carries it into the window's model.
    window.fix().amp().state().setValue(channel, k, held);
    QVERIFY(window.fix().connectAmplifier());
    QCOMPARE(SceneBytes::channelValueText(window.fix(), channel, k), expected);
    window.answerSave(window.path("amplifier.sce"));
    window.exportAction()->trigger();
    const QByteArray saved = SceneBytes::fileBytes(window.path("amplifier.sce"));
    QCOMPARE(saved.size(), SceneLayout::SceneSize);

    for (bool connected : {false, true}) {
        // A new window and amplifier for each pass, so the value can only come from the file; the
        // folder, and the saved scene in it, stay.
        window.startWindow();
        if (connected)
            QVERIFY(window.fix().connectAmplifier());
        window.checkLoadsBack("amplifier.sce", connected, [&] {
            QCOMPARE(SceneBytes::channelValueText(window.fix(), channel, k), expected);
        });
        // A failure in the shared check ends only that function, so the second pass is skipped
        // here.
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace SceneWireEnds
