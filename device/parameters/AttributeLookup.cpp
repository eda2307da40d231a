/*
 * Finds parameters by ID in a list, and reads or sets values through such a lookup without owning
 * the parameters.
 */
#include "device/parameters/AttributeLookup.h"

#include "device/parameters/AttributeID.h"

AttributeLookup attributeLookupOf(const QList<ZrDeviceAttribute*>& attributes)
{
    // The list is captured by reference, so parameters appended to it later are found too.
    return [&attributes](int id) -> ZrDeviceAttribute* {
        // Lists made in ID order are found at once; others are searched.
        if (id >= 0 && id < attributes.size() && attributes[id]->mGetID() == id)
            return attributes[id];
        // If two parameters share an ID, the first in the list wins.
        for (ZrDeviceAttribute* attribute : attributes) {
            if (attribute->mGetID() == id)
                return attribute;
        }
        return nullptr;
    };
}

QVariant attributeValue(const AttributeLookup& find, int id)
{
    const ZrDeviceAttribute* attribute = find(id);
    return attribute ? attribute->mGetValue() : QVariant();
}

void setChannelValues(const AttributeLookup& find, int channel, const QVector<QVariant>& values)
{
    // More than 48 values would run on into the next channel's parameters.
    for (int k = 0; k < values.size(); ++k)
        setAttributeValue(find, channelAttributeID(channel, k), values.at(k));
}
