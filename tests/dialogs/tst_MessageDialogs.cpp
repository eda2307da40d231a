/*
 * Opens the message dialogs modally, has a named button pressed and compares the exec() result and
 * the emitted signals with a table. The answer has to be arranged before exec() or click(),
 * because these return only after the dialog has closed. Two of the tests go through the push
 * buttons that open the dialogs, so they also cover what a button passes on or holds back. The
 * remaining tests look at sizes, object names, style classes and texts, including what
 * mRetranslateUi() does to texts set by the owner.
 */
#include "tests/support/ModalAnswer.h"
#include "tests/support/WidgetLook.h"

#include "dialogs/CloseQuestionForm.h"
#include "dialogs/formDEQModeDescription.h"
#include "dialogs/FormVersion.h"
#include "dialogs/ResetEQDialog.h"
#include "dialogs/ResetOutputForm.h"
#include "dialogs/ZrEQReset.h"
#include "dialogs/ZrPushButtonResetOutput.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class tst_MessageDialogs : public QObject
{
    Q_OBJECT

private slots:
    void resetEQDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // The underscore keeps the name clear of Qt's signals macro.
        QTest::addColumn<QVariantList>("signals_");
        QTest::newRow("是") << "main_btn_ok" << 1 << QVariantList{true};
        QTest::newRow("否") << "main_btn_cancel" << 0 << QVariantList{false};
        // Closing by the title bar gives the same result as 否 but no signal, so the exec() result
        // alone cannot tell the two apart.
        QTest::newRow("close") << "title_btn_close" << 0 << QVariantList{};
    }
    void resetEQDialog()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(QVariantList, signals_);
        ResetEQDialog dialog;
        QSignalSpy spy(&dialog, &ResetEQDialog::mResetAll);
        answerModal(QStringList{button});
        QCOMPARE(dialog.exec(), result);
        // Collecting the arguments in a list lets one comparison check both the number of
        // emissions and their values.
        QVariantList emitted;
        for (const QList<QVariant>& args : spy)
            emitted.append(args.at(0));
        QCOMPARE(emitted, signals_);
        QVERIFY(!dialog.isVisible());
    }

    void resetEQDialogForm()
    {
        ResetEQDialog dialog;
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.parent(), nullptr);
        QCOMPARE(dialog.size(), QSize(315, 194));
        QCOMPARE(classOf(&dialog), QStringList{"main"});
        auto* ok = dialog.findChild<QPushButton*>("main_btn_ok");
        QCOMPARE(ok->geometry(), QRect(28, 130, 120, 26));
        QCOMPARE(ok->text(), QString("是"));
        QCOMPARE(classOf(ok), (QStringList{"mainText", "mainBtn"}));
        auto* close = dialog.findChild<QPushButton*>("title_btn_close");
        QCOMPARE(close->parentWidget()->objectName(), QString("main_widget_title"));
        QCOMPARE(classOf(close), QStringList{"close"});
        QCOMPARE(textOf(&dialog, "title_label_tip"), QString("提示"));
    }

    void resetEQDialogRetranslateClearsMessages()
    {
        ResetEQDialog dialog;
        // A single space rather than an empty text, so that the check after mRetranslateUi() shows
        // this label was cleared as well.
        dialog.mSetUpText(" ");
        dialog.mSet2FUpText("警告！");
        dialog.mSet2FBottomText("该操作将会恢复到出厂时的状态");
        QCOMPARE(textOf(&dialog, "main_label_2Fuptext"), QString("警告！"));
        QCOMPARE(textOf(&dialog, "main_label_2Fbottomtext"), QString("该操作将会恢复到出厂时的状态"));
        // Clears the three messages, so an owner has to set them again after a change of language.
        dialog.mRetranslateUi();
        QCOMPARE(textOf(&dialog, "main_label_uptext"), QString());
        QCOMPARE(textOf(&dialog, "main_label_2Fuptext"), QString());
        QCOMPARE(textOf(&dialog, "main_label_2Fbottomtext"), QString());
    }

    void resetOutputForm_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariantList>("signals_");
        // The two choices are compared as the integer values of SelectedResult; leaving by 取消 or
        // the title bar emits nothing.
        QTest::newRow("清空") << "main_btn_clear" << QVariantList{0xC0};
        QTest::newRow("默认") << "main_btn_defualt" << QVariantList{0xC1};
        QTest::newRow("取消") << "main_btn_cancel" << QVariantList{};
        QTest::newRow("close") << "title_btn_close" << QVariantList{};
    }
    void resetOutputForm()
    {
        QFETCH(QString, button);
        QFETCH(QVariantList, signals_);
        ResetOutputForm form;
        QVariantList emitted;
        // Converts the enum to int, so that the collected values compare equal to the int entries
        // of the table.
        connect(&form, &ResetOutputForm::mSelectedResult, this,
                [&](ResetOutputForm::SelectedResult sr) { emitted.append(int(sr)); });
        answerModal(QStringList{button});
        // The result is 0 for all four buttons, so a caller learns the choice from the signal
        // alone.
        QCOMPARE(form.exec(), 0);
        QCOMPARE(emitted, signals_);
    }

    // The button has to emit the same values as the form it opens, hence the same rows.
    void resetOutputButton_data() { resetOutputForm_data(); }
    void resetOutputButton()
    {
        QFETCH(QString, button);
        QFETCH(QVariantList, signals_);
        ZrPushButtonResetOutput reset;
        QSignalSpy spy(&reset, &ZrPushButtonResetOutput::mSelectedResult);
        answerModal(QStringList{button});
        reset.click();
        QVariantList emitted;
        for (const QList<QVariant>& args : spy)
            emitted.append(args.at(0));
        QCOMPARE(emitted, signals_);
    }

    // Its texts, in both languages, are in tst_DialogTexts.
    void resetOutputFormSize()
    {
        ResetOutputForm form;
        QCOMPARE(form.size(), QSize(330, 194));
    }

    // Unlike the reset form, this dialog reports the choice through the exec() result, and no
    // signal is involved.
    void closeQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("是 saves") << "main_btn_clear" << int(CloseQuestionResult_Save);
        QTest::newRow("否 discards") << "main_btn_defualt" << int(CloseQuestionResult_Discard);
        QTest::newRow("取消") << "main_btn_cancel" << int(CloseQuestionResult_Cancel);
        QTest::newRow("close") << "title_btn_close" << 0;
    }
    void closeQuestion()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        CloseQuestionForm question;
        answerModal(QStringList{button});
        QCOMPARE(question.exec(), result);
    }

    void eqReset_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QVariantList>("signals_");
        // One answer is given for each dialog, in the order they open. 当前 needs no confirmation
        // and emits false straight away.
        QTest::newRow("当前 at once") << QStringList{"main_btn_defualt"} << QVariantList{false};
        QTest::newRow("所有 then 是") << QStringList{"main_btn_clear", "main_btn_ok"} << QVariantList{true};
        // ResetEQDialog answers 否 with false, but here the same answer must stay silent: a false
        // from this button means that 当前 was chosen, and it would otherwise reset something after
        // a refusal.
        QTest::newRow("所有 then 否") << QStringList{"main_btn_clear", "main_btn_cancel"} << QVariantList{};
        QTest::newRow("所有 then close") << QStringList{"main_btn_clear", "title_btn_close"} << QVariantList{};
        QTest::newRow("取消") << QStringList{"main_btn_cancel"} << QVariantList{};
        QTest::newRow("close") << QStringList{"title_btn_close"} << QVariantList{};
    }
    void eqReset()
    {
        QFETCH(QStringList, answers);
        QFETCH(QVariantList, signals_);
        ZrEQReset reset;
        QSignalSpy spy(&reset, &ZrEQReset::mResetAll);
        answerModal(answers);
        reset.click();
        QVariantList emitted;
        for (const QList<QVariant>& args : spy)
            emitted.append(args.at(0));
        QCOMPARE(emitted, signals_);
        // After the last answer no dialog may be left open, neither the first one nor the
        // confirmation.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void formVersion()
    {
        FormVersion version;
        QCOMPARE(version.size(), QSize(315, 106));
        version.mGetTextLabel()->setText("V1.0");
        QCOMPARE(version.mGetTextLabel()->objectName(), QString("main_label_text"));
        QCOMPARE(version.mGetTextLabel()->alignment(), Qt::AlignCenter);
        answerModal("title_btn_close");
        QCOMPARE(version.exec(), 0);
        // The version text is set by the owner and must survive this call, whereas ResetEQDialog
        // loses its messages in the same situation.
        version.mRetranslateUi();
        QCOMPARE(version.mGetTextLabel()->text(), QString("V1.0"));
        QCOMPARE(textOf(&version, "title_label_tip"), QString("提示"));
    }

    void deqHelp()
    {
        formDEQModeDescription help;
        QCOMPARE(help.size(), QSize(469, 194));
        auto* text = help.findChild<QTextEdit*>("textEdit");
        QVERIFY(text->isReadOnly());
        QVERIFY(text->toPlainText().contains("作为普通EQ使用"));
        // toPlainText() separates paragraphs with a newline, so this counts three paragraphs.
        QCOMPARE(text->toPlainText().split('\n').size(), 3);
        answerModal("title_btn_close");
        QCOMPARE(help.exec(), 0);
    }
};

QTEST_MAIN(tst_MessageDialogs)
#include "tst_MessageDialogs.moc"
