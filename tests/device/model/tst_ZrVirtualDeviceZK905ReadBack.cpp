#include "device/parameters/AttributeID.h"
#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "tests/support/PayloadBytes.h"
#include "tests/support/SimulatedDeviceFixture.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace PayloadBytes;

namespace {

constexpr int Mute = channelAttributeID(1, AttributeID_ZK905_ChMute);
constexpr int Gain = channelAttributeID(1, AttributeID_ZK905_ChGain);
constexpr int HighPass = channelAttributeID(1, AttributeID_ZK905_ChHighPass);
constexpr int Band1 = channelAttributeID(1, AttributeID_ZK905_ChPEQ1);
constexpr int MainVolume = AttributeID_ZK905_MainVolume;

QVariant filter(float frequency, int slope, int family)
{
    EQPointValueSlope value;
    value.frequency = frequency;
    value.slope = quint8(slope);
    value.family = quint8(family);
    return QVariant::fromValue(value);
}

QVariant point(float frequency, float gain, float q)
{
    EQPointValue value;
    value.frequency = frequency;
    value.gain = gain;
    value.q = q;
    return QVariant::fromValue(value);
}

QList<QByteArray> writesIn(const QList<SimulatedFrame>& frames)
{
    QList<QByteArray> payloads;
    for (const SimulatedFrame& frame : frames) {
        if (frame.isWrite())
            payloads << frame.payload;
    }
    return payloads;
}

// Every field of a value, so that values of any type compare as text.
QString describe(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<EQPointValue>()) {
        const auto p = value.value<EQPointValue>();
        return QString::asprintf("point type %d, %.9g Hz, %.9g dB, Q %.9g", p.type, double(p.frequency),
                                 double(p.gain), double(p.q));
    }
    if (value.userType() == qMetaTypeId<EQPointValueSlope>()) {
        const auto f = value.value<EQPointValueSlope>();
        return QString::asprintf("filter %.9g Hz, slope %d, family %d", double(f.frequency), f.slope, f.family);
    }
    if (value.userType() == QMetaType::Float)
        return QString::asprintf("float %.9g", double(value.toFloat()));
    return QString::fromLatin1(value.typeName()) + ' ' + value.toString();
}

} // namespace

// A read's reply tells what the amplifier held when the read reached it. A
// write posted after the read reaches it later, so the reply must not undo
// it: the model and the amplifier end with the write; of a filter or band
// only the fields written count, the others are the amplifier's.
class tst_ZrVirtualDeviceZK905ReadBack : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimulatedDeviceFixture> m_fix;
    QStringList m_valuesAfterWrite;

    ZrVirtualDeviceZK905& device() { return m_fix->device(); }
    SimulatedAmplifier& amp() { return m_fix->amp(); }
    ZrDeviceAttribute* attribute(int id) { return device().mGetAttribute(quint16(id)); }

    // Connects with the reply to that block read held back.
    void connectHoldingBlock(int n)
    {
        amp().holdReply(SimulatedFrame::readOf(0, 4, n));
        device().mSlotConnect();
        QTRY_VERIFY(m_fix->blockReads().contains(n));
    }
    // A read of the kind named on its way, its reply held back.
    void sendReadAndHoldItsReply(const QString& read)
    {
        if (read == "channel block") {
            connectHoldingBlock(1);
        } else if (read == "system block") {
            connectHoldingBlock(0);
        } else if (read == "status") {
            device().mSetStatusInterval(20);
            QVERIFY(m_fix->connectAndReadAll());
            const int sent = m_fix->framesAt(0, 21).size();
            amp().holdReply(SimulatedFrame::at(0, 21));
            QTRY_VERIFY(m_fix->framesAt(0, 21).size() > sent);
        } else if (read == "main volume read") {
            QVERIFY(m_fix->connectAndReadAll());
            amp().holdReply(SimulatedFrame::at(0, 12));
            attribute(MainVolume)->mUpdateAttribute();
            QTRY_VERIFY(!m_fix->framesAt(0, 12).isEmpty());
        } else {
            qFatal("tst_ZrVirtualDeviceZK905ReadBack: no read %s", qPrintable(read));
        }
    }
    void recordValuesOf(ZrDeviceAttribute* parameter)
    {
        connect(parameter, QOverload<ZrDeviceAttribute*>::of(&ZrDeviceAttribute::mValueChanged), this,
                [this](ZrDeviceAttribute* changed) { m_valuesAfterWrite << describe(changed->mGetValue()); });
    }

private slots:
    void init()
    {
        m_fix = std::make_unique<SimulatedDeviceFixture>();
        m_valuesAfterWrite.clear();
    }
    void cleanup()
    {
        amp().releaseHeldReplies();
        m_fix.reset();
    }

    void aReplyKeepsTheWritesPostedAfterItsRead_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("before");     // the model's, while disconnected
        QTest::addColumn<QByteArray>("amplifier");  // what the amplifier holds at first
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("settled");    // the model's afterwards
        QTest::addColumn<QByteArray>("held");     // the amplifier's afterwards

        QTest::newRow("mute, channel block") << "channel block" << Mute << QVariant(false) << QByteArray(1, '\0')
                                             << QVariant(true) << QVariant(true) << QByteArray(1, '\1');
        QTest::newRow("gain, channel block")
            << "channel block" << Gain << QVariant(0.0f) << floatBytes(-3) << QVariant(-10.0f) << QVariant(-10.0f)
            << floatBytes(-10);
        // The band's frequency and Q are the amplifier's, its gain the user's.
        QTest::newRow("band gain, channel block")
            << "channel block" << Band1 << point(20, 0, 4.31f) << bandBytes(25, 0, 4.3f) << point(20, 5, 4.31f)
            << point(25, 5, 4.3f) << bandBytes(25, 5, 4.3f);
        QTest::newRow("high-pass frequency, channel block")
            << "channel block" << HighPass << filter(19.6f, 3, 2) << slopeBytes(20, 5, 0) << filter(300, 3, 2)
            << filter(300, 5, 0) << slopeBytes(300, 5, 0);
        QTest::newRow("high-pass frequency and family, channel block")
            << "channel block" << HighPass << filter(19.6f, 3, 2) << slopeBytes(20, 5, 0) << filter(300, 3, 1)
            << filter(300, 5, 1) << slopeBytes(300, 5, 1);
        QTest::newRow("main volume, system block")
            << "system block" << MainVolume << QVariant(0.0f) << floatBytes(-20) << QVariant(-10.0f)
            << QVariant(-10.0f) << floatBytes(-10);
        QTest::newRow("main volume, status") << "status" << MainVolume << QVariant(0.0f) << floatBytes(-20)
                                             << QVariant(-10.0f) << QVariant(-10.0f) << floatBytes(-10);
        QTest::newRow("main volume, its own read")
            << "main volume read" << MainVolume << QVariant(0.0f) << floatBytes(-20) << QVariant(-10.0f)
            << QVariant(-10.0f) << floatBytes(-10);
    }
    void aReplyKeepsTheWritesPostedAfterItsRead()
    {
        QFETCH(QString, read);
        QFETCH(int, id);
        QFETCH(QVariant, before);
        QFETCH(QByteArray, amplifier);
        QFETCH(QVariant, written);
        QFETCH(QVariant, settled);
        QFETCH(QByteArray, held);
        const int group = id < SystemAttributeCount_ZK905 ? 0 : 1;
        const int index = group == 0 ? id : id - channelAttributeID(1, 0);
        ZrDeviceAttribute* parameter = attribute(id);
        parameter->mSetValue(before);
        amp().state().setValue(group, index, amplifier);

        sendReadAndHoldItsReply(read);
        if (QTest::currentTestFailed())
            return;
        parameter->mSetValue(written);
        recordValuesOf(parameter);
        amp().releaseHeldReplies();
        QVERIFY(m_fix->waitForIdle());

        QCOMPARE(describe(parameter->mGetValue()), describe(settled));
        QCOMPARE(amp().state().value(group, index), held);
        // A plain value goes once; a filter or band once more when the
        // amplifier's fields change it, unless that merges into the first.
        const QList<QByteArray> writes = writesIn(m_fix->framesAt(group, index));
        QVERIFY(!writes.isEmpty());
        QCOMPARE(writes.last(), held);
        if (describe(written) == describe(settled))
            QCOMPARE(writes.size(), 1);
        QVERIFY(writes.size() <= 2);
        // Never undone, not even for a moment.
        for (const QString& value : m_valuesAfterWrite)
            QCOMPARE(value, describe(settled));
    }

    // Once the reads before it are answered a write holds nothing back: a
    // later read brings what the amplifier holds, also a change of its own.
    void aReadPostedAfterTheWriteApplies()
    {
        ZrDeviceAttribute* highPass = attribute(HighPass);
        highPass->mSetValue(filter(19.6f, 3, 2));
        amp().state().setValue(1, AttributeID_ZK905_ChHighPass, slopeBytes(20, 5, 0));
        connectHoldingBlock(1);
        highPass->mSetValue(filter(300, 3, 2));
        amp().releaseHeldReplies();
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(describe(highPass->mGetValue()), describe(filter(300, 5, 0)));

        amp().state().setValue(1, AttributeID_ZK905_ChHighPass, slopeBytes(300, 5, 1));
        amp().clearFrames();
        device().mReadBlock(1);
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(describe(highPass->mGetValue()), describe(filter(300, 5, 1)));
        QCOMPARE(writesIn(m_fix->framesAt(1, AttributeID_ZK905_ChHighPass)), QList<QByteArray>());
    }
};

QTEST_MAIN(tst_ZrVirtualDeviceZK905ReadBack)
#include "tst_ZrVirtualDeviceZK905ReadBack.moc"
