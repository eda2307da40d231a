#pragma once

#include "controls/widgets/ZrWidget.h"

#include <QList>

class ZrBall;
class ZrDelayRegulatorItem;

// The listening position (a ball) over the picture of the car; the four corner
// speakers follow it and report their distances to it as delays.
class ZrDelayRegulator : public ZrWidget
{
    Q_OBJECT

public:
    explicit ZrDelayRegulator(QWidget* parent = nullptr);

    // Items in the order top-left, bottom-left, bottom-right, top-right.
    ZrDelayRegulatorItem* mItem(int n) const;
    void mUpdateItems();
    ZrBall* mBall() const { return m_ball; }

    // Direction from (x1, y1) to (x2, y2) in whole degrees 0..359, counted
    // counter-clockwise on the screen (pixel y grows downward).
    static int angleDegrees(int x1, int y1, int x2, int y2);

public slots:
    void mDealBallDrag(int ndx, int ndy);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeItemsAtCorners();
    static int diagonal(const QSize& size);

    QList<ZrDelayRegulatorItem*> m_items;
    ZrBall* m_ball;
};
