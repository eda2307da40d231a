/*
 * Works out the wire address of each parameter ID at compile time, so a lookup at run time is a
 * bounds check and one array read.
 */
#include "device/parameters/AttributeAddressTable.h"

#include <array>

namespace {

constexpr std::array<WireAddress, AttributeAddressTable::Size> buildTable()
{
    std::array<WireAddress, AttributeAddressTable::Size> table{};
    for (int id = 0; id < AttributeAddressTable::Size; ++id)
        table[id] = AttributeAddressTable::mAddressOf(id);
    return table;
}

constexpr std::array<WireAddress, AttributeAddressTable::Size> addressTable = buildTable();

} // namespace

WireAddress AttributeAddressTable::mGetAddress(int id)
{
    // Keeps an ID such as -1 or 424 from indexing outside the array.
    if (id < 0 || id >= Size)
        return NoAddress;
    return addressTable[id];
}
