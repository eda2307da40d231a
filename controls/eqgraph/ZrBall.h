#pragma once

#include <QPoint>
#include <QPushButton>

// A Q handle. Dragging reports the offset from where it was grabbed; since
// the handle follows the value, successive reports make an incremental drag.
// A press and release with no drag step between them is a click.
class ZrBall : public QPushButton
{
    Q_OBJECT

public:
    explicit ZrBall(QWidget* parent = nullptr);

    QPoint mCenter() const;

signals:
    void mDrag(int ndx, int ndy);
    void mBallClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_pressX = 0;
    int m_pressY = 0;
    bool m_dragged = false; // a drag step went out since the press
};
