/*
 * Overwrites chosen bytes of the default scene with out-of-range values and checks which one
 * SceneFile reports first. Each data row gives channels and block offsets, the bytes to write
 * there and the refusal expected as text. The test patches a fresh image, asks for the first
 * refusal, and also checks that mIsValid agrees with it.
 */
#include "device/parameters/AttributeID.h"
#include "device/scene/SceneChannelBlock.h"
#include "device/scene/SceneFile.h"

#include <QFile>
#include <QtTest>

#include <limits>

namespace {

QByteArray floatBytes(float value)
{
    // Copies the float in the host's byte order, so the patches match the file where the host
    // stores floats as the file does.
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

QByteArray defaultScene()
{
    QFile file(QFINDTESTDATA("../../../Resource/defualt.sce"));
    // QVERIFY returns without a value and so cannot be used in a function that returns one; qFatal
    // ends the run instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("tst_SceneRefusal: no default scene");
    return file.readAll();
}

QString refusalText(const std::optional<SceneRefusal>& refusal)
{
    if (!refusal)
        return QStringLiteral("none");
    const RangeRefusal& r = refusal->range;
    // Nine significant digits tell any two floats apart, which is why the expected texts show 19.7
    // as 19.7000008 and 0.4 as 0.400000006.
    return QString::asprintf("channel %d, k %d, part %d: %.9g not in %.9g .. %.9g", refusal->channel, refusal->k,
                             int(r.part), double(r.value), double(r.minimum), double(r.maximum));
}

} // namespace

// What keeps a scene from loading, and so from being saved, is named: the
// channel, the parameter, the part of its value beyond the range, that part's
// value and the range that loads. Offsets are within the channel's block.
class tst_SceneRefusal : public QObject
{
    Q_OBJECT

private slots:
    void theFirstValueLoadingRefusesIsNamed_data()
    {
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const auto one = [](int value) { return QList<int>{value}; };
        // The unedited scene must load. It has high-pass filters at 19 Hz and low-pass filters at
        // 22000 Hz, so this row also shows that the limits themselves are accepted.
        QTest::newRow("none") << QList<int>{} << QList<int>{} << QByteArray() << "none";
        QTest::newRow("gain +6 dB") << one(1) << one(3) << floatBytes(6) << "channel 1, k 3, part 0: 6 not in -60 .. 0";
        // NaN compares false with both limits, so a check that merely asks whether the value is
        // below the minimum or above the maximum would let it through.
        QTest::newRow("delay NaN") << one(4) << one(7) << floatBytes(nan)
                                   << "channel 4, k 4, part 0: nan not in 0 .. 20";
        QTest::newRow("high-pass 10 Hz") << one(2) << one(11) << floatBytes(10)
                                         << "channel 2, k 5, part 1: 10 not in 19 .. 22000";
        QTest::newRow("low-pass 25000 Hz") << one(8) << one(17) << floatBytes(25000)
                                           << "channel 8, k 6, part 1: 25000 not in 19 .. 22000";
        // Bands start at offset 24 and take 14 bytes each. The type is at byte 1 of a band but is
        // reported as part 4, so part numbers do not follow byte order.
        QTest::newRow("band 1 type 3") << one(1) << one(25) << QByteArray(1, 3)
                                       << "channel 1, k 8, part 4: 3 not in 0 .. 2";
        // 21500 Hz would pass as a high-pass or low-pass frequency, but a band stops at 21000.
        QTest::newRow("band 2 at 21500 Hz") << one(1) << one(24 + 14 + 2) << floatBytes(21500)
                                            << "channel 1, k 9, part 1: 21500 not in 19.7000008 .. 21000";
        QTest::newRow("band 31 gain 14 dB") << one(3) << one(24 + 14 * 30 + 6) << floatBytes(14)
                                            << "channel 3, k 38, part 2: 14 not in -12 .. 13.5";
        QTest::newRow("band 1 Q 30") << one(1) << one(24 + 10) << floatBytes(30)
                                     << "channel 1, k 8, part 3: 30 not in 0 .. 25.5";
        QTest::newRow("dynamic-EQ band 2 work mode 3")
            << one(1) << one(477) << QByteArray(1, 3) << "channel 1, k 42, part 0: 3 not in 0 .. 2";
        // A band accepts Q 0, while a dynamic-EQ point needs at least 0.4.
        QTest::newRow("dynamic-EQ band 3 point Q 0")
            << one(6) << one(501 + 10) << floatBytes(0) << "channel 6, k 47, part 3: 0 not in 0.400000006 .. 20";
        // Channel by channel, then in parameter order.
        QTest::newRow("channel 2 before channel 5") << QList<int>{5, 2} << QList<int>{3, 7}
                                                    << floatBytes(25) << "channel 2, k 4, part 0: 25 not in 0 .. 20";
        // The delay is patched first, yet the gain is reported: parameter order decides, not the
        // order of the edits.
        QTest::newRow("gain before delay") << QList<int>{1, 1} << QList<int>{7, 3} << floatBytes(25)
                                           << "channel 1, k 3, part 0: 25 not in -60 .. 0";
    }
    void theFirstValueLoadingRefusesIsNamed()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QList<int>, offsets);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QByteArray image = defaultScene();
        // Each patch replaces as many bytes as it writes, so the image keeps its size and later
        // offsets stay right.
        for (int i = 0; i < channels.size(); ++i)
            image.replace(SceneFile::mBlockOffset(channels.at(i)) + offsets.at(i), bytes.size(), bytes);
        const std::optional<SceneRefusal> found = SceneFile::mFirstRefusal(image);
        QCOMPARE(refusalText(found), refusal);
        QCOMPARE(SceneFile::mIsValid(image), !found);
    }
};

QTEST_APPLESS_MAIN(tst_SceneRefusal)
#include "tst_SceneRefusal.moc"
