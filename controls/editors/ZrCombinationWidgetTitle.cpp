/*
 * Moves a target window by its title strip and links up to four buttons to closing, full screen,
 * minimizing and normal size. Buttons and target may be registered in either order: a setter
 * connects at once if a target is known, and otherwise mSetTargetWindow does it later. A drag runs
 * from press through moves to release, sharing the last pointer position and using the
 * mouse-tracking attribute as its "dragging" flag.
 */
#include "controls/editors/ZrCombinationWidgetTitle.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>

ZrCombinationWidgetTitle::ZrCombinationWidgetTitle(QWidget* parent)
    : ZrCombinationWidget(parent)
    , m_target(parent)
{
    if (m_target)
        m_target->installEventFilter(this);
}

// With no target yet the button is only stored, and connectButtons links it when one is set. The
// other three setters work the same way.
void ZrCombinationWidgetTitle::mSetCloseButton(QAbstractButton* button)
{
    m_closeButton = button;
    if (m_target && button)
        connect(button, &QAbstractButton::clicked, m_target, &QWidget::close);
}

void ZrCombinationWidgetTitle::mSetMaxButton(QAbstractButton* button)
{
    m_maxButton = button;
    if (m_target && button)
        connect(button, &QAbstractButton::clicked, m_target, &QWidget::showFullScreen);
}

void ZrCombinationWidgetTitle::mSetMinButton(QAbstractButton* button)
{
    m_minButton = button;
    if (m_target && button)
        connect(button, &QAbstractButton::clicked, m_target, &QWidget::showMinimized);
}

void ZrCombinationWidgetTitle::mSetNormalButton(QAbstractButton* button)
{
    m_normalButton = button;
    if (m_target && button)
        connect(button, &QAbstractButton::clicked, m_target, &QWidget::showNormal);
}

void ZrCombinationWidgetTitle::mSetTargetWindow(QWidget* target)
{
    // The old target must be released before m_target is overwritten, or the buttons would go on
    // driving the old window as well as the new one.
    if (m_target)
        disconnectButtons(m_target);
    m_target = target;
    if (m_target)
        connectButtons(m_target);
}

// The two buttons are always switched to opposite states: true is for a window that is not full
// screen, false for one that is.
void ZrCombinationWidgetTitle::mShowMaxButton(bool show)
{
    if (m_normalButton)
        m_normalButton->setVisible(!show);
    if (m_maxButton)
        m_maxButton->setVisible(show);
}

bool ZrCombinationWidgetTitle::eventFilter(QObject* watched, QEvent* event)
{
    const bool filtered = ZrCombinationWidget::eventFilter(watched, event);
    // Reacting to the resize keeps the buttons right however full screen was entered or left, be
    // it by button, by double-click or from other code. The base class's result is passed on
    // unchanged.
    if (watched == m_target && event->type() == QEvent::Resize)
        mShowMaxButton(!m_target->isFullScreen());
    return filtered;
}

void ZrCombinationWidgetTitle::mousePressEvent(QMouseEvent* event)
{
    // Screen coordinates are used because the window moves along with the pointer, which makes
    // positions relative to the strip useless for measuring the distance.
    m_lastPointer = event->screenPos().toPoint();
    setAttribute(Qt::WA_MouseTracking, true);
}

void ZrCombinationWidgetTitle::mouseReleaseEvent(QMouseEvent*)
{
    setAttribute(Qt::WA_MouseTracking, false);
}

void ZrCombinationWidgetTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    // Without both size buttons registered a double-click does nothing. The base handler is not
    // called, as it would forward to mousePressEvent and start a drag.
    if (!m_target || !m_maxButton || !m_normalButton)
        return;
    if (m_target->isFullScreen())
        m_target->showNormal();
    else
        m_target->showFullScreen();
}

void ZrCombinationWidgetTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (!testAttribute(Qt::WA_MouseTracking) || !m_target)
        return;
    // Must come before the move below, as it still needs the previous m_lastPointer to work out
    // the pointer's share of the full-screen size.
    if (m_target->isFullScreen())
        restoreUnderPointer(event->localPos().toPoint());
    const QPoint pointer = event->screenPos().toPoint();
    m_target->move(m_target->pos() + pointer - m_lastPointer);
    m_lastPointer = pointer;
}

// Gives a full-screen target its normal size back, placed so that the pointer
// keeps its relative place on the window.
void ZrCombinationWidgetTitle::restoreUnderPointer(const QPoint& pointerInStrip)
{
    // With the last pointer at x 960 on a 1920 wide window fx is 0.5; a normal width of 800 and a
    // pointer at x 960 in the strip then give x = 960 - 400 = 560. qMax keeps a zero size from
    // causing a division by zero.
    const double fx = double(m_lastPointer.x()) / qMax(1, m_target->width());
    const double fy = double(m_lastPointer.y()) / qMax(1, m_target->height());
    const QRect normal = m_target->normalGeometry();
    const int x = int(pointerInStrip.x() - normal.width() * fx);
    const int y = int(pointerInStrip.y() - normal.height() * fy);
    m_target->setGeometry(x, y, normal.width(), normal.height());
}

void ZrCombinationWidgetTitle::connectButtons(QWidget* target) const
{
    if (m_closeButton)
        connect(m_closeButton, &QAbstractButton::clicked, target, &QWidget::close);
    if (m_maxButton)
        connect(m_maxButton, &QAbstractButton::clicked, target, &QWidget::showFullScreen);
    if (m_minButton)
        connect(m_minButton, &QAbstractButton::clicked, target, &QWidget::showMinimized);
    if (m_normalButton)
        connect(m_normalButton, &QAbstractButton::clicked, target, &QWidget::showNormal);
}

// Names the same signal and slot pairs as connectButtons, so other listeners on the buttons keep
// their connections. A pair added there must be added here too.
void ZrCombinationWidgetTitle::disconnectButtons(QWidget* target) const
{
    if (m_closeButton)
        disconnect(m_closeButton, &QAbstractButton::clicked, target, &QWidget::close);
    if (m_maxButton)
        disconnect(m_maxButton, &QAbstractButton::clicked, target, &QWidget::showFullScreen);
    if (m_minButton)
        disconnect(m_minButton, &QAbstractButton::clicked, target, &QWidget::showMinimized);
    if (m_normalButton)
        disconnect(m_normalButton, &QAbstractButton::clicked, target, &QWidget::showNormal);
}
