#include "controls/values/ZrWidgetSynchronizer.h"

ZrWidgetSynchronizer::ZrWidgetSynchronizer(QObject* parent)
    : QObject(parent)
{
}

void ZrWidgetSynchronizer::mAppendWidget(QObject* widget)
{
    mMembers.append(widget);
}

void ZrWidgetSynchronizer::mRemoveWidget(QObject* widget)
{
    mMembers.removeOne(widget);
}
