/*
 * Turns drags and clicks on two handles beside the attached point into Q changes, and places the
 * handles and a text line around that point. A drag becomes a position, then a value in mSetValue,
 * whose signal writes the point; a change made on the point returns through
 * mDealEQPointValueChanged. Each direction unhooks the other while it writes, so no change is
 * echoed. Both ranges start at zero and mSetValue scales with them, so they are set before
 * mAttachPoint.
 */
#include "controls/eqgraph/ZrTwoWayRegulator.h"

#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/eqgraph/ZrBall.h"
#include "controls/values/ClampedValue.h"

#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <algorithm>

// The three widgets are children of the panel, which deletes them, and are moved in its
// coordinates.
ZrTwoWayRegulator::ZrTwoWayRegulator(QWidget* panel)
    : QObject(panel), m_left(new ZrBall(panel)), m_right(new ZrBall(panel)), m_label(new QLabel(panel))
{
    m_left->resize(13, 14);
    m_left->setProperty("class", QStringList{tr("twoWayRegulatorLeft")});
    m_right->resize(13, 14);
    m_right->setProperty("class", QStringList{tr("twoWayRegulatorRight")});
    m_label->resize(250, 20);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setProperty("class", QStringList{tr("twoWayRegulatorLabel")});
    mConnectBalls();
    connect(m_left, &ZrBall::mBallClicked, this, &ZrTwoWayRegulator::mDealClickBtn);
    connect(m_right, &ZrBall::mBallClicked, this, &ZrTwoWayRegulator::mDealClickBtn);
}

// Plain connects stack up: a second call without mDisconnectBalls between would deliver each drag
// twice.
void ZrTwoWayRegulator::mConnectBalls()
{
    connect(m_left, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
    connect(m_right, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
}

void ZrTwoWayRegulator::mDisconnectBalls()
{
    disconnect(m_left, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
    disconnect(m_right, &ZrBall::mDrag, this, qOverload<int, int>(&ZrTwoWayRegulator::mDealPosChanged));
}

// The current value and position stay as they are until mSetValue next takes a different value.
void ZrTwoWayRegulator::mSetValueRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void ZrTwoWayRegulator::mSetVisible(bool visible)
{
    m_left->setVisible(visible);
    m_right->setVisible(visible);
    m_label->setVisible(visible);
}

void ZrTwoWayRegulator::mConnectPoint()
{
    connect(m_point, &GraphicsEQPoint::mPosChanged, this, qOverload<QPoint>(&ZrTwoWayRegulator::mDealPosChanged));
    connect(m_point, qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged), this,
            &ZrTwoWayRegulator::mDealEQPointValueChanged);
    // A connection of this object to itself, made only while a point is attached: it is what
    // carries a new value into the point.
    connect(this, &ZrTwoWayRegulator::mValueChanged, this, &ZrTwoWayRegulator::mDealValueChanged);
}

void ZrTwoWayRegulator::mDisconnectPoint()
{
    disconnect(m_point, &GraphicsEQPoint::mPosChanged, this, qOverload<QPoint>(&ZrTwoWayRegulator::mDealPosChanged));
    disconnect(m_point, qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged), this,
               &ZrTwoWayRegulator::mDealEQPointValueChanged);
    disconnect(this, &ZrTwoWayRegulator::mValueChanged, this, &ZrTwoWayRegulator::mDealValueChanged);
}

// The handles show the point's Q as near as their range allows; a Q outside
// it (a scene's, the device's) stays the point's until the user moves them:
// selecting a band changes nothing of it.
void ZrTwoWayRegulator::mAttachPoint(GraphicsEQPoint* point)
{
    if (point == m_point)
        return;
    if (m_point)
        mDisconnectPoint();
    m_point = point;
    if (!m_point)
        return;
    // Comes before mConnectPoint, so the clamped value is not written back: with a range of 1 to
    // 10, a Q of 20 puts the handles at 10 and leaves the point at 20.
    mSetValue(m_point->mQ());
    mConnectPoint();
    mUpdatePos();
}

// Position 0 is the handles furthest apart, m_posRange the closest. No widget moves here; that is
// left to mUpdatePos.
void ZrTwoWayRegulator::mSetPos(int nPos)
{
    nPos = std::clamp(nPos, 0, m_posRange);
    if (nPos == m_position)
        return;
    m_position = nPos;
    emit mPosChanged(nPos);
}

void ZrTwoWayRegulator::mSetValue(double dValue)
{
    // A band's Q is a raw float from a file or the device: NaN gives the minimum.
    dValue = zrClamped(dValue, m_minimum, m_maximum);
    if (dValue == m_currentValue)
        return;
    m_currentValue = dValue;
    // With a range of 0 to 10 and 100 positions, 2.5 gives position 25, and so does 2.59, as the
    // fraction is cut. The position is coarser than the value, which is kept in full.
    mSetPos(int((dValue - m_minimum) / (m_maximum - m_minimum) * m_posRange));
    emit mValueChanged(dValue);
}

void ZrTwoWayRegulator::mUpdatePos()
{
    if (!m_point)
        return;
    const QPoint centre = m_point->mCenter().toPoint();
    // With 100 positions, position 70 leaves d = 30, so each handle's centre lies 20 + 30 = 50
    // pixels from the point's; at position 100 only the gap of 20 remains.
    const int d = m_posRange - m_position;
    const int ballTop = centre.y() - m_left->height() / 2;
    m_left->move(centre.x() - m_gap - d - m_left->width() / 2, ballTop);
    m_right->move(centre.x() + m_gap + d - m_right->width() / 2, ballTop);
    // Widget y grows downward: a point with positive gain has its text below it, one at 0 dB or
    // less above it.
    const int labelCentreY = m_point->mY() > 0 ? centre.y() + m_labelOffset : centre.y() - m_labelOffset;
    m_label->move(centre.x() - m_label->width() / 2, labelCentreY - m_label->height() / 2);
    mSetInfo(m_point->mX(), m_point->mY(), m_point->mQ());
}

void ZrTwoWayRegulator::mSetInfo(float frequency, float gain, float q)
{
    m_label->setText(QString::asprintf("F:%.1fHz,G:%.1fdB,Q:%0.1f", double(frequency), double(gain), double(q)));
}

// With the value connection dropped, mSetValue moves the position and tells outside listeners, but
// does not push a clamped Q back into the point that has just reported it.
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
    if (!m_point)
        return;
    const auto pointToRegulator = qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged);
    disconnect(m_point, pointToRegulator, this, &ZrTwoWayRegulator::mDealEQPointValueChanged);
    m_point->mSetQValue(float(value));
    // The handler that would refresh the text is unhooked at this moment, so it is done here, with
    // the Q the point now has.
    mSetInfo(m_point->mX(), m_point->mY(), m_point->mQ());
    connect(m_point, pointToRegulator, this, &ZrTwoWayRegulator::mDealEQPointValueChanged);
}

bool ZrTwoWayRegulator::mCanEdit() const
{
    return m_point && !m_point->mIsFreqLocked();
}

void ZrTwoWayRegulator::mDealPosChanged(int X, int /*nY*/)
{
    if (!mCanEdit())
        return;
    // Moving inward raises the position, which is rightward for the left handle and leftward for
    // the right. From position 40, a drag of X = 5 gives 45 on the left handle and 35 on the
    // right. A direct call has no sender and counts as the left.
    const int moved = sender() == m_right ? m_position - X : m_position + X;
    const int pos = std::clamp(moved, 0, m_posRange);
    mSetValue(m_minimum + double(pos) / m_posRange * (m_maximum - m_minimum));
}

// At the minimum the clamped value equals the current one, so a further click sends nothing.
void ZrTwoWayRegulator::mDealClickBtn()
{
    if (mCanEdit())
        mSetValue(m_currentValue - m_step);
}

void ZrTwoWayRegulator::mDealPosChanged(QPoint /*ptPos*/)
{
    mUpdatePos();
}
