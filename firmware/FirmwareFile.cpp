/*
 * Reads a firmware file from memory: a magic, a package count, then packages made of a type byte,
 * a little-endian 32-bit length and a payload. mParse checks the start, mReadPackages walks the
 * packages in file order, and the two take methods copy out the code and constant data. The first
 * failure stores its error and ends the parse, but fields filled before it stay set.
 */
#include "firmware/FirmwareFile.h"

#include <QDebug>
#include <QtEndian>

namespace {
const QByteArray FirmwareFileMagic("KQT\x12", 4);
constexpr int PackagesStart = 5;
constexpr int PackageHeaderSize = 5;
constexpr quint32 CodeWordSize = 4;
constexpr quint32 BootCodeLengthOffset = 0xE0 + CodeWordSize;
constexpr quint32 BootRegionByteOffset = 0xFF + CodeWordSize;
constexpr quint32 ConstWordSize = 4;

const char* packageName(quint8 type)
{
    switch (type) {
    case FirmwareFile::FirmwarePackageType_01:
        return "01 pkg";
    case FirmwareFile::FirmwarePackageType_Code:
        return "02 pkg";
    case FirmwareFile::FirmwarePackageType_03:
        return "03 pkg";
    case FirmwareFile::FirmwarePackageType_Const:
        return "04 pkg";
    default:
        return "other pkg";
    }
}
} // namespace

FirmwareFile FirmwareFile::mParse(const QByteArray& bytes)
{
    FirmwareFile file;
    if (bytes.size() < PackagesStart || !bytes.startsWith(FirmwareFileMagic)) {
        file.mFail(Error::NoMagic);
        return file;
    }
    if (!file.mReadPackages(bytes))
        return file;
    // mTakeCode lets a short code through, but the file must hold code beyond the boot region; a
    // length equal to the region leaves an empty image and fails too.
    if (file.m_hasCode && file.m_codeLength <= FirmwareBootRegionSize) {
        qDebug().noquote() << QString::asprintf("code_len %u\n", file.m_codeLength);
        file.mFail(Error::CodeLength);
    }
    return file;
}

bool FirmwareFile::mReadPackages(const QByteArray& bytes)
{
    const int count = quint8(bytes.at(4));
    // 64 bits wide, because a length near 4 GB added to the offset would wrap in 32 bits and slip
    // past the bounds check.
    qint64 offset = PackagesStart;
    for (int i = 0; i < count; ++i) {
        if (offset + PackageHeaderSize > bytes.size())
            return mFail(Error::PackageOverrun);
        const quint8 type = quint8(bytes.at(int(offset)));
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + offset + 1);
        const qint64 payloadStart = offset + PackageHeaderSize;
        if (payloadStart + length > bytes.size())
            return mFail(Error::PackageOverrun);
        qDebug() << packageName(type);
        const char* payload = bytes.constData() + payloadStart;
        if (type == FirmwarePackageType_Code && !mTakeCode(payload, length))
            return false;
        if (type == FirmwarePackageType_Const && !mTakeConst(payload, length))
            return false;
        // Other types are stepped over by their length; a second code or constant package replaces
        // the values of the first.
        offset = payloadStart + length;
    }
    return true;
}

bool FirmwareFile::mTakeCode(const char* payload, quint32 length)
{
    // The payload needs at least 260 bytes, as 0xFF + 4 is index 259; this also covers the word
    // read at 228.
    if (length <= BootRegionByteOffset)
        return mFail(Error::CodePackageTooShort);
    m_hasCode = true;
    m_codeLength = length - CodeWordSize;
    m_bootRegionByte = quint8(payload[BootRegionByteOffset]);
    if (m_codeLength >= FirmwareBootRegionSize
        && qFromLittleEndian<qint32>(payload + BootCodeLengthOffset) == -1) {
        qDebug() << "boot_code_len error\n";
        return mFail(Error::BootCodeLength);
    }
    const quint32 imageStart = CodeWordSize + FirmwareBootRegionSize;
    m_image = length > imageStart ? QByteArray(payload + imageStart, int(length - imageStart))
                                  : QByteArray();
    return true;
}

bool FirmwareFile::mTakeConst(const char* payload, quint32 length)
{
    if (length < ConstWordSize)
        return mFail(Error::ConstPackageTooShort);
    m_constWord = qFromLittleEndian<quint32>(payload);
    m_constData = QByteArray(payload + ConstWordSize, int(length - ConstWordSize));
    return true;
}

// Returns false so that a reader can record the error and give up in one statement.
bool FirmwareFile::mFail(Error error)
{
    m_error = error;
    return false;
}
