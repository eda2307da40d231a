/*
 * Decodes the default scene into a fresh attribute table, compares the result with the expected
 * factory values, and checks that encoding the table gives the same bytes back. initTestCase reads
 * and decodes the image once; the tests then share m_image and m_attributes and change neither, so
 * their order does not matter. If that setup fails, Qt Test runs none of them.
 */
#include "device/parameters/AttributeID.h"
#include "device/parameters/AttributeLookup.h"
#include "device/parameters/AttributeTable.h"
#include "device/scene/SceneFile.h"

#include <QFile>
#include <QtTest>

// The shipped default scene holds the amplifier's factory values.
class tst_DefaultScene : public QObject
{
    Q_OBJECT

private:
    QByteArray m_image;
    QList<ZrDeviceAttribute*> m_attributes;

    // The list is indexed by attribute ID, so this relies on mCreateAll returning the attributes
    // in ID order.
    QVariant value(int channel, int k) const { return m_attributes[channelAttributeID(channel, k)]->mGetValue(); }

private slots:
    void initTestCase()
    {
        QFile file(QFINDTESTDATA("../../../Resource/defualt.sce"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_image = file.readAll();
        m_attributes = AttributeTable::mCreateAll();
        QVERIFY(SceneFile::mDecode(m_image, attributeLookupOf(m_attributes)));
    }
    void cleanupTestCase() { qDeleteAll(m_attributes); }

    void fileLayout()
    {
        // After the five-byte tag, 4120 bytes remain, which is 515 for each of the eight channels.
        QCOMPARE(m_image.size(), 4125);
        QCOMPARE(m_image.left(5), QByteArray("US001"));
    }

    void reEncodesByteIdentical()
    {
        // Encoding works from the decoded attributes alone, so a field that decoding dropped or
        // altered shows up here as a differing byte.
        QCOMPARE(SceneFile::mEncode(attributeLookupOf(m_attributes)), m_image);
    }

    void channelHead_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("routing");
        QTest::addColumn<float>("highPass");
        QTest::addColumn<int>("highPassFamily");
        QTest::addColumn<float>("lowPass");
        QTest::newRow("1") << 1 << 1 << 19.6f << 2 << 20600.0f;
        QTest::newRow("2") << 2 << 2 << 19.3f << 1 << 22000.0f;
        QTest::newRow("3") << 3 << 3 << 19.0f << 1 << 22000.0f;
        QTest::newRow("4") << 4 << 4 << 19.0f << 1 << 22000.0f;
        QTest::newRow("5") << 5 << 1 << 19.0f << 1 << 22000.0f;
        QTest::newRow("6") << 6 << 2 << 19.0f << 1 << 22000.0f;
        QTest::newRow("7") << 7 << 1 << 19.3f << 0 << 20600.0f;
        QTest::newRow("8") << 8 << 2 << 19.3f << 0 << 20600.0f;
    }
    void channelHead()
    {
        QFETCH(int, channel);
        QFETCH(int, routing);
        QFETCH(float, highPass);
        QFETCH(int, highPassFamily);
        QFETCH(float, lowPass);
        QCOMPARE(value(channel, AttributeID_ZK905_ChInputRouting), QVariant(routing));
        QCOMPARE(value(channel, AttributeID_ZK905_ChMute), QVariant(false));
        QCOMPARE(value(channel, AttributeID_ZK905_ChPhase), QVariant(false));
        QCOMPARE(value(channel, AttributeID_ZK905_ChGain), QVariant::fromValue(0.0f));
        QCOMPARE(value(channel, AttributeID_ZK905_ChDelay), QVariant::fromValue(0.0f));
        QCOMPARE(value(channel, AttributeID_ZK905_ChEQPass), QVariant(false));
        // The outer parentheses keep the commas of the braced value from splitting the macro's
        // arguments. The cast is needed because braces refuse to narrow an int to quint8.
        QCOMPARE(value(channel, AttributeID_ZK905_ChHighPass).value<EQPointValueSlope>(),
                 (EQPointValueSlope{highPass, SlopeType_24dB, quint8(highPassFamily)}));
        QCOMPARE(value(channel, AttributeID_ZK905_ChLowPass).value<EQPointValueSlope>(),
                 (EQPointValueSlope{lowPass, SlopeType_24dB, CurverType_Bessel}));
    }

    void bands()
    {
        const float frequencies[31] = {20,   25,   31.5f, 40,   50,   63,   80,    100,   125,   160,  200,
                                       250,  315,  400,   500,  628,  800,  1000,  1250,  1600,  2000, 2500,
                                       3150, 4000, 5000,  6300, 8000, 10000, 12500, 16000, 20000};
        for (int channel = 1; channel <= 8; ++channel) {
            // Channels 1, 7 and 8 hold a different band 31 from the rest: 18953.77 Hz instead of
            // 20000 Hz, and a reserved value of 0 instead of 1.
            const bool outer = channel == 1 || channel == 7 || channel == 8;
            for (int band = 1; band <= 31; ++band) {
                const bool last = band == 31 && outer;
                // Band parameters follow one another from k 8, so band 1 is k 8 and band 31 is k
                // 38.
                const EQPointValue p = value(channel, 7 + band).value<EQPointValue>();
                QCOMPARE(float(p.frequency), last ? 18953.77f : frequencies[band - 1]);
                QCOMPARE(p.type, quint8(NormalEQPointType_PEQ));
                QCOMPARE(float(p.gain), 0.0f);
                QCOMPARE(float(p.q), 4.31f);
                QCOMPARE(p.reserved, quint8(last ? 0 : 1));
            }
        }
    }

    void dynamicEQ()
    {
        const float frequencies[3] = {40.1f, 86.7f, 1390.0f};
        for (int channel = 1; channel <= 8; ++channel) {
            for (int b = 0; b < 3; ++b) {
                // Each dynamic-EQ band takes three consecutive parameters, mode, level and point,
                // hence the step of 3 from the first band's ID.
                QCOMPARE(value(channel, AttributeID_ZK905_ChDEQ1Mode + 3 * b), QVariant(0));
                QCOMPARE(value(channel, AttributeID_ZK905_ChDEQ1Level + 3 * b), QVariant::fromValue(-20.0f));
                const EQPointValue p = value(channel, AttributeID_ZK905_ChDEQ1Point + 3 * b).value<EQPointValue>();
                QCOMPARE(p, (EQPointValue{1, NormalEQPointType_PEQ, frequencies[b], 0.0f, 1.0f}));
                QCOMPARE(p.reserved, quint8(1));
            }
        }
    }
};

// No application object is created, which suffices because nothing here needs an event loop. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(tst_DefaultScene)
#include "tst_DefaultScene.moc"
