/*
 * Exports scenes through the menu and compares the written files byte by byte, or by name and
 * size, with what is expected. A test sets the answer of the save dialog, triggers the export and
 * reads the file from the window's own folder. The last test goes full circle: it works the
 * controls to their ends, checks the parameters, saves, starts a new window, loads the file and
 * saves again. Equal bytes in both files then show that neither loading nor the controls changed a
 * value.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneLayout.h"
#include "tests/mainwindow/support/SceneWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QtTest>

using namespace SceneBytes;
using SceneLayout::SceneSize;

namespace {

// Channel 1's high-pass family in a scene file: after the magic, the
// high-pass filter at 11, behind its frequency and slope.
constexpr int HighPassFamilyOfChannel1 = 5 + 11 + 5;

} // namespace

// Scenes saved through the window's scene menu and its file dialog: their
// names, the question before one is replaced, and what they hold.
class tst_MainWindowSceneSaving : public QObject
{
    Q_OBJECT

private slots:
    // Compares the saved file with the default scene around one byte: offsets 0 to 20 and from 22
    // on must be equal, while byte 21 goes from Butterworth in the default scene to Linkwitz in
    // the saved one.
    void savingRightAfterStartWritesTheDefaultScene()
    {
        SceneWindow window;
        window.answerSave(window.path("start"));
        DialogScript none;
        window.exportAction()->trigger();
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        QCOMPARE(window.dialogFilters(), QStringList{"*.sce"});

        const QByteArray saved = fileBytes(window.path("start.sce"));
        const QByteArray scene = defaultScene();
        QCOMPARE(saved.size(), SceneSize);
        QCOMPARE(saved.left(HighPassFamilyOfChannel1), scene.left(HighPassFamilyOfChannel1));
        QCOMPARE(saved.mid(HighPassFamilyOfChannel1 + 1), scene.mid(HighPassFamilyOfChannel1 + 1));
        QCOMPARE(int(scene.at(HighPassFamilyOfChannel1)), int(CurverType_Butterworth));
        QCOMPARE(int(saved.at(HighPassFamilyOfChannel1)), int(CurverType_Linkwitz));
        // The difference in that byte does not count as a change of the user's.
        QVERIFY(!window.device().mIsModified());
    }

    // The file dialog adds no suffix: a name typed without one gets ".sce".
    void savedNamesEndInTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "live" << "live.sce";
        QTest::newRow("the suffix") << "live.sce" << "live.sce";
        QTest::newRow("another suffix") << "live.bak" << "live.bak";
    }
    void savedNamesEndInTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        SceneWindow window;
        window.answerSave(window.path(typed));
        window.exportAction()->trigger();
        // The list of all files in the folder must hold just this name, so a second file under the
        // typed name would fail as well.
        QCOMPARE(QDir(window.folder()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(fileBytes(window.path(written)).size(), SceneSize);
    }

    // The dialog asked about the name typed; the name with the suffix is
    // another file, which is replaced only when the user says so.
    void replacingTheFileWithTheSuffixIsAsked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("是") << "main_btn_ok" << true;
        QTest::newRow("否") << "main_btn_cancel" << false;
        QTest::newRow("closed") << "title_btn_close" << false;
    }
    void replacingTheFileWithTheSuffixIsAsked()
    {
        QFETCH(QString, button);
        QFETCH(bool, replaced);
        SceneWindow window;
        writeFile(window.path("live.sce"), "an older scene");
        // Gives the modified mark something to show: it must go when the scene is written and stay
        // when the user declines.
        window.changeSomething();
        window.answerSave(window.path("live"));
        DialogScript script;
        script.click("ResetEQDialog", button);
        window.exportAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(script.texts().contains("live.sce 已存在"), qPrintable(script.texts().join('|')));
        // The old content, "an older scene", is 14 bytes long, so the size alone tells whether the
        // file was replaced.
        QCOMPARE(fileBytes(window.path("live.sce")).size(), replaced ? SceneSize : 14);
        QCOMPARE(window.device().mIsModified(), !replaced);
    }

    // What the user can set, at the ends the controls take, is saved into a
    // scene that a newly started window loads as it was: it saves the same bytes.
    void aSceneSavedAtTheControlsEndsLoadsBack()
    {
        SceneWindow window;
        using WindowParts::bandEditor;
        using WindowParts::strip;
        // These panels belong to the running window. startWindow() below replaces it, so they may
        // not be used after that call.
        auto* highPass = window.filterPanel(true);
        auto* lowPass = window.filterPanel(false);
        UserInput::enter(strip(window.fix(), 1)->mGainEdit(), "-60");
        UserInput::pick(strip(window.fix(), 1)->mPositionComboBox(), 7);
        UserInput::pick(strip(window.fix(), 2)->mPositionComboBox(), 0);
        UserInput::enter(WindowParts::delays(window.fix())->mEditFL(), "20");
        UserInput::enter(bandEditor(window.fix(), 1)->mFreqEdit(), "19.7");
        UserInput::enter(bandEditor(window.fix(), 1)->mQEdit(), "0.4");
        UserInput::enter(bandEditor(window.fix(), 1)->mGainEdit(), "12");
        UserInput::enter(bandEditor(window.fix(), 2)->mFreqEdit(), "21000");
        UserInput::enter(bandEditor(window.fix(), 2)->mQEdit(), "20");
        auto* graph = window.fix().widget<EQPanel>("eqParams_eqpannel_pannel");
        // Rendering the graph once comes before the point's centre is read for the drag.
        graph->grab();
        // Points count from 0, so point 2 is the third band, read below as
        // AttributeID_ZK905_ChPEQ1 + 2.
        UserInput::drag(graph, graph->mPointSets().at(0)->mPoint(2)->mCenter().toPoint(), QPoint(0, 1000));
        UserInput::enter(highPass->mFreqEdit(), "19.6");
        UserInput::pick(highPass->mCurverTypeComboBox(), 2);
        // The button's number is its place in the row; the value it sets is checked below as
        // SlopeType_48dB.
        UserInput::click(highPass->mSlopeButton(3));
        UserInput::enter(lowPass->mFreqEdit(), "20600");

        // Reads a parameter of channel 1 from the device and not from a control, so rounding in a
        // shown text cannot hide a wrong value.
        const auto value = [&window](int k) {
            return window.device().mGetAttributeValue(quint16(channelAttributeID(1, k)));
        };
        // The parameters are checked before saving, so that a control which refused its end value
        // is not mistaken for an error in the file.
        QCOMPARE(value(AttributeID_ZK905_ChGain).toFloat(), -60.0f);
        QCOMPARE(value(AttributeID_ZK905_ChInputRouting).toInt(), 7);
        QCOMPARE(value(AttributeID_ZK905_ChDelay).toFloat(), 20.0f);
        const EQPointValue band1 = value(AttributeID_ZK905_ChPEQ1).value<EQPointValue>();
        const EQPointValue band2 = value(AttributeID_ZK905_ChPEQ1 + 1).value<EQPointValue>();
        const EQPointValue band3 = value(AttributeID_ZK905_ChPEQ1 + 2).value<EQPointValue>();
        QCOMPARE((QVector<float>{band1.frequency, band1.q, band1.gain}), (QVector<float>{19.7f, 0.4f, 12.0f}));
        QCOMPARE((QVector<float>{band2.frequency, band2.q}), (QVector<float>{21000.0f, 20.0f}));
        QCOMPARE(float(band3.gain), -12.0f);  // the drag stops at the axis' end
        const EQPointValueSlope high = value(AttributeID_ZK905_ChHighPass).value<EQPointValueSlope>();
        QCOMPARE(high, (EQPointValueSlope{19.6f, SlopeType_48dB, CurverType_Butterworth}));
        QCOMPARE(float(value(AttributeID_ZK905_ChLowPass).value<EQPointValueSlope>().frequency), 20600.0f);

        window.answerSave(window.path("ends.sce"));
        window.exportAction()->trigger();
        const QByteArray saved = fileBytes(window.path("ends.sce"));
        QCOMPARE(saved.size(), SceneSize);

        // A new window holds none of the values set above, so what it shows after the import can
        // only come from the file.
        window.startWindow();
        window.answerOpen(window.path("ends.sce"));
        DialogScript none;
        window.importAction()->trigger();
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        // At -60 dB the gain edit shows a word in place of a number, and the saved bytes must
        // still carry the -60.
        QCOMPARE(strip(window.fix(), 1)->mGainEdit()->text(), QStringLiteral("关闭"));
        QCOMPARE(window.fix().widget<EQPanel>("eqParams_eqpannel_pannel")->mPointSets().at(0)->mPoint(2)->mY(),
                 -12.0f);
        window.answerSave(window.path("again.sce"));
        window.exportAction()->trigger();
        // Compared as hex text so that a failure shows the differing bytes in readable form.
        QCOMPARE(fileBytes(window.path("again.sce")).toHex(' '), saved.toHex(' '));
    }
};

QTEST_MAIN(tst_MainWindowSceneSaving)
#include "tst_MainWindowSceneSaving.moc"
