/*
 * Each row brings a window into a known modified state, closes it in one of two ways and compares
 * what is left: the window, the scene file and the modified flag. The answers to the file dialog
 * and to the scripted dialogs have to be in place before the close, because the checks follow it
 * without any wait. The data function therefore lists both the dialogs expected and the outcome
 * they lead to.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneWindow.h"

#include <QFile>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

// The question about unsaved changes when the window is closed, and the
// scene it saves.
class tst_MainWindowClosingQuestion : public QObject
{
    Q_OBJECT

private slots:
    // Both ways of closing ask about unsaved changes; a "是" whose scene does
    // not reach a file keeps the window open.
    void closingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("dialogs"); // class/button, in order
        QTest::addColumn<QString>("fileName");   // "-": no file dialog, "": cancelled
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        const QString yes = "CloseQuestionForm/main_btn_clear";
        // The same seven cases run for both ways of closing, so a case added here becomes two
        // rows.
        for (const QString way : {"close button", "window manager"}) {
            const QByteArray name = way.toUtf8() + ": ";
            QTest::newRow(name + "nothing unsaved") << way << false << QStringList() << "-" << true << false;
            QTest::newRow(name + "否") << way << true << QStringList{"CloseQuestionForm/main_btn_defualt"} << "-"
                                      << true << false;
            QTest::newRow(name + "取消") << way << true << QStringList{"CloseQuestionForm/main_btn_cancel"} << "-"
                                        << false << false;
            QTest::newRow(name + "question closed") << way << true << QStringList{"CloseQuestionForm/title_btn_close"}
                                                    << "-" << false << false;
            QTest::newRow(name + "是") << way << true << QStringList{yes} << "scene" << true << true;
            QTest::newRow(name + "是, file dialog cancelled") << way << true << QStringList{yes} << "" << false << false;
            // Nothing here creates the folder "missing", so the save ends in a second dialog,
            // which the script has to close after the question.
            QTest::newRow(name + "是, scene not written")
                << way << true << QStringList{yes, "FormVersion/title_btn_close"} << "missing/scene" << false << false;
        }
    }
    void closingAsksAboutUnsavedChanges()
    {
        QFETCH(QString, way);
        QFETCH(bool, changed);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, fileName);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        SceneWindow window;
        // Clears whatever building the window has marked, so that the row's flag alone decides
        // whether there is something to ask about.
        window.device().mClearModified();
        if (changed)
            window.changeSomething();
        // The two markers go through as they stand; turned into a path, an empty name would no
        // longer mean a cancelled dialog.
        window.answerSave(fileName.isEmpty() || fileName == "-" ? fileName : window.path(fileName));
        DialogScript script;
        for (const QString& dialog : dialogs)
            script.click(dialog.section('/', 0, 0), dialog.section('/', 1));

        if (way == "close button")
            window.fix().widget<QPushButton>("title_btn_close")->click();
        else
            window.form().windowHandle()->close();

        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        // A cancelled file dialog still counts as one shown; only "-" expects none.
        QCOMPARE(window.dialogFilters().size(), fileName == "-" ? 0 : 1);
        QCOMPARE(window.form().isVisible(), !closes);
        // The row names "scene" without an ending, and the file is expected as "scene.sce".
        QCOMPARE(QFile::exists(window.path("scene.sce")), saved);
        // Only a save clears the flag: after "否" the window is gone, yet the device still counts
        // as modified.
        QCOMPARE(window.device().mIsModified(), changed && !saved);
    }
};

QTEST_MAIN(tst_MainWindowClosingQuestion)
#include "tst_MainWindowClosingQuestion.moc"
