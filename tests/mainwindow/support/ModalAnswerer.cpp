/*
 * Polls for an active modal window every 10 ms, hands the first one found to the answer, and notes
 * whether that closed it.
 */
#include "tests/mainwindow/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimerEvent>

namespace {
constexpr int PollMs = 10;
}

ModalAnswerer::ModalAnswerer(Answer answer)
    : m_answer(std::move(answer))
{
    m_poll.start(PollMs, this);
}

ModalAnswerer ModalAnswerer::clicking(const QString& buttonName)
{
    return ModalAnswerer([buttonName](QWidget* modal) {
        // A missing button is not reported here: the window stays open, and timerEvent() records
        // that as the failure.
        if (auto* button = modal->findChild<QAbstractButton*>(buttonName))
            button->click();
    });
}

QString ModalAnswerer::failure() const
{
    if (!m_answered)
        return QStringLiteral("no modal window came");
    return m_failure;
}

void ModalAnswerer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_poll.timerId())
        return QObject::timerEvent(event);
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // Stopped before the answer runs, as an event loop inside it could fire the timer again.
    m_poll.stop();
    m_modal = modal;
    m_answered = true;
    m_answer(modal);
    if (m_modal && m_modal->isVisible()) {
        m_failure = QStringLiteral("the answer left the %1 open").arg(modal->metaObject()->className());
        m_modal->close();
    }
}
