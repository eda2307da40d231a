/*
 * Stores a link one way: adding writes the head's list and leaves the member's own list as it was.
 * To leave a group, a member emits mRemoveRequest, and a ball that linked it drops it from its
 * list. Painting and freeLinkGroupOf therefore read the head's list alone.
 */
#include "dialogs/ZrFreeLinkBall.h"

#include <QPainter>

ZrFreeLinkBall::ZrFreeLinkBall(QWidget* parent, const QString& text, int channel)
    : QPushButton(text, parent)
    , m_channel(channel)
{
}

QPoint ZrFreeLinkBall::mCenter() const
{
    return QPoint(x() + width() / 2, y() + height() / 2);
}

void ZrFreeLinkBall::mMoveCenterTo(int x, int y)
{
    move(x - width() / 2, y - height() / 2);
}

void ZrFreeLinkBall::mAddRelation(ZrFreeLinkBall* b)
{
    m_links.append(b);
    connect(b, &ZrFreeLinkBall::mRemoveRequest, this, &ZrFreeLinkBall::mDealRemoveRequest);
}

void ZrFreeLinkBall::mRemoveRelation(ZrFreeLinkBall* b)
{
    m_links.removeOne(b);
    disconnect(b, &ZrFreeLinkBall::mRemoveRequest, this, &ZrFreeLinkBall::mDealRemoveRequest);
}

void ZrFreeLinkBall::mDetach()
{
    // An empty list means this ball heads nothing but may be a member, so it asks its head to drop
    // it.
    if (m_links.isEmpty())
        emit mRemoveRequest(this);
    else
        m_links.clear();
}

void ZrFreeLinkBall::mDealRemoveRequest(ZrFreeLinkBall* item)
{
    m_links.removeOne(item);
}

void ZrFreeLinkBall::mPaintRelations(QPainter* p) const
{
    QPen pen;
    pen.setColor(m_colour);
    pen.setWidth(m_penWidth);
    p->save();
    p->setPen(pen);
    for (const ZrFreeLinkBall* member : m_links)
        p->drawLine(mCenter(), member->mCenter());
    p->restore();
}

QVector<ZrFreeLinkBall*> ZrFreeLinkBall::freeLinkGroupOf(ZrFreeLinkBall* ball)
{
    QVector<ZrFreeLinkBall*> group{ball};
    group += ball->m_links;
    return group;
}
