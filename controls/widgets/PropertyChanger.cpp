/*
 * Owns a list of widget items and applies them in the order added, so a later item wins over an
 * earlier one.
 */
#include "controls/widgets/PropertyChanger.h"

#include "controls/widgets/PropertyChangerItem.h"

PropertyChanger::PropertyChanger(QObject* parent)
    : QObject(parent)
{
}

PropertyChanger::~PropertyChanger() = default;

PropertyChangerItem* PropertyChanger::mAddWidget(QWidget* widget)
{
    m_items.push_back(std::make_unique<PropertyChangerItem>(widget));
    // The item lives on the heap, so this pointer survives the vector's growth.
    return m_items.back().get();
}

void PropertyChanger::mAddItem(std::unique_ptr<PropertyChangerItem> item)
{
    // A null is dropped because mApply dereferences each entry.
    if (item)
        m_items.push_back(std::move(item));
}

void PropertyChanger::mApply() const
{
    for (const auto& item : m_items)
        item->mApply();
}
