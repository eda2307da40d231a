/*
 * Checks the value types that attributes carry and the helpers that compare and convert them.
 * Registration with Qt's meta-type system runs first, in initTestCase, because the lookups by name
 * depend on it. The other tests cover byte layout, equality, default contents and the trip through
 * a QVariant. NaN gets its own rows, since plain floating-point comparison calls it different from
 * itself.
 */
#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "device/parameters/FreeLinkBit8Channel.h"
#include "device/parameters/SameValue.h"
#include "device/parameters/Tenths.h"
#include "device/parameters/ZrMetaTypes.h"

#include <QtTest>

#include <cmath>
#include <cstddef>
#include <cstring>

class tst_ValueTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zrRegisterMetaTypes(); }

    // The limiter's wire count, shared by requests and the system block.
    void tenths_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("count");
        QTest::newRow("0.7") << 0.7 << 7;
        QTest::newRow("-30") << -30.0 << -300;
        QTest::newRow("half away from zero") << -0.25 << -3;
        QTest::newRow("largest") << 3276.7 << 32767;
        QTest::newRow("3300 clamped") << 3300.0 << 32767;
        QTest::newRow("-3300 clamped") << -3300.0 << -32768;
        QTest::newRow("infinity clamped") << double(INFINITY) << 32767;
        QTest::newRow("NaN") << double(NAN) << 0;
    }
    void tenths()
    {
        QFETCH(double, value);
        QFETCH(int, count);
        QCOMPARE(int(toTenths(value)), count);
    }

    // Two NaNs count as the same even when one is a float and the other a double. With an ordinary
    // comparison a stored NaN would look changed each time it was set again.
    void sameVariant_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("NaN floats") << QVariant::fromValue(NAN) << QVariant::fromValue(NAN) << true;
        QTest::newRow("NaN float and double") << QVariant::fromValue(NAN) << QVariant(double(NAN)) << true;
        QTest::newRow("NaN and 0") << QVariant::fromValue(NAN) << QVariant::fromValue(0.0f) << false;
        QTest::newRow("equal floats") << QVariant::fromValue(1.5f) << QVariant::fromValue(1.5f) << true;
        QTest::newRow("different ints") << QVariant(1) << QVariant(2) << false;
    }
    void sameVariant()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, same);
        QCOMPARE(zrSameVariant(a, b), same);
    }

    // The fields must follow each other without padding. A point is two single bytes and three
    // floats, 2 + 3 * 4 = 14, where natural alignment would move the frequency from offset 2 to 4.
    // The size_t casts give QCOMPARE the same type on both sides.
    void packedLayout()
    {
        QCOMPARE(offsetof(EQPointValue, type), size_t(1));
        QCOMPARE(offsetof(EQPointValue, frequency), size_t(2));
        QCOMPARE(offsetof(EQPointValue, q) + sizeof(float), size_t(14));
        QCOMPARE(offsetof(EQPointValueSlope, slope), size_t(4));
        QCOMPARE(offsetof(EQPointValueSlope, family), size_t(5));
    }

    // Sizes are those of the whole packed types, so padding at the end shows up here: a slope is 4
    // + 1 + 1 = 6 bytes, and would be 8 if aligned to its float.
    void registeredNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("point") << QByteArray("EQPointValue") << 14;
        QTest::newRow("slope") << QByteArray("EQPointValueSlope") << 6;
        QTest::newRow("links") << QByteArray("FreeLinkBit8Channel") << 8;
    }
    void registeredNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, size);
        // A name that was not registered at run time gives UnknownType.
        const int id = QMetaType::type(name.constData());
        QVERIFY(id != QMetaType::UnknownType);
        QCOMPARE(QMetaType::sizeOf(id), size);
    }

    // Each variant differs from base in one field, so a failed row names the field that is
    // compared wrongly. The reserved byte has no say in equality, which rules out comparing the
    // raw bytes.
    void pointEquality_data()
    {
        QTest::addColumn<EQPointValue>("a");
        QTest::addColumn<EQPointValue>("b");
        QTest::addColumn<bool>("equal");
        const float nan = std::nanf("");
        const EQPointValue base{0, NormalEQPointType_PEQ, 1000.0f, 3.0f, 1.0f};
        EQPointValue reserved = base;
        reserved.reserved = 1;
        EQPointValue type = base;
        type.type = NormalEQPointType_LS;
        EQPointValue freq = base;
        freq.frequency = 1001.0f;
        EQPointValue nanGain = base;
        nanGain.gain = nan;
        QTest::newRow("same") << base << base << true;
        QTest::newRow("reserved byte ignored") << base << reserved << true;
        QTest::newRow("point type") << base << type << false;
        QTest::newRow("frequency") << base << freq << false;
        QTest::newRow("NaN gain on one side") << base << nanGain << false;
        QTest::newRow("NaN gain on both sides") << nanGain << nanGain << true;
    }
    void pointEquality()
    {
        QFETCH(EQPointValue, a);
        QFETCH(EQPointValue, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
    }

    void slopeEquality()
    {
        const EQPointValueSlope a{80.0f, SlopeType_24dB, CurverType_Bessel};
        EQPointValueSlope b = a;
        QVERIFY(a == b);
        b.family = CurverType_Butterworth;
        QVERIFY(a != b);
        // Takes the family back to Bessel, so that the slope alone makes the difference in the
        // last check.
        b = a;
        b.slope = SlopeType_12dB;
        QVERIFY(a != b);
    }

    void defaultLinksAreSelfOnly()
    {
        const FreeLinkBit8Channel links;
        // Byte i holds 1 << i: each channel's mask has just its own bit, up to 0x80 for the
        // eighth. Comparing 8 bytes leaves out the string's closing zero.
        const char expected[] = "\x01\x02\x04\x08\x10\x20\x40\x80";
        QCOMPARE(std::memcmp(&links, expected, 8), 0);
        FreeLinkBit8Channel other;
        // 0xC0 is 0x80 + 0x40, the eighth channel's own bit plus the seventh's, so a single added
        // link makes the sets unequal.
        other.masks[7] = 0xC0;
        QVERIFY(links != other);
    }

    void variantRoundTrip()
    {
        const EQPointValue p{0, NormalEQPointType_HS, 8000.0f, -2.5f, 0.7f};
        const QVariant v = QVariant::fromValue(p);
        QVERIFY(v.canConvert<EQPointValue>());
        QCOMPARE(v.value<EQPointValue>(), p);
    }
};

QTEST_APPLESS_MAIN(tst_ValueTypes)
#include "tst_ValueTypes.moc"
