/*
 * Keeps bare pointers in order of adding; an object added twice must also be removed twice.
 */
#include "controls/values/ZrWidgetSynchronizer.h"

ZrWidgetSynchronizer::ZrWidgetSynchronizer(QObject* parent)
    : QObject(parent)
{
}

void ZrWidgetSynchronizer::mAppendWidget(QObject* widget)
{
    m_members.append(widget);
}

void ZrWidgetSynchronizer::mRemoveWidget(QObject* widget)
{
    m_members.removeOne(widget);
}
