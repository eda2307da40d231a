#pragma once

#include <QByteArray>
#include <QString>

// Builds firmware files from parts for the tests: "KQT" + 0x12, the package
// count, then each package as type, 32-bit little-endian length and payload.
class FirmwareFileBuilder
{
public:
    static constexpr int BootRegionSize = 0x10000;

    // A code package: a 32-bit word, the boot region (zero but for the boot
    // code length at 0xE0 and the boot-region byte at 0xFF), then the image.
    FirmwareFileBuilder& mAddCode(const QByteArray& image, quint8 bootRegionByte = 0,
                                  qint32 bootCodeLength = 0);
    FirmwareFileBuilder& mAddConst(quint32 constWord, const QByteArray& data);
    FirmwareFileBuilder& mAddPackage(quint8 type, const QByteArray& payload);
    // A package whose length field says something other than its payload's size.
    FirmwareFileBuilder& mAddPackage(quint8 type, quint32 length, const QByteArray& payload);
    // Overrides the package count written into the file.
    FirmwareFileBuilder& mSetPackageCount(int count);

    QByteArray mBytes() const;
    bool mWriteTo(const QString& fileName) const;

    // size bytes of a counting pattern that no tag or all-zero record matches.
    static QByteArray mPattern(int size, quint8 seed = 1);

private:
    QByteArray m_packages;
    int m_count = 0;
    int m_countOverride = -1;
};
