#include "tests/mainwindow/support/LinkEnding.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/UserActions.h"
#include "tests/mainwindow/support/UserInput.h"

#include "device/parameters/AttributeAddressTable.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "dialogs/ZrFreeLinkBall.h"

#include <QCheckBox>
#include <QtTest>

namespace {

using LinkEnding::endTheLink;
using UserActions::clicking;
using UserActions::triggering;

// A dialog opened for the device while connected: how the user opens it,
// the questions answered on the way, what is done in it before its answer
// and the button that answers it, and the parameter the answer sets.
struct DeviceDialog
{
    std::function<void(MainWindowFixture&)> open;
    QString before; // the button of a first question that opens the dialog, if any
    QString dialog;
    std::function<void(QDialog*)> edit;
    QString yes;
    int parameter;
    bool staysOpen; // its device part is refused instead
};

} // namespace

Q_DECLARE_METATYPE(DeviceDialog)

// The dialogs the window opens for the amplifier, when its link ends while
// they are open.
class tst_MainWindowDeviceDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A dialog opened for the device does not act once its link has ended:
    // it is closed with the link, or its slots can no longer be taken.
    // Nothing is set that the window would show as done, and nothing goes out,
    // not even once the amplifier is connected again.
    void deviceDialogsEndWithTheLink_data()
    {
        QTest::addColumn<DeviceDialog>("device");
        QTest::addColumn<QString>("loss");
        const auto menu = [](const QStringList& path) { return triggering("title_btn_option", path); };
        const std::function<void(QDialog*)> none;
        const std::function<void(QDialog*)> linkBall5 = [](QDialog* dialog) {
            UserInput::click(static_cast<FreeLinkDialog*>(dialog)->mGetJointDevice()->mBall(5));
        };
        const QList<QPair<const char*, DeviceDialog>> dialogs = {
            {"factory reset",
             {menu({"Factory Reset"}), {}, "ResetEQDialog", none, "main_btn_ok", AttributeID_ZK905_FactoryReset, false}},
            {"EQ reset, current",
             {clicking("eqParams_btn_reset"), {}, "ResetOutputForm", none, "main_btn_defualt",
              AttributeID_ZK905_EQReset, false}},
            {"EQ reset, all confirmed",
             {clicking("eqParams_btn_reset"), "main_btn_clear", "ResetEQDialog", none,
              "main_btn_ok", AttributeID_ZK905_EQReset, false}},
            {"output reset",
             {clicking("main_btn_resetOutput"), {}, "ResetOutputForm", none, "main_btn_clear",
              AttributeID_ZK905_ResetOutput, false}},
            {"noise gate",
             {menu({"Noise gate threshold"}), {}, "FormNoiseGateThreshold", none, "main_btn_get",
              AttributeID_ZK905_NoiseGateMeasure, false}},
            {"free link",
             {[](MainWindowFixture& fix) { UserInput::click(fix.widget<QCheckBox>("main_checkbox_linkch3")); }, {},
              "FreeLinkDialog", linkBall5, "main_btn_ok", AttributeID_ZK905_FreeLink, false}},
            {"recall chooser",
             {clicking("title_btn_load"), {}, "ZrSaveLoadDialog", none, "main_rbtn_m3", AttributeID_ZK905_Mode, true}},
            {"store chooser",
             {clicking("title_btn_save"), {}, "ZrSaveLoadDialog", none, "main_rbtn_m2", AttributeID_ZK905_Mode, true}},
        };
        for (const auto& dialog : dialogs) {
            for (const char* loss : {"unplug", "lost reply"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(dialog.first, loss))) << dialog.second << loss;
        }
    }
    void deviceDialogsEndWithTheLink()
    {
        QFETCH(DeviceDialog, device);
        QFETCH(QString, loss);
        MainWindowFixture fix;
        fix.device().mSetStatusInterval(100);
        QVERIFY(fix.connectAmplifier());
        ZrDeviceAttribute* parameter = fix.device().mGetAttribute(quint16(device.parameter));
        QSignalSpy sets(parameter, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));

        // Answered from timers, however long the link takes to end: the
        // first question, if any, opens the dialog from within its answer.
        QString afterTheLink = "never opened";
        const ModalAnswerer::Answer answerTheDialog = [&](QWidget* dialog) {
            if (QString(dialog->metaObject()->className()) != device.dialog)
                return;
            if (device.edit)
                device.edit(static_cast<QDialog*>(dialog));
            endTheLink(fix, loss);
            auto* yes = dialog->findChild<QAbstractButton*>(device.yes);
            if (!yes)
                qFatal("%s has no button %s", qPrintable(device.dialog), qPrintable(device.yes));
            afterTheLink = dialog->isVisible() ? (yes->isEnabled() ? "open" : "open, refused") : "closed";
            if (dialog->isVisible())
                UserInput::click(yes);
            if (dialog->isVisible())
                UserInput::click(dialog->findChild<QAbstractButton*>("title_btn_close"));
        };
        QString firstQuestion = "answered";
        ModalAnswerer answer([&](QWidget* modal) {
            if (device.before.isEmpty())
                return answerTheDialog(modal);
            ModalAnswerer second(answerTheDialog);
            if (auto* opening = modal->findChild<QAbstractButton*>(device.before))
                UserInput::click(opening);
            if (!second.answered())
                firstQuestion = second.failure();
        });
        device.open(fix);
        QVERIFY2(answer.answered(), qPrintable(answer.failure()));
        QCOMPARE(firstQuestion, QString("answered"));
        QCOMPARE(afterTheLink, QString(device.staysOpen ? "open, refused" : "closed"));
        QCOMPARE(sets.size(), 0);

        if (loss == "unplug") {
            fix.amp().plugIn();
            fix.hotplug().announceArrival();
        }
        fix.amp().clearFrames();
        QVERIFY(fix.connectAmplifier());
        QVERIFY(fix.waitForIdle());
        const WireAddress at = AttributeAddressTable::mGetAddress(quint16(device.parameter));
        QCOMPARE(fix.framesAt(at.group, at.index).size(), 0);
    }
};

QTEST_MAIN(tst_MainWindowDeviceDialogs)
#include "tst_MainWindowDeviceDialogs.moc"
