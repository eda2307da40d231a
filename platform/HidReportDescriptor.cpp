/*
 * Walks the descriptor item by item, each item's prefix giving the step to the next, until both
 * page and usage are known or the bytes run out.
 */
#include "platform/HidReportDescriptor.h"

namespace {

constexpr quint8 LongItemPrefix = 0xFE;
constexpr int ItemTypeGlobal = 1;
constexpr int ItemTypeLocal = 2;
constexpr int TagUsagePage = 0;  // global
constexpr int TagUsage = 0;      // local

quint32 itemData(const QByteArray& descriptor, int offset, int size)
{
    quint32 value = 0;
    // Little-endian: bytes 00 FF give 0xFF00. The quint8 cast keeps bytes from 0x80 up from
    // sign-extending over the higher ones.
    for (int i = 0; i < size; ++i)
        value |= quint32(quint8(descriptor.at(offset + i))) << (8 * i);
    return value;
}

}  // namespace

HidReportDescriptor HidReportDescriptor::parse(const QByteArray& descriptor)
{
    HidReportDescriptor result;
    bool havePage = false;
    bool haveUsage = false;
    int pos = 0;
    // A short Usage found first does not end the walk; a Usage Page after it still counts.
    while (pos < descriptor.size() && !(havePage && haveUsage)) {
        const quint8 prefix = quint8(descriptor.at(pos));
        if (prefix == LongItemPrefix) {
            if (pos + 1 >= descriptor.size())
                break;
            // Skips prefix, length byte and tag byte, then the data the length byte counts.
            pos += 3 + quint8(descriptor.at(pos + 1));
            continue;
        }
        const int sizeCode = prefix & 0x03;
        const int size = sizeCode == 3 ? 4 : sizeCode;
        if (pos + 1 + size > descriptor.size())
            break;  // truncated item: nothing more can be trusted
        // Prefix 0x06, for example, splits into size 2, type 1 (global) and tag 0: a Usage Page.
        const int type = (prefix >> 2) & 0x03;
        const int tag = prefix >> 4;
        const quint32 data = itemData(descriptor, pos + 1, size);
        if (!havePage && type == ItemTypeGlobal && tag == TagUsagePage) {
            result.usagePage = quint16(data);
            havePage = true;
        } else if (!haveUsage && type == ItemTypeLocal && tag == TagUsage) {
            result.usage = quint16(data);
            haveUsage = true;
            if (size == 4) {  // an extended usage names its own page, whatever the Usage Page item says
                // Data 0xFF00AA55 gives page 0xFF00 and usage 0xAA55, replacing a page found
                // earlier.
                result.usagePage = quint16(data >> 16);
                havePage = true;
            }
        }
        pos += 1 + size;
    }
    return result;
}
