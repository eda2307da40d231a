#pragma once

#include <QStringList>

class QComboBox;

// What a combo box offers.
namespace ComboItems {

// The texts of its items, in order.
QStringList itemsOf(const QComboBox* box);

} // namespace ComboItems
