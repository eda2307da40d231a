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

    void mSetPosRange(int range) { mPosRange = range; }
    void mSetValueRange(double minimum, double maximum);
    void mSetVisible(bool visible);
    void mAttachPoint(GraphicsEQPoint* point);

    int mPos() const { return mPosition; }
    double mValue() const { return mCurrentValue; }
    ZrBall* mLeftBall() const { return mLeft; }
    ZrBall* mRightBall() const { return mRight; }
    QLabel* mInfoLabel() const { return mLabel; }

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

    ZrBall* mLeft;
    ZrBall* mRight;
    QLabel* mLabel;
    GraphicsEQPoint* mPoint = nullptr;
    int mGap = 20;
    int mPosRange = 0;
    int mPosition = 0;
    int mLabelOffset = 15;
    double mMinimum = 0.0;
    double mMaximum = 0.0;
    double mCurrentValue = 0.0;
    double mStep = 0.5;
};
