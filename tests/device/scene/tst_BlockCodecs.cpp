/*
 * Tests the binary layouts that carry device parameters: a channel block of 210 bytes, a scene
 * channel block of 515, a scene file of 4125 and a system block of 89. A typical test patches
 * bytes at fixed offsets, decodes them through a lookup into a fresh set of parameters, reads
 * these by ID and often encodes them again to compare bytes. Fresh sets matter because a parameter
 * nobody has set generally holds an invalid QVariant, which shows whether a decoder wrote it.
 * Blocks are written field by field, while a scene file is checked as a whole before anything is
 * stored.
 */
#include "device/parameters/AttributeID.h"
#include "device/parameters/AttributeLookup.h"
#include "device/parameters/AttributeTable.h"
#include "device/parameters/ZrDeviceAttributeMode.h"
#include "device/scene/ChannelBlock.h"
#include "device/scene/SceneChannelBlock.h"
#include "device/scene/SceneFile.h"
#include "device/scene/SystemBlock.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The 424 parameters as the device model makes them.
struct Parameters
{
    // The lookup is built from the list, which works because all is declared before find: members
    // are initialised in order of declaration, not in the order written here.
    Parameters() : all(AttributeTable::mCreateAll()), find(attributeLookupOf(all)) {}
    // The set owns its attributes, so pointers taken from it, and the lookup, are valid only while
    // it lives.
    ~Parameters() { qDeleteAll(all); }
    // Uses the ID as the list index, so the table must create the attributes in ID order. IDs 0 to
    // 39 belong to the system and 40 to 423 to eight channels of 48 each.
    QVariant value(int id) const { return all[id]->mGetValue(); }
    // If the value was never set, QVariant hands back a default-constructed point, so tests that
    // care about that ask value() for isValid() instead.
    EQPointValue point(int id) const { return value(id).value<EQPointValue>(); }
    EQPointValueSlope slope(int id) const { return value(id).value<EQPointValueSlope>(); }

    QList<ZrDeviceAttribute*> all;
    AttributeLookup find;
};

// Copies the float's bytes as they lie in memory, which matches the low-byte-first layouts on a
// little-endian host. Four bytes replace four, so the size and all later offsets stay the same.
void putFloat(QByteArray& bytes, int offset, float value)
{
    bytes.replace(offset, 4, reinterpret_cast<const char*>(&value), 4);
}

QByteArray floatBytes(float value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

// The scene the program starts with: every value one its parameter holds.
QByteArray defaultScene()
{
    // QFINDTESTDATA looks the path up relative to the test's source or build location, so the
    // working directory need not be fixed.
    QFile file(QFINDTESTDATA("../../../Resource/defualt.sce"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("tst_BlockCodecs: no default scene");
    return file.readAll();
}

// Narrows to one byte, so 0xFF and -1 store the same pattern.
void putByte(QByteArray& bytes, int offset, int value)
{
    bytes[offset] = char(value);
}

// Writes the 14-byte point of the scene layout: reserved byte, type, then frequency at 2, gain at
// 6 and Q at 10.
void putPoint(QByteArray& bytes, int offset, quint8 reserved, quint8 type, float f, float g, float q)
{
    putByte(bytes, offset, reserved);
    putByte(bytes, offset + 1, type);
    putFloat(bytes, offset + 2, f);
    putFloat(bytes, offset + 6, g);
    putFloat(bytes, offset + 10, q);
}

// Channel block head: routing FF, mute 02, phase 00, gain -3.5, delay 1.25,
// high-pass 80 Hz slope 3 family 2, low-pass 12000 Hz slope 1 family 0, EQ pass 01.
QByteArray channelBlockFixture()
{
    // The head takes 24 bytes and each of the 31 bands 6, so 24 + 186 = 210. Bytes not set below
    // stay 0, among them the phase and the low-pass family.
    QByteArray b(210, '\0');
    putByte(b, 0, 0xFF);
    putByte(b, 1, 0x02);
    putFloat(b, 3, -3.5f);
    putFloat(b, 7, 1.25f);
    putFloat(b, 11, 80.0f);
    putByte(b, 15, 3);
    putByte(b, 16, 2);
    putFloat(b, 17, 12000.0f);
    putByte(b, 21, 1);
    putByte(b, 23, 0x01);
    // A band is a float frequency, a gain code and a Q code. Gain is (code - 120) / 10 and Q is
    // code / 10, so 120 and 43 mean 0 dB and 4.3.
    for (int band = 1; band <= 31; ++band) {
        const int at = 24 + 6 * (band - 1);
        putFloat(b, at, 100.0f * band);
        putByte(b, at + 4, 120);
        putByte(b, at + 5, 43);
    }
    // The two ends of the code range: 0 gives -12 dB, and 255 gives 13.5 dB as gain and 25.5 as Q.
    putByte(b, 24 + 6 + 4, 0);     // band 2: gain code 0
    putByte(b, 24 + 12 + 4, 255);  // band 3: gain code 255
    putByte(b, 24 + 12 + 5, 255);  // band 3: Q code 255
    return b;
}

} // namespace

class tst_BlockCodecs : public QObject
{
    Q_OBJECT

private slots:
    void channelBlockDecodes()
    {
        Parameters p;
        QVERIFY(ChannelBlock::mDecode(channelBlockFixture(), 3, p.find));
        const auto id = [](int k) { return channelAttributeID(3, k); };
        // The routing byte is signed, so FF reads as -1 and not 255.
        QCOMPARE(p.value(id(AttributeID_ZK905_ChInputRouting)), QVariant(-1));
        // The fixture holds 02 here; any non-zero byte counts as true.
        QCOMPARE(p.value(id(AttributeID_ZK905_ChMute)), QVariant(true));
        QCOMPARE(p.value(id(AttributeID_ZK905_ChPhase)), QVariant(false));
        QCOMPARE(p.value(id(AttributeID_ZK905_ChGain)), QVariant::fromValue(-3.5f));
        QCOMPARE(p.value(id(AttributeID_ZK905_ChDelay)), QVariant::fromValue(1.25f));
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        QCOMPARE(p.slope(id(AttributeID_ZK905_ChHighPass)),
                 (EQPointValueSlope{80.0f, SlopeType_24dB, CurverType_Butterworth}));
        QCOMPARE(p.slope(id(AttributeID_ZK905_ChLowPass)),
                 (EQPointValueSlope{12000.0f, SlopeType_12dB, CurverType_Linkwitz}));
        QCOMPARE(p.value(id(AttributeID_ZK905_ChEQPass)), QVariant(true));
        QCOMPARE(p.point(channelPEQAttributeID(3, 1)), (EQPointValue{0, 0, 100.0f, 0.0f, 4.3f}));
        QCOMPARE(p.point(channelPEQAttributeID(3, 2)), (EQPointValue{0, 0, 200.0f, -12.0f, 4.3f}));
        QCOMPARE(p.point(channelPEQAttributeID(3, 3)), (EQPointValue{0, 0, 300.0f, 13.5f, 25.5f}));
        QCOMPARE(float(p.point(channelPEQAttributeID(3, 31)).frequency), 3100.0f);
        // The 210-byte block has no dynamic EQ fields, so these stay unset.
        QVERIFY(!p.value(id(AttributeID_ZK905_ChDEQ1Mode)).isValid());
        // The channels on either side stay unset too, which would reveal a wrong channel offset.
        QVERIFY(!p.value(channelAttributeID(2, AttributeID_ZK905_ChGain)).isValid());
        QVERIFY(!p.value(channelAttributeID(4, AttributeID_ZK905_ChGain)).isValid());
    }

    // Bands become peaking points; an unchanged band keeps its reserved byte,
    // a changed one gets 0; dynamic EQ is left alone.
    void channelBlockKeepsWhatItDoesNotCarry()
    {
        Parameters p;
        const int band1 = channelPEQAttributeID(1, 1), band2 = channelPEQAttributeID(1, 2);
        const int deq = channelAttributeID(1, AttributeID_ZK905_ChDEQ1Level);
        // Equal to what the block holds for band 1 apart from the reserved byte, so the decoder
        // sees no change and the 1 survives.
        p.all[band1]->mSetValue(EQPointValue{1, NormalEQPointType_PEQ, 100.0f, 0.0f, 4.3f});
        // The numbers match band 2, but the type does not. The block carries no type and decodes
        // to peaking, so the point is replaced, reserved byte included.
        p.all[band2]->mSetValue(EQPointValue{1, NormalEQPointType_HS, 200.0f, -12.0f, 4.3f});
        p.all[deq]->mSetValue(-20.0f);
        QVERIFY(ChannelBlock::mDecode(channelBlockFixture(), 1, p.find));
        QCOMPARE(p.point(band1).reserved, quint8(1));
        QCOMPARE(p.point(band2).reserved, quint8(0));
        QCOMPARE(p.point(band2).type, quint8(NormalEQPointType_PEQ));
        QCOMPARE(p.value(deq), QVariant::fromValue(-20.0f));
    }

    // Storing a value equal to the current one must not signal, or each repeated read from the
    // device would look like an edit.
    void channelBlockTwiceSignalsNothing()
    {
        Parameters p;
        QVERIFY(ChannelBlock::mDecode(channelBlockFixture(), 1, p.find));
        // The spies are attached after the first decode, whose changes are real and would
        // otherwise be counted. They watch all 48 parameters of the channel.
        QList<QSignalSpy*> spies;
        for (int k = 0; k < 48; ++k)
            spies.append(new QSignalSpy(p.all[channelAttributeID(1, k)],
                                        qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged)));
        QVERIFY(ChannelBlock::mDecode(channelBlockFixture(), 1, p.find));
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
    }

    // The size must be exactly 210 and the channel 1 to 8.
    void channelBlockRejected_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("channel");
        QTest::newRow("no payload") << 0 << 1;
        QTest::newRow("one short") << 209 << 1;
        QTest::newRow("one long") << 211 << 1;
        QTest::newRow("channel 0") << 210 << 0;
        QTest::newRow("channel 9") << 210 << 9;
    }
    void channelBlockRejected()
    {
        QFETCH(int, size);
        QFETCH(int, channel);
        Parameters p;
        QByteArray block = channelBlockFixture();
        block.resize(size);
        QVERIFY(!ChannelBlock::mDecode(block, channel, p.find));
        // Covers the parameters of all eight channels, so a refused block may not leave a partial
        // result in any of them.
        for (int id = 40; id < 424; ++id)
            QVERIFY(!p.value(id).isValid());
    }

    // What the device would send: gain and Q as codes of tenths.
    void channelBlockEncodes()
    {
        Parameters p;
        p.all[channelAttributeID(2, AttributeID_ZK905_ChInputRouting)]->mSetValue(-1);
        // Type and reserved byte have no place in the six bytes of a band and are lost on this
        // path; only frequency, gain and Q are checked.
        p.all[channelPEQAttributeID(2, 1)]->mSetValue(EQPointValue{1, NormalEQPointType_LS, 63.0f, -3.5f, 4.3f});
        p.all[channelPEQAttributeID(2, 2)]->mSetValue(EQPointValue{0, 0, 80.0f, 20.0f, 30.0f});
        const QByteArray block = ChannelBlock::mEncode(2, p.find);
        QCOMPARE(block.size(), 210);
        QCOMPARE(quint8(block[0]), quint8(0xFF));
        float f;
        // The float starts at a byte offset, so it is copied out with memcpy, which avoids any
        // demand on alignment.
        std::memcpy(&f, block.constData() + 24, 4);
        QCOMPARE(f, 63.0f);
        QCOMPARE(int(quint8(block[28])), 85);   // -3.5 dB: 120 - 35
        QCOMPARE(int(quint8(block[29])), 43);
        // 20 dB would need code 120 + 200 = 320 and Q 30 code 300. Both are held at 255, where
        // wrapping would give 64 and 44.
        QCOMPARE(int(quint8(block[34])), 255);  // beyond the codes: clamped
        QCOMPARE(int(quint8(block[35])), 255);
    }

    void sceneChannelBlockRoundTrip()
    {
        // The size is 24 head bytes, 31 points of 14 and three dynamic EQ entries of 19: 24 + 434
        // + 57 = 515.
        QByteArray block(515, '\0');
        putByte(block, 0, 5);
        putByte(block, 1, 0x07);  // any non-zero byte is "on"
        putFloat(block, 3, -6.0f);
        putFloat(block, 7, 2.5f);
        putFloat(block, 11, 19.6f);
        putByte(block, 15, 3);
        putByte(block, 16, 2);
        putFloat(block, 17, 20600.0f);
        putByte(block, 21, 3);
        putByte(block, 22, 1);
        putByte(block, 23, 1);
        // Reserved byte and type vary with the band, so a codec that mixed up bands or dropped
        // either byte would not give the same block back.
        for (int band = 1; band <= 31; ++band)
            putPoint(block, 24 + 14 * (band - 1), quint8(band % 2), quint8(band % 3), 20.0f * band, 0.5f, 4.31f);
        // Each entry is a mode byte, a float level and a point: 1 + 4 + 14 = 19. The first begins
        // at 458, directly after the bands.
        for (int b = 0; b < 3; ++b) {
            putByte(block, 458 + 19 * b, 0xFE);
            putFloat(block, 459 + 19 * b, -20.0f + b);
            putPoint(block, 463 + 19 * b, 1, 0, 40.1f * (b + 1), 0.0f, 1.0f);
        }
        Parameters p;
        // Only a pointer and no size is passed, so the caller must supply all 515 bytes. Ranges
        // are not checked at this level: mode FE is stored as -2, although SceneFile refuses modes
        // above 2.
        SceneChannelBlock::mDecode(block.constData(), 8, p.find);
        QCOMPARE(p.value(channelAttributeID(8, AttributeID_ZK905_ChMute)), QVariant(true));
        QCOMPARE(p.value(channelAttributeID(8, AttributeID_ZK905_ChDEQ2Mode)), QVariant(-2));
        QCOMPARE(p.value(channelAttributeID(8, AttributeID_ZK905_ChDEQ3Level)), QVariant::fromValue(-18.0f));
        QCOMPARE(p.point(channelPEQAttributeID(8, 31)).reserved, quint8(1));
        QCOMPARE(p.point(channelPEQAttributeID(8, 2)).type, quint8(2));

        QByteArray again(515, '\0');
        SceneChannelBlock::mEncode(again.data(), 8, p.find);
        QByteArray expected = block;
        expected[1] = 0x01;  // booleans come back as 0 or 1
        QCOMPARE(again.toHex(' '), expected.toHex(' '));
    }

    // One field of the scene channel block at its offset: it is decoded into
    // its parameter, and encoding puts it back at the same place.
    void sceneChannelBlockField_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("k");
        QTest::addColumn<QVariant>("expected");
        // Reserved byte 1, type 2, then 1000, -2.5 and 4.3 as floats with the low byte first. The
        // reserved byte and the type differ, so swapping them would show.
        const QByteArray point = QByteArray::fromHex("0102" "00007A44" "000020C0" "9A998940");
        const QVariant pointValue = QVariant::fromValue(EQPointValue{1, NormalEQPointType_HS, 1000.0f, -2.5f, 4.3f});
        QTest::newRow("routing") << 0 << QByteArray::fromHex("FE") << 0 << QVariant(-2);
        QTest::newRow("mute") << 1 << QByteArray::fromHex("01") << 1 << QVariant(true);
        QTest::newRow("phase") << 2 << QByteArray::fromHex("01") << 2 << QVariant(true);
        QTest::newRow("gain") << 3 << QByteArray::fromHex("0000D0C0") << 3 << QVariant::fromValue(-6.5f);
        QTest::newRow("delay") << 7 << QByteArray::fromHex("00002040") << 4 << QVariant::fromValue(2.5f);
        QTest::newRow("high-pass") << 11 << QByteArray::fromHex("0000A0420302") << 5
                                   << QVariant::fromValue(EQPointValueSlope{80.0f, 3, 2});
        QTest::newRow("low-pass") << 17 << QByteArray::fromHex("0080BB450100") << 6
                                  << QVariant::fromValue(EQPointValueSlope{6000.0f, 1, 0});
        QTest::newRow("EQ pass") << 23 << QByteArray::fromHex("01") << 7 << QVariant(true);
        QTest::newRow("band 1") << 24 << point << 8 << pointValue;
        QTest::newRow("band 2") << 38 << point << 9 << pointValue;
        // Band n starts at 24 + 14 * (n - 1), which is 444 for band 31, and its parameter is k = 7
        // + n, here 38.
        QTest::newRow("band 31") << 444 << point << 38 << pointValue;
        QTest::newRow("DEQ 1 mode") << 458 << QByteArray::fromHex("03") << 39 << QVariant(3);
        QTest::newRow("DEQ 1 level") << 459 << QByteArray::fromHex("0000A0C1") << 40 << QVariant::fromValue(-20.0f);
        QTest::newRow("DEQ 1 point") << 463 << point << 41 << pointValue;
        // The second entry starts 19 bytes after the first, at 458 + 19 = 477, and its parameters
        // follow three places later.
        QTest::newRow("DEQ 2 mode") << 477 << QByteArray::fromHex("FF") << 42 << QVariant(-1);
        QTest::newRow("DEQ 2 level") << 478 << QByteArray::fromHex("0000A0C1") << 43 << QVariant::fromValue(-20.0f);
        QTest::newRow("DEQ 2 point") << 482 << point << 44 << pointValue;
        QTest::newRow("DEQ 3 mode") << 496 << QByteArray::fromHex("02") << 45 << QVariant(2);
        QTest::newRow("DEQ 3 level") << 497 << QByteArray::fromHex("0000A0C1") << 46 << QVariant::fromValue(-20.0f);
        QTest::newRow("DEQ 3 point") << 501 << point << 47 << pointValue;
    }
    void sceneChannelBlockField()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(int, k);
        QFETCH(QVariant, expected);
        QByteArray block(515, '\0');
        block.replace(offset, bytes.size(), bytes);
        Parameters p;
        SceneChannelBlock::mDecode(block.constData(), 2, p.find);
        const int id = channelAttributeID(2, k);
        // A custom type converts only to itself here, so plain numbers and booleans fall through
        // to the last branch.
        if (expected.canConvert<EQPointValue>()) {
            QCOMPARE(p.point(id), expected.value<EQPointValue>());
            // Checked on its own, because the match that decides whether a band changed looks at
            // type, frequency, gain and Q and leaves the reserved byte out.
            QCOMPARE(p.point(id).reserved, expected.value<EQPointValue>().reserved);
        } else if (expected.canConvert<EQPointValueSlope>()) {
            QCOMPARE(p.slope(id), expected.value<EQPointValueSlope>());
        } else {
            QCOMPARE(p.value(id), expected);
        }
        // Filled with 55 instead of zero, so a byte the encoder failed to write would show up
        // against the mostly zero block.
        QByteArray again(515, '\x55');
        SceneChannelBlock::mEncode(again.data(), 2, p.find);
        QCOMPARE(again.toHex(' '), block.toHex(' '));
    }

    // A band that already matched in type, frequency, gain and Q keeps its
    // reserved byte when a scene is read over it.
    void sceneKeepsMatchingReservedByte()
    {
        Parameters p;
        // Starting from the default scene puts the other fields in range; a single bad one would
        // make the whole changed image be refused.
        QVERIFY(SceneFile::mDecode(defaultScene(), p.find));
        const int band = channelPEQAttributeID(1, 5);
        p.all[band]->mSetValue(EQPointValue{0, 0, 125.0f, 0.0f, 4.31f});
        QByteArray image = SceneFile::mEncode(p.find);
        // Band 5 begins at 24 + 14 * 4 = 80 within the block. The image differs from the parameter
        // only in its reserved byte, 1 against 0, and the 0 must remain.
        putPoint(image, SceneFile::mBlockOffset(1) + 24 + 14 * 4, 1, 0, 125.0f, 0.0f, 4.31f);
        QVERIFY(SceneFile::mDecode(image, p.find));
        QCOMPARE(p.point(band).reserved, quint8(0));
    }

    // Five bytes of "US001" come first, then eight channel blocks with no gaps: 5 + 8 * 515 =
    // 4125.
    void sceneFileLayout()
    {
        Parameters p;
        p.all[channelAttributeID(1, AttributeID_ZK905_ChInputRouting)]->mSetValue(1);
        p.all[channelAttributeID(8, AttributeID_ZK905_ChInputRouting)]->mSetValue(2);
        p.all[channelAttributeID(8, AttributeID_ZK905_ChDEQ3Point)]->mSetValue(EQPointValue{1, 0, 1390.0f, 0, 1});
        const QByteArray image = SceneFile::mEncode(p.find);
        QCOMPARE(image.size(), 4125);
        QCOMPARE(image.left(5), QByteArray("US001"));
        QCOMPARE(int(image[5]), 1);
        // Channel 8 starts at 5 + 515 * 7 = 3610, and routing is the first byte of its block.
        QCOMPARE(int(image[5 + 515 * 7]), 2);
        // A point begins with its reserved byte, set to 1 above, so the 1 must lie exactly 14
        // bytes before the end.
        QCOMPARE(int(image[4125 - 14]), 1);  // channel 8's last point fills the end
    }

    void sceneFileSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("one short") << 4124 << false;
        QTest::newRow("exact") << 4125 << true;
        QTest::newRow("one long") << 4126 << false;
    }
    void sceneFileSizes()
    {
        QFETCH(int, size);
        QFETCH(bool, accepted);
        Parameters p;
        // Pads with zero bytes or, because of the last argument, cuts to the requested size, so
        // the rows differ from a good file in length only.
        const QByteArray image = defaultScene().leftJustified(size, '\0', true);
        QCOMPARE(SceneFile::mDecode(image, p.find), accepted);
        QCOMPARE(p.value(channelAttributeID(1, AttributeID_ZK905_ChInputRouting)).isValid(), accepted);
    }

    // The first five bytes are not compared on reading, so a file with other text there is still
    // decoded.
    void sceneMagicIsNotTested()
    {
        Parameters p;
        QByteArray image = defaultScene();
        image.replace(0, 5, "XXXXX");
        // Position 5 is channel 1's routing. Changing it proves that the file was really decoded
        // and not just accepted.
        image[5] = 4;
        QVERIFY(SceneFile::mDecode(image, p.find));
        QCOMPARE(p.value(channelAttributeID(1, AttributeID_ZK905_ChInputRouting)), QVariant(4));
    }

    // Each field of a scene at the ends of its range loads and saves as it
    // is; just beyond them, or not a number, the whole file is refused and
    // nothing is decoded. Offsets are within the channel's block.
    void sceneFieldRanges_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float infinity = std::numeric_limits<float>::infinity();
        constexpr float largest = std::numeric_limits<float>::max();
        // nextafter gives the closest float past the limit, so these rows test the limit itself
        // with no gap. For an end of 0 that is the smallest value on the other side of zero.
        const auto below = [](float end) { return floatBytes(std::nextafter(end, -largest)); };
        const auto above = [](float end) { return floatBytes(std::nextafter(end, largest)); };
        const auto row = [](const char* name, int channel, int offset, const QByteArray& bytes, bool accepted) {
            QTest::newRow(name) << channel << offset << bytes << accepted;
        };
        const QByteArray byte0 = QByteArray(1, '\0');
        const auto byte = [](int value) { return QByteArray(1, char(value)); };

        // Routing accepts any byte value, unlike the fields further down that have limits.
        row("routing 0", 1, 0, byte0, true);
        row("routing 7", 8, 0, byte(7), true);
        row("routing 8", 1, 0, byte(8), true);
        row("routing 0xFF, none", 8, 0, byte(0xFF), true);
        row("routing 0x7F", 1, 0, byte(0x7F), true);
        row("routing 0x80", 1, 0, byte(0x80), true);
        row("mute, any byte", 1, 1, byte(0xFF), true);
        row("gain -60", 1, 3, floatBytes(-60), true);
        row("gain 0", 2, 3, floatBytes(0), true);
        row("gain below -60", 1, 3, below(-60), false);
        row("gain above 0", 1, 3, above(0), false);
        // A comparison with NaN is false, so a check written as "below minimum or above maximum"
        // would let it through; it has to be refused explicitly.
        row("gain NaN", 1, 3, floatBytes(nan), false);
        row("gain 1e30", 2, 3, floatBytes(1e30f), false);
        row("gain -infinity", 8, 3, floatBytes(-infinity), false);
        row("delay 0", 1, 7, floatBytes(0), true);
        row("delay 20", 1, 7, floatBytes(20), true);
        row("delay below 0", 1, 7, below(0), false);
        row("delay above 20", 1, 7, above(20), false);
        // Both limits are inclusive. The crossover limits, 19.0 and 22000, are wider than those of
        // the bands, 19.7 and 21000.
        row("high-pass 19.0 Hz", 1, 11, floatBytes(19.0f), true);
        row("high-pass below 19.0 Hz", 1, 11, below(19.0f), false);
        row("low-pass 22000 Hz", 1, 17, floatBytes(22000), true);
        row("low-pass above 22000 Hz", 8, 17, above(22000), false);
        row("slope 7", 1, 15, byte(7), true);
        row("slope 8", 1, 15, byte(8), true);
        row("slope 0xFF", 1, 15, byte(0xFF), true);
        row("family 2", 1, 22, byte(2), true);
        row("family 0xFF", 1, 22, byte(0xFF), true);
        row("band reserved byte, any", 1, 24, byte(0xFF), true);
        row("band type 2", 1, 25, byte(2), true);
        row("band type 3", 1, 25, byte(3), false);
        row("band 19.7 Hz", 1, 26, floatBytes(19.7f), true);
        row("band 21000 Hz", 1, 26, floatBytes(21000), true);
        row("band below 19.7 Hz", 1, 26, below(19.7f), false);
        row("band above 21000 Hz", 1, 26, above(21000), false);
        row("band -12 dB", 1, 30, floatBytes(-12), true);
        // The upper limits of 13.5 dB and 25.5 for Q are exactly what code 255 stands for in the
        // 210-byte channel block.
        row("band 13.5 dB", 1, 30, floatBytes(13.5f), true);
        row("band below -12 dB", 1, 30, below(-12), false);
        row("band -24 dB", 1, 30, floatBytes(-24), false);
        row("band above 13.5 dB", 1, 30, above(13.5f), false);
        row("band gain NaN", 1, 30, floatBytes(nan), false);
        row("band Q 0", 1, 34, floatBytes(0), true);
        row("band Q 25.5", 1, 34, floatBytes(25.5f), true);
        row("band Q below 0", 1, 34, below(0), false);
        row("band Q above 25.5", 1, 34, above(25.5f), false);
        row("band 31 frequency NaN", 8, 444 + 2, floatBytes(nan), false);
        row("DEQ mode 2", 1, 458, byte(2), true);
        row("DEQ mode 3", 1, 458, byte(3), false);
        // The mode is judged as an unsigned byte or with a lower limit of 0: FF is refused,
        // whether read as -1 or as 255.
        row("DEQ mode -1", 8, 496, byte(0xFF), false);
        // The level has no limits of its own but must be finite.
        row("DEQ level lowest", 1, 459, floatBytes(-largest), true);
        row("DEQ level largest", 1, 459, floatBytes(largest), true);
        row("DEQ level infinite", 1, 459, floatBytes(infinity), false);
        row("DEQ level NaN", 8, 497, floatBytes(nan), false);
        row("DEQ point 19.7 Hz", 1, 463 + 2, floatBytes(19.7f), true);
        row("DEQ point above 21000 Hz", 1, 463 + 2, above(21000), false);
        row("DEQ point -12 dB", 1, 463 + 6, floatBytes(-12), true);
        row("DEQ point below -12 dB", 1, 463 + 6, below(-12), false);
        row("DEQ point -24 dB", 1, 463 + 6, floatBytes(-24), false);
        // Dynamic EQ points have tighter limits than bands: gain ends at 12 dB instead of 13.5,
        // and Q runs from 0.4 to 20 instead of 0 to 25.5.
        row("DEQ point 12 dB", 1, 463 + 6, floatBytes(12), true);
        row("DEQ point above 12 dB", 1, 463 + 6, above(12), false);
        row("DEQ point Q 0.4", 1, 463 + 10, floatBytes(0.4f), true);
        row("DEQ point Q 20", 8, 501 + 10, floatBytes(20), true);
        row("DEQ point Q below 0.4", 1, 463 + 10, below(0.4f), false);
        row("DEQ point Q above 20", 8, 501 + 10, above(20), false);
        row("DEQ point type 3", 1, 463 + 1, byte(3), false);
    }
    void sceneFieldRanges()
    {
        QFETCH(int, channel);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QByteArray image = defaultScene();
        image.replace(SceneFile::mBlockOffset(channel) + offset, bytes.size(), bytes);
        Parameters p;
        // The validity test and the decoder must give the same answer, so a caller may ask first
        // without decoding.
        QCOMPARE(SceneFile::mIsValid(image), accepted);
        QCOMPARE(SceneFile::mDecode(image, p.find), accepted);
        if (!accepted) {
            // The bad field may sit in channel 8, so seven good blocks come before it; none of
            // them may be stored, which requires checking the whole file before writing.
            for (int id = 40; id < 424; ++id)
                QVERIFY(!p.value(id).isValid());
            return;
        }
        QByteArray expected = image;
        if (offset == 1)
            expected[SceneFile::mBlockOffset(channel) + offset] = 1;  // a bool comes back as 0 or 1
        // Comparing the whole image, not just the patched field, also shows that the default scene
        // survives a load and save byte for byte.
        QCOMPARE(SceneFile::mEncode(p.find).toHex(' '), expected.toHex(' '));
    }

    void systemBlockDecodes()
    {
        QByteArray b(89, '\0');
        putByte(b, 6, 3);
        putByte(b, 45, 1);
        putFloat(b, 46, 20.0f);
        putByte(b, 50, 2);
        putByte(b, 51, 0xFE);
        putByte(b, 73, 2);
        // The masks contain zero bytes, so the length of 8 is passed explicitly below; as a C
        // string the text would end after the first mask.
        const char links[] = "\x03\x00\x0C\x00\x30\x00\xC0\x00";
        b.replace(74, 8, links, 8);
        putByte(b, 84, 4);
        // E8 03 is 1000 tenths, or 100.0. The next field, D4 FE, is signed: -300 tenths, or -30.0.
        b.replace(85, 2, "\xE8\x03", 2);
        b.replace(87, 2, "\xD4\xFE", 2);
        Parameters p;
        auto* mode = qobject_cast<ZrDeviceAttributeMode*>(p.all[AttributeID_ZK905_Mode]);
        QSignalSpy modes(mode, &ZrDeviceAttributeMode::mModeChanged);
        QList<bool> leftRight;
        QVERIFY(SystemBlock::mDecode(b, p.find, [&leftRight](bool lr) { leftRight.append(lr); }));
        QCOMPARE(modes.count(), 1);
        QCOMPARE(mode->mGetCurrentMode(), 3);
        // The preset slot is kept as the attribute's current mode and announced by mModeChanged,
        // while its ordinary value stays unset. The encoder must still put the 3 back at byte 6.
        QVERIFY(!mode->mGetValue().isValid());
        QCOMPARE(p.value(AttributeID_ZK905_DelayUnit), QVariant(1));
        QCOMPARE(p.value(AttributeID_ZK905_MainVolume), QVariant::fromValue(20.0f));
        QCOMPARE(p.value(AttributeID_ZK905_MainMute), QVariant(true));
        QCOMPARE(p.value(AttributeID_ZK905_SoundSource), QVariant(-2));
        QCOMPARE(p.value(AttributeID_ZK905_LevelSelect), QVariant(2));
        FreeLinkBit8Channel expectedLinks;
        std::memcpy(expectedLinks.masks, links, 8);
        QCOMPARE(p.value(AttributeID_ZK905_FreeLink).value<FreeLinkBit8Channel>(), expectedLinks);
        QCOMPARE(p.value(AttributeID_ZK905_LimiterReleaseTime), QVariant(4));
        QCOMPARE(p.value(AttributeID_ZK905_LimiterResponseTime), QVariant::fromValue(100.0f));
        QCOMPARE(p.value(AttributeID_ZK905_LimiterLevel), QVariant::fromValue(-30.0f));
        // The callback runs once, with the result of the left/right test on these masks: 03, 0C,
        // 30 and C0 each join one pair.
        QCOMPARE(leftRight, QList<bool>{true});
        QByteArray expected = b;
        expected[50] = 0x01;  // the mute comes back as 0 or 1
        QCOMPARE(SystemBlock::mEncode(p.find).toHex(' '), expected.toHex(' '));
    }

    // The fields are applied in a fixed order: preset slot, 11 to 14, the free
    // links, the left/right report, then 35, 36, 37 and last 28.
    void systemBlockOrder()
    {
        // All parameters start unset, so even the zeros of the block count as changes and each one
        // signals.
        Parameters p;
        QStringList log;
        auto* mode = qobject_cast<ZrDeviceAttributeMode*>(p.all[AttributeID_ZK905_Mode]);
        connect(mode, &ZrDeviceAttributeMode::mModeChanged, this, [&log](int) { log.append("mode"); });
        // These are attribute IDs, not command indices: the free links are ID 34 here, though
        // requests address them as index 33 of group 0. The order of connecting does not affect
        // the log.
        for (int id : {11, 12, 13, 14, 34, 35, 36, 37, 28}) {
            connect(p.all[id], qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged), this,
                    [&log](ZrDeviceAttribute* a) { log.append(QString::number(a->mGetID())); });
        }
        // Signals and callback both run during the decode call, so the log shows the order in
        // which fields are applied. Moving a field in the decoder changes what listeners see
        // already updated.
        QVERIFY(SystemBlock::mDecode(QByteArray(89, '\0'), p.find, [&log](bool) { log.append("left/right"); }));
        QCOMPARE(log, (QStringList{"mode", "11", "12", "13", "14", "34", "left/right", "35", "36", "37", "28"}));
    }

    // The limiter level occupies bytes 87 and 88, so 89 bytes are the least that will do; with 88
    // its high byte is absent.
    void systemBlockTooShort_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("refused read, no payload") << 0;
        QTest::newRow("ends before the limiter level") << 88;
    }
    void systemBlockTooShort()
    {
        QFETCH(int, size);
        Parameters p;
        bool reported = false;
        // Filled with ones instead of zeros, so a field decoded from a short block would hold a
        // visible value. The left/right callback must stay silent as well.
        QVERIFY(!SystemBlock::mDecode(QByteArray(size, '\x01'), p.find, [&reported](bool) { reported = true; }));
        QVERIFY(!reported);
        for (int id = 0; id < 40; ++id)
            QCOMPARE(p.value(id).isValid(), id == AttributeID_ZK905_SystemEQPass);
    }

    // The channels form four pairs with the bits 03, 0C, 30 and C0. A pair counts as linked when
    // either of its two masks equals those bits, and all four pairs must be linked.
    void leftRightTest_data()
    {
        QTest::addColumn<QByteArray>("masks");
        QTest::addColumn<bool>("linked");
        QTest::newRow("left masks") << QByteArray("\x03\x00\x0C\x00\x30\x00\xC0\x00", 8) << true;
        QTest::newRow("both masks") << QByteArray("\x03\x03\x0C\x0C\x30\x30\xC0\xC0", 8) << true;
        QTest::newRow("right masks") << QByteArray("\x01\x03\x04\x0C\x10\x30\x40\xC0", 8) << true;
        QTest::newRow("self only") << QByteArray("\x01\x02\x04\x08\x10\x20\x40\x80", 8) << false;
        // Three pairs are joined, but channels 7 and 8 hold only their own bits, 40 and 80, so the
        // answer is false.
        QTest::newRow("last pair missing") << QByteArray("\x03\x00\x0C\x00\x30\x00\x40\x80", 8) << false;
        // The comparison is for equality: 07 contains the pair 03 but adds a third channel, so it
        // does not count.
        QTest::newRow("pair plus another") << QByteArray("\x07\x00\x0C\x00\x30\x00\xC0\x00", 8) << false;
    }
    void leftRightTest()
    {
        QFETCH(QByteArray, masks);
        QFETCH(bool, linked);
        FreeLinkBit8Channel links;
        // Copies the eight masks in channel order, replacing the self-only masks a new object
        // starts with.
        std::memcpy(links.masks, masks.constData(), 8);
        QCOMPARE(SystemBlock::mIsLeftRightLinked(links), linked);
    }
};

// As no application object is made, signals in these tests must arrive by direct call and not
// through an event loop.
QTEST_APPLESS_MAIN(tst_BlockCodecs)
#include "tst_BlockCodecs.moc"
