/*
 * Runs the device model against a simulated amplifier and judges it by the frames that reach the
 * wire, the results it reports and the values it ends up holding. A test typically seeds the
 * amplifier's state, connects, changes a parameter or loads a scene, lets the queue drain with
 * waitForIdle, and then compares. The fixture is rebuilt for every test and data row, while the
 * temporary directory is shared by all of them. Faults such as dropped or delayed replies act on
 * the frames that follow, so the moment they are planted relative to the connect decides which
 * exchange they hit. Most checks on counts rely on the frames and results having been cleared once
 * the connect was through.
 */
#include "device/model/ZrExeResult.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/EQPointValue.h"
#include "device/parameters/FreeLinkBit8Channel.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/parameters/ZrDeviceAttributeMode.h"
#include "device/protocol/CommunicationRule.h"
#include "device/protocol/CommunicationRuleZK905.h"
#include "device/transport/QHID.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/SimulatedDeviceFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The order in which the channels are read back after a command that may have changed all of them.
// Block 0 is not among them: it is expected only in the full read-out, which runs 1, 0, 2 to 8.
QList<int> channelBlocks()
{
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

QString defaultScenePath()
{
    // The search yields an empty path when the scene is not found. defaultScene() then fails to
    // open it and ends the whole run, while loadDefaultScene() fails its test.
    return QFINDTESTDATA("../../../Resource/defualt.sce");
}

// Returns the untouched bytes of the default scene, from which the tests build their variants.
// QVERIFY cannot be used here, as it leaves with a plain return and this function has to return a
// value; qFatal stops the program instead.
QByteArray defaultScene()
{
    QFile file(defaultScenePath());
    if (!file.open(QIODevice::ReadOnly))
        qFatal("tst_ZrVirtualDeviceZK905: no default scene");
    return file.readAll();
}

// Overwrites four bytes with the float as it lies in memory, so the result suits the scene format
// only on a little-endian host. The array is taken by value, which leaves the caller's bytes
// alone, and four bytes replace four, so the size stays the same as long as the offset leaves room
// for them.
QByteArray withFloat(QByteArray bytes, int offset, float value)
{
    bytes.replace(offset, 4, reinterpret_cast<const char*>(&value), 4);
    return bytes;
}

// The amplifier on a kernel without the hidraw report requests, as the hidraw
// backend presents it: a read-only probe opens, a read-write open fails.
class AmplifierOnOldKernel : public SimulatedAmplifier
{
public:
    // A refused open never reaches the base class, so it adds no handle to the count the test
    // checks afterwards.
    Handle open(const QString& path, bool readWrite) override
    {
        return readWrite ? InvalidHandle : SimulatedAmplifier::open(path, readWrite);
    }
};

}  // namespace

// The device model against the simulated amplifier, judged by the frames on
// the wire and the results it reports.
class tst_ZrVirtualDeviceZK905 : public QObject
{
    Q_OBJECT

private:
    // Owns the model and the simulated amplifier together. device() and amp() return references
    // into it, which must not be kept beyond the running test.
    std::unique_ptr<SimulatedDeviceFixture> m_fix;
    // One directory for the whole run, not one per test: files left by one data row are still
    // there in the next. Helpers and tests that create a link, a socket or an absent file
    // therefore remove the old entry first.
    QTemporaryDir m_dir;

    ZrVirtualDeviceZK905& device() { return m_fix->device(); }
    SimulatedAmplifier& amp() { return m_fix->amp(); }
    // Setting a value through the returned attribute is what a user's change amounts to:
    // connected, it queues a write; disconnected, it changes only the model.
    ZrDeviceAttribute* attribute(int id) { return device().mGetAttribute(quint16(id)); }
    // Reads what the model holds, without asking the amplifier. The result is an invalid QVariant
    // for a parameter that has not received a value yet.
    QVariant value(int id) { return device().mGetAttributeValue(quint16(id)); }

    // Connects, waits for the read-out and then forgets the frames and results of it, so that
    // afterwards result 0 is the first one caused by the test itself. The values read from the
    // amplifier stay, and they replace what the model held in the same parameters before.
    void connectDevice()
    {
        QVERIFY(m_fix->connectAndReadAll());
        amp().clearFrames();
        m_fix->clearResults();
    }
    // A disconnected model whose transport is open all the same: whatever it
    // wrongly writes would reach the amplifier.
    void openTheLinkRegardless() { QVERIFY(device().mGetHID()->open(QIODevice::ReadWrite)); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The parameters as the program starts: the default scene decoded.
    void loadDefaultScene()
    {
        // Loading comes first because the flag is to end up clear whatever the load did to it.
        QVERIFY(device().mLoadFile(defaultScenePath()));
        device().mClearModified();
    }
    // Creates the file or truncates an existing one. The bytes are flushed when the QFile goes out
    // of scope on return, so the caller can load the file straight away.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A socket file, left when its descriptor is closed.
    static void makeSocket(const QString& path)
    {
        // bind() fails on a path that already exists, and a socket from an earlier data row may
        // still be there.
        QFile::remove(path);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // Strictly less, so that at least one of the zero bytes set by the initialiser remains
        // after the name and terminates it.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::copy(name.begin(), name.end(), address.sun_path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        // The outcome is kept and checked only after the close, since a failing QVERIFY returns at
        // once and would leave the descriptor open.
        const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        QVERIFY(bound);
    }
    // Gives the kind of the entry itself, without its permission bits. lstat does not follow
    // links, so a link put in place of a socket or folder would show as a change. Zero stands for
    // an entry that cannot be examined, for instance because it is gone.
    static mode_t fileType(const QString& path)
    {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    }
    // Scenes that differ from the default in channel 1 alone, in what its
    // channel block read back does not carry: "first" has band 1 a low shelf
    // and dynamic-EQ band 1 at -7 dB, "second" a high shelf and -5 dB.
    void writeTypedScenes()
    {
        // A scene is 5 bytes followed by eight channel blocks of 515, which makes 4125. Channel
        // 1's block starts at 5, its first band 24 bytes into the block, and the type is the
        // second byte of the band: offset 30. The dynamic-EQ level lies 459 bytes into the same
        // block, at 464.
        constexpr int band1Type = 5 + 24 + 1;
        constexpr int dynamicEQ1Level = 5 + 459;
        QByteArray first = withFloat(defaultScene(), dynamicEQ1Level, -7.0f);
        first[band1Type] = char(NormalEQPointType_LS);
        QByteArray second = withFloat(defaultScene(), dynamicEQ1Level, -5.0f);
        second[band1Type] = char(NormalEQPointType_HS);
        writeFile("first.sce", first);
        writeFile("second.sce", second);
    }
    // Puts the two values that tell the typed scenes apart into one string, so that a single
    // comparison shows both when it fails. They come from the model, not from the amplifier; after
    // the second scene the text is "band 1 type 2, dynamic-EQ level -5".
    QString heldOfTypedScene()
    {
        return QStringLiteral("band 1 type %1, dynamic-EQ level %2")
            .arg(value(channelAttributeID(1, AttributeID_ZK905_ChPEQ1)).value<EQPointValue>().type)
            .arg(value(channelAttributeID(1, AttributeID_ZK905_ChDEQ1Level)).toFloat());
    }
    // Compares the result at position i, counted since the results were last cleared, by parameter
    // and code. A failed check returns from this helper only: the test is marked as failed, but
    // its caller runs on.
    void checkResult(int i, int id, int code)
    {
        // Has to come before the at() calls below, which must not be given an index past the end.
        QVERIFY(i < m_fix->results().size());
        QCOMPARE(int(m_fix->results().at(i)->mGetAttribute()->mGetID()), id);
        QCOMPARE(m_fix->results().at(i)->mGetCode(), code);
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so connection
    // state, queue and the amplifier's memory never carry over from one row to the next.
    void init() { m_fix = std::make_unique<SimulatedDeviceFixture>(); }
    void cleanup() { m_fix.reset(); }

    void connectSequenceReadsModelThenBlocks()
    {
        // Seeded before the connect, so the only way these values can get into the model is
        // through the blocks it reads.
        amp().state().setFloat(3, 3, -4.5f);
        amp().state().setBand(3, 2, 25.0f, -2.5f, 4.3f);
        amp().state().setFloat(0, 12, 12.5f);
        amp().state().setValue(0, 33, QByteArray::fromHex("03000c003000c000"));
        // The two bytes are the little-endian 16-bit value FED4, which is -300 when signed. The
        // limiter level is expected as -30.0 below, so the amplifier's number is in tenths.
        amp().state().setValue(0, 34, QByteArray::fromHex("d4fe"));
        QSignalSpy deviceType(&device(), &ZrVirtualDeviceZK905::mDeviceType);
        // Both spies have to exist before the connect, because the signals are sent in the course
        // of it.
        QSignalSpy leftRight(&device(), &ZrVirtualDeviceZK905::mOnLRLink);
        QVERIFY(m_fix->connectAndReadAll());

        const QList<SimulatedFrame> frames = amp().frames();
        // Two frames at (0, 3), one read of parameter 9 and nine block reads make twelve. A
        // keep-alive or a write slipping in would change the count.
        QCOMPARE(frames.size(), 12);
        QCOMPARE(frames.at(0).bytes, QByteArray::fromHex("e0a20500b7000311ab"));
        QCOMPARE(frames.at(1).bytes, QByteArray::fromHex("e0a20500b700036600"));
        QCOMPARE(frames.at(2).bytes, QByteArray::fromHex("e0a20400b0000999"));
        QCOMPARE(frames.at(3).bytes, QByteArray::fromHex("e0a20500b000040195"));
        // Block 1 is read ahead of block 0, and the rest follow in rising order. Each read names
        // its block in the payload: the frame at index 3 asks for block 1.
        QCOMPARE(m_fix->blockReads(), (QList<int>{1, 0, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(m_fix->results().size(), 1);
        checkResult(0, AttributeID_ZK905_Connection, ExeResultCode_OK);
        QCOMPARE(deviceType.size(), 1);
        QCOMPARE(value(AttributeID_ZK905_DeviceInfo).toString(), QString("B274-C-KM615"));

        // The replies are applied, and nothing of them is written back.
        QCOMPARE(value(channelAttributeID(3, AttributeID_ZK905_ChGain)).toFloat(), -4.5f);
        const EQPointValue band = value(channelPEQAttributeID(3, 2)).value<EQPointValue>();
        QCOMPARE(float(band.frequency), 25.0f);
        QCOMPARE(float(band.gain), -2.5f);
        QCOMPARE(float(band.q), 4.3f);
        QCOMPARE(value(AttributeID_ZK905_MainVolume).toFloat(), 12.5f);
        QCOMPARE(value(AttributeID_ZK905_LimiterLevel).toFloat(), -30.0f);
        QCOMPARE(leftRight.size(), 1);
        QCOMPARE(leftRight.at(0).at(0).toBool(), true);
        // Frames at (0, 3) are let through because the connect itself writes there. Any other
        // write would mean that applying a reply was mistaken for a change by the user.
        for (const SimulatedFrame& frame : amp().frames())
            QVERIFY(frame.isRead() || frame.isAt(0, 3));
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Connected));
    }

    void persistentChecksumErrorsLoseTheLink()
    {
        // Only the reply with block 5 is damaged, and more often than the model will ask for it,
        // so the retries are bound to run out.
        amp().corruptChecksum(SimulatedFrame::readOf(0, 4, 5), 100);
        m_fix->connectAndReadAll();
        QVERIFY(m_fix->waitForIdle());
        // Block 5 appears four times: the first read and three repeats. After the last one the
        // link is given up, and blocks 6 to 8 are never asked for.
        QCOMPARE(m_fix->blockReads(), (QList<int>{1, 0, 2, 3, 4, 5, 5, 5, 5}));
        // Result 0 is the successful connection, which was reported before the read-out started.
        checkResult(1, AttributeID_ZK905_Connection, ExeResultCode_LinkLost);
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
    }

    // The rows show that the known model text may stand anywhere in the reply, but must match in
    // case and in every character.
    void modelString_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("recognised");
        QTest::newRow("exact") << "B274-C-KM615" << true;
        QTest::newRow("inside other text") << "ZK905 B274-C-KM615 V1.2" << true;
        QTest::newRow("lower case") << "b274-c-km615" << false;
        QTest::newRow("other device") << "B274-C-KM616" << false;
        QTest::newRow("empty") << "" << false;
    }
    void modelString()
    {
        QFETCH(QString, model);
        QFETCH(bool, recognised);
        amp().state().modelString = model;
        // Created before the connect, as the change to Connecting is the first one expected.
        QSignalSpy states(&device(), &ZrVirtualDevice::mConnectStateChanged);
        m_fix->connectAndReadAll();
        QVERIFY(m_fix->waitForIdle());
        // Every change is told, also the disconnect the model starts itself.
        QList<int> told;
        for (const QList<QVariant>& change : qAsConst(states))
            told << change.at(0).toInt();
        if (recognised) {
            // Nine reads are blocks 0 to 8, the complete read-out that only a recognised model
            // gets.
            QCOMPARE(m_fix->blockReads().size(), 9);
            QCOMPARE(device().mGetConnectState(), int(ConnectState_Connected));
            QCOMPARE(told, (QList<int>{ConnectState_Connecting, ConnectState_Connected}));
            return;
        }
        // An unknown model does reach Connected first: the link itself works, and only the answer
        // about the model makes the device model disconnect again.
        QCOMPARE(told, (QList<int>{ConnectState_Connecting, ConnectState_Connected, ConnectState_Disconnecting,
                                   ConnectState_Disconnected}));
        QVERIFY(m_fix->blockReads().isEmpty());
        QCOMPARE(m_fix->framesAt(0, 3).last().bytes, QByteArray::fromHex("e0a20500b70003aa44"));
        // The three are the connection made, the model not recognised, and the disconnect
        // acknowledged. The last is reported under the connection's parameter with the same OK as
        // the first.
        QCOMPARE(m_fix->results().size(), 3);
        checkResult(1, AttributeID_ZK905_DeviceInfo, ExeResultCode_Unrecognized);
        checkResult(2, AttributeID_ZK905_Connection, ExeResultCode_OK);
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
    }

    void timeOutLosesTheLinkAndDropsTheQueue()
    {
        connectDevice();
        // Planted after the connect, so that the only exchange left unanswered is the gain write.
        amp().dropReply(SimulatedFrame::at(1, 3));
        attribute(channelAttributeID(1, AttributeID_ZK905_ChGain))->mSetValue(-1.0f);
        // Queued behind the gain and still waiting when the time-out strikes. It would go to (1,
        // 4), where no frame may appear.
        attribute(channelAttributeID(1, AttributeID_ZK905_ChDelay))->mSetValue(2.0f);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(m_fix->results().size(), 1);
        checkResult(0, AttributeID_ZK905_Connection, ExeResultCode_LinkLost);
        QCOMPARE(m_fix->results().at(0)->mGetValue(), int(LinkLostReason_NoReply));
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
        QVERIFY(m_fix->framesAt(1, 4).isEmpty());
        QCOMPARE(amp().openHandles(), 0);

        // Disconnected now: changes are no longer written, with a link or without.
        openTheLinkRegardless();
        attribute(channelAttributeID(1, AttributeID_ZK905_ChGain))->mSetValue(-2.0f);
        QVERIFY(m_fix->waitForIdle());
        // Still the single gain write of -1. An unanswered frame is not sent again, unlike one
        // whose reply has a wrong checksum, and the change to -2 has added nothing although the
        // transport is open.
        QCOMPARE(amp().frames().size(), 1);
    }

    void unpluggedMidConnect()
    {
        amp().vanishOn(SimulatedFrame::readOf(0, 4, 3));
        m_fix->connectAndReadAll();
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(m_fix->blockReads(), (QList<int>{1, 0, 2}));  // block 3 never arrived
        // The connection was reported as made before the read-out, so losing the device gives a
        // second result rather than replacing the first.
        QCOMPARE(m_fix->results().size(), 2);
        checkResult(1, AttributeID_ZK905_Connection, ExeResultCode_LinkLost);
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
        QCOMPARE(amp().openHandles(), 0);
    }

    // The record tells that the device could not be opened, not that it fell
    // silent; the state never left disconnected, so no change is told.
    void connectWithoutTheDeviceEndsDisconnected()
    {
        amp().unplug();
        QSignalSpy states(&device(), &ZrVirtualDevice::mConnectStateChanged);
        device().mSlotConnect();
        QCOMPARE(m_fix->results().size(), 1);
        checkResult(0, AttributeID_ZK905_Connection, ExeResultCode_LinkLost);
        QCOMPARE(m_fix->results().at(0)->mGetValue(), int(LinkLostReason_NotOpened));
        // The spy also rules out a passing visit to Connecting, which the final state alone would
        // not show.
        QCOMPARE(states.size(), 0);
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
        QVERIFY(amp().frames().isEmpty());
    }

    void kernelWithoutReportRequestsEndsTheConnectAtOnce()
    {
        AmplifierOnOldKernel oldKernel;
        setHidBackend(&oldKernel);
        // Declared after oldKernel and therefore run before oldKernel is destroyed, also when a
        // check fails and returns early. Otherwise the backend pointer would be left aimed at a
        // dead object when the fixture is taken down.
        const auto restore = qScopeGuard([this] { setHidBackend(&amp()); });
        // Finding the device needs only the read-only open, which this backend still grants. The
        // connect below thus fails at opening a listed device, not at finding one.
        QCOMPARE(device().mGetHID()->mFindDevices(0x8888, 0x1234).size(), 1);  // still listed

        device().mSlotConnect();  // no event loop: the result must not wait for a time-out
        QCOMPARE(m_fix->results().size(), 1);
        checkResult(0, AttributeID_ZK905_Connection, ExeResultCode_LinkLost);
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
        QVERIFY(oldKernel.frames().isEmpty());
        QCOMPARE(oldKernel.openHandles(), 0);
    }

    void disconnectClosesTheLink()
    {
        connectDevice();
        device().mSlotDisConnect();
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(amp().frames().size(), 1);
        // The same address as the connect frame, (0, 3), but with AA as its payload where the
        // connect has 11.
        QCOMPARE(amp().frames().at(0).bytes, QByteArray::fromHex("e0a20500b70003aa44"));
        checkResult(0, AttributeID_ZK905_Connection, ExeResultCode_OK);
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
        QCOMPARE(amp().openHandles(), 0);
    }

    void disconnectWhileConnectingWritesNothing()
    {
        // With this reply held back the connect cannot complete, so the disconnect arrives while
        // the first frame is still outstanding.
        amp().holdReply(SimulatedFrame::at(0, 3));
        device().mSlotConnect();
        device().mSlotDisConnect();
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnecting));
        // Lets the event loop run, so that a frame written with some delay would be counted as
        // well. The single frame found is the connect's, not the AA frame of a disconnect.
        QTest::qWait(50);
        QCOMPARE(amp().frames().size(), 1);
        QCOMPARE(amp().frames().at(0).bytes, QByteArray::fromHex("e0a20500b7000311ab"));
    }

    // After the link ends the poll must not keep posting reads that can only time out.
    void statusPollStopsWithTheLink_data()
    {
        QTest::addColumn<bool>("byTimeOut");
        QTest::newRow("disconnect acknowledged") << false;
        QTest::newRow("reply time-out") << true;
    }
    void statusPollStopsWithTheLink()
    {
        QFETCH(bool, byTimeOut);
        // Set before the connect so that polling starts at the short interval.
        device().mSetStatusInterval(20);
        connectDevice();
        // Makes sure that the poll is really running before the link ends; otherwise the test
        // would pass with a poll that never started.
        QTRY_VERIFY(!m_fix->framesAt(0, 21).isEmpty());
        if (byTimeOut) {
            // The next poll then gets no answer, and the time-out of that read is what ends the
            // link.
            amp().dropReply(SimulatedFrame::at(0, 21));
        } else {
            device().mSlotDisConnect();
        }
        QTRY_COMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
        QVERIFY(m_fix->waitForIdle());
        // Five times the interval set above: a poll that went on would have queued another read by
        // now, and the rule would no longer be idle.
        QTest::qWait(100);
        QVERIFY(device().mGetCommunicationRule()->mIsIdle());
    }

    // The plain numbers are parameter IDs in the channel range, up to the last one at 423. Channel
    // parameters make the scene modified, whereas the system volume does not.
    void offlineChangesAreNotWrittenButMarkModified_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("modified");
        QTest::newRow("system volume") << int(AttributeID_ZK905_MainVolume) << false;
        QTest::newRow("channel 2") << 100 << true;
        QTest::newRow("channel 6 dynamic EQ") << 319 << true;
        QTest::newRow("channel 8") << 400 << true;
        QTest::newRow("last") << 423 << true;
    }
    void offlineChangesAreNotWrittenButMarkModified()
    {
        QFETCH(int, id);
        QFETCH(bool, modified);
        // Without an open transport an empty frame list would prove little, as a wrongly sent
        // write would have had nowhere to go.
        openTheLinkRegardless();
        attribute(id)->mSetValue(7);
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(amp().frames().isEmpty());
        QCOMPARE(device().mIsModified(), modified);
    }

    void sceneUploadSendsPiecesThenReadsChannelsBack()
    {
        loadDefaultScene();
        // Made offline, so -6 dB goes into the file only. The amplifier still has 0.
        attribute(channelAttributeID(2, AttributeID_ZK905_ChGain))->mSetValue(-6.0f);
        QVERIFY(device().mSaveFile(path("up.sce")));
        connectDevice();
        // The read-out has replaced the -6 dB from before. Finding that value again at the end
        // therefore depends on the scene loaded next.
        QCOMPARE(value(channelAttributeID(2, AttributeID_ZK905_ChGain)).toFloat(), 0.0f);

        QVERIFY(device().mLoadFile(path("up.sce")));
        QVERIFY(m_fix->waitForIdle());
        const QList<SimulatedFrame> upload = m_fix->framesAt(0, 5);
        // One frame announces the size and 22 carry the data. With 189 bytes a piece, as in the
        // split write of System10, 21 pieces hold 3969 of the 4125 bytes and the last one 156; its
        // payload is one byte longer than that.
        QCOMPARE(upload.size(), 23);
        // The scene's size as a little-endian number: 101D hexadecimal is 4125.
        QCOMPARE(upload.at(0).payload, QByteArray::fromHex("1d100000"));
        QCOMPARE(upload.last().payload.size(), 157);
        QCOMPARE(amp().normal().scenesApplied(), 1);
        // Reading the channels back brings the model in line with what the amplifier made of the
        // scene. Block 0 is not read again.
        QCOMPARE(m_fix->blockReads(), channelBlocks());
        QCOMPARE(value(channelAttributeID(2, AttributeID_ZK905_ChGain)).toFloat(), -6.0f);
    }

    // Two scenes sent one right after the other: the device takes both in
    // turn, and the model ends with the band types and dynamic EQ of the
    // second, which the blocks read back do not carry.
    void scenesSentInTurnEndWithTheLast()
    {
        loadDefaultScene();
        writeTypedScenes();
        connectDevice();

        QVERIFY(device().mLoadFile(path("first.sce")));
        QVERIFY(device().mLoadFile(path("second.sce")));
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(amp().normal().scenesApplied(), 2);
        // Each scene brings its own read-back of all eight channels, so there are sixteen reads
        // and not one combined round at the end.
        QCOMPARE(m_fix->blockReads(), channelBlocks() + channelBlocks());
        QCOMPARE(heldOfTypedScene(), QString("band 1 type 2, dynamic-EQ level -5"));
        // Scenes that were taken produce no result of their own; a scene that is dropped is
        // reported as NotTaken.
        QVERIFY(m_fix->results().isEmpty());
    }

    // A disconnect that goes out ahead of a scene's pieces (it takes the
    // place of a keep-alive queued before them) drops them with the link: the
    // scene is reported as not taken, and the next one sent is the one taken.
    void aSceneCutByTheDisconnectIsNotTaken()
    {
        loadDefaultScene();
        writeTypedScenes();
        connectDevice();
        // Keeps the gain write in flight for a while, so that the keep-alive, the scene and the
        // disconnect all pile up behind it in the queue. With a prompt reply the upload could
        // start before the disconnect is asked for.
        amp().delayReply(100, SimulatedFrame::at(1, AttributeID_ZK905_ChGain));
        attribute(channelAttributeID(1, AttributeID_ZK905_ChGain))->mSetValue(-1.0f);
        device().mGetRuleZK905()->mSendKeepAlive();
        // True means only that the file was valid and its upload queued. That the amplifier never
        // got it shows later, in the NotTaken result.
        QVERIFY(device().mLoadFile(path("first.sce")));
        device().mSlotDisConnect();
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Disconnected));
        QCOMPARE(m_fix->framesAt(0, AttributeID_ZK905_PresetData).size(), 0);
        QCOMPARE(m_fix->results().size(), 2);
        checkResult(0, AttributeID_ZK905_Connection, ExeResultCode_OK);
        checkResult(1, AttributeID_ZK905_PresetData, ExeResultCode_NotTaken);
        // These are the default scene's values, loaded before the connect. The first scene's low
        // shelf and -7 dB must not show, since the amplifier never took them.
        QCOMPARE(heldOfTypedScene(), QString("band 1 type 0, dynamic-EQ level -20"));

        connectDevice();
        QVERIFY(device().mLoadFile(path("second.sce")));
        QVERIFY(m_fix->waitForIdle());
        // Counts both connections together: the first scene was not applied late, after the link
        // came back.
        QCOMPARE(amp().normal().scenesApplied(), 1);
        QCOMPARE(heldOfTypedScene(), QString("band 1 type 2, dynamic-EQ level -5"));
    }

    // Each row gives a system parameter, the value written to it and the blocks that must be read
    // afterwards. The four fixed links re-read only the channels they concern, the factory reset
    // repeats the order of the connect, and saving a preset or setting the volume reads nothing.
    void systemCommandReadsBack_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QList<int>>("blocks");
        const QList<int> all = channelBlocks();
        QTest::newRow("system 0") << int(AttributeID_ZK905_System0) << QVariant(1) << all;
        QTest::newRow("EQ reset") << int(AttributeID_ZK905_EQReset) << QVariant(1) << all;
        QTest::newRow("EQ reset 2") << int(AttributeID_ZK905_EQResetM1) << QVariant(255) << all;
        QTest::newRow("output reset") << int(AttributeID_ZK905_ResetOutput) << QVariant(1) << all;
        QTest::newRow("preset load") << int(AttributeID_ZK905_Mode) << QVariant(3) << all;
        QTest::newRow("preset save") << int(AttributeID_ZK905_Mode) << QVariant(-126) << QList<int>();
        QTest::newRow("factory reset") << int(AttributeID_ZK905_FactoryReset) << QVariant(0xCC)
                                       << QList<int>{1, 0, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("dynamic EQ") << int(AttributeID_ZK905_DEQActive) << QVariant(true) << all;
        QTest::newRow("front link") << int(AttributeID_ZK905_LinkFront) << QVariant(1) << QList<int>{1, 2};
        QTest::newRow("rear link") << int(AttributeID_ZK905_LinkRear) << QVariant(2) << QList<int>{3, 4};
        QTest::newRow("centre/sub link") << int(AttributeID_ZK905_LinkCenterSub) << QVariant(1)
                                         << QList<int>{5, 6};
        QTest::newRow("whole car link") << int(AttributeID_ZK905_LinkAll) << QVariant(3)
                                        << QList<int>{1, 2, 3, 4};
        QTest::newRow("free links") << int(AttributeID_ZK905_FreeLink)
                                    << QVariant::fromValue(FreeLinkBit8Channel{{3, 2, 4, 8, 16, 32, 64, 128}})
                                    << all;
        QTest::newRow("volume") << int(AttributeID_ZK905_MainVolume) << QVariant(3.0f) << QList<int>();
    }
    void systemCommandReadsBack()
    {
        QFETCH(int, id);
        // Hides the helper value() inside this function, so the model's values cannot be read with
        // it here.
        QFETCH(QVariant, value);
        QFETCH(QList<int>, blocks);
        connectDevice();
        attribute(id)->mSetValue(value);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(m_fix->blockReads(), blocks);
    }

    // A refusal is not told apart from an acknowledgement.
    void refusedCommandStillReadsBack()
    {
        connectDevice();
        // Address (0, 7) is where the EQ reset set below is written. The amplifier turns it down,
        // yet all eight channels are still read.
        amp().refuse(SimulatedFrame::at(0, 7));
        attribute(AttributeID_ZK905_EQReset)->mSetValue(1);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(m_fix->blockReads(), channelBlocks());
    }

    void readBackShowsWhatTheDeviceDid()
    {
        amp().state().setBand(4, 10, 160.0f, 6.0f, 2.0f);
        amp().state().setFloat(5, 3, -3.0f);
        connectDevice();
        QCOMPARE(float(value(channelPEQAttributeID(4, 10)).value<EQPointValue>().gain), 6.0f);
        // The value selects the channel: 4 clears the bands of channel 4 and, as the check on its
        // gain shows, leaves the output of channel 5 as it was.
        attribute(AttributeID_ZK905_EQReset)->mSetValue(4);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(float(value(channelPEQAttributeID(4, 10)).value<EQPointValue>().gain), 0.0f);
        QCOMPARE(value(channelAttributeID(5, AttributeID_ZK905_ChGain)).toFloat(), -3.0f);
        // Only this reset touches the outputs: channel 5 goes from -3 dB to 0. The model learns of
        // it through the read-back, as nobody set that gain in the model.
        attribute(AttributeID_ZK905_ResetOutput)->mSetValue(1);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(value(channelAttributeID(5, AttributeID_ZK905_ChGain)).toFloat(), 0.0f);
    }

    void linkedChannelSendsOnlyRoutingMutePhaseAndDelay()
    {
        connectDevice();
        attribute(AttributeID_ZK905_LinkFront)->mSetValue(1);
        QVERIFY(m_fix->waitForIdle());
        // The link itself is written once, at (0, 29). The frames are cleared afterwards, so that
        // the read-back of channels 1 and 2 is not mixed up with the changes below.
        QCOMPARE(m_fix->framesAt(0, 29).size(), 1);
        amp().clearFrames();
        for (int k : {AttributeID_ZK905_ChGain, AttributeID_ZK905_ChDelay, AttributeID_ZK905_ChMute,
                      AttributeID_ZK905_ChPEQ1})
            attribute(channelAttributeID(2, k))->mSetValue(QVariant(k == AttributeID_ZK905_ChMute ? QVariant(true)
                                                                                              : QVariant(1.5f)));
        // The leader of the link stays fully writable; this shows that the missing gain frame for
        // channel 2 comes from its being the follower.
        attribute(channelAttributeID(1, AttributeID_ZK905_ChGain))->mSetValue(-2.0f);
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(m_fix->framesAt(2, AttributeID_ZK905_ChGain).isEmpty());
        QVERIFY(m_fix->framesAt(2, AttributeID_ZK905_ChPEQ1).isEmpty());
        QCOMPARE(m_fix->framesAt(2, AttributeID_ZK905_ChDelay).size(), 1);
        QCOMPARE(m_fix->framesAt(2, AttributeID_ZK905_ChMute).size(), 1);
        QCOMPARE(m_fix->framesAt(1, AttributeID_ZK905_ChGain).size(), 1);
    }

    void freeLinksBlockTheListedChannels_data()
    {
        QTest::addColumn<QByteArray>("masks");
        QTest::addColumn<QList<int>>("blocked");
        // Byte n belongs to channel n, and its lowest bit stands for channel 1. The first byte 03
        // means that channel 1 lists itself and channel 2, so 2 is blocked. In the next row the
        // last byte 81 has channel 8 listing itself and channel 1, so 1 is blocked. A channel's
        // own bit blocks nothing.
        QTest::newRow("2 follows 1") << QByteArray::fromHex("0302040810204080") << QList<int>{2};
        QTest::newRow("8 lists 1") << QByteArray::fromHex("0102040810204081") << QList<int>{1};
        QTest::newRow("none") << QByteArray::fromHex("0102040810204080") << QList<int>();
    }
    void freeLinksBlockTheListedChannels()
    {
        QFETCH(QByteArray, masks);
        QFETCH(QList<int>, blocked);
        FreeLinkBit8Channel links;
        // The data column must hold exactly one byte for each of the eight channels, as eight are
        // copied whatever its length.
        memcpy(links.masks, masks.constData(), 8);
        // The whole-car link blocks 2 to 4 first; the free links then decide alone.
        attribute(AttributeID_ZK905_LinkAll)->mSetValue(1);
        attribute(AttributeID_ZK905_FreeLink)->mSetValue(links);
        for (int channel = 1; channel <= 8; ++channel) {
            QCOMPARE(attribute(channelAttributeID(channel, AttributeID_ZK905_ChGain))->mIsSendBlocked(),
                     blocked.contains(channel));
            // The delay is never passed along a link, so it has to remain writable for every
            // channel, followers included.
            QVERIFY(!attribute(channelAttributeID(channel, AttributeID_ZK905_ChDelay))->mIsSendBlocked());
        }
    }

    // Channel 2 follows channel 1 (masks 03 02 ...), and channel 2's gain is
    // -12.3 dB where channel 1's is 0. A change of a parameter the amplifier
    // passes along the link is written once, as channel 1's, also when
    // channel 1 holds the value already, and both channels take it; the
    // dynamic EQ, which it does not pass on, is each channel's own.
    void aLinkedChangeIsWrittenOnceAsTheLeaders_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("k");
        QTest::addColumn<QVariant>("changed");
        QTest::addColumn<QList<int>>("writtenOn");
        QTest::addColumn<QList<int>>("holding");
        const QVariant zero = QVariant::fromValue(0.0f);
        const QList<int> both = {1, 2};
        QTest::newRow("gain of the follower, the leader already at it")
            << 2 << int(AttributeID_ZK905_ChGain) << zero << QList<int>{1} << both;
        QTest::newRow("gain of the follower, the leader elsewhere")
            << 2 << int(AttributeID_ZK905_ChGain) << QVariant::fromValue(-4.0f) << QList<int>{1} << both;
        QTest::newRow("gain of the leader") << 1 << int(AttributeID_ZK905_ChGain) << QVariant::fromValue(-4.0f)
                                             << QList<int>{1} << both;
        QTest::newRow("dynamic EQ level of the follower")
            << 2 << int(AttributeID_ZK905_ChDEQ1Level) << QVariant::fromValue(-4.0f) << QList<int>{2}
            << QList<int>{2};
    }
    void aLinkedChangeIsWrittenOnceAsTheLeaders()
    {
        QFETCH(int, channel);
        QFETCH(int, k);
        QFETCH(QVariant, changed);
        QFETCH(QList<int>, writtenOn);
        QFETCH(QList<int>, holding);
        connectDevice();
        FreeLinkBit8Channel links;
        // Only channel 1's mask is changed, to itself and channel 2. The other channels keep the
        // masks the value is constructed with.
        links.masks[0] = 0x03;
        attribute(AttributeID_ZK905_FreeLink)->mSetValue(links);
        // Set directly in the amplifier and then read, because a change through the model would be
        // carried to channel 1 as well and the two gains could not be made to differ.
        amp().state().setFloat(2, AttributeID_ZK905_ChGain, -12.3f);
        device().mReadBlock(2);
        QVERIFY(m_fix->waitForIdle());
        amp().clearFrames();

        attribute(channelAttributeID(channel, k))->mSetValue(changed);
        QVERIFY(m_fix->waitForIdle());
        for (int c : {1, 2}) {
            // For the follower's gain set to 0 this expects one frame on channel 1, which is at 0
            // already, and none on channel 2. Without that frame the amplifier would leave channel
            // 2 at -12.3 dB.
            QCOMPARE(m_fix->framesAt(c, k).size(), writtenOn.contains(c) ? 1 : 0);
            const bool holds = holding.contains(c);
            QCOMPARE(value(channelAttributeID(c, k)) == changed, holds);
            // Checks the amplifier's own memory as well as the model: one write on the leader must
            // have changed both channels there too.
            QCOMPARE(amp().state().floatValue(c, k) == changed.toFloat(), holds);
        }
    }

    // The play source decides which parameter the reported source number ends up in: SoundSource
    // when it is 0, LevelSelect otherwise.
    void statusReply_data()
    {
        QTest::addColumn<int>("effectsStored");  // (0, 21) as the device holds it
        QTest::addColumn<int>("playSource");
        QTest::addColumn<bool>("effectsOn");
        QTest::addColumn<int>("sourceId");
        QTest::newRow("source 3, volume 20") << 1 << 0 << true << int(AttributeID_ZK905_SoundSource);
        QTest::newRow("play source 2") << 1 << 2 << true << int(AttributeID_ZK905_LevelSelect);
        QTest::newRow("effects bypassed") << 0 << 0 << false << int(AttributeID_ZK905_SoundSource);
    }
    void statusReply()
    {
        QFETCH(int, effectsStored);
        QFETCH(int, playSource);
        QFETCH(bool, effectsOn);
        QFETCH(int, sourceId);
        amp().state().setByte(0, 21, effectsStored);
        amp().state().playSourceType = qint8(playSource);
        QSignalSpy playSourceSpy(&device(), &ZrVirtualDeviceZK905::mPlaySourceTypeChanged);
        // A listener that shows the play source on a parameter-bound control.
        connect(&device(), &ZrVirtualDeviceZK905::mPlaySourceTypeChanged, &device(),
                [this](int source) { device().mSetAttributeValue(AttributeID_ZK905_LevelSelect, 40 + source); });
        device().mSetStatusInterval(30);
        QVERIFY(m_fix->connectAndReadAll());
        // Only the status carries these values from now on.
        amp().state().setByte(0, 14, 3);
        amp().state().setByte(0, 25, 3);
        amp().state().setFloat(0, 12, 20.0f);
        const int polls = m_fix->framesAt(0, 21).size();
        // A poll may already have been answered with the old values, so several more are awaited
        // before anything is compared.
        QTRY_VERIFY(m_fix->framesAt(0, 21).size() >= polls + 3);
        QVERIFY(m_fix->waitForIdle());

        QCOMPARE(m_fix->framesAt(0, 21).at(0).bytes, QByteArray::fromHex("e0a20400b00015a5"));
        QCOMPARE(value(AttributeID_ZK905_SystemEQPass).toBool(), effectsOn);
        QCOMPARE(value(sourceId).toInt(), 3);
        QCOMPARE(value(AttributeID_ZK905_MainVolume).toFloat(), 20.0f);
        // At most one signal despite several polls: it announces a change of the play source, not
        // every status that carries it. A source of 0 is no change from the start.
        QCOMPARE(playSourceSpy.size(), playSource == 0 ? 0 : 1);
        if (playSource != 0)
            QCOMPARE(playSourceSpy.at(0).at(0).toInt(), playSource);
        // Applying the status wrote nothing.
        for (const SimulatedFrame& frame : amp().frames())
            QVERIFY(frame.isRead() || frame.isAt(0, 3));
    }

    void refusedReadsApplyNothing()
    {
        amp().refuse(SimulatedFrame::readOf(0, 4, 0));
        QVERIFY(m_fix->connectAndReadAll());
        // Invalid rather than zero: a refused block leaves its parameters without any value, while
        // the connect still completes.
        QVERIFY(!value(AttributeID_ZK905_MainVolume).isValid());
        amp().refuse(SimulatedFrame::at(0, 12));
        attribute(AttributeID_ZK905_MainVolume)->mUpdateAttribute();
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(!value(AttributeID_ZK905_MainVolume).isValid());
        // A refusal is an answer. It costs the value asked for, but not the link.
        QCOMPARE(device().mGetConnectState(), int(ConnectState_Connected));
    }

    // The master volume read back from the device is shown and not written
    // back; a reply too short to hold the float changes nothing.
    void masterVolumeReadBack_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<float>("volume");
        const float before = 12.5f;
        // The bytes are a little-endian float: 0000F0C0 reads as C0F00000, which is -7.5. In the
        // next row 0000A041 gives 20, and the two bytes after the float are ignored.
        QTest::newRow("the float") << QByteArray::fromHex("0000f0c0") << -7.5f;
        QTest::newRow("the float and more") << QByteArray::fromHex("0000a0410102") << 20.0f;
        QTest::newRow("three bytes") << QByteArray::fromHex("0000f0") << before;
        QTest::newRow("none") << QByteArray() << before;
    }
    void masterVolumeReadBack()
    {
        QFETCH(QByteArray, reply);
        QFETCH(float, volume);
        amp().state().setFloat(0, 12, 12.5f);
        connectDevice();
        QCOMPARE(value(AttributeID_ZK905_MainVolume).toFloat(), 12.5f);
        amp().state().setValue(0, 12, reply);  // turned on the amplifier itself
        attribute(AttributeID_ZK905_MainVolume)->mUpdateAttribute();
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(value(AttributeID_ZK905_MainVolume).toFloat(), volume);
        // The single frame is the read asked for. A second one here would be the value echoed back
        // as a write.
        QCOMPARE(m_fix->framesAt(0, 12).size(), 1);
        QVERIFY(m_fix->framesAt(0, 12).first().isRead());
    }

    void noiseGateMeasurementIsReadBack()
    {
        connectDevice();
        attribute(AttributeID_ZK905_NoiseGateMeasure)->mSetValue(true);
        // Queued behind the start of the measurement, so the amplifier has handled that by the
        // time it is asked for the threshold.
        attribute(AttributeID_ZK905_NoiseGateThreshold)->mUpdateAttribute();
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(value(AttributeID_ZK905_NoiseGateThreshold).toFloat(), -62.5f);
        QCOMPARE(m_fix->framesAt(0, 18).size(), 1);  // the read only: applying it wrote nothing
    }

    void splitWriteOfSystem10ReportsProgress()
    {
        connectDevice();
        // 400 bytes do not fit into one frame. They go out as 189, 189 and 22, and each
        // acknowledged piece gives a result with the bytes it carried, so adding up the values
        // yields the progress.
        attribute(AttributeID_ZK905_System10)->mSetValue(QVariant(QByteArray(400, 'x')));
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(m_fix->results().size(), 3);
        for (int i = 0; i < 3; ++i)
            checkResult(i, AttributeID_ZK905_System10, ExeResultCode_OK);
        QCOMPARE(m_fix->results().at(0)->mGetValue(), 189);
        QCOMPARE(m_fix->results().at(1)->mGetValue(), 189);
        QCOMPARE(m_fix->results().at(2)->mGetValue(), 22);
        // The channels are read back once after the last piece, not after each one.
        QCOMPARE(m_fix->blockReads(), channelBlocks());
    }

    void saveAndLoadRoundTrip()
    {
        loadDefaultScene();
        // Channel 8 and band 31 of channel 7 lie far into the file, where an error in the size of
        // a block or band would have added up.
        const int gain8 = channelAttributeID(8, AttributeID_ZK905_ChGain);
        const int band = channelPEQAttributeID(7, 31);
        EQPointValue point;
        point.reserved = 1;
        point.type = NormalEQPointType_HS;
        point.frequency = 18953.77f;
        point.gain = -4.5f;
        point.q = 0.7f;
        attribute(gain8)->mSetValue(-7.5f);
        attribute(band)->mSetValue(point);
        QVERIFY(device().mIsModified());
        QVERIFY(device().mSaveFile(path("a.sce")));
        QVERIFY(!device().mIsModified());
        // The full size of a scene: 5 bytes and eight blocks of 515.
        QCOMPARE(QFileInfo(path("a.sce")).size(), qint64(4125));

        // Puts other values in place first, so that the ones compared below can only have come
        // from the file.
        attribute(gain8)->mSetValue(0.0f);
        attribute(band)->mSetValue(EQPointValue());
        QVERIFY(device().mLoadFile(path("a.sce")));
        QCOMPARE(value(gain8).toFloat(), -7.5f);
        const EQPointValue loaded = value(band).value<EQPointValue>();
        QCOMPARE(int(loaded.type), int(NormalEQPointType_HS));
        QCOMPARE(float(loaded.frequency), 18953.77f);
        QCOMPARE(float(loaded.gain), -4.5f);
        QVERIFY(device().mSaveFile(path("b.sce")));
        QFile a(path("a.sce"));
        QFile b(path("b.sce"));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Comparing whole files also covers everything not checked one by one: what was loaded
        // must be written out again byte for byte.
        QCOMPARE(b.readAll(), a.readAll());
    }

    void saveFailureKeepsTheModifiedFlag()
    {
        // Parameter 100 belongs to channel 2, so setting it marks the scene as modified. The
        // directory in the path does not exist, which makes the save fail.
        attribute(100)->mSetValue(1.0f);
        QVERIFY(!device().mSaveFile(path("missing/dir/x.sce")));
        QVERIFY(device().mIsModified());
    }

    // A value the amplifier reports that a scene file may not hold (a float
    // beyond its controls' range): saving says it failed and leaves the file
    // as it was, rather than writing one that loading refuses.
    void aSceneLoadingWouldRefuseIsNotSaved_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<float>("reported");
        QTest::newRow("gain +3 dB") << int(AttributeID_ZK905_ChGain) << 3.0f;
        QTest::newRow("delay -1 ms") << int(AttributeID_ZK905_ChDelay) << -1.0f;
    }
    void aSceneLoadingWouldRefuseIsNotSaved()
    {
        QFETCH(int, k);
        QFETCH(float, reported);
        // Has to come from the amplifier: the value enters the model through the read-out, and the
        // check below confirms that it is kept there as reported.
        amp().state().setFloat(5, k, reported);
        connectDevice();
        QCOMPARE(value(channelAttributeID(5, k)).toFloat(), reported);
        const QByteArray before = defaultScene();
        writeFile("kept.sce", before);
        // Raises the modified flag with an ordinary change, so the check after the failed save
        // shows that the flag was not lost.
        attribute(channelAttributeID(1, AttributeID_ZK905_ChGain))->mSetValue(-2.0f);
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(!device().mSaveFile(path("kept.sce")));
        QVERIFY(device().mIsModified());
        QFile kept(path("kept.sce"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }

    // Refused before anything is changed or sent: a file of another size, or
    // one whose values no parameter can hold.
    void badSceneFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // null: no file at all
        QTest::addColumn<bool>("connected");
        // The gain lies 3 bytes into a channel block: at 8 for channel 1 and at 523 for channel 2.
        // The file has the right size, so only the check of its values can refuse it.
        const int gain1 = 5 + 3, gain2 = 5 + 515 + 3;
        const QByteArray outOfRange = withFloat(withFloat(defaultScene(), gain1, std::nanf("")), gain2, 1e30f);
        QTest::newRow("4,124 bytes") << QByteArray(4124, 'A') << false;
        QTest::newRow("4,126 bytes") << QByteArray(4126, 'A') << false;
        // An empty but not null array, so a file of no bytes is written. The null array in the
        // next row means that no file is written at all.
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("no such file") << QByteArray() << false;
        QTest::newRow("4,124 bytes while connected") << QByteArray(4124, 'A') << true;
        QTest::newRow("100 bytes while connected") << QByteArray(100, 'A') << true;
        QTest::newRow("gains NaN and 1e30") << outOfRange << false;
        QTest::newRow("gains NaN and 1e30 while connected") << outOfRange << true;
    }
    void badSceneFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, connected);
        const int gain = channelAttributeID(1, AttributeID_ZK905_ChGain);
        attribute(gain)->mSetValue(-1.0f);
        QFile::remove(path("bad.sce"));
        if (!bytes.isNull())
            writeFile("bad.sce", bytes);
        if (connected)
            connectDevice();
        // Comes after the connect and the gain change, so that only the refused load could raise
        // the flag again.
        device().mClearModified();
        const QVariant before = value(gain);
        // For channel 1's gain to stay untouched the whole file must be judged before its first
        // value is applied, for the first bad gain belongs to that channel.
        QVERIFY(!device().mLoadFile(path("bad.sce")));
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(value(gain), before);
        QVERIFY(!device().mIsModified());
        QVERIFY(m_fix->framesAt(0, 5).isEmpty());
    }

    // While a connect runs its read-out would overwrite a decoded scene, and a
    // disconnect would drop an upload: the scene is refused, nothing changes.
    void sceneRefusedWhileConnectingOrDisconnecting_data()
    {
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<int>("state");
        QTest::newRow("connecting") << true << int(ConnectState_Connecting);
        QTest::newRow("disconnecting") << false << int(ConnectState_Disconnecting);
    }
    void sceneRefusedWhileConnectingOrDisconnecting()
    {
        QFETCH(bool, connecting);
        QFETCH(int, state);
        loadDefaultScene();
        const int gain = channelAttributeID(2, AttributeID_ZK905_ChGain);
        writeFile("other.sce", withFloat(defaultScene(), 5 + 515 + 3, -6.0f));
        if (!connecting)
            connectDevice();
        // Planted after connectDevice(), or it would slow that connect instead. The late reply
        // keeps the model in Connecting or Disconnecting while the file is loaded.
        amp().delayReply(300, SimulatedFrame::at(0, 3));
        if (connecting)
            device().mSlotConnect();
        else
            device().mSlotDisConnect();
        QCOMPARE(device().mGetConnectState(), state);
        const QVariant before = value(gain);
        const bool modified = device().mIsModified();

        QVERIFY(!device().mLoadFile(path("other.sce")));
        QCOMPARE(value(gain), before);
        QCOMPARE(device().mIsModified(), modified);
        QVERIFY(m_fix->waitForIdle());
        // Checked once the connect or disconnect is through: the scene was refused for good, not
        // put off until the link had settled.
        QVERIFY(m_fix->framesAt(0, 5).isEmpty());
        QCOMPARE(amp().normal().scenesApplied(), 0);
    }

    void unreadableSceneFileIsRefused()
    {
        QVERIFY(!device().mLoadFile(m_dir.path()));  // a directory opens but cannot be read
    }

    // Opening a FIFO would block until something wrote to it or read from
    // it: neither loading nor saving opens one, directly or through a link,
    // and saving leaves it a FIFO. Nothing changes, nothing is sent.
    void aFifoIsNeitherOpenedNorReplaced_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("throughLink");
        for (bool saving : {false, true}) {
            for (bool connected : {false, true}) {
                for (bool throughLink : {false, true}) {
                    // Builds names such as "save, connected, through a link", giving eight rows
                    // for the eight combinations.
                    QTest::newRow(qPrintable(QString("%1%2%3")
                                                 .arg(saving ? "save" : "load")
                                                 .arg(connected ? ", connected" : "")
                                                 .arg(throughLink ? ", through a link" : "")))
                        << saving << connected << throughLink;
                }
            }
        }
    }
    void aFifoIsNeitherOpenedNorReplaced()
    {
        QFETCH(bool, saving);
        QFETCH(bool, connected);
        QFETCH(bool, throughLink);
        loadDefaultScene();
        const FifoWatchdog fifo(path("fifo.sce"));
        // The link of the previous row is still in the shared directory, and QFile::link does not
        // replace an existing one.
        QFile::remove(path("fifo-link.sce"));
        QVERIFY(QFile::link(path("fifo.sce"), path("fifo-link.sce")));
        const QString target = path(throughLink ? "fifo-link.sce" : "fifo.sce");
        if (connected)
            connectDevice();
        const int gain = channelAttributeID(3, AttributeID_ZK905_ChGain);
        // Gives the model a value that differs from the default scene and sets the flag. With a
        // connection it is also written, so the queue is drained and the frames cleared before the
        // real check.
        attribute(gain)->mSetValue(-2.0f);
        QVERIFY(m_fix->waitForIdle());
        amp().clearFrames();
        const QVariant before = value(gain);

        // Starts as true so that the check below fails if the call never ran, and not only if it
        // succeeded.
        bool done = true;
        QVERIFY(fifo.runsUnblocked([&] { done = saving ? device().mSaveFile(target) : device().mLoadFile(target); }));
        QVERIFY(!done);
        QVERIFY(fifo.isStillFifo());
        QCOMPARE(value(gain), before);
        QVERIFY(device().mIsModified());
        QVERIFY(m_fix->waitForIdle());
        QVERIFY(amp().frames().isEmpty());
    }

    // Other paths that are no regular file are refused the same way and
    // left as they are.
    void otherPathsThatAreNoFileAreRefused_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("kind");
        QTest::newRow("load a device") << false << "device";
        QTest::newRow("load a socket") << false << "socket";
        QTest::newRow("save over a socket") << true << "socket";
        QTest::newRow("save over a folder") << true << "folder";
    }
    void otherPathsThatAreNoFileAreRefused()
    {
        QFETCH(bool, saving);
        QFETCH(QString, kind);
        loadDefaultScene();
        // The null device opens and reads without an error, so it can be refused only for what it
        // is. The other kinds are made in the temporary directory.
        const QString target = kind == "device" ? QStringLiteral("/dev/null") : path(kind);
        if (kind == "socket")
            makeSocket(target);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(target));
        const mode_t type = fileType(target);
        const int gain = channelAttributeID(3, AttributeID_ZK905_ChGain);
        attribute(gain)->mSetValue(-2.0f);
        const QVariant before = value(gain);
        QVERIFY(!(saving ? device().mSaveFile(target) : device().mLoadFile(target)));
        // The entry must still be of the same kind: a save that wrote a new file and moved it over
        // the target would have turned the socket into a regular file.
        QCOMPARE(fileType(target), type);
        QCOMPARE(value(gain), before);
        QVERIFY(device().mIsModified());
    }

    // A link to a scene file is followed both ways and stays a link.
    void aLinkToASceneFileIsFollowed()
    {
        loadDefaultScene();
        writeFile("scene.sce", defaultScene());
        QVERIFY(QFile::link(path("scene.sce"), path("link.sce")));
        const int gain = channelAttributeID(3, AttributeID_ZK905_ChGain);
        attribute(gain)->mSetValue(-2.0f);
        QVERIFY(device().mSaveFile(path("link.sce")));
        // Saving through a link must write to the file behind it. Replacing the link would leave
        // scene.sce as it was and cut the two apart.
        QVERIFY(QFileInfo(path("link.sce")).isSymLink());
        // Moves the model away from -2 dB, so that finding that value again proves that the load
        // read the saved file through the link.
        attribute(gain)->mSetValue(0.0f);
        QVERIFY(device().mLoadFile(path("link.sce")));
        QCOMPARE(value(gain).toFloat(), -2.0f);
        QCOMPARE(QFileInfo(path("scene.sce")).size(), qint64(4125));
    }
};

// Supplies a main() with a QCoreApplication: the timers and event loop that the waits depend on
// are there, but no display is needed. The moc output is included below because the class with
// Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_ZrVirtualDeviceZK905)
#include "tst_ZrVirtualDeviceZK905.moc"
