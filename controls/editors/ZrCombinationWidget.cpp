/*
 * Makes the panel the parent of each added widget and lists it in order.
 */
#include "controls/editors/ZrCombinationWidget.h"

ZrCombinationWidget::ZrCombinationWidget(QWidget* parent)
    : ZrWidget(parent)
{
}

void ZrCombinationWidget::mAddWidget(QWidget* widget)
{
    widget->setParent(this);
    m_children.append(widget);
}
