#pragma once

#include "controls/widgets/ZrWidget.h"

#include <QList>

// Base of the composite editors: a proportional panel that takes its child
// widgets into a list; style sheets paint its background (as for any ZrWidget).
class ZrCombinationWidget : public ZrWidget
{
public:
    explicit ZrCombinationWidget(QWidget* parent = nullptr);

    // Editors make their children with the panel as parent and then add
    // them: a widget moved in from elsewhere is styled again with all its
    // children, which costs a start-up more than the rest of the panel.
    void mAddWidget(QWidget* widget);

private:
    QList<QWidget*> m_children;
};
