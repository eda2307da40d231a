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

ZrBall::ZrBall(QWidget* parent) : QPushButton(parent)
{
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
    setMouseTracking(true);
}

void ZrBall::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    const QPoint pos = roundedPos(event);
    emit mDrag(pos.x() - m_pressX, pos.y() - m_pressY);
}

void ZrBall::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    setMouseTracking(false);
    if (roundedPos(event) == QPoint(m_pressX, m_pressY))
        emit mBallClicked();
}
