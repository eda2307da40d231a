#include "controls/eqgraph/ZrBall.h"

#include <QMouseEvent>
#include <cmath>

namespace {

// Whole pixels, halves rounded upward.
QPoint roundedPos(const QMouseEvent* event)
{
    return QPoint(int(std::floor(event->localPos().x() + 0.5)), int(std::floor(event->localPos().y() + 0.5)));
}

} // namespace

// A handle for the mouse: the keys do nothing on it, and it follows its
// point off the graph's edge, so Tab passes it by.
ZrBall::ZrBall(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

QPoint ZrBall::mCenter() const
{
    return QPoint(x() + width() / 2, y() + height() / 2);
}

void ZrBall::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    const QPoint pos = roundedPos(event);
    m_pressX = pos.x();
    m_pressY = pos.y();
    m_dragged = false;
    setMouseTracking(true);
}

void ZrBall::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    const QPoint offset = roundedPos(event) - QPoint(m_pressX, m_pressY);
    m_dragged = m_dragged || !offset.isNull();
    emit mDrag(offset.x(), offset.y());
}

void ZrBall::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    setMouseTracking(false);
    // The handle follows the value, so a drag ends on its press pixel too.
    if (!m_dragged && roundedPos(event) == QPoint(m_pressX, m_pressY))
        emit mBallClicked();
}
