#pragma once

#include "controls/editors/ZrCombinationWidget.h"

#include <QPoint>

class QAbstractButton;

// The title bar of a frameless window: dragging it moves the window, a
// double-click toggles full screen, and the registered title buttons are wired
// to the window.
class ZrCombinationWidgetTitle : public ZrCombinationWidget
{
public:
    explicit ZrCombinationWidgetTitle(QWidget* parent = nullptr);

    void mSetCloseButton(QAbstractButton* button);
    void mSetMaxButton(QAbstractButton* button);
    void mSetMinButton(QAbstractButton* button);
    void mSetNormalButton(QAbstractButton* button);
    void mSetTargetWindow(QWidget* target);
    void mShowMaxButton(bool show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void connectButtons(QWidget* target) const;
    void disconnectButtons(QWidget* target) const;
    void restoreUnderPointer(const QPoint& pointerInStrip);

    QPoint m_lastPointer;
    QAbstractButton* m_closeButton = nullptr;
    QAbstractButton* m_maxButton = nullptr;
    QAbstractButton* m_normalButton = nullptr;
    QAbstractButton* m_minButton = nullptr;
    QWidget* m_target;
};
