/*
 * Plays a queue of expected dialogs against whatever modal widget is active. A timer calls look(),
 * which compares the widget's class with the first step, collects the label texts and posts the
 * answer as a separate call. Anything unexpected is noted and closed, which lets a blocked exec()
 * return. The steps must be queued before the action that opens the dialogs, because that action
 * may not return until they are answered.
 */
#include "tests/mainwindow/support/DialogScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <QPointer>

DialogScript::DialogScript()
{
    connect(&m_timer, &QTimer::timeout, this, &DialogScript::look);
    // The timer fires in the event loop that a dialog's exec() runs, so look() works while the
    // test itself is blocked.
    m_timer.start(5);
}

DialogScript::~DialogScript() = default;

DialogScript& DialogScript::click(const QString& className, const QString& buttonName)
{
    return answer(className, [this, buttonName](QDialog* dialog) {
        auto* button = dialog->findChild<QAbstractButton*>(buttonName);
        if (!button) {
            m_problems << QStringLiteral("%1 has no button %2").arg(dialog->metaObject()->className(), buttonName);
            // Closed even though the step failed, because otherwise exec() would keep the test
            // waiting.
            dialog->close();
            return;
        }
        button->click();
    });
}

DialogScript& DialogScript::answer(const QString& className, const Answer& answer)
{
    m_steps.append({className, answer});
    return *this;
}

DialogScript& DialogScript::chooseFile(const QString& path)
{
    return answer(QStringLiteral("QFileDialog"), [this, path](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            m_problems << QStringLiteral("the file dialog has no file name field");
            dialog->close();
            return;
        }
        name->setFocus();
        name->selectAll();
        // The path goes in as key events, as from a user, and replaces the text selected just
        // before.
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

QString DialogScript::problems() const
{
    QStringList all = m_problems;
    // Steps leave the queue when their dialog is found, so those still here had none.
    for (const Step& step : m_steps)
        all << QStringLiteral("%1 never showed").arg(step.className);
    return all.join(QStringLiteral("; "));
}

void DialogScript::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    // While a posted answer has not yet started, the same dialog is still active and must not use
    // up a second step.
    if (m_answering || !modal || !modal->isVisible())
        return;
    const QString shown = QString::fromLatin1(modal->metaObject()->className());
    auto* dialog = qobject_cast<QDialog*>(modal);
    const bool answered = dialog && m_answered.contains(dialog);
    // A dialog whose answer opened another one closes once that one is done.
    if (answered && m_sinceAnswer.elapsed() < AnswerTimeMs)
        return;
    // Four cases end here: a modal widget that is no dialog, a dialog still open past
    // AnswerTimeMs, an empty queue, and a class other than the next step's. The step stays queued,
    // so a wrong class is also reported later as a dialog that never showed.
    if (!dialog || answered || m_steps.isEmpty() || m_steps.first().className != shown) {
        m_problems << (answered ? QStringLiteral("%1 stayed open after its answer") : QStringLiteral("unexpected %1"))
                          .arg(shown);
        modal->close();
        return;
    }
    // Read before the answer, which may close the dialog and destroy its labels.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().trimmed().isEmpty())
            m_texts << label->text();
    }
    // Answered from a fresh call, not from this timer's: a dialog that the
    // answer opens in turn must find the timer free to fire again.
    m_answering = true;
    // The step is taken out now, so a dialog that vanishes first is reported as unanswered and not
    // as never shown. The QPointer turns null in that case.
    QTimer::singleShot(0, this, [this, step = m_steps.takeFirst(), dialog = QPointer<QDialog>(dialog)] {
        m_answering = false;
        if (!dialog) {
            m_problems << QStringLiteral("%1 went away unanswered").arg(step.className);
            return;
        }
        // Marked before the answer runs, since the answer may open a nested dialog and return much
        // later. The clock starts again afterwards, giving the dialog its full 1000 ms to close.
        m_answered << dialog;
        m_sinceAnswer.start();
        step.answer(dialog);
        m_sinceAnswer.start();
    });
}
