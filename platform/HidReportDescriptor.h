#pragma once

#include <QByteArray>
#include <QtGlobal>

// The top-level usage of a HID interface: the first Usage Page and the first
// Usage item of its report descriptor (0 where the descriptor has none); a
// 4-byte first Usage carries its page itself. Any bytes are safe to parse.
struct HidReportDescriptor
{
    quint16 usagePage = 0;
    quint16 usage = 0;

    static HidReportDescriptor parse(const QByteArray& descriptor);
};
