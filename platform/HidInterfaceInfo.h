#pragma once

#include <QString>
#include <QtGlobal>

// One present HID interface, as the enumeration reports it.
struct HidInterfaceInfo
{
    QString path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 usagePage = 0;
    quint16 usage = 0;
};
