#include "device/parameters/AttributeAddressTable.h"

#include "device/parameters/AttributeID.h"

#include <array>

namespace {

constexpr WireAddress addressOf(int id)
{
    if (id >= SystemAttributeCount_ZK905) {
        const int channelIndex = (id - SystemAttributeCount_ZK905) / ChannelAttributeCount_ZK905;
        const int k = (id - SystemAttributeCount_ZK905) % ChannelAttributeCount_ZK905;
        return {quint8(1 + channelIndex), quint8(k)};
    }
    if (id == AttributeID_ZK905_LevelSelect)
        return {0, AttributeID_ZK905_SourceHighLevel};
    if (id > AttributeID_ZK905_LevelSelect)
        return {0, quint8(id - 1)};
    return {0, quint8(id)};
}

constexpr std::array<WireAddress, AttributeAddressTable::Size> buildTable()
{
    std::array<WireAddress, AttributeAddressTable::Size> table{};
    for (int id = 0; id < AttributeAddressTable::Size; ++id)
        table[id] = addressOf(id);
    return table;
}

constexpr std::array<WireAddress, AttributeAddressTable::Size> addressTable = buildTable();

} // namespace

WireAddress AttributeAddressTable::mGetAddress(int id)
{
    if (id < 0 || id >= Size)
        return NoAddress;
    return addressTable[id];
}
