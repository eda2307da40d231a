#pragma once

#include "device/parameters/ZrDeviceAttribute.h"

#include <QList>
#include <QVariant>
#include <QVector>

#include <functional>

// How the codecs find a parameter by its ID; none for an unknown ID (the
// codecs skip it). The device model passes its own mGetAttribute.
using AttributeLookup = std::function<ZrDeviceAttribute*(int id)>;

// A lookup over a list of parameters, such as the one the parameter table
// creates. The list must outlive the lookup.
AttributeLookup attributeLookupOf(const QList<ZrDeviceAttribute*>& attributes);

// The value of the parameter with that ID, or none when there is no such parameter.
QVariant attributeValue(const AttributeLookup& find, int id);

// Sets the parameter with that ID through its typed setter; skips an unknown ID.
template <typename T>
void setAttributeValue(const AttributeLookup& find, int id, T value)
{
    if (ZrDeviceAttribute* attribute = find(id))
        attribute->mSetValue(value);
}

// Sets a channel's parameters k = 0, 1, ... to the values in that order.
void setChannelValues(const AttributeLookup& find, int channel, const QVector<QVariant>& values);
