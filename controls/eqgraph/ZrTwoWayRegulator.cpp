#include "controls/eqgraph/ZrTwoWayRegulator.h"

#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/eqgraph/ZrBall.h"

#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <algorithm>

ZrTwoWayRegulator::ZrTwoWayRegulator(QWidget* panel)
    : QObject(panel), mLeft(new ZrBall(panel)), mRight(new ZrBall(panel)), mLabel(new QLabel(panel))
{
    mLeft->resize(13, 14);
    mLeft->setProperty("class", QStringList{tr("twoWayRegulatorLeft")});
    mRight->resize(13, 14);
    mRight->setProperty("class", QStringList{tr("twoWayRegulatorRight")});
    mLabel->resize(250, 20);
    mLabel->setAlignment(Qt::AlignCenter);
    mLabel->setProperty("class", QStringList{tr("twoWayRegulatorLabel")});
    mConnectBalls();
    connect(mLeft, &ZrBall::mBallClicked, this, &ZrTwoWayRegulator::mDealClickBtn);
    connect(mRight, &ZrBall::mBallClicked, this, &ZrTwoWayRegulator::mDealClickBtn);
}

void ZrTwoWayRegulator::mConnectBalls()
{
    connect(mLeft, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
    connect(mRight, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
}

void ZrTwoWayRegulator::mDisconnectBalls()
{
    disconnect(mLeft, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
    disconnect(mRight, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
}

void ZrTwoWayRegulator::mSetValueRange(double minimum, double maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
}

void ZrTwoWayRegulator::mSetVisible(bool visible)
{
    mLeft->setVisible(visible);
    mRight->setVisible(visible);
    mLabel->setVisible(visible);
}

void ZrTwoWayRegulator::mConnectPoint()
{
    connect(mPoint, &GraphicsEQPoint::mPosChanged, this, qOverload<QPoint>(&ZrTwoWayRegulator::mDealPosChanged));
    connect(mPoint, qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged), this,
            &ZrTwoWayRegulator::mDealEQPointValueChanged);
    connect(this, &ZrTwoWayRegulator::mValueChanged, this, &ZrTwoWayRegulator::mDealValueChanged);
}

void ZrTwoWayRegulator::mDisconnectPoint()
{
    disconnect(mPoint, &GraphicsEQPoint::mPosChanged, this, qOverload<QPoint>(&ZrTwoWayRegulator::mDealPosChanged));
    disconnect(mPoint, qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged), this,
               &ZrTwoWayRegulator::mDealEQPointValueChanged);
    disconnect(this, &ZrTwoWayRegulator::mValueChanged, this, &ZrTwoWayRegulator::mDealValueChanged);
}

// A point whose Q lies outside the handles' range is brought into it, also
// when the clamped Q happens to equal the value shown before.
void ZrTwoWayRegulator::mAttachPoint(GraphicsEQPoint* point)
{
    if (point == mPoint)
        return;
    if (mPoint)
        mDisconnectPoint();
    mPoint = point;
    if (!mPoint)
        return;
    mConnectPoint();
    mSetValue(mPoint->mQ());
    if (double(mPoint->mQ()) != mCurrentValue)
        mDealValueChanged(mCurrentValue);
    mUpdatePos();
}

void ZrTwoWayRegulator::mSetPos(int nPos)
{
    nPos = std::clamp(nPos, 0, mPosRange);
    if (nPos == mPosition)
        return;
    mPosition = nPos;
    emit mPosChanged(nPos);
}

void ZrTwoWayRegulator::mSetValue(double dValue)
{
    dValue = std::clamp(dValue, mMinimum, mMaximum);
    if (dValue == mCurrentValue)
        return;
    mCurrentValue = dValue;
    mSetPos(int((dValue - mMinimum) / (mMaximum - mMinimum) * mPosRange));
    emit mValueChanged(dValue);
}

void ZrTwoWayRegulator::mUpdatePos()
{
    if (!mPoint)
        return;
    const QPoint centre = mPoint->mCenter().toPoint();
    const int d = mPosRange - mPosition;
    const int ballTop = centre.y() - mLeft->height() / 2;
    mLeft->move(centre.x() - mGap - d - mLeft->width() / 2, ballTop);
    mRight->move(centre.x() + mGap + d - mRight->width() / 2, ballTop);
    const int labelCentreY = mPoint->mY() > 0 ? centre.y() + mLabelOffset : centre.y() - mLabelOffset;
    mLabel->move(centre.x() - mLabel->width() / 2, labelCentreY - mLabel->height() / 2);
    mSetInfo(mPoint->mX(), mPoint->mY(), mPoint->mQ());
}

void ZrTwoWayRegulator::mSetInfo(float frequency, float gain, float q)
{
    mLabel->setText(QString::asprintf("F:%.1fHz,G:%.1fdB,Q:%0.1f", double(frequency), double(gain), double(q)));
}

void ZrTwoWayRegulator::mDealEQPointValueChanged(EQPointValue v)
{
    disconnect(this, &ZrTwoWayRegulator::mValueChanged, this, &ZrTwoWayRegulator::mDealValueChanged);
    mDisconnectBalls();
    mSetValue(v.q);
    mSetInfo(v.frequency, v.gain, v.q);
    connect(this, &ZrTwoWayRegulator::mValueChanged, this, &ZrTwoWayRegulator::mDealValueChanged);
    mConnectBalls();
}

void ZrTwoWayRegulator::mDealValueChanged(double value)
{
    if (!mPoint)
        return;
    const auto pointToRegulator = qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged);
    disconnect(mPoint, pointToRegulator, this, &ZrTwoWayRegulator::mDealEQPointValueChanged);
    mPoint->mSetQValue(float(value));
    mSetInfo(mPoint->mX(), mPoint->mY(), mPoint->mQ());
    connect(mPoint, pointToRegulator, this, &ZrTwoWayRegulator::mDealEQPointValueChanged);
}

bool ZrTwoWayRegulator::mCanEdit() const
{
    return mPoint && !mPoint->mIsFreqLocked();
}

void ZrTwoWayRegulator::mDealPosChanged(int X, int /*nY*/)
{
    if (!mCanEdit())
        return;
    const int moved = sender() == mRight ? mPosition - X : mPosition + X;
    const int pos = std::clamp(moved, 0, mPosRange);
    mSetValue(mMinimum + double(pos) / mPosRange * (mMaximum - mMinimum));
}

void ZrTwoWayRegulator::mDealClickBtn()
{
    if (mCanEdit())
        mSetValue(mCurrentValue - mStep);
}

void ZrTwoWayRegulator::mDealPosChanged(QPoint /*ptPos*/)
{
    mUpdatePos();
}
