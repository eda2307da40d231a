#pragma once

#include <QByteArray>
#include <QtGlobal>

// A firmware file: "KQT" + 0x12, a package count, then typed packages
// (type byte, 32-bit little-endian length, payload). Only the last code and
// the last constant-data package count; other types are skipped.
class FirmwareFile
{
public:
    enum FirmwarePackageType : quint8 {
        FirmwarePackageType_01 = 1,
        FirmwarePackageType_Code = 2,
        FirmwarePackageType_03 = 3,
        FirmwarePackageType_Const = 4,
    };

    enum class Error {
        None,
        NoMagic,              // too short for the magic and the package count, or wrong magic
        PackageOverrun,       // a package header or payload runs past the end of the file
        CodePackageTooShort,  // too short to hold the boot-region byte
        ConstPackageTooShort, // too short to hold the constant word
        BootCodeLength,       // the boot region's code length is -1
        CodeLength,           // no application image after the boot region
    };

    static constexpr quint32 FirmwareBootRegionSize = 0x10000;

    static FirmwareFile mParse(const QByteArray& bytes);

    Error mError() const { return m_error; }
    bool mIsValid() const { return m_error == Error::None; }

    // The application image, without the boot region, which is not transferred.
    const QByteArray& mImage() const { return m_image; }
    const QByteArray& mConstData() const { return m_constData; }
    quint32 mConstWord() const { return m_constWord; }
    quint8 mBootRegionByte() const { return m_bootRegionByte; }
    bool mHasCode() const { return m_hasCode; }

private:
    bool mReadPackages(const QByteArray& bytes);
    bool mTakeCode(const char* payload, quint32 length);
    bool mTakeConst(const char* payload, quint32 length);
    bool mFail(Error error);

    Error m_error = Error::None;
    QByteArray m_image;
    QByteArray m_constData;
    quint32 m_constWord = 0;
    quint8 m_bootRegionByte = 0;
    bool m_hasCode = false;
    quint32 m_codeLength = 0; // boot region and image together
};
