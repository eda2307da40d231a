#pragma once

#include "tests/mainwindow/support/ChineseWindow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// A ChineseWindow with a folder of its own for scene files. The window's file
// dialogs answer only the question a scene-menu choice is expected to ask;
// any other stops the test program.
class SceneFileWindow
{
public:
    enum class Asks { Nothing, FileToOpen, FileToSave };
    // Channel parameter k as the bytes the PC writes.
    struct Held
    {
        int channel;
        int k;
        QByteArray bytes;
    };

    SceneFileWindow();

    MainWindowFixture& fix() { return m_window.fix(); }
    QString path(const QString& name) const;
    // Ends the window and starts a new one, on a new simulated amplifier;
    // the folder stays.
    void restart();
    bool activate() { return m_window.activate(); }

    // Chooses the entry of the scenes menu; the file dialog it asks answers
    // the file of that name in the folder. What the entry opens runs before
    // this returns; answer its other dialogs with a DialogScript made before.
    void chooseScene(const QString& entry, Asks asks = Asks::Nothing, const QString& name = QString());
    // The values held as they arrive: from the "amplifier", read out on
    // connecting; from a "file", a scene imported offline; from a "file,
    // connected", imported while connected and read back from the amplifier.
    // False, with the reason on the test log, when they did not arrive so.
    bool hold(const QString& from, const QList<Held>& values);
    // The payloads the amplifier received as writes to parameter k of the
    // channel, in order.
    QList<QByteArray> writtenAt(int channel, int k);

private:
    void answerFileQuestions();

    QTemporaryDir m_dir;  // outlives the window
    ChineseWindow m_window;
    Asks m_asks = Asks::Nothing;
    QString m_answer;
};
