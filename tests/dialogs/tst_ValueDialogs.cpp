/*
 * Tests a dialog that sets a number by slider or edit, and a check box that asks for a copy
 * direction before it becomes checked. In the number dialog the slider and the edit follow each
 * other, and the value goes out to the owner when it is confirmed. The check box receives its
 * clicks through a button laid over it. Modal dialogs block the call that opens them, so a test
 * first queues the answer with answerModal() or a zero timer, which then runs inside the dialog's
 * own event loop.
 */
#include "tests/support/ModalAnswer.h"

#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"
#include "device/model/ZrVirtualDeviceZK905.h"
#include "device/parameters/AttributeID.h"
#include "dialogs/SystemParam.h"
#include "dialogs/ZrADCheckbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <limits>

class tst_ValueDialogs : public QObject
{
    Q_OBJECT

    static ZrSlider* sliderOf(const SystemParam& d) { return d.findChild<ZrSlider*>("main_slider_slider"); }

    // QTest delivers a click to the exact widget it is given, so the mouse tests have to aim at
    // the overlay and not at the box.
    static QPushButton* overlayOf(const ZrADCheckbox& box) { return box.findChild<QPushButton*>(); }

    // Clicks the box and reports whether a dialog came up (and closes it).
    static bool clickAndSeeDialog(ZrADCheckbox& box)
    {
        bool dialogShown = false;
        // Queued before the click: if a dialog opens, mouseClick() does not return until this has
        // closed it.
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogShown = true;
                dialog->close();
            }
        });
        QTest::mouseClick(overlayOf(box), Qt::LeftButton);
        // Without a dialog no event loop has run yet, so the timer is still pending. It must fire
        // here, while dialogShown exists; later it would write to a dead variable and might close
        // the dialog of another step.
        QCoreApplication::processEvents();
        return dialogShown;
    }

private slots:
    void ranges_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("lastPosition");
        // Single-precision 0.1 is a hair above a tenth: the slider's count
        // falls just short of the +1.
        QTest::newRow("high level") << -60.0f << 6.0f << 0.1f << 660;
        QTest::newRow("bluetooth") << -60.0f << 0.0f << 0.1f << 600;
        QTest::newRow("USB") << -60.0f << 0.0f << 0.1f << 600;
        // The last position is (max - min) / step + 1, cut to an integer. With a step of 1 nothing
        // is lost and 100 / 1 + 1 gives 101, while 66 / 0.1f + 1 is about 660.99999 and gives 660.
        QTest::newRow("priority action") << 0.0f << 100.0f << 1.0f << 101;
    }
    void ranges()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(float, step);
        QFETCH(int, lastPosition);
        SystemParam dialog;
        dialog.mSetValue(-20);
        // A new range discards the -20 set before and starts again at the minimum, even where -20
        // lies inside the range.
        dialog.mSetRange(min, max, step);
        QCOMPARE(dialog.mGetLineEdit()->mGetValue(), min);
        QCOMPARE(sliderOf(dialog)->value(), 0);
        QCOMPARE(sliderOf(dialog)->maximum(), lastPosition);
        // A value above the range is held at the maximum rather than refused.
        dialog.mSetValue(max + 50);
        QCOMPARE(dialog.mGetLineEdit()->mGetValue(), max);
    }

    // The input gain as the device model hands it over, bound as the window
    // binds it: NaN and the infinities show inside the range, NaN as the minimum.
    void nonFiniteDeviceValue_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("shown");
        QTest::addColumn<int>("position");
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << -60.0f << 0;
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 6.0f << 660;
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << -60.0f << 0;
    }
    void nonFiniteDeviceValue()
    {
        QFETCH(float, value);
        QFETCH(float, shown);
        QFETCH(int, position);
        ZrVirtualDeviceZK905 device;
        SystemParam dialog;
        dialog.mSetRange(-60, 6, 0.1f);
        // The string form of connect looks up the signal and slot by name at run time. A misspelt
        // name would still compile, and the check of position 400 below would be the one to fail.
        QObject::connect(device.mGetAttribute(AttributeID_ZK905_HighLevelGain), SIGNAL(mValueChanged(float)),
                         &dialog, SLOT(mSetValue(float)));
        // Moves the slider away from 0 first: (-20 + 60) / 0.1 = 400. Otherwise the rows that
        // expect position 0 would pass even if the value never arrived.
        device.mSetAttributeValue(AttributeID_ZK905_HighLevelGain, -20.0f);
        QCOMPARE(sliderOf(dialog)->value(), 400);
        device.mSetAttributeValue(AttributeID_ZK905_HighLevelGain, value);
        QCOMPARE(dialog.mGetLineEdit()->mGetValue(), shown);
        QCOMPARE(sliderOf(dialog)->value(), position);
    }

    void sliderMovesEditOnceWithoutEcho()
    {
        SystemParam dialog;
        dialog.mSetRange(-60, 6, 0.1f);
        dialog.mSetValue(-30);
        QCOMPARE(sliderOf(dialog)->value(), 300);
        // Both spies start after the set-up, so the moves made by mSetRange() and mSetValue() are
        // not counted.
        QSignalSpy device(dialog.mGetLineEdit(), &ZrLineEdit::mValueChanged);
        QSignalSpy sliderMoves(sliderOf(dialog), &QSlider::valueChanged);
        sliderOf(dialog)->setValue(301);
        QCOMPARE(device.count(), 1);
        // Position 301 stands for -60 + 301 * 0.1 = -29.9, which a float cannot hold exactly,
        // hence the fuzzy comparison.
        QVERIFY(qFuzzyCompare(device.first().at(0).toFloat(), -29.9f));
        // The edit's change must not come back to the slider as a second move, since rounding on
        // the way could shift the position.
        QCOMPARE(sliderMoves.count(), 1);
        QCOMPARE(sliderOf(dialog)->value(), 301);
    }

    void editMovesSlider()
    {
        SystemParam dialog;
        dialog.mSetRange(0, 100, 1);
        QSignalSpy sliderSaid(sliderOf(dialog), &ZrSlider::mValueChanged);
        dialog.mSetValue(42);
        QCOMPARE(sliderOf(dialog)->value(), 42);
        // ZrSlider reports the move although it came from the edit and not from the user, and it
        // does so once.
        QCOMPARE(sliderSaid.count(), 1);
        QCOMPARE(dialog.mGetLineEdit()->mGetValue(), 42.0f);
    }

    void confirmEmitsTheEditValue()
    {
        SystemParam dialog;
        dialog.mSetRange(-60, 0, 0.1f);
        // -12.5 is exact in binary and lies between no rounding steps, so it can be compared
        // directly.
        dialog.mSetValue(-12.5f);
        QSignalSpy value(&dialog, &SystemParam::mValueChanged);
        answerModal("main_btn_ok");
        // OK returns 0, just as 取消 and the title bar do in leavingKeepsValues(), so the signal is
        // the sole sign of a confirmation.
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(value.count(), 1);
        QCOMPARE(value.first().at(0).toFloat(), -12.5f);
    }

    void leavingKeepsValues_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("取消") << "main_btn_cancel";
        QTest::newRow("close") << "title_btn_close";
    }
    void leavingKeepsValues()
    {
        QFETCH(QString, button);
        SystemParam dialog;
        dialog.mSetRange(-60, 0, 0.1f);
        QSignalSpy value(&dialog, &SystemParam::mValueChanged);
        // Runs inside exec(): the slider is moved while the dialog is open, and only then is the
        // dialog left.
        QTimer::singleShot(0, [&] {
            sliderOf(dialog)->setValue(100);
            dialog.findChild<QPushButton*>(button)->click();
        });
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(value.count(), 0);
        // Position 100 is -60 + 100 * 0.1 = -50. Leaving suppresses the signal but does not roll
        // the edit back to its value at opening.
        QCOMPARE(dialog.mGetLineEdit()->mGetValue(), -50.0f);
    }

    void ownerTexts()
    {
        SystemParam dialog;
        dialog.mSetTitle("蓝牙信号增益");
        dialog.mSetText("%");
        QCOMPARE(dialog.findChild<QLabel*>("title_label_tip")->text(), QString("蓝牙信号增益"));
        QCOMPARE(dialog.findChild<QLabel*>("main_label_label")->text(), QString("%"));
        QCOMPARE(dialog.size(), QSize(315, 135));
    }

    void copyDirectionConfirmed_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("state");
        QTest::newRow("default left to right") << "main_check_leftToRight" << int(ADCheckState_LeftToRight);
        QTest::newRow("right to left") << "main_check_rightToLeft" << int(ADCheckState_RightToLeft);
    }
    void copyDirectionConfirmed()
    {
        QFETCH(QString, choice);
        QFETCH(int, state);
        ZrADCheckbox box;
        box.resize(60, 20);
        QSignalSpy states(&box, &ZrADCheckbox::mStateChanged);
        // Takes choice by value. The form is found through activeModalWidget(), as the test has no
        // pointer to it.
        QTimer::singleShot(0, [choice] {
            QWidget* form = QApplication::activeModalWidget();
            form->findChild<QRadioButton*>(choice)->click();
            form->findChild<QPushButton*>("main_btn_ok")->click();
        });
        QTest::mouseClick(overlayOf(box), Qt::LeftButton);
        QVERIFY(box.isChecked());
        // The direction travels in the single state signal; isChecked() by itself cannot tell left
        // from right.
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.first().at(0).toInt(), state);
    }

    void copyDirectionChoiceStays()
    {
        ZrADCheckbox box;
        QTimer::singleShot(0, [] {
            QWidget* form = QApplication::activeModalWidget();
            form->findChild<QRadioButton*>("main_check_rightToLeft")->click();
            form->findChild<QPushButton*>("main_btn_ok")->click();
        });
        QTest::mouseClick(overlayOf(box), Qt::LeftButton);
        // The box is now checked, so this click unchecks it without asking. That is needed to make
        // the third click open the dialog again.
        QVERIFY(!clickAndSeeDialog(box));
        bool rightStillChosen = false;
        QTimer::singleShot(0, [&] {
            QWidget* form = QApplication::activeModalWidget();
            // Read before the form closes. The earlier choice must still be selected, so an
            // uncheck in between does not reset it to the default direction.
            rightStillChosen = form->findChild<QRadioButton*>("main_check_rightToLeft")->isChecked();
            form->close();
        });
        QTest::mouseClick(overlayOf(box), Qt::LeftButton);
        QVERIFY(rightStillChosen);
    }

    void copyDirectionDeclined_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("取消") << "main_btn_cancel";
        QTest::newRow("close") << "title_btn_close";
    }
    void copyDirectionDeclined()
    {
        QFETCH(QString, button);
        ZrADCheckbox box;
        QSignalSpy states(&box, &ZrADCheckbox::mStateChanged);
        // Watching toggled as well shows that the box does not become checked for a moment and
        // then flip back when the user declines.
        QSignalSpy toggles(&box, &QCheckBox::toggled);
        answerModal(QStringList{button});
        QTest::mouseClick(overlayOf(box), Qt::LeftButton);
        QVERIFY(!box.isChecked());
        QCOMPARE(states.count() + toggles.count(), 0);
    }

    void checkedBoxUnchecksWithoutDialog()
    {
        ZrADCheckbox box;
        // Set before the spy exists, so the one state counted below comes from the click.
        box.setChecked(true);
        QSignalSpy states(&box, &ZrADCheckbox::mStateChanged);
        QVERIFY(!clickAndSeeDialog(box));
        QVERIFY(!box.isChecked());
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.first().at(0).toInt(), int(ADCheckState_Off));
    }

    // Tabbed to from the edit before it, the box takes Space as it takes a
    // click: unchecked, it asks for the direction first; checked, it unchecks.
    void spaceActsAsAClick_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<QList<int>>("states");
        // No direction is picked here, so 1 comes from the default choice, left to right. The next
        // row picks the other one and gets 2, and unchecking gives 0.
        QTest::newRow("unchecked, confirmed") << false << QStringList{"main_btn_ok"} << true << QList<int>{1};
        QTest::newRow("unchecked, right to left")
            << false << QStringList{"main_check_rightToLeft", "main_btn_ok"} << true << QList<int>{2};
        QTest::newRow("unchecked, cancelled") << false << QStringList{"main_btn_cancel"} << false << QList<int>{};
        QTest::newRow("checked") << true << QStringList{} << false << QList<int>{0};
    }
    void spaceActsAsAClick()
    {
        QFETCH(bool, checked);
        QFETCH(QStringList, answer);
        QFETCH(bool, checkedAfter);
        QFETCH(QList<int>, states);
        QWidget window;
        // Created before the box, because Qt's default tab order follows the order of creation and
        // Tab has to lead from here to the box.
        auto* before = new QLineEdit(&window);
        auto* box = new ZrADCheckbox(&window);
        box->setGeometry(0, 30, 17, 14);
        box->setChecked(checked);
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard focus takes effect only in an active window, so the test waits for it before it
        // sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != before);
        // Focus may sit on the box or on a child such as the overlay; either will do, as Space is
        // sent to whichever holds it.
        QVERIFY(box->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == box);
        QSignalSpy stateSpy(box, &ZrADCheckbox::mStateChanged);
        bool dialogShown = false;
        QTimer::singleShot(0, [&] {
            dialogShown = QApplication::activeModalWidget() != nullptr;
            // A dialog that opens in the row without answers would block the test for good, so it
            // is closed here and then reported by the comparison of dialogShown.
            if (dialogShown && answer.isEmpty())
                QApplication::activeModalWidget()->close();
            for (const QString& name : qAsConst(answer)) {
                // Looked up again for each name, since a click on OK or 取消 closes the form.
                if (QWidget* form = QApplication::activeModalWidget())
                    form->findChild<QAbstractButton*>(name)->click();
            }
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // In the checked row no dialog loop has run the timer, so it has to fire now, while the
        // variables it refers to are still alive.
        QCoreApplication::processEvents();
        QCOMPARE(dialogShown, !checked);
        QCOMPARE(box->isChecked(), checkedAfter);
        QList<int> emitted;
        for (const QList<QVariant>& args : qAsConst(stateSpy))
            emitted << args.at(0).toInt();
        QCOMPARE(emitted, states);
    }

    void overlayCoversTheBox()
    {
        ZrADCheckbox box;
        QPushButton* overlay = overlayOf(box);
        QVERIFY(overlay->isFlat());
        QCOMPARE(overlay->property("class").toStringList(), QStringList{"ADBtn"});
        box.resize(77, 33);
        box.show();
        // The overlay takes the clicks, so any part of the box it left uncovered would respond
        // differently.
        QCOMPARE(overlay->geometry(), QRect(0, 0, 77, 33));
    }
};

QTEST_MAIN(tst_ValueDialogs)
#include "tst_ValueDialogs.moc"
