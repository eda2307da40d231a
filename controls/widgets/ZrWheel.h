#pragma once

#include <QWheelEvent>

// The wheel's turn along its main axis, as the deprecated QWheelEvent::delta()
// gave it: the larger of the two angle components.
inline int zrWheelDelta(const QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    return qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
}
