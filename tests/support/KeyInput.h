#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest/QTest>

// Types text into an edit as a user does: focus, select what is there, type,
// press Return. The text goes as one key event carrying it, as an input
// method sends it, so Chinese text can be typed too.
inline void type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QKeyEvent typing(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &typing);
    QTest::keyClick(edit, Qt::Key_Return);
}
