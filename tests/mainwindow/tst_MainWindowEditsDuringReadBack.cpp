#include "tests/mainwindow/support/DialogScript.h"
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
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace SceneBytes;
using WindowParts::bandEditor;
using WindowParts::strip;

namespace {

constexpr int Mute = channelAttributeID(1, AttributeID_ZK905_ChMute);
constexpr int Gain = channelAttributeID(1, AttributeID_ZK905_ChGain);
constexpr int HighPass = channelAttributeID(1, AttributeID_ZK905_ChHighPass);
constexpr int Band1 = channelAttributeID(1, AttributeID_ZK905_ChPEQ1);
constexpr int MainVolume = AttributeID_ZK905_MainVolume;

bool isChannelParameter(int id)
{
    return id >= channelAttributeID(1, 0);
}

int channelIndex(int id)
{
    return id - channelAttributeID(1, 0);
}

// What the amplifier holds and the window at its start does not: the fields
// the edits leave alone differ. The window starts with channel 1's high-pass
// at 24 dB/oct, Linkwitz, and its band 1 at 20 Hz, Q 4.31.
void setAmplifierApart(SimulatedAmplifierState& amp)
{
    amp.setFloat(1, AttributeID_ZK905_ChGain, -3);
    amp.setBand(1, 1, 25, 0, 4.3f);
    amp.setValue(1, AttributeID_ZK905_ChHighPass, slopeBytes(20, 5, 1));
    amp.setFloat(0, MainVolume, -20);
}

ZrCombinationWidgetFilter* highPassPanel(MainWindowFixture& fix)
{
    return fix.widget<ZrCombinationWidgetFilter>("main_widget_HFilter");
}

ZrLineEdit* editOf(MainWindowFixture& fix, int id)
{
    switch (id) {
    case Gain:
        return strip(fix, 1)->mGainEdit();
    case Band1:
        return bandEditor(fix, 1)->mGainEdit();
    case HighPass:
        return highPassPanel(fix)->mFreqEdit();
    case MainVolume:
        return fix.widget<ZrLineEdit>("mainVolume_lineedit_gain");
    default:
        qFatal("tst_MainWindowEditsDuringReadBack: no edit for parameter %d", id);
        return nullptr;
    }
}

// Clicks the mute box, or clicks into the edit and types.
void makeEdit(MainWindowFixture& fix, int id, const QString& typed)
{
    if (id == Mute) {
        UserInput::click(strip(fix, 1)->mMuteCheckBox());
        return;
    }
    ZrLineEdit* edit = editOf(fix, id);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    if (!edit->hasFocus())
        qFatal("tst_MainWindowEditsDuringReadBack: the click gave %s no focus", qPrintable(edit->objectName()));
    UserInput::enter(edit, typed);
}

// What the window shows of the parameter: every field of a band or filter.
QString shownOf(MainWindowFixture& fix, int id)
{
    if (id == Mute)
        return strip(fix, 1)->mMuteCheckBox()->isChecked() ? "muted" : "not muted";
    if (id == Band1) {
        const ZrCombinationWidgetEQParams* band = bandEditor(fix, 1);
        return band->mFreqEdit()->text() + ", " + band->mGainEdit()->text() + ", Q " + band->mQEdit()->text();
    }
    if (id == HighPass) {
        const ZrCombinationWidgetFilter* panel = highPassPanel(fix);
        QString shown = panel->mFreqEdit()->text() + ", " + panel->mCurverTypeComboBox()->currentText();
        // The slope buttons: 12, 24, 36 and 48 dB/oct.
        for (int button = 0; panel->mSlopeButton(button); ++button) {
            if (panel->mSlopeButton(button)->isChecked())
                shown += QStringLiteral(", %1 dB/oct").arg(12 * (button + 1));
        }
        return shown;
    }
    return editOf(fix, id)->text();
}

} // namespace

// An edit made while a read-back is on its way reaches the amplifier after
// the reads, so it is what the amplifier holds afterwards: the window shows
// it, never undone, the model holds it and a saved scene keeps it. Of a band
// or a filter only the fields typed are the user's: the others come from the
// amplifier, which gets them too.
class tst_MainWindowEditsDuringReadBack : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;
    QStringList m_valuesAfterEdit;

    MainWindowFixture& fix() { return m_window->fix(); }
    SimulatedAmplifier& amp() { return fix().amp(); }

    void waitForBlockRead(int n)
    {
        QVERIFY2(QTest::qWaitFor([&] { return SimulatedFrame::blockReads(amp().frames()).contains(n); }),
                 "the block read never reached the amplifier");
    }
    // Starts the read-back named, its first reply held back: channel 1's
    // block of the connect or of the EQ reset ("RST", "当前"), or a status.
    void holdReadBack(const QString& readBack)
    {
        if (readBack == "connect") {
            setAmplifierApart(amp().state());
            amp().holdReply(SimulatedFrame::readOf(0, 4, 1));
            QVERIFY(fix().clickConnect());
            waitForBlockRead(1);
        } else if (readBack == "EQ reset") {
            QVERIFY(fix().connectAmplifier());
            setAmplifierApart(amp().state());
            amp().clearFrames();
            amp().holdReply(SimulatedFrame::readOf(0, 4, 1));
            DialogScript script;
            script.click("ResetOutputForm", "main_btn_defualt");
            UserInput::click(fix().widget<QPushButton>("eqParams_btn_reset"));
            QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
            QVERIFY(m_window->activate());  // after the dialog, for the clicks to give focus
            waitForBlockRead(1);
        } else if (readBack == "status") {
            fix().device().mSetStatusInterval(50);
            setAmplifierApart(amp().state());
            QVERIFY(fix().connectAmplifier());
            const int sent = fix().framesAt(0, 21).size();
            amp().holdReply(SimulatedFrame::at(0, 21));
            QVERIFY2(QTest::qWaitFor([&] { return fix().framesAt(0, 21).size() > sent; }),
                     "no status read reached the amplifier");
        } else {
            qFatal("tst_MainWindowEditsDuringReadBack: no read-back %s", qPrintable(readBack));
        }
    }
    void recordValuesOf(int id)
    {
        ZrDeviceAttribute* parameter = fix().device().mGetAttribute(quint16(id));
        connect(parameter, QOverload<ZrDeviceAttribute*>::of(&ZrDeviceAttribute::mValueChanged), this,
                [this](ZrDeviceAttribute* changed) { m_valuesAfterEdit << valueText(changed->mGetValue()); });
    }
    QByteArray heldByAmplifier(int id)
    {
        return isChannelParameter(id) ? amp().state().value(1, channelIndex(id)) : amp().state().value(0, id);
    }

private slots:
    void init()
    {
        m_window = std::make_unique<SceneFileWindow>();
        QVERIFY(m_window->activate());
        m_valuesAfterEdit.clear();
    }
    void cleanup()
    {
        amp().releaseHeldReplies();
        m_window.reset();
    }

    void anEditDuringAReadBackStays_data()
    {
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");  // the amplifier's afterwards, and the saved scene's
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");

        for (const QString readBack : {"connect", "EQ reset"}) {
            const auto row = [&readBack](const char* edit) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1 during the %2 read-back").arg(edit, readBack)))
                    << readBack;
            };
            row("mute") << Mute << QString() << QByteArray(1, '\1') << "bool true" << "muted";
            row("gain -10") << Gain << "-10" << floatBytes(-10) << "float -10" << "-10.0";
            row("band gain +5") << Band1 << "5" << bandBytes(25, 5, 4.3f)
                                 << "point type 0, 25 Hz, 5 dB, Q 4.30000019" << "25.0, 5.0, Q 4.3";
            row("high-pass 300 Hz") << HighPass << "300" << slopeBytes(300, 5, 1)
                                     << "filter 300 Hz, slope 5, family 1" << "300.0Hz, 贝塞尔, 36 dB/oct";
        }
        QTest::newRow("main volume -10 during a status read")
            << "status" << MainVolume << "-10" << floatBytes(-10) << "float -10" << "-10.0";
    }
    void anEditDuringAReadBackStays()
    {
        QFETCH(QString, readBack);
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        holdReadBack(readBack);
        if (QTest::currentTestFailed())
            return;

        makeEdit(fix(), id, typed);
        recordValuesOf(id);
        amp().releaseHeldReplies();
        QVERIFY(fix().waitForIdle());

        QCOMPARE(heldByAmplifier(id), bytes);
        QCOMPARE(valueText(fix().device().mGetAttributeValue(quint16(id))), value);
        QCOMPARE(shownOf(fix(), id), shown);
        // Not undone for a moment either.
        for (const QString& after : m_valuesAfterEdit)
            QCOMPARE(after, value);
        if (!isChannelParameter(id))
            return;
        m_window->chooseScene(QStringLiteral("导出"), SceneFileWindow::Asks::FileToSave, "saved.sce");
        const QByteArray saved = fileBytes(m_window->path("saved.sce"));
        QCOMPARE(withField(saved, 1, channelIndex(id), bytes), saved);
    }
};

QTEST_MAIN(tst_MainWindowEditsDuringReadBack)
#include "tst_MainWindowEditsDuringReadBack.moc"
