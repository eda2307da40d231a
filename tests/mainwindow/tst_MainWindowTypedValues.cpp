#include "tests/mainwindow/support/ChannelParameterNames.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/TypedValueWindow.h"

#include "controls/widgets/ZrLineEdit.h"

#include <QtTest>

using namespace ChannelParameterNames;
using namespace SceneBytes;

// A value of channel 1 that a file or the amplifier holds and an edit can only
// show as near as its range, steps and decimals allow: the user types what
// the edit shows, as a user does, and that is the value from then on, on the
// wire too.
class tst_MainWindowTypedValues : public QObject
{
    Q_OBJECT

private:
    static void addSources(const char* name, const QStringList& sources, int k, const QByteArray& held,
                           const QString& control, const QString& shown, const QByteArray& written,
                           const QString& value)
    {
        for (const QString& from : sources)
            QTest::newRow(qPrintable(QStringLiteral("%1 in the %2 edit, from the %3").arg(name, control, from)))
                << from << k << held << control << shown << written << value;
    }

private slots:
    void typingTheShownValueWritesIt_data()
    {
        TypedValueWindow::addColumns();
        QTest::addColumn<QByteArray>("written");  // the payload on the wire
        QTest::addColumn<QString>("value");

        const QStringList amplifier = {"amplifier"};
        const QStringList files = {"file", "file, connected"};
        const QStringList all = amplifier + files;
        // Beyond the edits' ends: the device's gain and Q codes, a float of its channel block.
        addSources("band gain 13.5 dB, code 255", all, Band1, bandBytes(1000, 13.5f, 4.3f), "band 1 gain", "12.0",
                   bandBytes(1000, 12, 4.3f), "point type 0, 1000 Hz, 12 dB, Q 4.30000019");
        addSources("band Q 0, code 0", all, Band1, bandBytes(1000, 0, 0), "band 1 Q", "0.4",
                   bandBytes(1000, 0, 0.4f), "point type 0, 1000 Hz, 0 dB, Q 0.400000006");
        addSources("band Q 25.5, code 255", all, Band1, bandBytes(1000, 0, 25.5f), "band 1 Q", "20.0",
                   bandBytes(1000, 0, 20), "point type 0, 1000 Hz, 0 dB, Q 20");
        addSources("channel gain +6 dB", amplifier, Gain, floatBytes(6), "gain", "0.0", floatBytes(0), "float 0");
        addSources("delay 25 ms", amplifier, Delay, floatBytes(25), "delay, ms", "20.000", floatBytes(20),
                   "float 20");
        addSources("delay 25 ms", amplifier, Delay, floatBytes(25), "delay, cm", "680.00", floatBytes(20),
                   "float 20");
        addSources("delay 25 ms", amplifier, Delay, floatBytes(25), "delay, in", "267.72", floatBytes(20),
                   "float 20");
        // Between the edits' steps.
        addSources("channel gain -23.45 dB", all, Gain, floatBytes(-23.45f), "gain", "-23.5", floatBytes(-23.5f),
                   "float -23.5");
        addSources("delay 1 ms", all, Delay, floatBytes(1), "delay, ms", "0.989", floatBytes(0.989f),
                   "float 0.989000022");
    }
    void typingTheShownValueWritesIt()
    {
        const TypedValueWindow::Row row = TypedValueWindow::fetchRow();
        QFETCH(QByteArray, written);
        TypedValueWindow window;
        ZrLineEdit* shownIn = window.heldIn(row);
        QVERIFY(shownIn);
        QCOMPARE(shownIn->text(), row.shown);
        const bool connected = row.from != "file";
        window.fix().amp().clearFrames();

        QVERIFY(window.typeInto(shownIn, row.shown));
        QCOMPARE(shownIn->text(), row.shown);
        QCOMPARE(window.valueText(row.k), row.value);
        QCOMPARE(window.writtenAt(row.k), connected ? QList<QByteArray>{written} : QList<QByteArray>{});

        // Now held as typed: typing it again changes and sends nothing.
        window.fix().amp().clearFrames();
        QVERIFY(window.typeInto(shownIn, row.shown));
        QCOMPARE(window.valueText(row.k), row.value);
        QCOMPARE(window.writtenAt(row.k), QList<QByteArray>{});
    }
};

QTEST_MAIN(tst_MainWindowTypedValues)
#include "tst_MainWindowTypedValues.moc"
