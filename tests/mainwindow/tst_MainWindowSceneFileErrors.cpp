/*
 * Drives the window's scene import and export with files that cannot serve as a scene, and checks
 * that a message box is all that results. A test builds its own SceneWindow, sets the name the
 * file dialog will answer, scripts the click that closes the message box, and then triggers the
 * menu action. The tests of bad files and FIFOs first let the link go idle and clear the
 * amplifier's frames, so that parameter values, shown gain, modified mark and frames can be held
 * against the state just before the action.
 */
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneLayout.h"
#include "tests/mainwindow/support/SceneWindow.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/widgets/ZrLineEdit.h"
#include "tests/support/FifoWatchdog.h"

#include <QAction>
#include <QFile>
#include <QtTest>

#include <cmath>

using namespace SceneBytes;
using SceneLayout::SceneSize;

// Scene files that cannot be read, written or taken: the window says so and
// changes and sends nothing.
class tst_MainWindowSceneFileErrors : public QObject
{
    Q_OBJECT

private slots:
    void aSceneThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("missing folder") << "missing/folder";
    }
    void aSceneThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, folder);
        SceneWindow window;
        // The row's text is a switch as well as a path: "read-only" asks for the window's
        // unwritable folder, and the other text is taken as a path that nothing here creates.
        const QString target = folder == "read-only" ? window.unwritableFolder() : window.path(folder);
        // The change sets the modified mark, so the check after the export can tell that a failed
        // save left it standing.
        window.changeSomething();
        const QString saveAnswer = target + "/scene.sce";
        window.answerSave(saveAnswer);
        // The click is scripted before the action is triggered, because the box has to be answered
        // while trigger() is still running.
        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        window.exportAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(script.texts(), (QStringList{"提示", "场景文件保存失败"}));
        QVERIFY(window.device().mIsModified());
        QVERIFY(!QFile::exists(saveAnswer));
    }

    // A file of another size, or one whose values no parameter can hold, is
    // refused before anything is changed or sent.
    void aFileThatIsNoSceneChangesNothing_data()
    {
        QTest::addColumn<int>("size"); // -1: no such file
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QByteArrayList>("bytes");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("message");
        // A channel's gain lies 3 bytes into its block. Behind the 5 magic bytes that is offset 8
        // for channel 1, and one block of 515 bytes further, 523, for channel 2.
        const QList<int> gains = {5 + 3, 5 + 515 + 3};
        const QByteArrayList nanAnd1e30 = {floatBytes(std::nanf("")), floatBytes(1e30f)};
        // Band 1 starts 24 bytes into the block, and its gain follows 2 leading bytes and a 4-byte
        // frequency: 5 + 24 + 2 + 4 = 35.
        const QList<int> band1Gain = {35};
        // A quiet NaN, 0x7fc00000, with its low byte first.
        const QByteArrayList nan = {QByteArray::fromHex("0000c07f")};
        // The sizes lie one byte below and one above a scene's 5 + 8 * 515 = 4125, so the size
        // check has to be exact.
        QTest::newRow("4,124 bytes") << 4124 << QList<int>() << QByteArrayList() << false << "不是场景文件";
        QTest::newRow("4,126 bytes") << 4126 << QList<int>() << QByteArrayList() << false << "不是场景文件";
        QTest::newRow("4,124 bytes, connected") << 4124 << QList<int>() << QByteArrayList() << true << "不是场景文件";
        QTest::newRow("gone") << -1 << QList<int>() << QByteArrayList() << false << "场景文件无法读取";
        QTest::newRow("gains NaN and 1e30") << SceneSize << gains << nanAnd1e30 << false << "不是场景文件";
        QTest::newRow("gains NaN and 1e30, connected") << SceneSize << gains << nanAnd1e30 << true << "不是场景文件";
        QTest::newRow("band gain NaN") << SceneSize << band1Gain << nan << false << "不是场景文件";
        QTest::newRow("band gain NaN, connected") << SceneSize << band1Gain << nan << true << "不是场景文件";
    }
    void aFileThatIsNoSceneChangesNothing()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, offsets);
        QFETCH(QByteArrayList, bytes);
        QFETCH(bool, connected);
        QFETCH(QString, message);
        SceneWindow window;
        if (size >= 0) {
            const QByteArray scene = SceneLayout::withBytes(fileBytes(window.otherScene()), offsets, bytes);
            // leftJustified with truncation cuts or pads to the row's size: 4124 drops the last
            // byte, 4126 adds a zero byte, and 4125 leaves the patched scene as it is.
            writeFile(window.path("bad.sce"), scene.leftJustified(size, '\0', true));
        }
        if (connected)
            QVERIFY(window.fix().connectAmplifier());
        window.changeSomething();
        // Cleared after the change, so that a mark found at the end could only come from the
        // import.
        window.device().mClearModified();
        // The change above may still be on its way to a connected amplifier. Clearing the frames
        // before the link is idle would let that frame count against the import.
        QVERIFY(window.fix().waitForIdle());
        window.fix().amp().clearFrames();
        const QList<QVariant> before = window.parameterValues();
        const QString shownGain = WindowParts::strip(window.fix(), 1)->mGainEdit()->text();

        window.answerOpen(window.path("bad.sce"));
        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        window.importAction()->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(script.texts().contains(message), qPrintable(script.texts().join('|')));
        QVERIFY(window.fix().waitForIdle());
        QVERIFY(window.parameterValues() == before);
        QCOMPARE(WindowParts::strip(window.fix(), 1)->mGainEdit()->text(), shownGain);
        QVERIFY(!window.device().mIsModified());
        QVERIFY(window.fix().amp().frames().isEmpty());
    }

    // A FIFO chosen as the scene file is never opened, which would hold the
    // window until something wrote to it: the box of a file that cannot be
    // read or written comes, the FIFO stays, nothing is changed or sent.
    void aFifoAsTheSceneFileIsRefused_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("message");
        QTest::newRow("import") << false << false << "场景文件无法读取";
        QTest::newRow("import, connected") << false << true << "场景文件无法读取";
        QTest::newRow("export") << true << false << "场景文件保存失败";
        QTest::newRow("export, connected") << true << true << "场景文件保存失败";
    }
    void aFifoAsTheSceneFileIsRefused()
    {
        QFETCH(bool, saving);
        QFETCH(bool, connected);
        QFETCH(QString, message);
        SceneWindow window;
        const FifoWatchdog fifo(window.path("pipe.sce"));
        if (connected)
            QVERIFY(window.fix().connectAmplifier());
        window.changeSomething();
        QVERIFY(window.fix().waitForIdle());
        window.fix().amp().clearFrames();
        const QList<QVariant> before = window.parameterValues();
        const QString shownGain = WindowParts::strip(window.fix(), 2)->mGainEdit()->text();

        if (saving)
            window.answerSave(window.path("pipe.sce"));
        else
            window.answerOpen(window.path("pipe.sce"));
        DialogScript script;
        script.click("FormVersion", "title_btn_close");
        // The action runs under the watchdog, so an attempt to open the FIFO makes the check fail
        // instead of hanging the test.
        QVERIFY(fifo.runsUnblocked([&] { (saving ? window.exportAction() : window.importAction())->trigger(); }));
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(script.texts(), (QStringList{"提示", message}));
        QVERIFY(fifo.isStillFifo());
        QVERIFY(window.fix().waitForIdle());
        QVERIFY(window.parameterValues() == before);
        QCOMPARE(WindowParts::strip(window.fix(), 2)->mGainEdit()->text(), shownGain);
        // The change made before the action is still unsaved here, whether the refused action was
        // an import or an export.
        QVERIFY(window.device().mIsModified());
        QVERIFY(window.fix().amp().frames().isEmpty());
    }
};

QTEST_MAIN(tst_MainWindowSceneFileErrors)
#include "tst_MainWindowSceneFileErrors.moc"
