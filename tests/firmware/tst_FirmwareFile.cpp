/*
 * Checks the firmware file parser from both sides: builds files in memory, parses them and
 * compares either the parts that come out or the error that is reported. Two data-driven pairs
 * carry the work: Qt Test runs the slot ending in _data first, then calls its partner once per
 * row. The accepting rows show that packages may come in mixed order and that the later one of a
 * type wins. The rejecting rows also fix which error is reported when two could apply.
 */
#include "firmware/FirmwareFile.h"
#include "tests/support/FirmwareFileBuilder.h"

#include <QtTest>

using Error = FirmwareFile::Error;
// Error travels through the test table as a QVariant, so addColumn and QFETCH need it registered
// as a metatype before they are instantiated below.
Q_DECLARE_METATYPE(FirmwareFile::Error)

class tst_FirmwareFile : public QObject
{
    Q_OBJECT

private slots:
    void readsTheParts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("hasCode");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("constData");
        QTest::addColumn<quint32>("constWord");
        // Row values must match the column types exactly, which is why the rows write 0u and
        // quint8(0) instead of a plain 0.
        QTest::addColumn<quint8>("bootRegionByte");

        const QByteArray image = FirmwareFileBuilder::mPattern(5000, 3);
        const QByteArray constData = FirmwareFileBuilder::mPattern(300, 9);
        QTest::newRow("no packages") << FirmwareFileBuilder().mBytes() << false << QByteArray()
                                     << QByteArray() << 0u << quint8(0);
        QTest::newRow("code and const")
            << FirmwareFileBuilder().mAddCode(image, 0xA7).mAddConst(0x01020304, constData).mBytes()
            << true << image << constData << 0x01020304u << quint8(0xA7);
        QTest::newRow("const only") << FirmwareFileBuilder().mAddConst(7, constData).mBytes()
                                    << false << QByteArray() << constData << 7u << quint8(0);
        QTest::newRow("empty const data") << FirmwareFileBuilder().mAddConst(7, {}).mBytes()
                                          << false << QByteArray() << QByteArray() << 7u << quint8(0);
        QTest::newRow("one image byte") << FirmwareFileBuilder().mAddCode("\x5A", 1).mBytes()
                                        << true << QByteArray("\x5A") << QByteArray() << 0u
                                        << quint8(1);
        // The filler bytes 4 and 2 equal the type numbers of const and code packages, so a parser
        // that searched for types instead of stepping over lengths would find false packages
        // inside the skipped payloads.
        QTest::newRow("types 1, 3 and 200 skipped by length")
            << FirmwareFileBuilder()
                   .mAddPackage(1, QByteArray(10, '\x04'))
                   .mAddCode(image)
                   .mAddPackage(3, QByteArray(5, '\x02'))
                   .mAddPackage(200, QByteArray(3, '\x04'))
                   .mAddConst(9, constData)
                   .mBytes()
            << true << image << constData << 9u << quint8(0);
        // The two payloads swap roles between the first and second pair, so keeping the first
        // package, or mixing its byte or word with later data, gives a mismatch in this row.
        QTest::newRow("last package of a type counts")
            << FirmwareFileBuilder()
                   .mAddCode(constData, 1)
                   .mAddConst(1, image)
                   .mAddCode(image, 2)
                   .mAddConst(2, constData)
                   .mBytes()
            << true << image << constData << 2u << quint8(2);
        QTest::newRow("bytes after the last package ignored")
            << FirmwareFileBuilder().mAddConst(5, constData).mBytes() + "tail" << false
            << QByteArray() << constData << 5u << quint8(0);
    }

    void readsTheParts()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, hasCode);
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, constData);
        QFETCH(quint32, constWord);
        QFETCH(quint8, bootRegionByte);

        const FirmwareFile parsed = FirmwareFile::mParse(file);
        QCOMPARE(parsed.mError(), Error::None);
        QCOMPARE(parsed.mHasCode(), hasCode);
        QCOMPARE(parsed.mImage(), image);
        QCOMPARE(parsed.mConstData(), constData);
        QCOMPARE(parsed.mConstWord(), constWord);
        QCOMPARE(parsed.mBootRegionByte(), bootRegionByte);
    }

    void rejectsMalformedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Error>("error");

        const QByteArray valid = FirmwareFileBuilder().mAddCode("abc").mBytes();
        QByteArray wrongMagic = valid;
        wrongMagic[3] = 0x13;
        QTest::newRow("empty") << QByteArray() << Error::NoMagic;
        QTest::newRow("magic without count") << QByteArray("KQT\x12", 4) << Error::NoMagic;
        QTest::newRow("wrong magic") << wrongMagic << Error::NoMagic;
        QTest::newRow("count beyond the packages")
            << FirmwareFileBuilder().mAddConst(1, "x").mSetPackageCount(2).mBytes()
            << Error::PackageOverrun;
        QTest::newRow("package header cut") << valid.left(7) << Error::PackageOverrun;
        QTest::newRow("payload cut by one byte") << valid.left(valid.size() - 1)
                                                 << Error::PackageOverrun;
        QTest::newRow("length past the end")
            << FirmwareFileBuilder().mAddPackage(1, 100, QByteArray(99, '\0')).mBytes()
            << Error::PackageOverrun;
        QTest::newRow("length 0xFFFFFFFF")
            << FirmwareFileBuilder().mAddPackage(4, 0xFFFFFFFFu, QByteArray(8, '\0')).mBytes()
            << Error::PackageOverrun;
        // 0xFFFFFFFB + 5 wraps to 0 in 32 bits, so an end offset computed in quint32 could land
        // back inside the file. The length has to be compared without wrapping, on skipped types
        // too.
        QTest::newRow("length 0xFFFFFFFB on a skipped package")
            << FirmwareFileBuilder().mAddPackage(3, 0xFFFFFFFBu, {}).mAddConst(1, "x").mBytes()
            << Error::PackageOverrun;
        QTest::newRow("const of 3 bytes")
            << FirmwareFileBuilder().mAddPackage(4, QByteArray(3, '\x01')).mBytes()
            << Error::ConstPackageTooShort;
        QTest::newRow("empty const package")
            << FirmwareFileBuilder().mAddPackage(4, {}).mBytes() << Error::ConstPackageTooShort;
        QTest::newRow("code without boot-region byte")
            << FirmwareFileBuilder().mAddPackage(2, QByteArray(259, '\x01')).mBytes()
            << Error::CodePackageTooShort;
        QTest::newRow("empty code package")
            << FirmwareFileBuilder().mAddPackage(2, {}).mBytes() << Error::CodePackageTooShort;
        // 259 bytes are too short and 260 bytes pass that check, so this payload gets to the next
        // one and fails there for its length.
        QTest::newRow("code with boot-region byte but no image")
            << FirmwareFileBuilder().mAddPackage(2, QByteArray(260, '\x01')).mBytes()
            << Error::CodeLength;
        QTest::newRow("code of the boot region alone")
            << FirmwareFileBuilder().mAddCode({}).mBytes() << Error::CodeLength;
        QTest::newRow("boot code length -1")
            << FirmwareFileBuilder().mAddCode("abc", 0, -1).mBytes() << Error::BootCodeLength;
        // There is no image here either, yet the boot code length is reported: that check comes
        // before the one for an empty image.
        QTest::newRow("boot region alone with boot code length -1")
            << FirmwareFileBuilder().mAddCode({}, 0, -1).mBytes() << Error::BootCodeLength;
        // The payload is 4 + 65535 = 65539 bytes, and the four 0xFF bytes at offset 228 stand for
        // a boot code length of -1. The expected CodeLength shows that the size of the boot region
        // is checked before that field is judged.
        QByteArray partialBootRegion(4 + 0xFFFF, '\0');
        partialBootRegion.replace(228, 4, QByteArray(4, '\xFF'));
        QTest::newRow("boot code length -1 in a cut boot region")
            << FirmwareFileBuilder().mAddPackage(2, partialBootRegion).mBytes() << Error::CodeLength;
        // A good package later in the file does not make up for a bad one: the short package is
        // reported although a later one would have replaced it.
        QTest::newRow("bad code package before a good one")
            << FirmwareFileBuilder().mAddPackage(2, QByteArray(10, '\0')).mAddCode("abc").mBytes()
            << Error::CodePackageTooShort;
        QTest::newRow("last code package without image")
            << FirmwareFileBuilder().mAddCode("abc").mAddCode({}).mBytes() << Error::CodeLength;
    }

    void rejectsMalformedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(Error, error);

        const FirmwareFile parsed = FirmwareFile::mParse(file);
        QVERIFY(!parsed.mIsValid());
        QCOMPARE(parsed.mError(), error);
    }
};

QTEST_GUILESS_MAIN(tst_FirmwareFile)
#include "tst_FirmwareFile.moc"
