/*
 * Turns the place of a draggable ball into an angle and a distance for each of four corner items.
 * A drag arrives in mDealBallDrag, which moves the ball and then calls mUpdateItems; that reads
 * the ball's centre back from the widget and hands both figures to the items, which emit their own
 * value signals. A resize recomputes the same figures with those signals blocked. Painting only
 * asks the items to draw themselves.
 */
#include "controls/editors/ZrDelayRegulator.h"

#include "controls/editors/ZrDelayRegulatorItem.h"
#include "controls/eqgraph/ZrBall.h"

#include <QPainter>
#include <QVariant>
#include <QtMath>

namespace {
const int kDesignWidth = 116;
const int kDesignHeight = 158;
const int kItemCount = 4;
} // namespace

ZrDelayRegulator::ZrDelayRegulator(QWidget* parent)
    : ZrWidget(parent)
    , m_ball(new ZrBall(this))
{
    m_ball->setProperty("class", QStringList { tr("DelayRegulatorBall") });
    connect(m_ball, &ZrBall::mDrag, this, &ZrDelayRegulator::mDealBallDrag);
    resize(kDesignWidth, kDesignHeight);
    const QImage waves(":/Resource/Images/speaker_waves.png");
    for (int i = 0; i < kItemCount; ++i) {
        auto* item = new ZrDelayRegulatorItem(this);
        item->mSetImage(waves);
        // The diagonal is the longest distance the ball can have from a corner. At 116 by 158 it
        // is sqrt(38420), cut to 196.
        item->mSetMaxDistance(diagonal(size()));
        item->mSetValueRange(0.0f, 20.0f);
        m_items.append(item);
    }
    placeItemsAtCorners();
    m_ball->setGeometry(54, 33, 22, 22);
    mUpdateItems();
}

ZrDelayRegulatorItem* ZrDelayRegulator::mItem(int n) const
{
    return m_items.value(n, nullptr);
}

int ZrDelayRegulator::angleDegrees(int x1, int y1, int x2, int y2)
{
    const float pi = 3.1415927f;
    // y1 - y2 turns the downward pixel axis around. From (0, 0) to (30, 40) this gives about -53.1
    // degrees, cut to -53 and wrapped to 307 below.
    int angle = int(atan2f(float(y1 - y2), float(x2 - x1)) * 180.0f / pi);
    if (angle < 0)
        angle += 360;
    return angle;
}

void ZrDelayRegulator::mUpdateItems()
{
    const QPoint centre = m_ball->mCenter();
    for (ZrDelayRegulatorItem* item : qAsConst(m_items)) {
        const QPoint pos = item->mPos();
        // The angle goes first: mSetDistance may emit, and a listener then finds both figures
        // current.
        item->mSetAngle(angleDegrees(pos.x(), pos.y(), centre.x(), centre.y()));
        const int dx = centre.x() - pos.x();
        const int dy = centre.y() - pos.y();
        item->mSetDistance(int(std::sqrt(double(dy * dy + dx * dx))));
    }
}

void ZrDelayRegulator::mDealBallDrag(int ndx, int ndy)
{
    QPoint centre = m_ball->mCenter() + QPoint(ndx, ndy);
    // Only the centre is held inside the widget, so half of the ball may pass the edge.
    centre.setX(qBound(0, centre.x(), width()));
    centre.setY(qBound(0, centre.y(), height()));
    m_ball->move(centre.x() - m_ball->width() / 2, centre.y() - m_ball->height() / 2);
    mRecordChildGeometry();
    mUpdateItems();
    update();
}

// Distances only change with the ball's place, so a resize reports nothing.
void ZrDelayRegulator::resizeEvent(QResizeEvent* event)
{
    ZrWidget::resizeEvent(event);
    for (ZrDelayRegulatorItem* item : qAsConst(m_items)) {
        item->mSetMaxDistance(diagonal(size()));
        item->blockSignals(true);
    }
    placeItemsAtCorners();
    mUpdateItems();
    for (ZrDelayRegulatorItem* item : qAsConst(m_items))
        item->blockSignals(false);
    update();
}

void ZrDelayRegulator::paintEvent(QPaintEvent* event)
{
    ZrWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const ZrDelayRegulatorItem* item : qAsConst(m_items))
        item->mDraw(painter);
}

void ZrDelayRegulator::placeItemsAtCorners()
{
    const int w = width();
    const int h = height();
    // The order is the one mItem() promises. The loop relies on there being at most kItemCount
    // items.
    const QPoint corners[kItemCount] = { { 0, 0 }, { 0, h }, { w, h }, { w, 0 } };
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->mSetPos(corners[i].x(), corners[i].y());
}

int ZrDelayRegulator::diagonal(const QSize& size)
{
    return int(std::sqrt(double(size.width()) * size.width() + double(size.height()) * size.height()));
}
