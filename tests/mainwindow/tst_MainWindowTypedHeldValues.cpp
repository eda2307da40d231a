/*
 * Each row names a source, a held value and the edit that shows it. TypedValueWindow brings the
 * value into the window and returns that edit, the frames so far are dropped, and the edit's own
 * text is typed back. The edit's text, the held value and the writes at that parameter are then
 * compared. Qt Test runs the _data slot first to supply the rows.
 */
#include "tests/mainwindow/support/ChannelParameterNames.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/TypedValueWindow.h"

#include "controls/widgets/ZrLineEdit.h"

#include <QtTest>

using namespace ChannelParameterNames;
using namespace SceneBytes;

// A value of channel 1 that the amplifier holds, or a file imported while
// connected: typing it as its edit shows it, as a user does, changes and
// sends nothing.
class tst_MainWindowTypedHeldValues : public QObject
{
    Q_OBJECT

private slots:
    void typingTheHeldValueSendsNothing_data()
    {
        TypedValueWindow::addColumns();
        QTest::addColumn<QString>("value");
        for (const QString& from : QStringList{"amplifier", "file, connected"}) {
            const QByteArray on = ", from the " + from.toLatin1();
            // The value column prints the float nearest to 4.3 in nine digits, hence 4.30000019.
            QTest::newRow("band gain 3 dB" + on) << from << Band1 << bandBytes(1000, 3, 4.3f) << "band 1 gain"
                                                 << "3.0" << "point type 0, 1000 Hz, 3 dB, Q 4.30000019";
            QTest::newRow("band Q 2" + on) << from << Band1 << bandBytes(1000, 0, 2) << "band 1 Q" << "2.0"
                                           << "point type 0, 1000 Hz, 0 dB, Q 2";
            QTest::newRow("channel gain -6 dB" + on) << from << Gain << floatBytes(-6) << "gain" << "-6.0"
                                                     << "float -6";
            QTest::newRow("delay 2.3 ms" + on) << from << Delay << floatBytes(2.3f) << "delay, ms" << "2.300"
                                               << "float 2.29999995";
        }
        // The edit shows 34 cm per ms: 2.3 * 34 = 78.20. Typed back, it must still give the held
        // 2.29999995 ms.
        QTest::newRow("delay 2.3 ms in cm, from the amplifier")
            << "amplifier" << Delay << floatBytes(2.3f) << "delay, cm" << "78.20" << "float 2.29999995";
    }
    void typingTheHeldValueSendsNothing()
    {
        const TypedValueWindow::Row row = TypedValueWindow::fetchRow();
        TypedValueWindow window;
        ZrLineEdit* shownIn = window.heldIn(row);
        QVERIFY(shownIn);
        QCOMPARE(shownIn->text(), row.shown);
        QCOMPARE(window.valueText(row.k), row.value);
        // Bringing the value in may itself send frames; clearing here leaves writtenAt() only
        // those caused by typing.
        window.fix().amp().clearFrames();

        QVERIFY(window.typeInto(shownIn, row.shown));
        QCOMPARE(shownIn->text(), row.shown);
        QCOMPARE(window.valueText(row.k), row.value);
        QCOMPARE(window.writtenAt(row.k), QList<QByteArray>{});
    }
};

QTEST_MAIN(tst_MainWindowTypedHeldValues)
#include "tst_MainWindowTypedHeldValues.moc"
