/*
 * Runs one user action per row in a fresh window with the amplifier connected, then checks the
 * dialogs, file name questions, parameter signals and frames it caused. The rows hold closures, so
 * no window is touched until the test function runs them. The order there matters: the file
 * questions are replaced and the connection made first, then the recorded frames are cleared, and
 * the dialog script is filled before the action, which a modal dialog would block until it is
 * answered.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserActions.h"
#include "tests/mainwindow/support/UserInput.h"

#include "controls/editors/ZrDelayRegulator.h"
#include "controls/eqgraph/ZrBall.h"
#include "device/parameters/AttributeAddressTable.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "dialogs/ZrFreeLinkBall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

using UserActions::clicking;
using UserActions::triggering;

// One user action and all it may cause: the dialogs it runs, each answered
// as a user would, the file names asked and the frames written at one
// parameter's address. A connection made twice shows as a second dialog, a
// second question or a second frame.
struct ActsOnce
{
    std::function<void(MainWindowFixture&)> act;
    // Called before act, because it fills the script that has to answer dialogs while act is still
    // running.
    std::function<void(DialogScript&)> dialogs;
    int fileQuestions = 0;
    // With -1 neither frames nor signals are checked. With a parameter given, frames = 0 demands
    // that nothing was written there.
    int parameter = -1;
    // Also the number of times the parameter must report a change.
    int frames = 0;
};

std::function<void(DialogScript&)> answering(const char* dialog, const char* button)
{
    // Both names are captured as bare pointers, so callers pass string literals.
    return [dialog, button](DialogScript& script) { script.click(dialog, button); };
}

std::function<void(DialogScript&)> noDialog()
{
    // Leaves the script empty; its problems are still checked after the action.
    return [](DialogScript&) {};
}

} // namespace

// QTest keeps table values in a QVariant, which needs the type declared. The macro has to stand at
// global scope, outside the namespace above.
Q_DECLARE_METATYPE(ActsOnce)

// Each way the user acts on the window is connected once: one dialog, one
// question, one frame.
class tst_MainWindowActionsActOnce : public QObject
{
    Q_OBJECT

private slots:
    // Connected, so that whatever reaches a parameter goes out as a frame.
    void eachUserActionActsOnce_data()
    {
        QTest::addColumn<ActsOnce>("once");
        const char* const main = "title_btn_option";
        const char* const scenes = "title_btn_scenes";
        // The delay exists once per channel, so its id is worked out for channel 1, while the
        // other rows use their ids directly.
        const int delayFL = channelAttributeID(1, AttributeID_ZK905_ChDelay);
        // The 1 is fileQuestions. The fields left out keep their defaults, so parameter stays -1
        // and no frames are counted.
        QTest::newRow("import") << ActsOnce{triggering(scenes, {"Import"}), noDialog(), 1};
        QTest::newRow("export") << ActsOnce{triggering(scenes, {"Export"}), noDialog(), 1};
        QTest::newRow("firmware update")
            << ActsOnce{triggering(main, {"Firmware update"}), answering("FirewareUpdateForm", "title_btn_close")};
        QTest::newRow("factory reset, yes")
            << ActsOnce{triggering(main, {"Factory Reset"}), answering("ResetEQDialog", "main_btn_ok"), 0,
                        AttributeID_ZK905_FactoryReset, 1};
        // The counterpart of the row above: the same parameter is watched, but cancelling must
        // leave it with 0 frames and 0 signals.
        QTest::newRow("factory reset, no")
            << ActsOnce{triggering(main, {"Factory Reset"}), answering("ResetEQDialog", "main_btn_cancel"), 0,
                        AttributeID_ZK905_FactoryReset, 0};
        for (const char* gain : {"High level Signal Gain", "Bluetooth signal gain", "USB Audio Gain", "HPSIaction"})
            QTest::newRow(gain) << ActsOnce{triggering(main, {gain}), answering("SystemParam", "title_btn_close")};
        QTest::newRow("noise gate") << ActsOnce{triggering(main, {"Noise gate threshold"}),
                                                answering("FormNoiseGateThreshold", "title_btn_close")};
        for (const char* version : {"Firmware Version", "Software Version"})
            QTest::newRow(version) << ActsOnce{triggering(main, {version}), answering("FormVersion", "title_btn_close")};
        QTest::newRow("activate DEQ")
            << ActsOnce{triggering(main, {"Activation DEQ"}), noDialog(), 0, AttributeID_ZK905_DEQActive, 1};
        // Loading and saving a preset both show at the mode parameter's address, so this row and
        // the next differ in their menu path alone.
        QTest::newRow("rock") << ActsOnce{triggering(scenes, {"Load", "Rock"}), noDialog(), 0, AttributeID_ZK905_Mode, 1};
        QTest::newRow("save into 3")
            << ActsOnce{triggering(scenes, {"Save", "3"}), noDialog(), 0, AttributeID_ZK905_Mode, 1};
        // The button in the dialog leads on to the file name question, so one dialog and one
        // question are expected together.
        QTest::newRow("scene save button, export")
            << ActsOnce{clicking("title_btn_save"), answering("ZrSaveLoadDialog", "main_btn_btn"), 1};
        QTest::newRow("scene load button, import")
            << ActsOnce{clicking("title_btn_load"), answering("ZrSaveLoadDialog", "main_btn_btn"), 1};
        QTest::newRow("free-link dialog")
            << ActsOnce{[](MainWindowFixture& fix) { UserInput::click(fix.widget<QCheckBox>("main_checkbox_linkch3")); },
                        [](DialogScript& script) {
                            // A handler is needed here, as the user does two things in the dialog.
                            // The ball comes first: OK confirms what has been chosen up to then.
                            script.answer("FreeLinkDialog", [](QDialog* dialog) {
                                auto* links = static_cast<FreeLinkDialog*>(dialog);
                                UserInput::click(links->mGetJointDevice()->mBall(5));
                                UserInput::click(links->findChild<QPushButton*>("main_btn_ok"));
                            });
                        },
                        0, AttributeID_ZK905_FreeLink, 1};
        // The selector lies below the window's visible part: set as the program could.
        QTest::newRow("left/right link mode")
            << ActsOnce{[](MainWindowFixture& fix) { fix.widget<QComboBox>("main_combo_link")->setCurrentIndex(1); },
                        noDialog(), 0, AttributeID_ZK905_FreeLink, 1};
        QTest::newRow("listening position")
            << ActsOnce{[](MainWindowFixture& fix) {
                            ZrBall* ball = fix.widget<ZrDelayRegulator>("main_widget_regulator")->mBall();
                            // The drag starts at the ball's middle, in the ball's own coordinates,
                            // and goes 15 pixels left and 40 down.
                            const QPoint grab(ball->width() / 2, ball->height() / 2);
                            // drag() sends a single move, which suits a row that allows one set of
                            // the delay; several moves could each set it.
                            UserInput::drag(ball, grab, QPoint(-15, 40));
                        },
                        noDialog(), 0, delayFL, 1};
    }
    void eachUserActionActsOnce()
    {
        QFETCH(ActsOnce, once);
        MainWindowFixture fix;
        int asked = 0;
        // Counts the question and returns a null name, as Qt's own file dialogs do when cancelled.
        const ZK905Form::FileNameQuestion cancel = [&asked](QWidget*, const QString&, const QString&,
                                                            const QString&) {
            ++asked;
            return QString();
        };
        // Replaced for both questions, so that no real file dialog opens and blocks the test.
        fix.window().mSetFileNameQuestions(cancel, cancel);
        QVERIFY(fix.connectAmplifier());
        // Traffic from connecting must not count towards the action's frames.
        fix.amp().clearFrames();
        // Two sets of a value within the merge time leave one frame on the
        // wire; the parameter still tells each set.
        ZrDeviceAttribute* parameter = fix.device().mGetAttribute(quint16(qMax(once.parameter, 0)));
        // The qMax above turns a parameter of -1 into 0, where the cast alone would give 65535.
        // Such rows spy on attribute 0, and their count is not compared.
        QSignalSpy sets(parameter, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));

        DialogScript script;
        once.dialogs(script);
        once.act(fix);
        // Writes may go out some time after the action, so counting before the engine rests could
        // miss one.
        QVERIFY(fix.waitForIdle());
        // Checked before the counts, so that trouble with a dialog is reported as such and not as
        // a wrong number.
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(asked, once.fileQuestions);
        if (once.parameter >= 0) {
            const WireAddress at = AttributeAddressTable::mGetAddress(once.parameter);
            // Frames are picked by the parameter's address, so traffic at other addresses does not
            // disturb the count.
            QCOMPARE(fix.framesAt(at.group, at.index).size(), once.frames);
            // This is the check that shows a doubled connection whose two sets were merged into
            // one frame.
            QCOMPARE(sets.size(), once.frames);
        }
    }
};

QTEST_MAIN(tst_MainWindowActionsActOnce)
#include "tst_MainWindowActionsActOnce.moc"
