/*
 * Drives a real main window through its option menu, its two scene buttons and the ball of the
 * listening position, and checks what each one reaches. Each test builds its own fixture, so no
 * hidden entry or delay carries over to the next. The dialog test is table driven: a row names the
 * button, the menu path and the expected words, which describe() takes from the modal window while
 * it is still open. The last test compares the delays the regulator items signal with those the
 * edits then hold.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/ModalAnswerer.h"
#include "tests/mainwindow/support/UserActions.h"

#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrDelayRegulator.h"
#include "controls/editors/ZrDelayRegulatorItem.h"
#include "controls/eqgraph/ZrBall.h"
#include "controls/widgets/ZrLineEdit.h"
#include "dialogs/FormVersion.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using UserActions::menuEntry;

// The modal window in words: its class and its title line; which of the two
// version dialogs it is.
QString describe(QWidget* modal)
{
    if (!modal)
        return QStringLiteral("(none)");
    QString words = QString::fromLatin1(modal->metaObject()->className());
    // Both version dialogs are of one class, so the label text tells them apart; text other than
    // the software version counts as firmware.
    if (auto* version = qobject_cast<FormVersion*>(modal)) {
        const bool software = version->mGetTextLabel()->text() == QStringLiteral(ZK905_PRODUCT_VERSION);
        return words + (software ? " (software)" : " (firmware)");
    }
    if (auto* title = modal->findChild<QLabel*>("title_label_tip"))
        words += ": " + title->text();
    return words;
}

} // namespace

// What the menu entries, the scene buttons and the listening position are
// connected to.
class tst_MainWindowMenuConnections : public QObject
{
    Q_OBJECT

private slots:
    void everyConnectionIsMade()
    {
        MainWindowFixture fix;
        // The comparison is exact: a connection added on purpose fails here too until the number
        // is changed.
        QCOMPARE(fix.window().mSignalConnectionCount(), 47);
    }

    // Each opens its dialog modally; the dialog's close button answers it.
    // The hidden entries are triggered as the program could.
    void entriesOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("entry"); // empty: the button is clicked
        QTest::addColumn<QString>("dialog");
        const char* const main = "title_btn_option";
        QTest::newRow("factory reset") << main << QStringList{"Factory Reset"} << "ResetEQDialog: Tip";
        QTest::newRow("high level gain") << main << QStringList{"High level Signal Gain"}
                                         << "SystemParam: High level Signal Gain";
        QTest::newRow("Bluetooth gain") << main << QStringList{"Bluetooth signal gain"}
                                        << "SystemParam: Bluetooth signal gain";
        QTest::newRow("USB gain") << main << QStringList{"USB Audio Gain"} << "SystemParam: USB Audio Gain";
        QTest::newRow("noise gate") << main << QStringList{"Noise gate threshold"} << "FormNoiseGateThreshold: Tip";
        QTest::newRow("high-priority source") << main << QStringList{"HPSIaction"} << "SystemParam: HPSIaction";
        QTest::newRow("firmware version") << main << QStringList{"Firmware Version"} << "FormVersion (firmware)";
        QTest::newRow("software version") << main << QStringList{"Software Version"} << "FormVersion (software)";
        QTest::newRow("firmware update") << main << QStringList{"Firmware update"}
                                         << "FirewareUpdateForm: Firmware update";
        QTest::newRow("scene load button") << "title_btn_load" << QStringList() << "ZrSaveLoadDialog: Load";
        QTest::newRow("scene save button") << "title_btn_save" << QStringList() << "ZrSaveLoadDialog: Save";
    }
    void entriesOpenTheirDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, entry);
        QFETCH(QString, dialog);
        MainWindowFixture fix;
        QString shown;
        // Must exist before the click or trigger below: a modal dialog keeps that call from
        // returning until it closes.
        ModalAnswerer answer([&shown](QWidget* modal) {
            // Taken before the close click, as the dialog may not outlive it.
            shown = describe(modal);
            if (auto* close = modal->findChild<QAbstractButton*>("title_btn_close"))
                close->click();
        });
        if (entry.isEmpty()) {
            QTest::mouseClick(fix.widget<QPushButton>(button), Qt::LeftButton);
        } else {
            QAction* action = menuEntry(fix, qPrintable(button), entry);
            QVERIFY(action);
            action->trigger();
        }
        // Checked before the words, so that a dialog that never came is reported with its own
        // reason and not as a text mismatch.
        QVERIFY2(answer.answered(), qPrintable(answer.failure()));
        QCOMPARE(shown, dialog);
    }

    // The hidden entry shows and hides the choice between the parametric and
    // the dynamic EQ.
    void activatingDynamicEQ()
    {
        MainWindowFixture fix;
        QAction* deq = menuEntry(fix, "title_btn_option", {"Activation DEQ"});
        QVERIFY(deq);
        auto* dynamic = fix.widget<QRadioButton>("title_rbtn_deq");
        // isHidden() reads the widget's own state, while isVisible() would also depend on its
        // parents being shown.
        QVERIFY(dynamic->isHidden());
        deq->trigger();
        QVERIFY(!dynamic->isHidden());
        deq->trigger();
        QVERIFY(dynamic->isHidden());
    }

    // The four corner speakers of the listening position set the delays of
    // front left, rear left, rear right and front right.
    void listeningPositionSetsTheSeatDelays()
    {
        MainWindowFixture fix;
        auto* regulator = fix.widget<ZrDelayRegulator>("main_widget_regulator");
        auto* delays = fix.widget<ZrCombinationWidgetSC>("main_widget_chcontrol");
        // The loops below pair edits and regulator items by index alone, so this order must stay
        // that of mItem(0) to mItem(3).
        const std::array<ZrLineEdit*, 4> edits = {delays->mEditFL(), delays->mEditRL(), delays->mEditRR(),
                                                  delays->mEditFR()};
        // Held by pointer because a QSignalSpy is a QObject, which a vector can neither copy nor
        // move.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int item = 0; item < 4; ++item)
            spies.push_back(
                std::make_unique<QSignalSpy>(regulator->mItem(item), &ZrDelayRegulatorItem::mValueChanged));

        ZrBall* ball = regulator->mBall();
        const QPoint grab(ball->width() / 2, ball->height() / 2);
        const QPoint travel(-15, 40); // left and down, inside the car
        QTest::mousePress(ball, Qt::LeftButton, Qt::NoModifier, grab);
        // A move changes no button, hence NoButton, but the left one is given as still held, which
        // makes it a drag.
        QMouseEvent move(QEvent::MouseMove, grab + travel, ball->mapToGlobal(grab + travel), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ball, &move);
        // Mapped back from the global point because the ball may have moved under the pointer: had
        // it moved by the full travel, the local point would be grab again.
        QTest::mouseRelease(ball, Qt::LeftButton, Qt::NoModifier, ball->mapFromGlobal(move.globalPos()));

        // The edit snaps the delay to its step; the four delays lie further apart.
        for (int item = 0; item < 4; ++item) {
            // One signal per item for the whole drag; this also guards the at(0) below.
            QCOMPARE(spies[item]->size(), 1);
            const float delay = spies[item]->at(0).at(0).toFloat();
            const float shown = edits[item]->mGetValue();
            // A delay of 3.02 shown as 3.00 is 0.02 off and passes; shown as 3.10 it is 0.08 off
            // and fails.
            QVERIFY2(qAbs(shown - delay) <= 0.05f,
                     qPrintable(QStringLiteral("item %1: %2 shows %3").arg(item).arg(delay).arg(shown)));
        }
    }
};

QTEST_MAIN(tst_MainWindowMenuConnections)
#include "tst_MainWindowMenuConnections.moc"
