#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Answers the next modal window from a timer, that is once an event loop runs
// (the window's own exec()): `answer` gets the window and must close it, as a
// user would. A window the answer leaves open is closed, so no test hangs in
// exec(). The test asks answered() afterwards: false, with failure() saying
// why, when no modal window came or the answer left it open.
class ModalAnswerer : public QObject
{
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalAnswerer(Answer answer);
    // Clicks the window's child button of that object name.
    static ModalAnswerer clicking(const QString& buttonName);

    bool answered() const { return m_answered && m_failure.isEmpty(); }
    QString failure() const;
    // The window answered (null before, or once it is deleted).
    QWidget* modal() const { return m_modal; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    Answer m_answer;
    QBasicTimer m_poll;
    QPointer<QWidget> m_modal;
    bool m_answered = false;
    QString m_failure;
};
