/*
 * Keeps the balls as child widgets and leaves the links inside them; the code here decides who
 * links to whom, where the balls sit and when to repaint. A click is judged against the current
 * ball and changes the link lists that painting and mGetRelations read. mCreateBalls has to come
 * first, since lookups by index find nothing before it. Each resize moves the centre and lays the
 * balls out again.
 */
#include "dialogs/ZrFreeJointDevice.h"

#include "dialogs/ZrFreeLinkBall.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {

// 2 pi as the single-precision constant the layout was drawn with: it puts
// the balls at 90, 180 and 270 degrees one pixel inside the radius.
constexpr double TwoPi = 6.2831855f;

} // namespace

ZrFreeJointDevice::ZrFreeJointDevice(QWidget* parent)
    : QWidget(parent)
{
}

void ZrFreeJointDevice::mCreateBalls(int count)
{
    for (int b = 0; b < count; ++b) {
        auto* ball = new ZrFreeLinkBall(this, QString::number(b + 1), b);
        m_balls.append(ball);
        ball->setProperty("class", QStringList{QStringLiteral("FreeJoinBtn")});
        ball->resize(m_ballSize);
        connect(ball, &QPushButton::clicked, this, &ZrFreeJointDevice::mDealBallClicked);
    }
    if (!m_balls.isEmpty())
        m_current = m_balls.first();
    mLayoutBalls();
    update();
}

void ZrFreeJointDevice::mLayoutBalls()
{
    const int n = m_balls.size();
    if (n == 0)
        return;
    // Whole degrees: 8 balls stand 45 apart, while 7 stand 51 apart and the last gap is 54.
    const int step = 360 / n;
    for (int i = 0; i < n; ++i) {
        const QPoint p = mPointOnCircle(i * step);
        m_balls.at(i)->mMoveCenterTo(p.x(), p.y());
    }
    // The current ball leaves its place on the circle empty, so the others do not shift when it
    // changes.
    if (m_current)
        m_current->mMoveCenterTo(m_centerX, m_centerY);
}

QPoint ZrFreeJointDevice::mPointOnCircle(int degrees) const
{
    const double radians = degrees / 360.0 * TwoPi;
    // The casts cut toward zero: at 45 degrees and radius 150, 106.07 becomes 106. dy is
    // subtracted below because widget y grows downward.
    const int dx = static_cast<int>(std::cos(radians) * m_radius);
    const int dy = static_cast<int>(std::sin(radians) * m_radius);
    return QPoint(m_centerX + dx, m_centerY - dy);
}

void ZrFreeJointDevice::mGetRelations(FreeJointRelations* r) const
{
    r->mClear();
    for (ZrFreeLinkBall* ball : m_balls) {
        // A ball with no links heads no group and is left out; otherwise the head's channel comes
        // first, as mSetRelations expects.
        const QVector<ZrFreeLinkBall*> group = ZrFreeLinkBall::freeLinkGroupOf(ball);
        if (group.size() < 2)
            continue;
        QVector<int> channels;
        for (const ZrFreeLinkBall* member : group)
            channels.append(member->mIndex());
        r->mAppendGroup(channels);
    }
}

void ZrFreeJointDevice::mClearRelations()
{
    for (ZrFreeLinkBall* ball : qAsConst(m_balls))
        ball->mClearRelations();
    update();
}

void ZrFreeJointDevice::mSetBallColor(int index, const QColor& colour)
{
    if (ZrFreeLinkBall* ball = m_balls.value(index)) {
        ball->mSetColor(colour);
        update();
    }
}

void ZrFreeJointDevice::mSetCurrentBall(ZrFreeLinkBall* ball)
{
    m_current = ball;
    mLayoutBalls();
    update();
}

void ZrFreeJointDevice::mSetCurrentByIndex(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_balls.size())
        mSetCurrentBall(m_balls.at(nIndex));
}

void ZrFreeJointDevice::mSetRelations(FreeJointRelations* pRelation)
{
    // update() only schedules a repaint, so the one asked for by mClearRelations also shows the
    // links added below.
    mClearRelations();
    for (int g = 0; g < pRelation->mGroupCount(); ++g) {
        ZrFreeLinkBall* head = m_balls.value(pRelation->mMember(g, 0));
        if (!head)
            continue;
        for (int j = 1; j < pRelation->mMemberCount(g); ++j) {
            if (ZrFreeLinkBall* member = m_balls.value(pRelation->mMember(g, j)))
                head->mAddRelation(member);
        }
    }
}

// With ball 1 heading 2 and 3, and ball 2 current, a click on 1 takes 2 out of 1's list, empties
// that list and leaves 2 heading 1, with 3 alone.
void ZrFreeJointDevice::mDealBallClicked()
{
    auto* b = qobject_cast<ZrFreeLinkBall*>(sender());
    ZrFreeLinkBall* c = m_current;
    if (!b || !c || b == c)
        return;
    if (c->mHasRelation(b)) {
        c->mRemoveRelation(b);
    } else {
        // c leaves the group it belongs to, b leaves or dissolves its own.
        emit c->mRemoveRequest(c);
        b->mDetach();
        c->mAddRelation(b);
    }
    update();
}

void ZrFreeJointDevice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ZrFreeLinkBall* ball : qAsConst(m_balls))
        ball->mPaintRelations(&painter);
}

void ZrFreeJointDevice::resizeEvent(QResizeEvent* event)
{
    m_centerX = event->size().width() / 2;
    m_centerY = event->size().height() / 2;
    mLayoutBalls();
    update();
}
