#pragma once

#include "controls/widgets/ZrWidget.h"

#include <QList>

// Base of the composite editors: a proportional panel that takes its child
// widgets into a list; style sheets paint its background (as for any ZrWidget).
class ZrCombinationWidget : public ZrWidget
{
public:
    explicit ZrCombinationWidget(QWidget* parent = nullptr);

    void mAddWidget(QWidget* widget);

private:
    QList<QWidget*> m_children;
};
