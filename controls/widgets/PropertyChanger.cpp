#include "controls/widgets/PropertyChanger.h"

#include "controls/widgets/PropertyChangerItem.h"

PropertyChanger::PropertyChanger(QObject* parent)
    : QObject(parent)
{
}

PropertyChanger::~PropertyChanger()
{
    qDeleteAll(m_items);
}

PropertyChangerItem* PropertyChanger::mAddWidget(QWidget* widget)
{
    auto* item = new PropertyChangerItem(widget);
    m_items.append(item);
    return item;
}

void PropertyChanger::mAddItem(PropertyChangerItem* item)
{
    if (item && !m_items.contains(item))
        m_items.append(item);
}

void PropertyChanger::mApply() const
{
    for (const PropertyChangerItem* item : m_items)
        item->mApply();
}
