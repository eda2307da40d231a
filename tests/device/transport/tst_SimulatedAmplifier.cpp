/*
 * Checks the simulated amplifier against hand-written frames: parsing, replies, channel data,
 * injected faults and a restart into a boot loader. Most tests send a frame through exchange,
 * which wraps it in an output report, fetches the input report and unwraps the reply. m_amp is
 * shared by the tests, so init plugs it in again, resets its state, clears the recorded frames and
 * opens a new handle before each one.
 */
#include "tests/support/SimulatedAmplifier.h"

#include <QtEndian>
#include <QtTest>

namespace {

// A boot loader that echoes each 256-byte record.
class EchoBootLoader : public SimulatedHidInterface
{
public:
    HidInterfaceInfo info() const override
    {
        HidInterfaceInfo info;
        info.path = "/dev/sim-boot";
        info.vendorId = 0x8888;
        info.productId = 0x1234;
        info.usagePage = 0xFF00;
        info.usage = 0xAA55;
        return info;
    }
    QByteArray answer(const QByteArray& outputData) override { return outputData; }
    // Adds just a zero byte and no count, unlike the amplifier's reports, so the host reads back
    // exactly the 257 bytes it sent.
    QByteArray inputReport(const QByteArray& answer) const override { return QByteArray(1, '\0') + answer; }
};

// The extension the firmware tests build on: feature report 00 55 restarts
// the device into its boot loader.
class RestartingAmplifier : public SimulatedAmplifier
{
protected:
    bool onFeatureReport(SimulatedHidInterface* target, const QByteArray& report) override
    {
        if (report != QByteArray::fromHex("0055"))
            return SimulatedAmplifier::onFeatureReport(target, report);
        // Removing the normal interface also ends its open handles, so the host has to enumerate
        // and open again to reach the boot loader.
        removeInterface(&normal());
        addInterface(std::make_shared<EchoBootLoader>());
        return true;
    }
};

}  // namespace

// The simulated amplifier is the tests' reference for the wire: check it
// against frames written out by hand.
class tst_SimulatedAmplifier : public QObject
{
    Q_OBJECT

private:
    SimulatedAmplifier m_amp;
    HidBackend::Handle m_handle = HidBackend::InvalidHandle;

    QByteArray exchange(const QByteArray& frame)
    {
        // The frame starts at byte 1 and zeros fill the rest. It may be at most 256 bytes long, or
        // the report would grow past 257.
        QByteArray report(257, '\0');
        report.replace(1, frame.size(), frame);
        // Failures come back as plain text, so a test can compare them in the same way as reply
        // bytes.
        if (!m_amp.setOutputReport(m_handle, report))
            return "sent nothing";
        QByteArray input;
        if (!m_amp.getInputReport(m_handle, &input))
            return "no reply";
        // The casts stop sign extension where char is signed: a 218-byte reply has the low count
        // byte 0xDA, which would otherwise turn negative and spoil the result.
        const int count = quint8(input.at(1)) | (quint8(input.at(2)) << 8);
        return input.mid(3, count);
    }

private slots:
    void init()
    {
        // Replugging also brings the device back after a test that made it vanish.
        m_amp.unplug();
        m_amp.plugIn();
        m_amp.state().factoryReset();
        m_amp.clearFrames();
        m_handle = m_amp.open(m_amp.enumerate().at(0).path, true);
        QVERIFY(m_handle != HidBackend::InvalidHandle);
    }

    void handFramesParse_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("payload");
        // Bytes 2 and 3 hold the length of what follows, low byte first: here 4, for b0, group,
        // index and checksum. The checksum is the low byte of a sum that leaves out a2 and the
        // length: e0 + b0 + 00 + 09 = 199, giving 99.
        QTest::newRow("model read") << QByteArray::fromHex("e0a20400b0000999") << true << 0 << 9 << QByteArray();
        QTest::newRow("connect") << QByteArray::fromHex("e0a20500b7000311ab") << true << 0 << 3
                                 << QByteArray::fromHex("11");
        // This checksum is itself 00, so the end of the frame must come from its length and not
        // from where the zero padding seems to begin.
        QTest::newRow("keep-alive") << QByteArray::fromHex("e0a20500b700036600") << true << 0 << 3
                                    << QByteArray::fromHex("66");
        QTest::newRow("gain -3.5") << QByteArray::fromHex("e0a20800b70103000060c0bb") << true << 1 << 3
                                   << QByteArray::fromHex("000060c0");
        // The fields are still filled in when the checksum is wrong; valid alone reports the
        // error.
        QTest::newRow("bad checksum") << QByteArray::fromHex("e0a20500b7000311ac") << false << 0 << 3
                                      << QByteArray::fromHex("11");
    }
    void handFramesParse()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, valid);
        QFETCH(int, group);
        QFETCH(int, index);
        QFETCH(QByteArray, payload);
        const SimulatedFrame parsed = SimulatedFrame::parse(frame + QByteArray(256 - frame.size(), '\0'));
        QCOMPARE(parsed.valid, valid);
        QCOMPARE(int(parsed.group), group);
        QCOMPARE(int(parsed.index), index);
        QCOMPARE(parsed.payload, payload);
        QCOMPARE(parsed.bytes, frame);
    }

    void answersAsTheDeviceDoes()
    {
        QCOMPARE(exchange(QByteArray::fromHex("e0a20500b7000311ab")), QByteArray::fromHex("eebb"));
        const QByteArray model = exchange(QByteArray::fromHex("e0a20400b0000999"));
        // Drops the seven bytes before the payload and the checksum after it.
        QCOMPARE(model.mid(7, model.size() - 8), QByteArray("B274-C-KM615"));
        QCOMPARE(exchange(QByteArray::fromHex("e0a20500b7000311ac")), QByteArray::fromHex("ee55"));
        // The frame with the bad checksum is recorded as well.
        QCOMPARE(m_amp.frames().size(), 3);
    }

    void channelBlockCarriesCodes()
    {
        // Band 1 of channel 2: 100 Hz, -3.5 dB, Q 2.5 -> gain code 85, Q code 25.
        m_amp.state().setBand(2, 1, 100.0f, -3.5f, 2.5f);
        // The sum is 0x196, and the cast keeps 0x96 as the checksum.
        const QByteArray reply = exchange(QByteArray::fromHex("e0a20500b0000402") + char(0xE0 + 0xB0 + 4 + 2));
        // The block is 210 bytes, which equals 24 plus 31 bands of 6 bytes: a four-byte frequency,
        // a gain code and a Q code. The other 8 bytes are the seven-byte head and the checksum.
        QCOMPARE(reply.size(), 210 + 8);
        const QByteArray block = reply.mid(7, 210);
        QCOMPARE(qFromLittleEndian<float>(block.constData() + 24), 100.0f);
        // In tenths, a gain of -3.5 is -35, and adding 120 gives 85; a Q of 2.5 is 25.
        QCOMPARE(quint8(block.at(28)), quint8(85));
        QCOMPARE(quint8(block.at(29)), quint8(25));
    }

    void faultsApplyToTheMatchingFrame()
    {
        m_amp.refuse(SimulatedFrame::at(0, 9));
        m_amp.corruptChecksum(SimulatedFrame::at(0, 3));
        QCOMPARE(exchange(QByteArray::fromHex("e0a20400b0000999")), QByteArray::fromHex("ee55"));
        QCOMPARE(exchange(QByteArray::fromHex("e0a20500b7000311ab")), QByteArray::fromHex("ee44"));
        // The same frame now succeeds, so a fault is used up by the first frame it matches.
        QCOMPARE(exchange(QByteArray::fromHex("e0a20500b7000311ab")), QByteArray::fromHex("eebb"));
        m_amp.dropReply();
        QCOMPARE(exchange(QByteArray::fromHex("e0a20500b7000311ab")), QByteArray("no reply"));
        m_amp.vanishOn(SimulatedFrame::any());
        // The send itself fails on the frame that makes the device vanish, and the interface is
        // gone from then on.
        QCOMPARE(exchange(QByteArray::fromHex("e0a20500b7000311ab")), QByteArray("sent nothing"));
        QVERIFY(m_amp.enumerate().isEmpty());
    }

    void restartIntoBootLoaderThroughTheFeatureHook()
    {
        RestartingAmplifier amp;
        const HidBackend::Handle normal = amp.open(amp.enumerate().at(0).path, true);
        QVERIFY(amp.setFeature(normal, QByteArray::fromHex("0055")));
        const QList<HidInterfaceInfo> present = amp.enumerate();
        QCOMPARE(present.size(), 1);
        QCOMPARE(int(present.at(0).usage), 0xAA55);
        QCOMPARE(amp.openHandles(), 0);  // the normal interface's handle died with it

        const HidBackend::Handle boot = amp.open(present.at(0).path, true);
        QByteArray record(257, '\0');
        // The values run from 1 to 255 and then wrap to 0, so a shifted or shortened echo would
        // not compare equal. Byte 0 stays zero, as the boot loader's reply has it.
        for (int i = 1; i < 257; ++i)
            record[i] = char(i);
        QVERIFY(amp.setOutputReport(boot, record));
        QByteArray input;
        QVERIFY(amp.getInputReport(boot, &input));
        QCOMPARE(input, record);
    }
};

QTEST_GUILESS_MAIN(tst_SimulatedAmplifier)
#include "tst_SimulatedAmplifier.moc"
