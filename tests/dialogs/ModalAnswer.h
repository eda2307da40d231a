#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtDebug>

// Answers the modal dialogs a test is about to run: once the event loop runs,
// the named button of the active modal dialog is clicked; each further name
// answers the dialog that is active after the previous click.
inline void answerModal(const QStringList& buttonNames)
{
    if (buttonNames.isEmpty())
        return;
    QTimer::singleShot(0, [buttonNames] {
        answerModal(buttonNames.mid(1));
        QWidget* dialog = QApplication::activeModalWidget();
        auto* button = dialog ? dialog->findChild<QAbstractButton*>(buttonNames.first()) : nullptr;
        if (button) {
            button->click();
            return;
        }
        // Never leave a test hanging in exec().
        qWarning() << "no modal button" << buttonNames.first();
        if (dialog)
            dialog->close();
    });
}

inline void answerModal(const char* buttonName)
{
    answerModal(QStringList{QString::fromLatin1(buttonName)});
}
