#pragma once

#include "device/parameters/EQPointValue.h"

#include <QObject>
#include <QPoint>

class GraphicsEQPoint;
class QLabel;
class ZrBall;

// The Q handles of the selected band: two balls either side of the point
// and a line with its frequency, gain and Q. Bringing the balls together
// raises Q; a click on a ball lowers it by one step.
class ZrTwoWayRegulator : public QObject
{
    Q_OBJECT

public:
    explicit ZrTwoWayRegulator(QWidget* panel);

    void mSetPosRange(int range) { m_posRange = range; }
    void mSetValueRange(double minimum, double maximum);
    void mSetVisible(bool visible);
    void mAttachPoint(GraphicsEQPoint* point);

    int mPos() const { return m_position; }
    double mValue() const { return m_currentValue; }
    ZrBall* mLeftBall() const { return m_left; }
    ZrBall* mRightBall() const { return m_right; }
    QLabel* mInfoLabel() const { return m_label; }

signals:
    void mValueChanged(double);
    void mPosChanged(int);

public slots:
    void mSetPos(int nPos);
    void mSetValue(double dValue);
    void mUpdatePos();
    void mDealEQPointValueChanged(EQPointValue v);
    void mDealValueChanged(double);
    void mDealPosChanged(int X, int nY);
    void mDealClickBtn();
    void mDealPosChanged(QPoint ptPos);

private:
    bool mCanEdit() const;
    void mSetInfo(float frequency, float gain, float q);
    void mConnectPoint();
    void mDisconnectPoint();
    void mConnectBalls();
    void mDisconnectBalls();

    ZrBall* m_left;
    ZrBall* m_right;
    QLabel* m_label;
    GraphicsEQPoint* m_point = nullptr;
    int m_gap = 20;
    int m_posRange = 0;
    int m_position = 0;
    int m_labelOffset = 15;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_currentValue = 0.0;
    double m_step = 0.5;
};
