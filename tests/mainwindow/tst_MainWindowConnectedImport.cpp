#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/DynamicEQControls.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/SceneLayout.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowLanguage.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/EQPointValue.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>
#include <QtTest>

#include <memory>

using namespace SceneBytes;
using SceneLayout::sceneOffset;
using UserInput::click;
using WindowParts::bandEditor;
using WindowParts::strip;

namespace {

constexpr int PointSize = 14;
constexpr int PointType = 1;  // the byte after the reserved one
constexpr int PointGain = 6;
constexpr int DynamicEQField = 458;  // mode, level and point of three bands
constexpr int DynamicEQSize = 3 * SceneLayout::DynamicEQBandSize;

// The bands that the imported scene makes shelves, in every channel.
const QList<QPair<int, int>> Shelves = {
    {1, NormalEQPointType_LS}, {16, NormalEQPointType_HS}, {31, NormalEQPointType_HS}};
constexpr float ImportedGain = -9.0f;
constexpr float ImportedLevel = -7.0f;  // of dynamic-EQ band 1

int typeOffset(int channel, int band)
{
    return sceneOffset(channel, SceneLayout::Band1 + PointSize * (band - 1) + PointType);
}

// The scene the window saved, with the shelves, every channel's gain at
// -9 dB and its first dynamic-EQ band at -7 dB.
QByteArray importedScene(QByteArray scene)
{
    for (int channel = 1; channel <= 8; ++channel) {
        scene.replace(sceneOffset(channel, SceneLayout::Gain), 4, floatBytes(ImportedGain));
        scene.replace(sceneOffset(channel, SceneLayout::DynamicEQ1Level), 4, floatBytes(ImportedLevel));
        for (const auto& shelf : Shelves)
            scene[typeOffset(channel, shelf.first)] = char(shelf.second);
    }
    return scene;
}

// What a scene holds that the amplifier's channel blocks do not carry: each
// channel's band types and dynamic EQ.
QStringList typesAndDynamicEQ(const QByteArray& scene)
{
    QStringList held;
    for (int channel = 1; channel <= 8; ++channel) {
        QString types;
        for (int band = 1; band <= 31; ++band)
            types += QString::number(quint8(scene.at(typeOffset(channel, band))));
        held << QStringLiteral("CH%1 types %2 dynamic EQ %3")
                    .arg(channel)
                    .arg(types, QString::fromLatin1(scene.mid(sceneOffset(channel, DynamicEQField), DynamicEQSize)
                                                        .toHex(' ')));
    }
    return held;
}

bool isLastScenePiece(const SimulatedFrame& frame)
{
    return frame.isAt(0, AttributeID_ZK905_PresetData) && frame.payload.size() > 4 && frame.payload.at(0) == 1;
}

SimulatedFrame::Matcher nthScenePiece(int n)
{
    auto seen = std::make_shared<int>(0);
    return [n, seen](const SimulatedFrame& frame) {
        return frame.isAt(0, AttributeID_ZK905_PresetData) && ++*seen == n;
    };
}

} // namespace

// A scene imported while connected is taken into the window only once the
// amplifier has taken it: its band types and dynamic EQ come with the channel
// values read back, and stay. One the amplifier did not take changes nothing
// and says so.
class tst_MainWindowConnectedImport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;

    MainWindowFixture& fix() { return m_window->fix(); }
    QString path(const QString& name) const { return m_window->path(name); }

    void importScene(const QString& entry, const QString& file)
    {
        m_window->chooseScene(entry, SceneFileWindow::Asks::FileToOpen, file);
    }
    QByteArray exportScene(const QString& entry, const QString& file)
    {
        DialogScript none;
        m_window->chooseScene(entry, SceneFileWindow::Asks::FileToSave, file);
        if (!none.problems().isEmpty())
            qFatal("tst_MainWindowConnectedImport: exporting: %s", qPrintable(none.problems()));
        return fileBytes(path(file));
    }
    // The scene the window holds now, and the imported one written beside it.
    QByteArray writeImportedScene()
    {
        const QByteArray before = exportScene("导出", "before.sce");
        writeFile(path("scene.sce"), importedScene(before));
        return before;
    }

    void select(int channel) { click(strip(fix(), channel)->mChannelButton()); }

    // What the window shows of a channel: its gain, the level of dynamic-EQ
    // band 1 and the type of a band.
    QString shown(int channel, int band)
    {
        select(channel);
        click(DynamicEQControls::bandButton(fix(), 1));
        QString type = "none";
        for (NormalEQPointType candidate : {NormalEQPointType_PEQ, NormalEQPointType_LS, NormalEQPointType_HS}) {
            if (bandEditor(fix(), band)->mTypeButton(candidate)->isChecked())
                type = QString::number(candidate);
        }
        return QStringLiteral("gain %1, dynamic-EQ level %2, band %3 type %4")
            .arg(strip(fix(), channel)->mGainEdit()->text(), DynamicEQControls::levelEdit(fix())->text())
            .arg(band)
            .arg(type);
    }

private slots:
    void init() { m_window = std::make_unique<SceneFileWindow>(); }
    void cleanup() { m_window.reset(); }

    // The channel blocks read back carry no band types: the file's, which the
    // amplifier holds, stay shown, go out with the next edit of such a band
    // and come back in the next save, with the file's dynamic EQ.
    void aConnectedImportKeepsItsBandTypes_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("type");
        QTest::newRow("channel 1, band 1 a low shelf") << 1 << 1 << int(NormalEQPointType_LS);
        QTest::newRow("channel 4, band 16 a high shelf") << 4 << 16 << int(NormalEQPointType_HS);
        QTest::newRow("channel 6, band 31 a high shelf") << 6 << 31 << int(NormalEQPointType_HS);
    }
    void aConnectedImportKeepsItsBandTypes()
    {
        QFETCH(int, channel);
        QFETCH(int, band);
        QFETCH(int, type);
        QVERIFY(fix().connectAmplifier());
        writeImportedScene();
        const QByteArray scene = fileBytes(path("scene.sce"));

        DialogScript none;
        importScene("导入", "scene.sce");
        QVERIFY(fix().waitForIdle());
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        QCOMPARE(fix().amp().normal().scenesApplied(), 1);
        QCOMPARE(shown(channel, band), QStringLiteral("gain -9.0, dynamic-EQ level -7.000, band %1 type %2")
                                           .arg(band)
                                           .arg(type));
        QCOMPARE(typesAndDynamicEQ(exportScene("导出", "after.sce")), typesAndDynamicEQ(scene));

        fix().amp().clearFrames();
        UserInput::enter(bandEditor(fix(), band)->mGainEdit(), "4.5");
        QVERIFY(fix().waitForIdle());
        const int k = AttributeID_ZK905_ChPEQ1 + band - 1;
        const QList<QByteArray> written = m_window->writtenAt(channel, k);
        QCOMPARE(written.size(), 1);
        QCOMPARE(int(written.first().at(PointType)), type);
        QCOMPARE(qFromLittleEndian<float>(written.first().constData() + PointGain), 4.5f);
        QCOMPARE(int(fix().amp().state().value(channel, k).at(PointType)), type);
    }

    // The amplifier pulled out as the upload starts, or a piece of it
    // refused: the window, and the next save, keep what they held (channel 1's
    // band 1 a high shelf, which a read-back would turn into a peak), nothing
    // is read back, and the user is told in the window's language.
    void anImportTheAmplifierDidNotTakeChangesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("look");  // of the link afterwards
        QTest::addColumn<QString>("message");
        const QString chinese = "场景未能载入功放";
        QTest::newRow("unplugged at the first piece") << "unplugged" << "Chinese" << "disconnected" << chinese;
        QTest::newRow("first piece refused") << "first refused" << "Chinese" << "connected" << chinese;
        QTest::newRow("tenth piece refused") << "tenth refused" << "Chinese" << "connected" << chinese;
        QTest::newRow("last piece refused") << "last refused" << "Chinese" << "connected" << chinese;
        QTest::newRow("last piece refused, English")
            << "last refused" << "English" << "connected" << "The amplifier did not take the scene";
    }
    void anImportTheAmplifierDidNotTakeChangesNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, language);
        QFETCH(QString, look);
        QFETCH(QString, message);
        const bool english = language == "English";
        if (english)
            WindowLanguage::switchLanguage(fix());
        const QString importEntry = english ? "Import" : "导入";
        const QString exportEntry = english ? "Export" : "导出";
        QVERIFY(fix().connectAmplifier());
        select(1);
        click(bandEditor(fix(), 1)->mTypeButton(NormalEQPointType_HS));
        QVERIFY(fix().waitForIdle());
        const QString before = shown(1, 1);
        QCOMPARE(before, QStringLiteral("gain 0.0, dynamic-EQ level -20.000, band 1 type 2"));
        const QByteArray saved = exportScene(exportEntry, "before.sce");
        writeFile(path("scene.sce"), importedScene(saved));
        fix().amp().clearFrames();
        if (failure == "unplugged")
            fix().amp().vanishOn(SimulatedFrame::at(0, AttributeID_ZK905_PresetData));
        else if (failure == "first refused")
            fix().amp().refuse(SimulatedFrame::at(0, AttributeID_ZK905_PresetData));
        else if (failure == "tenth refused")
            fix().amp().refuse(nthScenePiece(10));
        else if (failure == "last refused")
            fix().amp().refuse(isLastScenePiece);
        else
            qFatal("tst_MainWindowConnectedImport: no failure %s", qPrintable(failure));

        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        importScene(importEntry, "scene.sce");
        QTRY_VERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(script.texts().contains(message), qPrintable(script.texts().join('|')));
        QVERIFY(fix().waitForIdle());
        QVERIFY(fix().framesAt(0, AttributeID_ZK905_ReadBlock).isEmpty());
        auto* connect = fix().widget<QPushButton>("title_btn_connect");
        QCOMPARE(QString(connect->isHidden() ? "connected" : "disconnected"), look);

        QCOMPARE(shown(1, 1), before);
        QCOMPARE(exportScene(exportEntry, "after.sce").toHex(' '), saved.toHex(' '));
    }
};

QTEST_MAIN(tst_MainWindowConnectedImport)
#include "tst_MainWindowConnectedImport.moc"
