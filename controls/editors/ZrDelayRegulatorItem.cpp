/*
 * Keeps the geometry of one speaker and derives its value from it on demand. The owner supplies
 * position, angle, distance and scale; only a changed distance emits, carrying the freshly
 * computed value.
 */
#include "controls/editors/ZrDelayRegulatorItem.h"

#include <QPainter>

ZrDelayRegulatorItem::ZrDelayRegulatorItem(QObject* parent)
    : QObject(parent)
{
}

void ZrDelayRegulatorItem::mSetValueRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void ZrDelayRegulatorItem::mSetAngle(int angle)
{
    m_angle = angle;
}

void ZrDelayRegulatorItem::mSetDistance(int distance)
{
    if (distance == m_distance)
        return;
    m_distance = distance;
    emit mValueChanged(mValue());
}

void ZrDelayRegulatorItem::mSetMaxDistance(int maxDistance)
{
    // Changes what mValue() returns without emitting, so it belongs before mSetDistance.
    m_maxDistance = maxDistance;
}

void ZrDelayRegulatorItem::mSetPos(int x, int y)
{
    m_x = x;
    m_y = y;
}

void ZrDelayRegulatorItem::mSetImage(const QImage& image)
{
    m_waveImage = image;
}

QPoint ZrDelayRegulatorItem::mPos() const
{
    return QPoint(m_x, m_y);
}

int ZrDelayRegulatorItem::mDistance() const
{
    return m_distance;
}

int ZrDelayRegulatorItem::mAngle() const
{
    return m_angle;
}

float ZrDelayRegulatorItem::mValue() const
{
    // A regulator shrunk to nothing has no diagonal: every speaker is at the
    // listening position.
    if (m_maxDistance <= 0)
        return m_minimum;
    const float fraction = static_cast<float>(m_distance) / static_cast<float>(m_maxDistance);
    // With a range of 0 to 20, distance 98 of 196 gives 10. An empty or reversed range yields the
    // bare fraction.
    if (m_maximum > m_minimum)
        return m_minimum + fraction * (m_maximum - m_minimum);
    return fraction;
}

void ZrDelayRegulatorItem::mDraw(QPainter& painter) const
{
    const int waveLength = qMax(0, m_distance - m_waveGap);
    const int height = m_waveImage.height();
    painter.translate(m_x, m_y);
    // The angle counts counter-clockwise but QPainter rotates clockwise, hence the complement.
    painter.rotate(360 - m_angle);
    painter.drawImage(QRect(0, -height / 2, waveLength, height), m_waveImage, QRect(0, 0, waveLength, height));
    // Drops the painter's whole transform, so the next item starts from plain widget coordinates.
    painter.resetTransform();
}
