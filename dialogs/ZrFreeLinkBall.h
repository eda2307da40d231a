#pragma once

#include <QColor>
#include <QPushButton>
#include <QVector>

class QPainter;

// One numbered channel ball of the free-link canvas. A ball whose link list
// is not empty heads a group of itself and the balls in its list.
class ZrFreeLinkBall : public QPushButton
{
    Q_OBJECT

public:
    ZrFreeLinkBall(QWidget* parent, const QString& text, int channel);

    int mIndex() const { return m_channel; }
    void mSetColor(const QColor& colour) { m_colour = colour; }
    QPoint mCenter() const;
    void mMoveCenterTo(int x, int y);

    void mAddRelation(ZrFreeLinkBall* b);
    void mRemoveRelation(ZrFreeLinkBall* b);
    bool mHasRelation(ZrFreeLinkBall* b) const { return m_links.contains(b); }
    void mDetach();
    void mClearRelations() { m_links.clear(); }
    void mPaintRelations(QPainter* p) const;

    // The ball followed by the balls of its link list, in list order.
    static QVector<ZrFreeLinkBall*> freeLinkGroupOf(ZrFreeLinkBall* ball);

signals:
    void mRemoveRequest(ZrFreeLinkBall* ball);

public slots:
    void mDealRemoveRequest(ZrFreeLinkBall* item);

private:
    QColor m_colour = QColor(255, 0, 0);
    int m_penWidth = 2;
    QVector<ZrFreeLinkBall*> m_links;
    int m_channel;
};
