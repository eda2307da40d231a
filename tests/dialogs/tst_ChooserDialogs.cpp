/*
 * Runs three chooser dialogs offscreen-style, through their real event loops, and checks what they
 * emit, what exec() returns and what stays checked. A test builds the dialog on the stack,
 * attaches a spy or a recorder, queues the clicks, and then enters exec(), which blocks until a
 * queued click closes the dialog. The clicks must therefore be queued before exec(). Widgets are
 * reached by object name, so those names are part of what is tested. The only state shared between
 * tests is the list of confirmed link records.
 */
#include "tests/support/FreeLinkRecords.h"
#include "tests/support/ModalAnswer.h"

#include "dialogs/ADForm.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "dialogs/ZrFreeLinkBall.h"
#include "dialogs/ZrSaveLoadDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Looks a slot up by its number in the object name, so 3 finds main_rbtn_m3. The result is null
// for a number without a button, and callers dereference it directly, so they must stay within 1
// to 6.
QRadioButton* slotButton(const QDialog& d, int n)
{
    return d.findChild<QRadioButton*>(QStringLiteral("main_rbtn_m%1").arg(n));
}

} // namespace

class tst_ChooserDialogs : public QObject
{
    Q_OBJECT

    // Every record the dialog confirmed, copied while the signal runs.
    QVector<FreeJointRelations> m_confirmed;

    // The signal hands out a pointer to a record the dialog goes on using, so the slot stores the
    // pointed-to value. The connection ends with the dialog, which is local to the calling test.
    void record(FreeLinkDialog* dialog)
    {
        connect(dialog, &FreeLinkDialog::mRelationChanged, this,
                [this](FreeJointRelations* r) { m_confirmed.append(*r); });
    }

private slots:
    // Qt Test runs this before every test function and every data row, so the counts below start
    // from zero.
    void init() { m_confirmed.clear(); }

    // OK with nothing drawn still emits, and the record equals a default-constructed one. A
    // receiver cannot take the signal as proof that links exist.
    void freeLinkConfirmWithoutLinks()
    {
        FreeLinkDialog dialog;
        record(&dialog);
        // Queued first because exec() does not return until something closes the dialog.
        answerModal("main_btn_ok");
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(m_confirmed.size(), 1);
        QVERIFY(sameWords(m_confirmed.first(), FreeJointRelations()));
    }

    // Cancel returns 1 while the title bar's close returns 0, the same value as a confirmation.
    // The result alone cannot tell close from OK; only the missing signal does.
    void freeLinkCancelAndCloseEmitNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("取消") << "main_btn_cancel" << 1;
        QTest::newRow("close") << "title_btn_close" << 0;
    }
    void freeLinkCancelAndCloseEmitNothing()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        FreeLinkDialog dialog;
        record(&dialog);
        // Keeps the raw pointer beyond the signal, unlike record(), so that the dialog's own
        // record can be read again after the cancelled round. It is valid as long as the dialog
        // lives.
        FreeJointRelations* held = nullptr;
        connect(&dialog, &FreeLinkDialog::mRelationChanged, this, [&](FreeJointRelations* r) { held = r; });
        ZrFreeJointDevice* canvas = dialog.mGetJointDevice();
        // Ball 1 becomes the starting point, and the click on ball 3 then links the two, which
        // gives the group {1, 3} expected at the end.
        canvas->mSetCurrentByIndex(1);
        // Queued ahead of the answer, so the link is drawn inside the running dialog before OK
        // closes it.
        QTimer::singleShot(0, [canvas] { canvas->mBall(3)->click(); });
        answerModal("main_btn_ok");
        dialog.exec();
        QCOMPARE(m_confirmed.size(), 1);

        // The second round draws 6 to 7 and then abandons it. The count must stay at 1 and the
        // held record must still read {1, 3}, without a trace of 6 or 7.
        canvas->mSetCurrentByIndex(6);
        QTimer::singleShot(0, [canvas] { canvas->mBall(7)->click(); });
        answerModal(QStringList{button});
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(m_confirmed.size(), 1);
        // The dialog's own record keeps what the last confirmation wrote.
        QVERIFY(sameWords(*held, recordOf({{1, 3}})));
    }

    // One starting ball can collect several others: with ball 2 current, clicks on 0 and 5 give
    // the single group {2, 0, 5}.
    void freeLinkDrawnGroup()
    {
        FreeLinkDialog dialog;
        record(&dialog);
        ZrFreeJointDevice* canvas = dialog.mGetJointDevice();
        canvas->mSetCurrentByIndex(2);
        // Both balls are clicked in one callback, which runs before the answer queued after it.
        QTimer::singleShot(0, [canvas] {
            canvas->mBall(0)->click();
            canvas->mBall(5)->click();
        });
        answerModal("main_btn_ok");
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(m_confirmed.size(), 1);
        QVERIFY(sameWords(m_confirmed.first(), recordOf({{2, 0, 5}})));
    }

    void freeLinkForm()
    {
        FreeLinkDialog dialog;
        QCOMPARE(dialog.size(), QSize(455, 464));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        ZrFreeJointDevice* canvas = dialog.mGetJointDevice();
        QCOMPARE(canvas->objectName(), QString("main_widget_freelink"));
        QCOMPARE(canvas->geometry(), QRect(60, 52, 343, 344));
        // Balls are indexed from 0 but labelled from 1, so mBall(0) shows "1" and mBall(7) shows
        // "8".
        for (int b = 0; b < 8; ++b)
            QCOMPARE(canvas->mBall(b)->text(), QString::number(b + 1));
        // An index past the last ball gives null instead of a widget.
        QCOMPARE(canvas->mBall(8), nullptr);
        QCOMPARE(canvas->mCurrentBall(), canvas->mBall(0));
        QCOMPARE(dialog.findChild<QPushButton*>("main_btn_ok")->text(), QString("确认"));
        QCOMPARE(dialog.findChild<QPushButton*>("main_btn_cancel")->geometry(), QRect(335, 410, 98, 36));
    }

    void slotClickEmitsAndCloses_data()
    {
        QTest::addColumn<int>("slot");
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("M%d", n) << n;
    }
    // A slot click is choice and confirmation in one: it emits the slot number once, closes the
    // dialog with 0 and leaves the button checked.
    void slotClickEmitsAndCloses()
    {
        QFETCH(int, slot);
        ZrSaveLoadDialog dialog;
        QSignalSpy modes(&dialog, &ZrSaveLoadDialog::mModesChecked);
        answerModal(QStringList{QStringLiteral("main_rbtn_m%1").arg(slot)});
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(modes.count(), 1);
        QCOMPARE(modes.first().at(0).toInt(), slot);
        QVERIFY(slotButton(dialog, slot)->isChecked());
    }

    // The second click hits a button that is already checked, so its checked state does not
    // change. A dialog that listened for toggles would emit once here; the expected two signals
    // require reacting to the click itself.
    void checkedSlotEmitsAgain()
    {
        ZrSaveLoadDialog dialog;
        QSignalSpy modes(&dialog, &ZrSaveLoadDialog::mModesChecked);
        answerModal("main_rbtn_m3");
        dialog.exec();
        answerModal("main_rbtn_m3");
        dialog.exec();
        QCOMPARE(modes.count(), 2);
        QCOMPARE(modes.at(1).at(0).toInt(), 3);
    }

    // Setting the mode from code must not look like a user's choice, so the spy stays empty.
    void setModeChecksSilently()
    {
        ZrSaveLoadDialog dialog;
        QSignalSpy modes(&dialog, &ZrSaveLoadDialog::mModesChecked);
        dialog.mSetMode(5);
        QVERIFY(slotButton(dialog, 5)->isChecked());
        // Numbers just outside 1 to 6, and further out, are ignored: slot 5 stays checked.
        for (int outside : {0, 7, 8, -1})
            dialog.mSetMode(outside);
        QVERIFY(slotButton(dialog, 5)->isChecked());
        QCOMPARE(modes.count(), 0);
    }

    void fileButtonKeepsDialogOpen()
    {
        ZrSaveLoadDialog dialog;
        QSignalSpy file(&dialog, &ZrSaveLoadDialog::mButtonClicked);
        bool openAfterClick = false;
        // Capturing by reference is sound because exec() runs the callback while this function's
        // locals are still alive.
        QTimer::singleShot(0, [&] {
            dialog.findChild<QPushButton*>("main_btn_btn")->click();
            // Sampled between the two clicks, since after exec() the dialog is hidden whichever
            // button closed it.
            openAfterClick = dialog.isVisible();
            dialog.findChild<QPushButton*>("title_btn_close")->click();
        });
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(file.count(), 1);
        QVERIFY(openAfterClick);
    }

    // From the keyboard: the arrows move the focus and take nothing; Space or
    // Enter takes the focused slot.
    void slotKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focused");
        // 0 means that no slot is taken; otherwise it is the number expected in the signal.
        QTest::addColumn<int>("taken");
        using Keys = QList<int>;
        // Each row starts with slot 2 checked and focused, so one Right ends on 3, and two Downs
        // go through 3 to 4.
        QTest::newRow("right") << Keys{Qt::Key_Right} << 3 << 0;
        QTest::newRow("down twice") << Keys{Qt::Key_Down, Qt::Key_Down} << 4 << 0;
        QTest::newRow("left") << Keys{Qt::Key_Left} << 1 << 0;
        // The first Up moves from 2 to 1, and the second finds no earlier slot and does not wrap
        // round.
        QTest::newRow("up at M1 stays") << Keys{Qt::Key_Up, Qt::Key_Up} << 1 << 0;
        QTest::newRow("right, Space") << Keys{Qt::Key_Right, Qt::Key_Space} << 3 << 3;
        QTest::newRow("right, Enter") << Keys{Qt::Key_Right, Qt::Key_Return} << 3 << 3;
        QTest::newRow("keypad Enter on the checked slot") << Keys{Qt::Key_Enter} << 2 << 2;
        QTest::newRow("Space on the checked slot") << Keys{Qt::Key_Space} << 2 << 2;
    }
    void slotKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, focused);
        QFETCH(int, taken);
        ZrSaveLoadDialog dialog;
        QSignalSpy modes(&dialog, &ZrSaveLoadDialog::mModesChecked);
        QSignalSpy file(&dialog, &ZrSaveLoadDialog::mButtonClicked);
        // Silent, as setModeChecksSilently() shows, so the spies still count from zero.
        dialog.mSetMode(2);
        // Shown without exec() so that the test itself can send keys and look at the dialog
        // between them.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // focusWidget() is null while no window of the application is active, so the keys would
        // have no target.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        slotButton(dialog, 2)->setFocus(Qt::TabFocusReason);
        // The focus widget is looked up again for each key because an arrow may just have moved
        // it.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QCOMPARE(modes.count(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(modes.first().at(0).toInt(), taken);
        QCOMPARE(file.count(), 0);
        // Moving the focus must leave the check mark alone: after "down twice" the focus is on 4
        // while 2 is still checked.
        QVERIFY(slotButton(dialog, taken ? taken : 2)->isChecked());
        if (taken) {
            QVERIFY(dialog.isHidden());
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::focusWidget(), slotButton(dialog, focused));
        }
    }

    // The labels lie over the slot buttons. childAt() skips widgets that are transparent for the
    // mouse, so finding the button at a label's centre shows that a click there reaches the slot.
    void slotLabelsLetClicksThrough()
    {
        ZrSaveLoadDialog dialog;
        dialog.mSetTexts("保存", "保存为内置音效:", "保存电脑文件:", "导出");
        QCOMPARE(dialog.findChild<QLabel*>("title_label_tip")->text(), QString("保存"));
        QCOMPARE(dialog.findChild<QPushButton*>("main_btn_btn")->text(), QString("导出"));
        for (int n = 1; n <= 6; ++n) {
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("main_label_m%1").arg(n));
            QCOMPARE(label->text(), QStringLiteral("M%1").arg(n));
            QCOMPARE(dialog.childAt(label->geometry().center()), slotButton(dialog, n));
        }
    }

    void copyDirection_data()
    {
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<int>("leftToRight");
        QTest::addColumn<int>("rightToLeft");
        // An empty choice presses OK at once, so this row shows that left to right is preselected.
        QTest::newRow("default confirmed") << QStringList{} << 1 << 0;
        QTest::newRow("right to left") << QStringList{"main_check_rightToLeft"} << 0 << 1;
        QTest::newRow("left to right again") << QStringList{"main_check_rightToLeft", "main_check_leftToRight"} << 1 << 0;
    }
    void copyDirection()
    {
        QFETCH(QStringList, choice);
        QFETCH(int, leftToRight);
        QFETCH(int, rightToLeft);
        ADForm form;
        QSignalSpy left(&form, &ADForm::mLeftToRightSelected);
        QSignalSpy right(&form, &ADForm::mRightToLeftSelected);
        // Picks the directions in order and confirms. Only the last pick counts, and just one of
        // the two signals fires.
        QTimer::singleShot(0, [&] {
            for (const QString& name : qAsConst(choice))
                form.findChild<QRadioButton*>(name)->click();
            form.findChild<QPushButton*>("main_btn_ok")->click();
        });
        QCOMPARE(form.exec(), 0);
        QCOMPARE(left.count(), leftToRight);
        QCOMPARE(right.count(), rightToLeft);
    }

    void copyDirectionCancelled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("取消") << "main_btn_cancel";
        QTest::newRow("close") << "title_btn_close";
    }
    // ADForm returns 0 here as it does after OK, so the absence of both signals is what marks a
    // cancellation.
    void copyDirectionCancelled()
    {
        QFETCH(QString, button);
        ADForm form;
        QSignalSpy left(&form, &ADForm::mLeftToRightSelected);
        QSignalSpy right(&form, &ADForm::mRightToLeftSelected);
        answerModal(QStringList{button});
        QCOMPARE(form.exec(), 0);
        QCOMPARE(left.count() + right.count(), 0);
    }

    void copyDirectionLayouts()
    {
        ADForm form;
        auto* left = form.findChild<QRadioButton*>("main_check_leftToRight");
        auto* right = form.findChild<QRadioButton*>("main_check_rightToLeft");
        QVERIFY(left->isChecked());
        // The left choice starts 200 wide, whereas the layout calls set a width of 211. Switching
        // language and back thus moves x from 104 to 69 and back to 104.
        QCOMPARE(left->geometry(), QRect(104, 136, 200, 16));
        form.mSetEnglishLayout();
        QCOMPARE(left->geometry(), QRect(69, 136, 211, 16));
        QCOMPARE(right->geometry(), QRect(69, 171, 211, 16));
        form.mSetChineseLayout();
        QCOMPARE(right->geometry(), QRect(104, 171, 211, 16));
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output has to be included below, after the
// class definition.
QTEST_MAIN(tst_ChooserDialogs)
#include "tst_ChooserDialogs.moc"
