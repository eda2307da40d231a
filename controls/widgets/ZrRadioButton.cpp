/*
 * Each resize replaces the button's own style sheet with one that gives the indicator the new
 * width and height in pixels.
 */
#include "controls/widgets/ZrRadioButton.h"

#include <QResizeEvent>

ZrRadioButton::ZrRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

void ZrRadioButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setStyleSheet(QStringLiteral("::indicator {width:%1px; height:%2px;}")
                      .arg(event->size().width())
                      .arg(event->size().height()));
}
