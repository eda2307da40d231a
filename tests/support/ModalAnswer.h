#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>

// One answer to a modal dialog: what to look at while it shows (optional),
// then the button to click.
struct ModalAnswer
{
    QString button;
    std::function<void(QWidget* dialog)> look = {};
};

namespace modal_answer_detail {

inline void fail(const QString& why)
{
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

// A dialog without the named button fails the test; it is closed then only
// so the test does not hang in exec().
inline void answerActive(const ModalAnswer& answer)
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
        fail(QStringLiteral("no modal dialog to answer with %1").arg(answer.button));
        return;
    }
    if (answer.look)
        answer.look(dialog);
    auto* button = dialog->findChild<QAbstractButton*>(answer.button);
    if (!button) {
        fail(QStringLiteral("%1 has no button %2").arg(dialog->metaObject()->className(), answer.button));
        dialog->close();
        return;
    }
    button->click();
}

}  // namespace modal_answer_detail

// Answers the modal dialogs a test is about to run: once the event loop runs,
// the named button of the active modal dialog is clicked; each further answer
// is for the dialog that is active after the previous click.
inline void answerModal(const QList<ModalAnswer>& answers)
{
    if (answers.isEmpty())
        return;
    QTimer::singleShot(0, [answers] {
        answerModal(answers.mid(1));
        modal_answer_detail::answerActive(answers.first());
    });
}

inline void answerModal(const QStringList& buttonNames)
{
    QList<ModalAnswer> answers;
    for (const QString& name : buttonNames)
        answers.append({name});
    answerModal(answers);
}

inline void answerModal(const char* buttonName)
{
    answerModal(QStringList{QString::fromLatin1(buttonName)});
}
