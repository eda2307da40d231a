#pragma once

#include "tests/mainwindow/support/SceneFileWindow.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ZrLineEdit;

// A value of channel 1 that arrives from a file or the amplifier, the edit
// that shows it and the user typing into it, in an active SceneFileWindow.
class TypedValueWindow
{
public:
    // What a row gives: where the value comes "from" ("amplifier", "file"
    // or "file, connected"), its parameter "k", the bytes "held" as the PC
    // writes them, the "control" whose edit shows it, the text "shown" there
    // (and typed) and the "value" the model holds afterwards.
    struct Row
    {
        QString from;
        int k;
        QByteArray held;
        QString control;
        QString shown;
        QString value;
    };
    // The row's columns up to "shown"; the test adds "value" and its own.
    static void addColumns();
    static Row fetchRow();

    // A window that does not become active stops the test program.
    TypedValueWindow();

    MainWindowFixture& fix() { return m_window.fix(); }
    // The row's value held as it arrives (SceneFileWindow::hold) and the edit
    // of its control: "band 1 gain", "band 1 Q", "gain" or a delay, "delay,
    // ms", "delay, cm" or "delay, in", the unit it names chosen first as the
    // user chooses it. Null, with the reason on the test log, when the value
    // did not arrive; a control of another name stops the test program.
    ZrLineEdit* heldIn(const Row& row);
    // Clicks the edit, selects its text, types and confirms with Enter, then
    // waits for the engine; false, with the reason on the test log, when the
    // click gives the edit no focus or the engine does not come to rest.
    bool typeInto(ZrLineEdit* edit, const QString& text);
    // Channel 1's parameter k in the model (SceneBytes::valueText).
    QString valueText(int k);
    QList<QByteArray> writtenAt(int k) { return m_window.writtenAt(1, k); }

private:
    ZrLineEdit* edit(const QString& control);

    SceneFileWindow m_window;
};
