#include "device/parameters/ZrMetaTypes.h"
#include "device/protocol/CommunicationRuleZK905.h"
#include "device/protocol/FrameFormat.h"
#include "device/protocol/ReplayResult.h"
#include "device/protocol/ReplayResultDataCRV1.h"
#include "device/protocol/ZrRequestCMDZK905.h"
#include "device/protocol/ZrRequestZK905.h"
#include "device/transport/QHID.h"
#include "tests/support/LossOnlyTimeouts.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QtTest>

#include <memory>

namespace {

ZrRequestZK905* request(int type, int group, int index, const QVariant& value)
{
    auto* r = new ZrRequestZK905;
    r->mSetCommand(quint8(group), quint8(index));
    r->mAssignValue(value);
    r->mSetRequestType(type);
    return r;
}

ZrRequestZK905* write(int group, int index, const QVariant& value)
{
    return request(RequestType_Write, group, index, value);
}

ZrRequestZK905* read(int group, int index, const QVariant& value = QVariant())
{
    return request(RequestType_Read, group, index, value);
}

// A request whose reply the test makes the amplifier lose: it alone gets a
// short time-out, so no reply that does come counts as lost however late a
// loaded machine makes it.
ZrRequestZK905* soonTimedOut(ZrRequestZK905* r)
{
    r->mSetTimeout(LossOnlyTimeouts::LostTimeoutMs);
    return r;
}

constexpr int PatienceMs = 20000;

QByteArray floatPayload(float f)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(f, bytes.data());
    return bytes;
}

}  // namespace

// The engine against the simulated amplifier, judged by the frames on the wire.
class tst_CommunicationRule : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimulatedAmplifier> m_amp;
    CommunicationRuleZK905* m_engine = nullptr;
    QList<ReplayResult*> m_results;
    QTime m_now;

    void post(ZrRequest* r) { m_engine->mPostRequest(std::unique_ptr<ZrRequest>(r)); }
    void waitForResults(int count) { QTRY_COMPARE_WITH_TIMEOUT(m_results.size(), count, PatienceMs); }

    std::optional<quint16> codeOf(int i) const
    {
        return static_cast<ReplayResultDataCRV1*>(m_results.at(i)->mGetData())->mGetReplyCode();
    }
    // The index of the address of result i's request.
    int indexOf(int i) const
    {
        return static_cast<ZrRequestCMDZK905*>(m_results.at(i)->mGetRequest()->mGetCommand())->mGetIndex();
    }
    QByteArray payloadOf(int i) const
    {
        return static_cast<ReplayResultDataCRV1*>(m_results.at(i)->mGetData())->mGetPayload();
    }
    QList<SimulatedFrame> framesAt(int group, int index) const
    {
        return SimulatedFrame::framesAt(m_amp->frames(), group, index);
    }

private slots:
    void initTestCase() { zrRegisterMetaTypes(); }

    void init()
    {
        m_amp = std::make_unique<SimulatedAmplifier>();
        setHidBackend(m_amp.get());
        auto hid = std::make_unique<QHID>();
        hid->mSetReadPause(0);
        hid->mSetDeviceInterface(m_amp->enumerate().at(0));
        QVERIFY(hid->open(QIODevice::ReadWrite));
        m_engine = new CommunicationRuleZK905(std::move(hid));
        m_engine->mSetDefaultTimeout(LossOnlyTimeouts::AnsweredTimeoutMs);
        m_engine->mSetKeepAliveInterval(60000);
        m_now = QTime(12, 0);
        m_engine->mSetClock([this] { return m_now; });
        connect(m_engine, &CommunicationRule::mDistributtionReplayResult, this,
                [this](ReplayResult* r) { m_results.append(r); });
    }
    void cleanup()
    {
        m_amp->releaseHeldReplies();  // a test that failed may have left one: the transport waits for it
        delete m_engine;
        qDeleteAll(m_results);
        m_results.clear();
        setHidBackend(nullptr);
        m_amp.reset();
    }

    // Writes of (1, 3) posted while a read is in flight, at these offsets from
    // the first (ms); the gains that reach the device.
    void mergingWindow_data()
    {
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QList<float>>("sent");
        QTest::newRow("same moment") << QList<int>{0, 0} << QList<float>{2};
        QTest::newRow("50 and 100") << QList<int>{0, 50, 100} << QList<float>{3};
        QTest::newRow("exactly 200") << QList<int>{0, 200} << QList<float>{2};
        QTest::newRow("201") << QList<int>{0, 201} << QList<float>{1, 2};
        QTest::newRow("the first stamp is kept") << QList<int>{0, 150, 250} << QList<float>{2, 3};
        QTest::newRow("earlier stamp") << QList<int>{0, -150} << QList<float>{2};
    }
    void mergingWindow()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(QList<float>, sent);
        post(read(0, 9));
        const QTime start = m_now;
        for (int i = 0; i < offsets.size(); ++i) {
            m_now = start.addMSecs(offsets.at(i));
            post(write(1, 3, float(i + 1)));
        }
        waitForResults(1 + sent.size());
        const QList<SimulatedFrame> writes = framesAt(1, 3);
        QCOMPARE(writes.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(writes.at(i).payload, floatPayload(sent.at(i)));
    }

    void writeReplacesQueuedReadButReadsNeverMerge()
    {
        post(read(0, 9));
        post(read(0, 12));
        post(read(0, 18));
        post(read(0, 18));
        post(write(0, 12, 5.0f));
        waitForResults(4);
        const QList<SimulatedFrame> frames = m_amp->frames();
        QCOMPARE(frames.size(), 4);
        QVERIFY(frames.at(1).isWrite() && frames.at(1).isAt(0, 12));
        QVERIFY(frames.at(2).isRead() && frames.at(2).isAt(0, 18));
        QVERIFY(frames.at(3).isRead() && frames.at(3).isAt(0, 18));
    }

    void splitting_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("pieceSizes");  // payload bytes per frame
        QTest::newRow("190 whole") << 190 << QList<int>{190};
        QTest::newRow("191") << 191 << QList<int>{4, 190, 3};
        QTest::newRow("scene") << 4125 << (QList<int>{4} + QVector<int>(21, 190).toList() + QList<int>{157});
    }
    void splitting()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, pieceSizes);
        QByteArray data(length, '\0');
        for (int i = 0; i < length; ++i)
            data[i] = char(i * 7);
        post(write(0, 10, data));
        waitForResults(pieceSizes.size());

        const QList<SimulatedFrame> frames = m_amp->frames();
        QCOMPARE(frames.size(), pieceSizes.size());
        QByteArray joined;
        for (int i = 0; i < frames.size(); ++i) {
            QVERIFY(frames.at(i).valid && frames.at(i).isWrite() && frames.at(i).isAt(0, 10));
            QCOMPARE(frames.at(i).payload.size(), pieceSizes.at(i));
        }
        if (frames.size() == 1)
            return;
        QByteArray header(4, '\0');
        qToLittleEndian<qint32>(length, header.data());
        QCOMPARE(frames.at(0).payload, header);
        for (int i = 1; i < frames.size(); ++i) {
            const bool last = i == frames.size() - 1;
            QCOMPARE(frames.at(i).payload.at(0), char(last ? 1 : 0));
            joined += frames.at(i).payload.mid(1);
            QCOMPARE(m_results.at(i)->mGetRequest()->mGetChunkPosition(),
                     int(last ? ChunkPosition_Last : ChunkPosition_Middle));
        }
        QCOMPARE(m_results.at(0)->mGetRequest()->mGetChunkPosition(), int(ChunkPosition_Header));
        QCOMPARE(joined, data);
    }

    void aWriteNeverTakesThePlaceOfAPiece()
    {
        post(read(0, 9));
        post(write(0, 5, QByteArray(191, 'a')));
        post(write(0, 5, QByteArray(3, 'b')));
        waitForResults(5);
        const QList<SimulatedFrame> upload = framesAt(0, 5);
        QCOMPARE(upload.size(), 4);
        QCOMPARE(upload.at(2).payload, QByteArray(1, '\1') + "aa");
        QCOMPARE(upload.at(3).payload, QByteArray("bbb"));
    }

    void oneRequestInFlight()
    {
        m_amp->holdReply(SimulatedFrame::at(0, 9));
        post(read(0, 9));
        post(read(0, 12));
        post(write(1, 3, 1.0f));
        QTest::qWait(100);
        QCOMPARE(m_amp->frames().size(), 1);
        m_amp->releaseHeldReplies();
        waitForResults(3);
        QCOMPARE(m_amp->frames().size(), 3);
        QVERIFY(m_amp->frames().at(1).isAt(0, 12));
        QVERIFY(m_amp->frames().at(2).isAt(1, 3));
    }

    void timeOutReportsTheRequestAndDropsTheQueue()
    {
        m_amp->dropReply(SimulatedFrame::at(0, 9));
        post(soonTimedOut(read(0, 9)));
        post(read(0, 12));
        post(write(1, 3, 1.0f));
        waitForResults(1);
        QCOMPARE(codeOf(0), std::optional<quint16>(ReplyTimeout));
        QCOMPARE(indexOf(0), 9);
        QTest::qWait(50);
        QCOMPARE(m_amp->frames().size(), 1);
        QCOMPARE(m_results.size(), 1);
    }

    void checksumErrorResendsTheIdenticalFrame()
    {
        m_amp->corruptChecksum(SimulatedFrame::at(0, 9));
        post(read(0, 9));
        waitForResults(1);
        const QList<SimulatedFrame> frames = m_amp->frames();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(1).bytes, frames.at(0).bytes);
        QCOMPARE(codeOf(0), std::optional<quint16>());
        QCOMPARE(payloadOf(0), QByteArray("B274-C-KM615"));
    }

    void checksumErrorsEndInATimeOutAfterThreeResends()
    {
        m_amp->corruptChecksum(SimulatedFrame::at(0, 9), 100);
        post(read(0, 9));
        post(read(0, 12));
        waitForResults(1);
        QCOMPARE(codeOf(0), std::optional<quint16>(ReplyTimeout));
        QCOMPARE(m_amp->frames().size(), 4);  // the first send and three more
        QCOMPARE(m_engine->mGetLinkState(), LinkState_Stopped);
    }

    void refusedReplyIsReportedAndTheQueueGoesOn()
    {
        m_amp->refuse(SimulatedFrame::at(0, 12));
        post(write(0, 12, 1.0f));
        post(read(0, 9));
        waitForResults(2);
        QCOMPARE(codeOf(0), std::optional<quint16>(ReplyRefused));
        QCOMPARE(codeOf(1), std::optional<quint16>());
    }

    void connectAckIsFollowedByKeepAliveFirst()
    {
        connect(m_engine, &CommunicationRule::mDistributtionReplayResult, this, [this](ReplayResult*) {
            if (m_results.size() == 1)
                post(read(0, 9));
        });
        post(write(0, 3, 0));
        waitForResults(3);
        const QList<SimulatedFrame> frames = m_amp->frames();
        QCOMPARE(frames.at(0).bytes, QByteArray::fromHex("e0a20500b7000311ab"));
        QCOMPARE(frames.at(1).bytes, QByteArray::fromHex("e0a20500b700036600"));
        QVERIFY(frames.at(2).isAt(0, 9));
        QCOMPARE(m_engine->mGetLinkState(), LinkState_Alive);
    }

    void keepAliveRunsWhileTheLinkIsUp()
    {
        m_engine->mSetKeepAliveInterval(10);
        // The disconnect is posted from a keep-alive's result, so it goes out
        // next: a queued one could be merged away by a keep-alive this short
        // timer fires meanwhile.
        auto disconnectPosted = std::make_shared<bool>(false);
        connect(m_engine, &CommunicationRule::mDistributtionReplayResult, this, [disconnectPosted, this](ReplayResult*) {
            if (!*disconnectPosted && framesAt(0, 3).size() >= 4) {
                *disconnectPosted = true;
                post(write(0, 3, 1));
            }
        });
        post(write(0, 3, 0));
        QTRY_VERIFY_WITH_TIMEOUT(*disconnectPosted, PatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->mGetLinkState(), LinkState_Stopped, PatienceMs);
        const int sent = m_amp->frames().size();
        QCOMPARE(m_amp->frames().last().payload, QByteArray(1, char(0xAA)));
        QTest::qWait(50);
        QCOMPARE(m_amp->frames().size(), sent);
    }

    // Every send restarts the keep-alive timer: a keep-alive goes out only
    // after a whole interval without any send, however slow the replies.
    void keepAliveWaitsForAQuietLink()
    {
        const int reads = 20;  // of 20 ms each, longer together than the keep-alive interval
        const int interval = 300;
        m_engine->mSetKeepAliveInterval(interval);
        m_amp->delayReply(20, SimulatedFrame::at(0, 9), reads);
        // One read at a time, each asked for once the one before it is
        // answered, from the connect's keep-alive on: no read then waits in
        // the queue ahead of a keep-alive, which therefore follows the last
        // frame sent before the timer posted it.
        auto posted = std::make_shared<int>(0);
        auto reading = std::make_shared<bool>(false);
        connect(m_engine, &CommunicationRule::mDistributtionReplayResult, this,
                [posted, reading, this](ReplayResult* result) {
                    const ZrRequest* answered = result->mGetRequest();
                    const int index = static_cast<const ZrRequestCMDZK905*>(answered->mGetCommand())->mGetIndex();
                    if (index == 9)
                        *reading = false;
                    const bool connected = index == 3 && answered->mGetValue().toInt() == LinkCommand_Connect;
                    if (connected || *reading || *posted == reads || m_engine->mGetLinkState() != LinkState_Alive)
                        return;
                    ++*posted;
                    *reading = true;
                    post(read(0, 9));
                });
        post(write(0, 3, 0));
        // Every read, then the keep-alive after them.
        QTRY_VERIFY_WITH_TIMEOUT(framesAt(0, 9).size() == reads && m_amp->frames().last().isAt(0, 3), PatienceMs);
        const QList<SimulatedFrame> frames = m_amp->frames();
        QVERIFY(frames.at(1).isAt(0, 3));  // the connect's own keep-alive
        QVERIFY(frames.at(frames.size() - 2).receivedAtMs - frames.at(1).receivedAtMs > interval);
        // A timer the reads did not restart would have posted one among them,
        // right after a read. Qt may fire a timer up to 5% early.
        for (int i = 2; i < frames.size(); ++i) {
            if (!frames.at(i).isAt(0, 3))
                continue;
            const qint64 quiet = frames.at(i).receivedAtMs - frames.at(i - 1).receivedAtMs;
            QVERIFY2(quiet >= interval * 95 / 100,
                     qPrintable(QString("keep-alive %1 ms after frame %2").arg(quiet).arg(i - 1)));
        }
    }

    // The time-out of a lost reply stops the keep-alive, although its timer
    // was running (its interval is longer than the time-out).
    void replyTimeOutStopsTheKeepAlive()
    {
        const int interval = 200;
        m_engine->mSetKeepAliveInterval(interval);
        post(write(0, 3, 0));
        QTRY_VERIFY_WITH_TIMEOUT(framesAt(0, 3).size() >= 3, PatienceMs);
        m_amp->dropReply(SimulatedFrame::at(0, 12));
        post(soonTimedOut(read(0, 12)));
        QTRY_VERIFY_WITH_TIMEOUT(!m_results.isEmpty() && codeOf(m_results.size() - 1) == ReplyTimeout, PatienceMs);
        QCOMPARE(indexOf(m_results.size() - 1), 12);
        QCOMPARE(m_engine->mGetLinkState(), LinkState_Stopped);
        const int sent = m_amp->frames().size();
        QTest::qWait(3 * interval);
        QCOMPARE(m_amp->frames().size(), sent);
    }

    void refusedConnectStartsNoKeepAlive()
    {
        m_engine->mSetKeepAliveInterval(10);
        m_amp->refuse(SimulatedFrame::at(0, 3));
        post(write(0, 3, 0));
        waitForResults(1);
        QTest::qWait(50);
        QCOMPARE(m_amp->frames().size(), 1);
        QCOMPARE(m_engine->mGetLinkState(), LinkState_Stopped);
    }

    // The reply of a timed-out request, coming while the next request waits
    // for its own, is not taken for that one's.
    void lateReplyIsNotTakenForTheNextRequest()
    {
        m_amp->holdReply(SimulatedFrame::at(0, 9));
        post(soonTimedOut(read(0, 9)));
        waitForResults(1);
        QCOMPARE(codeOf(0), std::optional<quint16>(ReplyTimeout));
        m_amp->holdReply(SimulatedFrame::at(0, 21));
        m_amp->releaseHeldReplies();  // the model string, late
        post(read(0, 21));            // sent once the late reply is in
        QTest::qWait(100);
        QCOMPARE(m_results.size(), 1);
        m_amp->releaseHeldReplies();
        waitForResults(2);
        QCOMPARE(payloadOf(1).size(), 7);
        QTest::qWait(50);
        QCOMPARE(m_results.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_CommunicationRule)
#include "tst_CommunicationRule.moc"
