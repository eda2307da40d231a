#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>

class QPainter;

// One corner speaker of the listening-position regulator: its distance to the
// listening position, scaled into the value range, is its delay.
class ZrDelayRegulatorItem : public QObject
{
    Q_OBJECT

public:
    explicit ZrDelayRegulatorItem(QObject* parent = nullptr);

    void mSetValueRange(float minimum, float maximum);
    void mSetAngle(int angle);
    void mSetDistance(int distance);
    void mSetMaxDistance(int maxDistance);
    void mSetPos(int x, int y);
    void mSetImage(const QImage& image);
    QPoint mPos() const;
    int mDistance() const;
    int mAngle() const;
    float mValue() const;
    // Draws the sound waves from the speaker toward the listening position.
    void mDraw(QPainter& painter) const;

signals:
    void mValueChanged(float fValue);

private:
    int m_angle = 0;
    int m_distance = 0;
    int m_x = 0;
    int m_y = 0;
    QImage m_waveImage;
    float m_minimum = 0.0f;
    float m_maximum = 20.0f;
    int m_maxDistance = 0;
    int m_waveGap = 20;
};
