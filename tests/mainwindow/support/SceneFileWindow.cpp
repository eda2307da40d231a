/*
 * Brings chosen parameter values into a window, either through the simulated amplifier or through
 * an imported scene file, and tells what was written back. The file dialogs are replaced by
 * callbacks that read m_asks and m_answer when they are asked, so chooseScene() sets both just
 * before it opens the menu.
 */
#include "tests/mainwindow/support/SceneFileWindow.h"

#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WireFrames.h"

#include <QPushButton>

SceneFileWindow::SceneFileWindow()
{
    if (!m_dir.isValid())
        qFatal("SceneFileWindow: no folder for scene files");
    answerFileQuestions();
}

QString SceneFileWindow::path(const QString& name) const
{
    return m_dir.filePath(name);
}

void SceneFileWindow::restart()
{
    m_window.restart();
    // The callbacks belong to the window that has just ended, so the new one needs them again.
    answerFileQuestions();
}

void SceneFileWindow::answerFileQuestions()
{
    const auto answer = [this](Asks asked, const char* what) {
        // A question of the wrong kind, or one outside chooseScene(), stops the program here.
        if (m_asks != asked)
            qFatal("SceneFileWindow: a file to %s was asked for", what);
        return m_answer;
    };
    const auto save = [answer](QWidget*, const QString&, const QString&, const QString&) {
        return answer(Asks::FileToSave, "save");
    };
    const auto open = [answer](QWidget*, const QString&, const QString&, const QString&) {
        return answer(Asks::FileToOpen, "open");
    };
    fix().window().mSetFileNameQuestions(save, open);
}

void SceneFileWindow::chooseScene(const QString& entry, Asks asks, const QString& name)
{
    m_asks = asks;
    // Without a name the answer is an empty string, as from a cancelled dialog; path() would give
    // the folder instead.
    m_answer = name.isEmpty() ? QString() : path(name);
    UserInput::chooseFromMenu(fix().widget<QPushButton>("title_btn_scenes"), {entry});
    // The dialog has been answered by now, so any later question counts as unexpected again.
    m_asks = Asks::Nothing;
    m_answer.clear();
}

bool SceneFileWindow::hold(const QString& from, const QList<Held>& values)
{
    if (from == "amplifier") {
        // The values must be in the amplifier before the connect, because the read-out takes them
        // from there.
        for (const Held& held : values)
            fix().amp().state().setValue(held.channel, held.k, held.bytes);
        return fix().connectAmplifier();
    }
    if (from == "file, connected" && !fix().connectAmplifier())
        return false;
    if (from != "file" && from != "file, connected")
        qFatal("SceneFileWindow: values cannot come from %s", qPrintable(from));
    QByteArray scene = SceneBytes::defaultScene();
    for (const Held& held : values)
        scene = SceneBytes::withField(scene, held.channel, held.k, held.bytes);
    SceneBytes::writeFile(path("held.sce"), scene);
    DialogScript none;
    chooseScene(QStringLiteral("导入"), Asks::FileToOpen, QStringLiteral("held.sce"));
    if (!none.problems().isEmpty())
        qWarning("importing: %s", qPrintable(none.problems()));
    // While connected the import still has frames under way, so the values count as held only once
    // the engine is idle.
    return none.problems().isEmpty() && fix().waitForIdle();
}

QList<QByteArray> SceneFileWindow::writtenAt(int channel, int k)
{
    QList<QByteArray> payloads;
    for (const SimulatedFrame& frame : WireFrames::writesOf(fix().framesAt(channel, k)))
        payloads << frame.payload;
    return payloads;
}
