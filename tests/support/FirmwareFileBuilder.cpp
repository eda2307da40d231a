/*
 * Assembles a firmware file in memory: packages are appended to one byte string as they are added,
 * and the header goes in front only when mBytes() is called. The typed adders build a payload and
 * pass it to mAddPackage(), which returns the builder so that calls can be chained. Types, lengths
 * and counts are written unchecked, so a test can also build malformed files.
 */
#include "tests/support/FirmwareFileBuilder.h"

#include <QFile>
#include <QtEndian>

namespace {
QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
} // namespace

FirmwareFileBuilder& FirmwareFileBuilder::mAddCode(const QByteArray& image, quint8 bootRegionByte,
                                                   qint32 bootCodeLength)
{
    QByteArray bootRegion(BootRegionSize, '\0');
    // Four bytes replace four, so the region keeps its size and the image starts at payload offset
    // 4 + 0x10000.
    bootRegion.replace(0xE0, 4, littleEndian32(quint32(bootCodeLength)));
    bootRegion[0xFF] = char(bootRegionByte);
    return mAddPackage(2, littleEndian32(0xC0DEC0DE) + bootRegion + image);
}

FirmwareFileBuilder& FirmwareFileBuilder::mAddConst(quint32 constWord, const QByteArray& data)
{
    return mAddPackage(4, littleEndian32(constWord) + data);
}

FirmwareFileBuilder& FirmwareFileBuilder::mAddPackage(quint8 type, const QByteArray& payload)
{
    return mAddPackage(type, quint32(payload.size()), payload);
}

FirmwareFileBuilder& FirmwareFileBuilder::mAddPackage(quint8 type, quint32 length,
                                                      const QByteArray& payload)
{
    m_packages += char(type);
    m_packages += littleEndian32(length);
    m_packages += payload;
    ++m_count;
    return *this;
}

FirmwareFileBuilder& FirmwareFileBuilder::mSetPackageCount(int count)
{
    m_countOverride = count;
    return *this;
}

QByteArray FirmwareFileBuilder::mBytes() const
{
    // A negative override means none is set, so a count of 0 can be forced. Only the low byte is
    // written: 256 becomes 0.
    const int count = m_countOverride >= 0 ? m_countOverride : m_count;
    return QByteArray("KQT\x12", 4) + char(count) + m_packages;
}

bool FirmwareFileBuilder::mWriteTo(const QString& fileName) const
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(mBytes()) == mBytes().size();
}

QByteArray FirmwareFileBuilder::mPattern(int size, quint8 seed)
{
    QByteArray bytes(size, '\0');
    // With seed 1, byte 0 is 2 and byte 251 is 3: i / 251 shifts each further run by one.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed + i / 251) % 251 + 1); // never 0, period not a power of two
    return bytes;
}
