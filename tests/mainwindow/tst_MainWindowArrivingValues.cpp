#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/DynamicEQControls.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>
#include <QtTest>

using namespace SceneBytes;

namespace {

using UserInput::click;
using WindowParts::bandEditor;
using WindowParts::strip;

const QByteArray PairMasks = QByteArray::fromHex("03020C083020C080");

// Offsets in a scene's channel block.
constexpr int GainField = 3;
constexpr int Band1Field = 24;
constexpr int DynamicEQField = 458;
constexpr int DynamicEQBandSize = 19;  // work mode, level, point
// A band point: reserved byte, type, then frequency, gain and Q.
constexpr int PointFrequency = 2;
constexpr int PointGain = 6;
constexpr int PointQ = 10;

float floatAt(const QByteArray& bytes, int offset)
{
    if (bytes.size() < offset + 4)
        qFatal("tst_MainWindowArrivingValues: no float at %d of %d bytes", offset, int(bytes.size()));
    return qFromLittleEndian<float>(bytes.constData() + offset);
}

int sceneOffset(int channel, int field)
{
    return 5 + 515 * (channel - 1) + field;
}

// What a channel holds of what linking copies: band 1 and the channel gain.
struct Held
{
    float frequency;
    float gain;
    float q;
    float channelGain;
};

QString describe(const Held& held)
{
    return QString::asprintf("band 1 %g Hz %g dB Q %g, gain %g", double(held.frequency), double(held.gain),
                             double(held.q), double(held.channelGain));
}

Held heldIn(const QByteArray& point, float channelGain)
{
    return {floatAt(point, PointFrequency), floatAt(point, PointGain), floatAt(point, PointQ), channelGain};
}

Held heldInScene(const QByteArray& scene, int channel)
{
    return heldIn(scene.mid(sceneOffset(channel, Band1Field), 14), floatAt(scene, sceneOffset(channel, GainField)));
}

QByteArray withChannel(QByteArray scene, int channel, const Held& held)
{
    scene.replace(sceneOffset(channel, Band1Field), 14, bandBytes(held.frequency, held.gain, held.q));
    scene.replace(sceneOffset(channel, GainField), 4, floatBytes(held.channelGain));
    return scene;
}

// Two linked channels that differ: each must keep its own.
const Held Channel1 = {1000, 3, 2, -3};
const Held Channel2 = {2000, -3, 5, -6};

} // namespace

// Values that arrive, from a scene file or from the amplifier, are held per
// channel as they came, whatever links the window holds; linking copies only
// the user's own edits. A scene imported while connected brings its dynamic
// EQ as one imported offline does.
class tst_MainWindowArrivingValues : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;

    MainWindowFixture& fix() { return m_window->fix(); }
    QString path(const QString& name) const { return m_window->path(name); }

    void fromSceneMenu(const QString& entry, SceneFileWindow::Asks asks, const QString& file)
    {
        DialogScript none;
        m_window->chooseScene(entry, asks, file);
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
    }
    void importScene(const QString& file)
    {
        fromSceneMenu(QStringLiteral("导入"), SceneFileWindow::Asks::FileToOpen, file);
    }
    QByteArray exportScene(const QString& file)
    {
        fromSceneMenu(QStringLiteral("导出"), SceneFileWindow::Asks::FileToSave, file);
        return fileBytes(path(file));
    }

    void select(int channel) { click(strip(fix(), channel)->mChannelButton()); }

    // What the window shows of a channel: its band 1 once it is selected,
    // and its strip's gain.
    Held shown(int channel)
    {
        select(channel);
        const ZrCombinationWidgetEQParams* band = bandEditor(fix(), 1);
        return {band->mFreqEdit()->text().toFloat(), band->mGainEdit()->text().toFloat(),
                band->mQEdit()->text().toFloat(), strip(fix(), channel)->mGainEdit()->text().toFloat()};
    }

    Held inAmplifier(int channel)
    {
        SimulatedAmplifierState& amp = fix().amp().state();
        return heldIn(amp.value(channel, AttributeID_ZK905_ChPEQ1), amp.floatValue(channel, AttributeID_ZK905_ChGain));
    }

    // The channels' values in the amplifier before the window connects.
    void amplifierHolds(const Held& first, const Held& second)
    {
        SimulatedAmplifierState& amp = fix().amp().state();
        int channel = 1;
        for (const Held& held : {first, second}) {
            amp.setBand(channel, 1, held.frequency, held.gain, held.q);
            amp.setFloat(channel, AttributeID_ZK905_ChGain, held.channelGain);
            ++channel;
        }
    }

    void linkChannels(const QString& how)
    {
        if (how == "left/right")
            click(fix().widget<ZrCheckBox>("main_checkbox_lrLink"));
        else if (how == "front")
            UserInput::pick(fix().widget<QComboBox>("main_combo_jaOverall1"), 1);
        else
            qFatal("tst_MainWindowArrivingValues: no link %s", qPrintable(how));
        QVERIFY(fix().waitForIdle());
    }

    void resetAllEQ()
    {
        DialogScript script;
        script.click("ResetOutputForm", "main_btn_clear").click("ResetEQDialog", "main_btn_ok");
        click(fix().widget<QPushButton>("eqParams_btn_reset"));
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(fix().waitForIdle());
    }

    // The window as it starts, its scene file the default one with channels 1
    // and 2 at their own values.
    QByteArray sceneWithOwnChannels()
    {
        const QByteArray scene = withChannel(withChannel(defaultScene(), 1, Channel1), 2, Channel2);
        writeFile(path("scene.sce"), scene);
        return scene;
    }

private slots:
    void init() { m_window = std::make_unique<SceneFileWindow>(); }
    void cleanup() { m_window.reset(); }

    // Linked channels 1 and 2 differ in what arrives; afterwards each holds its
    // own in the window, the amplifier and the next saved file. A user's edit
    // of channel 1 then still moves channel 2 on the screen and goes out on
    // channel 1 alone, the amplifier following its links itself.
    void arrivingValuesAreHeldPerChannel_data()
    {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QString>("link");  // made before the values arrive; "" none
        QTest::addColumn<bool>("connected");
        QTest::newRow("offline import, left/right link") << "import" << "left/right" << false;
        QTest::newRow("offline import, front joint link") << "import" << "front" << false;
        QTest::newRow("connected import, left/right link") << "import" << "left/right" << true;
        QTest::newRow("connected import, front joint link") << "import" << "front" << true;
        QTest::newRow("read-out of an amplifier in pair mode") << "read-out" << "" << true;
        QTest::newRow("read-back after an EQ reset, left/right link") << "EQ reset" << "left/right" << true;
    }
    void arrivingValuesAreHeldPerChannel()
    {
        QFETCH(QString, arrival);
        QFETCH(QString, link);
        QFETCH(bool, connected);
        const QByteArray scene = sceneWithOwnChannels();
        if (arrival == "read-out") {
            fix().amp().state().setValue(0, 33, PairMasks);
            amplifierHolds(Channel1, Channel2);
        } else if (arrival == "EQ reset") {
            amplifierHolds(Channel1, Channel2);
        }
        if (connected)
            QVERIFY(fix().connectAmplifier());
        if (!link.isEmpty())
            linkChannels(link);
        if (arrival == "import")
            importScene("scene.sce");
        else if (arrival == "EQ reset")
            resetAllEQ();
        QVERIFY(fix().waitForIdle());
        if (arrival == "read-out")
            QVERIFY(fix().widget<ZrCheckBox>("main_checkbox_lrLink")->isChecked());
        if (connected && arrival == "import")
            QCOMPARE(fix().amp().normal().lastScene().toHex(' '), scene.toHex(' '));

        QVector<Held> expected = {Channel1, Channel2};
        for (Held& held : expected) {
            if (arrival == "EQ reset")
                held.gain = 0;  // what the reset does to every band
        }
        for (int channel : {1, 2}) {
            const QString own = describe(expected.at(channel - 1));
            QCOMPARE(describe(shown(channel)), own);
            if (connected)
                QCOMPARE(describe(inAmplifier(channel)), own);
        }
        const QByteArray saved = exportScene("saved.sce");
        for (int channel : {1, 2})
            QCOMPARE(describe(heldInScene(saved, channel)), describe(expected.at(channel - 1)));

        fix().amp().clearFrames();
        select(1);
        UserInput::enter(bandEditor(fix(), 1)->mGainEdit(), "4.5");
        QVERIFY(fix().waitForIdle());
        const Held edited = {expected.at(0).frequency, 4.5f, expected.at(0).q, expected.at(0).channelGain};
        const Held follows = {edited.frequency, edited.gain, edited.q, expected.at(1).channelGain};
        QCOMPARE(describe(shown(2)), describe(follows));
        QCOMPARE(describe(shown(1)), describe(edited));
        QStringList written;  // group/index
        for (const SimulatedFrame& frame : WireFrames::writesOf(fix().amp().frames()))
            written << QStringLiteral("%1/%2").arg(frame.group).arg(frame.index);
        const QString band1OfChannel1 = QStringLiteral("1/%1").arg(AttributeID_ZK905_ChPEQ1);
        QCOMPARE(written, connected ? QStringList{band1OfChannel1} : QStringList());
        if (connected)
            QCOMPARE(describe(inAmplifier(1)), describe(edited));
    }

    // A file whose dynamic EQ differs from the window's: imported offline or
    // connected, the window, the amplifier and the next save hold the file's,
    // and only the scene goes out.
    void anImportedSceneBringsItsDynamicEQ_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("offline") << false;
        QTest::newRow("connected") << true;
    }
    void anImportedSceneBringsItsDynamicEQ()
    {
        QFETCH(bool, connected);
        using namespace DynamicEQControls;
        if (connected)
            QVERIFY(fix().connectAmplifier());
        const QByteArray before = exportScene("before.sce");
        // Band b of channel c: mode (b + c) % 3, level -10 - b - c / 10, its
        // point at 500 x b Hz, b dB, Q c; the window holds mode 0 and -20.
        QByteArray scene = before;
        for (int channel = 1; channel <= 8; ++channel) {
            for (int band = 1; band <= Bands; ++band) {
                const int at = sceneOffset(channel, DynamicEQField + DynamicEQBandSize * (band - 1));
                QCOMPARE(floatAt(before, at + 1), -20.0f);
                scene[at] = char((band + channel) % 3);
                scene.replace(at + 1, 4, floatBytes(-10.0f - float(band) - float(channel) / 10));
                scene.replace(at + 5, 14, bandBytes(500.0f * float(band), float(band), float(channel)));
            }
        }
        QVERIFY(scene != before);
        writeFile(path("scene.sce"), scene);
        fix().amp().clearFrames();

        importScene("scene.sce");
        QVERIFY(fix().waitForIdle());
        QStringList writes;
        for (const SimulatedFrame& frame : WireFrames::writesOf(fix().amp().frames())) {
            if (frame.group != 0 || frame.index != AttributeID_ZK905_PresetData)
                writes << QString::fromLatin1(frame.bytes.toHex(' '));
        }
        QCOMPARE(writes, QStringList());
        if (connected) {
            QCOMPARE(fix().amp().normal().scenesApplied(), 1);
            QCOMPARE(fix().amp().normal().lastScene().toHex(' '), scene.toHex(' '));
        }
        // The window shows channel 1's bands.
        for (int band = 1; band <= Bands; ++band) {
            click(bandButton(fix(), band));
            QCOMPARE(levelEdit(fix())->text(), QString::number(-10.1 - band, 'f', 3));
            QVERIFY(modeButton(fix(), (band + 1) % 3)->isChecked());
        }
        QCOMPARE(exportScene("after.sce").toHex(' '), scene.toHex(' '));
    }
};

QTEST_MAIN(tst_MainWindowArrivingValues)
#include "tst_MainWindowArrivingValues.moc"
