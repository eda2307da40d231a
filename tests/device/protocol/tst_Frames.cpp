/*
 * Checks how requests become frames and how replies are read, against fixed byte strings. A
 * request object turns its value into a payload and wraps it in a frame; on the way back, bytes go
 * through a completeness test and then a check that yields a payload or an error code. Both
 * directions share one layout: two marker bytes, a 16-bit length N with the low byte first,
 * direction, group, index, payload and checksum, where N is the payload size plus 4. Where a slot
 * has a partner ending in _data, Qt Test fills a table from the partner and runs the slot once per
 * row.
 */
#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "device/parameters/FreeLinkBit8Channel.h"
#include "device/parameters/ZrMetaTypes.h"
#include "device/protocol/FrameFormat.h"
#include "device/protocol/ReplayResult.h"
#include "device/protocol/ReplayResultDataCRV1.h"
#include "device/protocol/ZrRequestCMDZK905.h"
#include "device/protocol/ZrRequestZK905.h"

#include <QtTest>

#include <cmath>

namespace {

// Spaces only set the bytes apart for the reader and are dropped before decoding, so "EE BB" gives
// two bytes.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Takes a value the whole way from command to finished frame. Group and index are narrowed to one
// byte each, the room they have in the frame.
QByteArray frameOf(int group, int index, int type, const QVariant& value)
{
    ZrRequestZK905 request;
    request.mSetCommand(quint8(group), quint8(index));
    request.mAssignValue(value);
    request.mSetRequestType(type);
    return request.mBuildFrame();
}

// A request whose stored value changes after its payload was built, as a
// subclass converting its value late would do.
class RequestChangingItsValue : public ZrRequestZK905
{
public:
    // Writes the stored value directly, going round mAssignValue, which would start a new payload.
    // payloadIsKeptOnceBuilt depends on that difference.
    void changeValue(const QVariant& value) { m_value = value; }
};

} // namespace

class tst_Frames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the first test and its data rows, so registration comes before any
    // row wraps a parameter value in a QVariant.
    void initTestCase() { zrRegisterMetaTypes(); }

    // The type held by the QVariant picks the encoding, except for some indices of group 0 that
    // convert the value first. Each expected frame is complete, so a row also fixes N and the
    // checksum.
    void requestFrame_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("expected");
        const int W = RequestType_Write;
        const int R = RequestType_Read;
        FreeLinkBit8Channel links;
        links.masks[0] = 0x03;

        // A float goes out as its four bytes, low byte first: -3.5 is 0xC0600000, sent as 00 00 60
        // C0. N is 4 + 4 = 8. The checksum is the low byte of E0 + B7 + 01 + 03 + 60 + C0 = 0x2BB,
        // hence BB.
        QTest::newRow("channel 1 gain -3.5") << 1 << 3 << W << QVariant::fromValue(-3.5f)
                                             << hex("E0 A2 08 00 B7 01 03 00 00 60 C0 BB");
        // The frequency as a float, then one byte each for slope and family, make 6 payload bytes
        // and N = 10.
        QTest::newRow("high-pass slope") << 1 << 5 << W
                                         << QVariant::fromValue(EQPointValueSlope{80.0f, SlopeType_24dB,
                                                                                  CurverType_Butterworth})
                                         << hex("E0 A2 0A 00 B7 01 05 00 00 A0 42 03 02 84");
        // A point takes 14 bytes: reserved byte, type, then frequency, gain and Q as floats. That
        // gives N = 18, or 0x12.
        QTest::newRow("EQ point") << 2 << 8 << W
                                  << QVariant::fromValue(EQPointValue{0, NormalEQPointType_PEQ, 1000.0f, -2.5f, 4.3f})
                                  << hex("E0 A2 12 00 B7 02 08 00 00 00 00 7A 44 00 00 20 C0 9A 99 89 40 3B");
        // Reserved byte and type are both 1 here instead of 0, which raises the checksum by two,
        // from 3B to 3D.
        QTest::newRow("EQ point keeps reserved byte")
            << 2 << 8 << W << QVariant::fromValue(EQPointValue{1, NormalEQPointType_LS, 1000.0f, -2.5f, 4.3f})
            << hex("E0 A2 12 00 B7 02 08 01 01 00 00 7A 44 00 00 20 C0 9A 99 89 40 3D");
        // Index 34 of group 0 sends a signed 16-bit count of tenths instead of a float: -30
        // becomes -300, which is 0xFED4, sent as D4 FE.
        QTest::newRow("limiter -30") << 0 << 34 << W << QVariant::fromValue(-30.0f)
                                     << hex("E0 A2 06 00 B7 00 22 D4 FE 8B");
        // 0.7f lies slightly below 0.7, so cutting off its exact product with 10 would give 6; the
        // count must come out as 7.
        QTest::newRow("limiter 0.7") << 0 << 34 << W << QVariant::fromValue(0.7f)
                                     << hex("E0 A2 06 00 B7 00 22 07 00 C0");
        QTest::newRow("limiter response 100") << 0 << 35 << W << QVariant::fromValue(100.0f)
                                              << hex("E0 A2 06 00 B7 00 23 E8 03 A5");
        // Beyond the 16-bit count the value is clamped, as in the system block.
        QTest::newRow("limiter response 3300 clamped") << 0 << 35 << W << QVariant::fromValue(3300.0f)
                                                       << hex("E0 A2 06 00 B7 00 23 FF 7F 38");
        // The lower end clamps too: -33000 does not fit in 16 bits and becomes -32768, or 0x8000.
        // Without the clamp it would wrap to a positive count.
        QTest::newRow("limiter -3300 clamped") << 0 << 34 << W << QVariant::fromValue(-3300.0f)
                                               << hex("E0 A2 06 00 B7 00 22 00 80 39");
        // Index 20 of group 0 sends one byte and drops the fraction, so 55.9 becomes 55, or 0x37,
        // and not 56.
        QTest::newRow("high-priority action truncated") << 0 << 20 << W << QVariant::fromValue(55.9f)
                                                        << hex("E0 A2 05 00 B7 00 14 37 E2");
        // A negative int goes out as its two's complement low byte: -127 is 0x81.
        QTest::newRow("save to slot 1") << 0 << 6 << W << QVariant(-127) << hex("E0 A2 05 00 B7 00 06 81 1E");
        // Reads carry B0 where writes carry B7. An empty string adds no payload, so N stays at 4,
        // just as for the row below that has no value at all.
        QTest::newRow("model string read") << 0 << 9 << R << QVariant(QString()) << hex("E0 A2 04 00 B0 00 09 99");
        QTest::newRow("channel block 1 read") << 0 << 4 << R << QVariant(1) << hex("E0 A2 05 00 B0 00 04 01 95");
        QTest::newRow("system block read") << 0 << 4 << R << QVariant(0) << hex("E0 A2 05 00 B0 00 04 00 94");
        QTest::newRow("status read, no value") << 0 << 21 << R << QVariant() << hex("E0 A2 04 00 B0 00 15 A5");
        // Index 3 of group 0 replaces two values by codes: 0 is sent as 11 and 1 as AA. Other
        // values such as 0x66 pass through unchanged.
        QTest::newRow("connect") << 0 << 3 << W << QVariant(0) << hex("E0 A2 05 00 B7 00 03 11 AB");
        QTest::newRow("disconnect") << 0 << 3 << W << QVariant(1) << hex("E0 A2 05 00 B7 00 03 AA 44");
        // The sum is exactly 0x200 here, so the checksum byte is 00.
        QTest::newRow("keep-alive") << 0 << 3 << W << QVariant(0x66) << hex("E0 A2 05 00 B7 00 03 66 00");
        QTest::newRow("bool true") << 0 << 13 << W << QVariant(true) << hex("E0 A2 05 00 B7 00 0D 01 A5");
        QTest::newRow("int 256 low byte") << 1 << 0 << W << QVariant(256) << hex("E0 A2 05 00 B7 01 00 00 98");
        // A default FreeLinkBit8Channel gives mask n only its own bit, 01, 02, 04 up to 80.
        // Setting the first mask to 03 adds the second channel's bit.
        QTest::newRow("free links") << 0 << 33 << W << QVariant::fromValue(links)
                                    << hex("E0 A2 0C 00 B7 00 21 03 02 04 08 10 20 40 80 B9");
        QTest::newRow("master volume float") << 0 << 12 << W << QVariant::fromValue(20.0f)
                                             << hex("E0 A2 08 00 B7 00 0C 00 00 A0 41 84");
        // Only the float type is encoded as a number with a fraction. A double yields an empty
        // payload, yet a frame is still built, so callers must convert to float first.
        QTest::newRow("double has no encoding") << 0 << 12 << W << QVariant(20.0)
                                                << hex("E0 A2 04 00 B7 00 0C A3");
        QTest::newRow("raw bytes") << 0 << 5 << W << QVariant(hex("01 02 03"))
                                   << hex("E0 A2 07 00 B7 00 05 01 02 03 A2");
    }
    void requestFrame()
    {
        QFETCH(int, group);
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, expected);
        // Comparing as spaced hex makes a failure print readable bytes.
        QCOMPARE(frameOf(group, index, type, value).toHex(' '), expected.toHex(' '));
    }

    // The same index 3 in group 1 sends the plain byte 00, not the 11 that group 0 makes of the
    // value 0.
    void conversionOnlyInGroupZero()
    {
        QCOMPARE(frameOf(1, 3, RequestType_Write, QVariant(0)), hex("E0 A2 05 00 B7 01 03 00 9B"));
    }

    // A value read back from the device (tenths / 10) goes out as the same count.
    void limiterTenthsRoundTrip()
    {
        for (int count = -600; count <= 600; ++count) {
            ZrRequestZK905 request;
            request.mSetCommand(0, 34);
            request.mAssignValue(QVariant::fromValue(float(count / 10.0)));
            const QByteArray payload = request.mBuildPayload();
            QCOMPARE(payload.size(), 2);
            // The two bytes are joined low byte first and read as signed: D4 FE gives 0xFED4,
            // which is -300. Without the qint16 cast, negative counts would come back as large
            // positive numbers.
            QCOMPARE(int(qint16(quint8(payload[0]) | quint8(payload[1]) << 8)), count);
        }
    }

    // Converting NaN to an integer is undefined in C++, so the encoder has to catch it beforehand;
    // the byte sent is 0.
    void nanHighPriorityActionIsSafe()
    {
        QCOMPARE(frameOf(0, 20, RequestType_Write, QVariant::fromValue(std::nanf(""))),
                 hex("E0 A2 05 00 B7 00 14 00 AB"));
    }

    // The frame of every transmission is rebuilt from the payload built first,
    // even when the value changes behind the request's back; only a new
    // value assigned makes a new payload.
    void payloadIsKeptOnceBuilt()
    {
        RequestChangingItsValue request;
        request.mSetCommand(0, 5);
        request.mAssignValue(QByteArray(300, 'x'));
        QCOMPARE(request.mGetPayloadLength(), 300);
        // 304 is 0x0130, so this length needs both bytes, 30 01, and shows their order.
        const QByteArray header = hex("E0 A2 30 01 B7 00 05");  // N = 304
        // The checksum wraps many times: 412 from the header plus 300 times 120 is 36412, whose
        // low byte is 3C.
        const QByteArray frame = header + QByteArray(300, 'x') + hex("3C");
        QCOMPARE(request.mBuildFrame(), frame);
        request.changeValue(QByteArray(300, 'y'));
        QCOMPARE(request.mBuildFrame(), frame);
        // Each of the 300 bytes is one higher, so the sum grows by 300 and its low byte moves from
        // 3C to 68.
        request.mAssignValue(QByteArray(300, 'y'));
        QCOMPARE(request.mBuildFrame(), header + QByteArray(300, 'y') + hex("68"));
    }

    // A new request is a write with a timeout of -1 and no time stamp. Until a command is set,
    // building gives an empty frame instead of one with a made-up group and index.
    void requestDefaults()
    {
        ZrRequestZK905 request;
        QCOMPARE(request.mGetRequestType(), int(RequestType_Write));
        QCOMPARE(request.mIsNoMerge(), 0);
        QCOMPARE(request.mGetTimeout(), -1);
        QCOMPARE(request.mGetChunkPosition(), int(ChunkPosition_None));
        QVERIFY(!request.mGetTimeStamp().isValid());
        QVERIFY(!request.mGetCommand());
        QVERIFY(request.mBuildFrame().isEmpty());
    }

    // Both group and index must match: c differs in the index alone and d in the group alone.
    void sameCommand()
    {
        const ZrRequestCMDZK905 a(1, 3), b(1, 3), c(1, 4), d(2, 3);
        QVERIFY(a.mIsSameCommand(&b));
        QVERIFY(a.mIsEqual(&b));
        QVERIFY(!a.mIsSameCommand(&c));
        QVERIFY(!a.mIsSameCommand(&d));
    }

    // A reply is complete at two bytes when it is EE BB or EE 55; otherwise its size must be
    // exactly N + 4. A longer buffer counts as incomplete too.
    void completeness_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("one byte") << hex("EE") << false;
        QTest::newRow("acknowledged") << hex("EE BB") << true;
        QTest::newRow("refused") << hex("EE 55") << true;
        QTest::newRow("EE 00 awaits a frame") << hex("EE 00") << false;
        QTest::newRow("three bytes") << hex("EE BB 00") << false;
        // Any other start is read as a frame, whatever its markers are: bytes 2 and 3 give N = 1,
        // and 1 + 4 is the size of 5.
        QTest::newRow("EE 00 read as a frame start") << hex("EE 00 01 00 00") << true;
        QTest::newRow("frame") << hex("E0 A2 05 00 B0 00 04 01 95") << true;
        QTest::newRow("frame one short") << hex("E0 A2 05 00 B0 00 04 01") << false;
        QTest::newRow("frame one too long") << hex("E0 A2 05 00 B0 00 04 01 95 00") << false;
        QTest::newRow("N of 0") << hex("00 A2 00 00") << true;
        QTest::newRow("N of 0 with more") << hex("00 A2 00 00 00") << false;
    }
    void completeness()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QCOMPARE(isReplyComplete(bytes), complete);
    }

    // Rows are complete replies; code -1 means success.
    void validation_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("payload");
        const QByteArray model = hex("E0 A2 10 00 B0 00 09 42 32 37 34 2D 43 2D 4B 4D 36 31 35 49");
        QByteArray flipped = model;
        // Turns the payload byte 37 into 33 and leaves the checksum as it was, so the sum is off
        // by 4.
        flipped[9] = char(flipped[9] ^ 0x04);
        QTest::newRow("acknowledged") << hex("EE BB") << -1 << QByteArray();
        QTest::newRow("refused") << hex("EE 55") << int(ReplyRefused) << QByteArray();
        QTest::newRow("model string") << model << -1 << QByteArray("B274-C-KM615");
        QTest::newRow("one flipped bit") << flipped << int(ReplyChecksumError) << QByteArray();
        QTest::newRow("bytes 1 to 3 not summed") << hex("E0 00 05 00 B0 00 04 01 95") << -1 << hex("01");
        QTest::newRow("empty frame") << hex("E0 A2 04 00 B7 01 03 9B") << -1 << QByteArray();
        // With N = 0 the fourth byte serves as the checksum and only byte 0 is summed, so 00
        // matches 00. In the next row E0 does not match 00.
        QTest::newRow("N of 0, byte 0 only") << hex("00 A2 00 00") << -1 << QByteArray();
        QTest::newRow("N of 0, checksum fails") << hex("E0 A2 00 00") << int(ReplyChecksumError) << QByteArray();
        // With N = 1, byte 4 is both summed and used as the checksum: 00 + 7F equals 7F. Bytes 5
        // and 6 are left out of the sum because they were not received.
        QTest::newRow("N of 1, bytes 5 and 6 missing") << hex("00 A2 01 00 7F") << -1 << QByteArray();
        // A size that disagrees with N is reported with the same code as a bad sum.
        QTest::newRow("too short") << hex("E0 A2 05 00 B0 00 04 01") << int(ReplyChecksumError) << QByteArray();
        QTest::newRow("too long") << hex("E0 A2 05 00 B0 00 04 01 95 00") << int(ReplyChecksumError) << QByteArray();
        QTest::newRow("three bytes") << hex("E0 A2 05") << int(ReplyChecksumError) << QByteArray();
    }
    void validation()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(QByteArray, payload);
        // Starts with old content, so a check that left the output untouched on an acknowledgement
        // or an error would fail here.
        QByteArray got("stale");
        const std::optional<quint16> result = checkReply(reply, &got);
        QCOMPARE(result ? int(*result) : -1, code);
        QCOMPARE(got, payload);
    }

    // The checksum sums byte 0, bytes 4 to 6 and the payload, and nothing
    // else: one byte raised by one fails a frame exactly when it is summed, and
    // raising the checksum with it makes the frame pass again.
    void checksumCoversItsBytes_data()
    {
        // Bytes 2 and 3 have no row: raising one changes N, which then no longer fits the 12 bytes
        // of the frame. The last byte is the checksum itself.
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("summed");
        QTest::newRow("byte 0, first marker") << 0 << true;
        QTest::newRow("byte 1, second marker") << 1 << false;
        QTest::newRow("byte 4, direction") << 4 << true;
        QTest::newRow("byte 5, group") << 5 << true;
        QTest::newRow("byte 6, index") << 6 << true;
        QTest::newRow("byte 7, first of the payload") << 7 << true;
        QTest::newRow("byte 8") << 8 << true;
        QTest::newRow("byte 9") << 9 << true;
        QTest::newRow("byte 10, last of the payload") << 10 << true;
    }
    void checksumCoversItsBytes()
    {
        QFETCH(int, position);
        QFETCH(bool, summed);
        const QByteArray frame = hex("E0 A2 08 00 B7 01 03 00 00 60 C0 BB"); // channel 1 gain -3.5
        QByteArray payload;
        QVERIFY(!checkReply(frame, &payload));
        QByteArray changed = frame;
        changed[position] = char(changed[position] + 1);
        const auto bytes = [](const QByteArray& b) { return reinterpret_cast<const quint8*>(b.constData()); };
        QCOMPARE(frameChecksum(bytes(changed), changed.size()), quint8(0xBB + (summed ? 1 : 0)));
        QCOMPARE(checkReply(changed, &payload), summed ? std::optional<quint16>(ReplyChecksumError) : std::nullopt);
        // Correcting the checksum shows that the changed byte was refused for the sum alone. The
        // payload returned then holds the changed byte if it lay in positions 7 to 10.
        changed[changed.size() - 1] = char(0xBB + (summed ? 1 : 0));
        QVERIFY(!checkReply(changed, &payload));
        QCOMPARE(payload, changed.mid(7, 4));
    }

    // A length field larger than what arrived never reads past the bytes given.
    void checksumBoundedByBytesGiven()
    {
        const quint8 frame[] = {0xE0, 0xA2, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04};
        // N claims 0xFFFF bytes, so the checksum would lie far beyond the array. The last byte
        // given is therefore summed as payload: E0 + 01 + 02 + 03 + 04 is EA.
        QCOMPARE(frameChecksum(frame, 8), quint8(0xE0 + 1 + 2 + 3 + 4));
        QCOMPARE(frameChecksum(frame, 5), quint8(0xE0 + 1));
        // Below four bytes there is no length field to read, and the sum covers byte 0 if it
        // exists.
        QCOMPARE(frameChecksum(frame, 1), quint8(0xE0));
        QCOMPARE(frameChecksum(frame, 0), quint8(0));
    }

    // The result takes both objects through unique_ptr and frees them when it goes out of scope;
    // the raw pointers are kept only for comparing and must not be deleted here.
    void replyResultOwnsItsParts()
    {
        auto* request = new ZrRequestZK905;
        auto* data = new ReplayResultDataCRV1(ReplyTimeout, QByteArray());
        ReplayResult result{std::unique_ptr<ZrRequest>(request), std::unique_ptr<ReplayResultData>(data)};
        QCOMPARE(result.mGetRequest(), static_cast<ZrRequest*>(request));
        auto* crv1 = static_cast<ReplayResultDataCRV1*>(result.mGetData());
        QVERIFY(crv1->mIsReplyCode(ReplyTimeout));
        QVERIFY(!crv1->mIsReplyCode(ReplyRefused));
        QCOMPARE(crv1->mGetPayloadLength(), 0);
        // An empty code means success, the same convention as checkReply.
        ReplayResultDataCRV1 ok(std::nullopt, hex("01 02"));
        QVERIFY(!ok.mGetReplyCode());
        QCOMPARE(ok.mGetPayloadLength(), 2);
    }
};

// Makes a main without an application object, so the tests cannot count on one. The moc file comes
// after the class because Q_OBJECT is used in a source file, and the meta-object code needs the
// full declaration.
QTEST_APPLESS_MAIN(tst_Frames)
#include "tst_Frames.moc"
