#pragma once

#include <QSize>
#include <QVector>
#include <QWidget>

#include "dialogs/FreeJointRelations.h"

class ZrFreeLinkBall;

// Canvas of numbered channel balls on a circle, the current ball in the
// centre. A click on a ball links it to, or unlinks it from, the current
// ball; each group is drawn as lines from its head to its members.
class ZrFreeJointDevice : public QWidget
{
    Q_OBJECT

public:
    explicit ZrFreeJointDevice(QWidget* parent = nullptr);

    void mCreateBalls(int count);
    void mLayoutBalls();
    QPoint mPointOnCircle(int degrees) const;
    void mGetRelations(FreeJointRelations* r) const;
    void mClearRelations();
    void mSetBallColor(int index, const QColor& colour);

    ZrFreeLinkBall* mBall(int index) const { return m_balls.value(index); }
    ZrFreeLinkBall* mCurrentBall() const { return m_current; }

public slots:
    void mSetCurrentBall(ZrFreeLinkBall* ball);
    void mSetCurrentByIndex(int nIndex);
    void mSetRelations(FreeJointRelations* pRelation);
    void mDealBallClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_radius = 150;
    QSize m_ballSize = QSize(36, 36);
    QVector<ZrFreeLinkBall*> m_balls;
    ZrFreeLinkBall* m_current = nullptr;
    int m_centerX = 0;
    int m_centerY = 0;
};
