/*
 * Connects a window to the simulated amplifier, gives one band of channel 1 a type other than the
 * one it had, runs a command that makes the window read the amplifier back, and checks that the
 * type survived in the editor, in the window's device model and in the amplifier. The data rows
 * name the command, which runCommand turns into clicks and scripted dialog answers. Each row gets
 * a window of its own, so the rows don't depend on one another.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using UserInput::click;
using WindowParts::bandEditor;

constexpr int Band = 28;
// Band numbers start at 1 and band 1 sits at AttributeID_ZK905_ChPEQ1 itself, so band 28 is 27
// places further on.
constexpr int BandK = AttributeID_ZK905_ChPEQ1 + Band - 1;
constexpr int PointType = 1;  // the type's byte in a band's bytes

} // namespace

// The amplifier keeps its band types through a link change or a reset of
// outputs or band gains; the channel blocks it reports afterwards carry no
// types, so the window keeps the types it holds, and so the amplifier's.
class tst_MainWindowBandTypesKept : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;

    MainWindowFixture& fix() { return m_window->fix(); }

    void runCommand(const QString& command)
    {
        // The answers are queued before the click that needs them; problems() is read afterwards
        // to see whether the dialogs went as scripted.
        DialogScript script;
        if (command == "left/right link") {
            click(fix().widget<ZrCheckBox>("main_checkbox_lrLink"));
        } else if (command == "EQ reset of the channel") {
            script.click("ResetOutputForm", "main_btn_defualt");
            click(fix().widget<QPushButton>("eqParams_btn_reset"));
        } else if (command == "output reset") {
            script.click("ResetOutputForm", "main_btn_clear");
            click(fix().widget<QPushButton>("main_btn_resetOutput"));
        } else {
            qFatal("tst_MainWindowBandTypesKept: no command %s", qPrintable(command));
        }
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(fix().waitForIdle());
    }

    int typeOnTheWire() { return int(fix().amp().state().value(1, BandK).at(PointType)); }

private slots:
    void init()
    {
        m_window = std::make_unique<SceneFileWindow>();
        // A failed check in init makes QtTest skip the row's test body.
        QVERIFY(m_window->activate());
    }
    void cleanup() { m_window.reset(); }

    void aBandTypeStaysThroughACommandsReadBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("left/right link") << "left/right link";
        QTest::newRow("EQ reset of the channel") << "EQ reset of the channel";
        QTest::newRow("output reset") << "output reset";
    }
    void aBandTypeStaysThroughACommandsReadBack()
    {
        QFETCH(QString, command);
        QVERIFY(fix().connectAmplifier());
        ZrCombinationWidgetEQParams* editor = bandEditor(fix(), Band);
        click(editor->mTypeButton(NormalEQPointType_HS));
        QVERIFY(fix().waitForIdle());
        QCOMPARE(typeOnTheWire(), int(NormalEQPointType_HS));

        runCommand(command);
        // The type checks below mean something only if blocks have been read.
        QVERIFY(!fix().framesAt(0, AttributeID_ZK905_ReadBlock).isEmpty());
        QVERIFY(editor->mTypeButton(NormalEQPointType_HS)->isChecked());
        QCOMPARE(int(fix().device().mGetAttributeValue(channelPEQAttributeID(1, Band)).value<EQPointValue>().type),
                 int(NormalEQPointType_HS));

        // A gain edit writes the band's whole point, type included, so a window that had lost the
        // type would now overwrite the amplifier's.
        ZrLineEdit* gain = editor->mGainEdit();
        QTest::mouseClick(gain, Qt::LeftButton, {}, gain->rect().center());
        UserInput::enter(gain, QStringLiteral("4.5"));
        QVERIFY(fix().waitForIdle());
        QCOMPARE(typeOnTheWire(), int(NormalEQPointType_HS));
    }
};

QTEST_MAIN(tst_MainWindowBandTypesKept)
#include "tst_MainWindowBandTypesKept.moc"
