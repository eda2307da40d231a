#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/AttributeID.h"
#include "platform/VersionBlock.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace SceneBytes;

namespace {

constexpr int Gain = AttributeID_ZK905_ChGain;
constexpr int Delay = AttributeID_ZK905_ChDelay;
constexpr int Band1 = AttributeID_ZK905_ChPEQ1;

} // namespace

// A value of channel 1 that a file or the amplifier holds and an edit can only
// show as near as its range, steps and decimals allow: the user types what
// the edit shows, as a user does, and that is the value from then on, on the
// wire too. Typing the value held changes and sends nothing.
class tst_MainWindowTypedValues : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fix;
    std::unique_ptr<QTemporaryDir> m_dir;

    // "amplifier": read out on connecting; "file": imported offline; "file,
    // connected": imported while connected, then read back from the amplifier.
    bool hold(const QString& from, int k, const QByteArray& bytes)
    {
        if (from == "amplifier") {
            m_fix->amp().state().setValue(1, k, bytes);
            return m_fix->connectAmplifier();
        }
        if (from == "file, connected" && !m_fix->connectAmplifier())
            return false;
        const QString path = m_dir->filePath("held.sce");
        writeFile(path, withField(defaultScene(), 1, k, bytes));
        m_fix->window().mSetFileNameQuestions(noFileToSave, [path](QWidget*, const QString&, const QString&,
                                                                   const QString&) { return path; });
        DialogScript none;
        UserInput::chooseFromMenu(m_fix->widget<QPushButton>("title_btn_scenes"), {"导入"});
        if (!none.problems().isEmpty())
            qWarning("importing: %s", qPrintable(none.problems()));
        return none.problems().isEmpty() && m_fix->waitForIdle();
    }

    static QString noFileToSave(QWidget*, const QString&, const QString&, const QString&)
    {
        qFatal("a file to save was asked for");
        return QString();
    }

    // The edit that shows the control of channel 1; for a delay the unit it
    // names is chosen first, as the user chooses it.
    ZrLineEdit* edit(const QString& control)
    {
        if (control == "band 1 gain")
            return WindowParts::bandEditor(*m_fix, 1)->mGainEdit();
        if (control == "band 1 Q")
            return WindowParts::bandEditor(*m_fix, 1)->mQEdit();
        if (control == "gain")
            return WindowParts::strip(*m_fix, 1)->mGainEdit();
        if (control == "delay, ms")
            return WindowParts::delays(*m_fix)->mEditFL();
        const QString unit = control == "delay, cm" ? "main_checkbox_cm" : "main_checkbox_inch";
        if (control != "delay, cm" && control != "delay, in")
            qFatal("no edit for %s", qPrintable(control));
        UserInput::click(m_fix->widget<QRadioButton>(unit));
        return WindowParts::delays(*m_fix)->mEditFL();
    }

    // Clicks the edit, selects its text, types and confirms with Enter.
    bool typeInto(ZrLineEdit* edit, const QString& text)
    {
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        if (!edit->hasFocus()) {
            qWarning("the click gave %s no focus", qPrintable(edit->objectName()));
            return false;
        }
        UserInput::enter(edit, text);
        return m_fix->waitForIdle();
    }

    QList<QByteArray> writtenAt(int k)
    {
        QList<QByteArray> payloads;
        for (const SimulatedFrame& frame : WireFrames::writesOf(m_fix->framesAt(1, k)))
            payloads << frame.payload;
        return payloads;
    }

    static void addSources(const char* name, const QStringList& sources, int k, const QByteArray& held,
                           const QString& control, const QString& shown, const QByteArray& written,
                           const QString& value)
    {
        for (const QString& from : sources)
            QTest::newRow(qPrintable(QStringLiteral("%1 in the %2 edit, from the %3").arg(name, control, from)))
                << from << k << held << control << shown << written << value;
    }

private slots:
    void init()
    {
        MainWindowFixture::registerChineseStart();
        m_dir = std::make_unique<QTemporaryDir>();
        m_fix = std::make_unique<MainWindowFixture>();
        QApplication::setActiveWindow(&m_fix->window());
        QVERIFY(QTest::qWaitForWindowActive(&m_fix->window()));
    }
    void cleanup()
    {
        m_fix.reset();
        m_dir.reset();
        clearVersionBlocks();
    }

    void typingTheShownValueWritesIt_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("k");
        QTest::addColumn<QByteArray>("held");     // as the PC writes it
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");       // and typed
        QTest::addColumn<QByteArray>("written");  // the payload on the wire
        QTest::addColumn<QString>("value");       // in the model afterwards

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
        QFETCH(QString, from);
        QFETCH(int, k);
        QFETCH(QByteArray, held);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QByteArray, written);
        QFETCH(QString, value);
        QVERIFY(hold(from, k, held));
        ZrLineEdit* shownIn = edit(control);
        QCOMPARE(shownIn->text(), shown);
        const bool connected = from != "file";
        m_fix->amp().clearFrames();

        QVERIFY(typeInto(shownIn, shown));
        QCOMPARE(shownIn->text(), shown);
        QCOMPARE(channelValueText(*m_fix, 1, k), value);
        QCOMPARE(writtenAt(k), connected ? QList<QByteArray>{written} : QList<QByteArray>{});

        // Now held as typed: typing it again changes and sends nothing.
        m_fix->amp().clearFrames();
        QVERIFY(typeInto(shownIn, shown));
        QCOMPARE(channelValueText(*m_fix, 1, k), value);
        QCOMPARE(writtenAt(k), QList<QByteArray>{});
    }

    void typingTheHeldValueSendsNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("k");
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("value");
        for (const QString& from : QStringList{"amplifier", "file, connected"}) {
            const QByteArray on = ", from the " + from.toLatin1();
            QTest::newRow("band gain 3 dB" + on) << from << Band1 << bandBytes(1000, 3, 4.3f) << "band 1 gain"
                                                 << "3.0" << "point type 0, 1000 Hz, 3 dB, Q 4.30000019";
            QTest::newRow("band Q 2" + on) << from << Band1 << bandBytes(1000, 0, 2) << "band 1 Q" << "2.0"
                                           << "point type 0, 1000 Hz, 0 dB, Q 2";
            QTest::newRow("channel gain -6 dB" + on) << from << Gain << floatBytes(-6) << "gain" << "-6.0"
                                                     << "float -6";
            QTest::newRow("delay 2.3 ms" + on) << from << Delay << floatBytes(2.3f) << "delay, ms" << "2.300"
                                               << "float 2.29999995";
        }
        QTest::newRow("delay 2.3 ms in cm, from the amplifier")
            << "amplifier" << Delay << floatBytes(2.3f) << "delay, cm" << "78.20" << "float 2.29999995";
    }
    void typingTheHeldValueSendsNothing()
    {
        QFETCH(QString, from);
        QFETCH(int, k);
        QFETCH(QByteArray, held);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QString, value);
        QVERIFY(hold(from, k, held));
        ZrLineEdit* shownIn = edit(control);
        QCOMPARE(shownIn->text(), shown);
        QCOMPARE(channelValueText(*m_fix, 1, k), value);
        m_fix->amp().clearFrames();

        QVERIFY(typeInto(shownIn, shown));
        QCOMPARE(shownIn->text(), shown);
        QCOMPARE(channelValueText(*m_fix, 1, k), value);
        QCOMPARE(writtenAt(k), QList<QByteArray>{});
    }
};

QTEST_MAIN(tst_MainWindowTypedValues)
#include "tst_MainWindowTypedValues.moc"
