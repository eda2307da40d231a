/*
 * Reads the item texts by index, leaving the selection alone; an empty box gives an empty list.
 */
#include "tests/mainwindow/support/ComboItems.h"

#include <QComboBox>

namespace ComboItems {

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace ComboItems
