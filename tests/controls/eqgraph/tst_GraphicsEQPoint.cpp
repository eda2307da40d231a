/*
 * Exercises an equalizer point widget together with the value holders it shows, one per channel.
 * Holders are added with mAddStateValue and mChangeState selects the one on display; from then on
 * edits to the point are written to that holder, and values arriving in it move the point. The two
 * directions differ: edits are clamped to the range and obey the frequency lock, while values from
 * a holder are shown unaltered. Other tests cover how pass type, slope and family pick a curve
 * type and Q, which signals are sent, and mouse hits.
 */
#include "controls/eqgraph/EQResponse.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ZrStateValue.h"
#include "device/parameters/ZrMetaTypes.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

EQPointValue band(float frequency, float gain, float q, quint8 type = NormalEQPointType_PEQ)
{
    // The leading 0 and the default type are the same in expected and actual values built here, so
    // comparisons turn on frequency, gain and Q unless a test passes another type.
    return EQPointValue{0, type, frequency, gain, q};
}

EQPointValueSlope pass(float frequency, quint8 slope, quint8 family)
{
    return EQPointValueSlope{frequency, slope, family};
}

// A band point with the graph's band range (19.7 .. 20600 Hz, -24 .. +12 dB).
struct BandPoint
{
    BandPoint()
    {
        // The range is in place before a holder is shown. Index 0 is then selected, so tests start
        // at 1000 Hz, 0 dB, Q 1, with index 1 holding a clearly different value to switch to.
        point.mSetRange(QRectF(19.7, 12, 20580.3, -36));
        point.mAddStateValue(band(1000, 0, 1));
        point.mAddStateValue(band(200, -6, 2));
        point.mChangeState(0);
    }
    GraphicsEQPoint point{nullptr};
};

} // namespace

class tst_GraphicsEQPoint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots. QSignalSpy can record arguments of custom types
    // such as EQPointValue only if the meta type system knows them.
    void initTestCase() { zrRegisterMetaTypes(); }

    void passPointCurveType_data()
    {
        QTest::addColumn<int>("passType");
        QTest::addColumn<int>("slope");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("curveType");
        QTest::addColumn<float>("q");
        // A slope index stands for (index + 1) * 6 dB, so 3 means 24. The family alone sets Q:
        // 0.64 for 0, 0.76 for 1 and 0.67 for 2.
        QTest::newRow("HP 24 Bessel") << 1 << 3 << 1 << int(EQCurveType_HighPass24) << 0.76f;
        QTest::newRow("LP 24 Bessel") << 2 << 3 << 1 << int(EQCurveType_LowPass24) << 0.76f;
        QTest::newRow("HP 6 Linkwitz") << 1 << 0 << 0 << int(EQCurveType_HighPass6) << 0.64f;
        QTest::newRow("LP 6 Butterworth") << 2 << 0 << 2 << int(EQCurveType_LowPass6) << 0.67f;
        QTest::newRow("HP 12") << 1 << 1 << 0 << int(EQCurveType_HighPass12) << 0.64f;
        QTest::newRow("LP 12") << 2 << 1 << 0 << int(EQCurveType_LowPass12) << 0.64f;
        QTest::newRow("HP 42") << 1 << 6 << 0 << int(EQCurveType_HighPass42) << 0.64f;
        // Values out of range do not fail: slope 9 is treated as the steepest, 48 dB, and family 7
        // gets the same Q as family 2.
        QTest::newRow("LP out of range slope is 48") << 2 << 9 << 7 << int(EQCurveType_LowPass48) << 0.67f;
    }
    void passPointCurveType()
    {
        QFETCH(int, passType);
        QFETCH(int, slope);
        QFETCH(int, family);
        QFETCH(int, curveType);
        QFETCH(float, q);
        GraphicsEQPoint point(nullptr);
        point.mSetEQPointValue(pass(100, quint8(slope), quint8(family)));
        // The pass type arrives after the value here, so setting it must work out the curve type
        // again from the slope already stored.
        point.mSetPassType(passType);
        QCOMPARE(point.mCurveType(), curveType);
        QCOMPARE(point.mQ(), q);
    }

    void normalPointCurveType_data()
    {
        QTest::addColumn<int>("normalType");
        QTest::addColumn<int>("curveType");
        QTest::newRow("peaking") << 0 << int(EQCurveType_Peaking);
        QTest::newRow("low shelf") << 1 << int(EQCurveType_LowShelf);
        QTest::newRow("high shelf") << 2 << int(EQCurveType_HighShelf);
        // A type that is neither peaking nor low shelf ends as high shelf.
        QTest::newRow("other") << 7 << int(EQCurveType_HighShelf);
    }
    void normalPointCurveType()
    {
        QFETCH(int, normalType);
        QFETCH(int, curveType);
        GraphicsEQPoint point(nullptr);
        // Unlike a pass point, whose Q comes from its family, a normal point keeps the Q it was
        // given when its type changes.
        point.mSetQ(3);
        point.mSetNormalPointType(NormalEQPointType(normalType));
        QCOMPARE(point.mCurveType(), curveType);
        QCOMPARE(point.mQ(), 3.0f);
    }

    void signalOrderOfAChange()
    {
        BandPoint fixture;
        GraphicsEQPoint& point = fixture.point;
        QStringList order;
        // mValueChanged has several overloads, so qOverload names the one meant. A QCOMPARE that
        // fails inside a lambda leaves only the lambda, which is why the name is appended to the
        // list first.
        connect(&point, qOverload<float, float, float>(&GraphicsEQPoint::mValueChanged), this,
                [&](float gain, float freq, float q) {
                    order << "gain,freq,q";
                    QCOMPARE(gain, 4.0f);
                    QCOMPARE(freq, 1000.0f);
                    QCOMPARE(q, 1.0f);
                });
        connect(&point, &GraphicsEQPoint::mValueChangedQ, this, [&] { order << "q"; });
        connect(&point, &GraphicsEQPoint::mValueChangedGain, this, [&] { order << "gain"; });
        connect(&point, &GraphicsEQPoint::mValueChangedFreq, this, [&] { order << "freq"; });
        connect(&point, qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged), this,
                [&](EQPointValue v) {
                    order << "point";
                    QCOMPARE(v, band(1000, 4, 1));
                });
        connect(&point, qOverload<EQPointValueSlope>(&GraphicsEQPoint::mValueChanged), this,
                [&] { order << "slope"; });
        connect(&point, &GraphicsEQPoint::mValueChangedType, this, [&] { order << "family"; });
        connect(&point, &GraphicsEQPoint::mValueChangedSlopType, this, [&](int type) {
            order << "curve type";
            QCOMPARE(type, int(EQCurveType_Peaking));
        });
        // The holder is written before the point tells anyone.
        connect(point.mStateValue(0), qOverload<EQPointValue>(&ZrStateValue::mValueChanged), this,
                [&] { order << "holder"; });
        // Only the gain changes, yet the whole set of signals goes out, the Q, frequency and slope
        // ones included. The holder comes first, so a listener that reads it back already finds
        // the new value.
        point.mSetYValue(4);
        QCOMPARE(order, QStringList({"holder", "gain,freq,q", "q", "gain", "freq", "point", "slope", "family",
                                     "curve type"}));
    }

    void changeWritesTheShownHolderOnly()
    {
        BandPoint fixture;
        fixture.point.mSetXValue(2000);
        QCOMPARE(*fixture.point.mStateValue(0)->mToEQPointValue(), band(2000, 0, 1));
        QCOMPARE(*fixture.point.mStateValue(1)->mToEQPointValue(), band(200, -6, 2));
    }

    void channelSwitchLoadsTheHolderAndFollowsIt()
    {
        BandPoint fixture;
        GraphicsEQPoint& point = fixture.point;
        QSignalSpy spy(&point, qOverload<EQPointValue>(&GraphicsEQPoint::mValueChanged));
        point.mChangeState(1);
        // A switch announces the loaded value once.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(point.mX(), 200.0f);
        QCOMPARE(point.mY(), -6.0f);
        QCOMPARE(point.mQ(), 2.0f);
        // A device value arriving in the shown holder moves the point...
        point.mStateValue(1)->mSetValue(band(300, 5, 4, NormalEQPointType_LS));
        QCOMPARE(point.mX(), 300.0f);
        QCOMPARE(point.mCurveType(), int(EQCurveType_LowShelf));
        // ...one arriving in a holder no longer shown does not.
        point.mStateValue(0)->mSetValue(band(5000, 1, 1));
        QCOMPARE(point.mX(), 300.0f);
        // Two in total: one for the switch and one for the value that came into holder 1. The
        // write to holder 0 adds none.
        QCOMPARE(spy.count(), 2);
    }

    void channelSwitchTakesValuesUnclamped()
    {
        BandPoint fixture;
        // The fixture has already added two holders, so this one gets index 2. Both 30000 Hz and
        // 20 dB lie beyond the range of 20600 Hz and 12 dB.
        fixture.point.mAddStateValue(band(30000, 20, 0.1f));
        fixture.point.mChangeState(2);
        QCOMPARE(fixture.point.mX(), 30000.0f);
        QCOMPARE(fixture.point.mY(), 20.0f);
    }

    void passPointWritesItsSlopeValue()
    {
        GraphicsEQPoint point(nullptr);
        // No height in the range means no gain to move; the frequency may go up to 19.6 + 20580.4
        // = 20600.
        point.mSetRange(QRectF(19.6, 0, 20580.4, 0));
        point.mAddStateValue(pass(20, 1, 0));
        point.mChangeState(0);
        point.mSetPassType(EQPointPassType_HighPass);
        point.mSetEQPointValue(pass(80, 3, 1));
        QCOMPARE(*point.mStateValue(0)->mToEQPointValueSlope(), pass(80, 3, 1));
        QCOMPARE(point.mCurveType(), int(EQCurveType_HighPass24));
        // As an edit this is clamped to 20600, where the same value loaded from a holder would be
        // shown as 30000.
        point.mSetEQPointValue(pass(30000, 3, 1));
        QCOMPARE(point.mX(), 20600.0f);
    }

    void frequencyLock()
    {
        BandPoint fixture;
        GraphicsEQPoint& point = fixture.point;
        // The lock holds Q as well as the frequency, while gain stays free. A whole value is
        // therefore taken in part: of 3000 Hz, -3 dB, Q 7 only the -3 dB gets through.
        point.mSetFreqLocked(true);
        point.mSetXValue(2000);
        point.mSetQValue(5);
        point.mSetEQPointValue(band(3000, -3, 7));
        QCOMPARE(point.mX(), 1000.0f);
        QCOMPARE(point.mQ(), 1.0f);
        QCOMPARE(point.mY(), -3.0f);
        // The plain setters must respect the lock too, not just the ones that take a complete
        // value.
        point.mSetX(4000, true, true, false);
        point.mSetY(6, true, true, false);
        QCOMPARE(point.mX(), 1000.0f);
        QCOMPARE(point.mY(), 6.0f);
    }

    // What the holder brings is the channel's value as it stands: shown whole,
    // beyond the range and under the lock, and not written back.
    void aHolderValueIsShownAsItStands()
    {
        BandPoint fixture;
        GraphicsEQPoint& point = fixture.point;
        point.mSetFreqLocked(true);
        ZrStateValue* holder = point.mStateValue(0);
        QSignalSpy written(holder, qOverload<EQPointValue>(&ZrStateValue::mValueChanged));
        holder->mSetValue(band(25000, -20, 25.5f));
        QCOMPARE(point.mX(), 25000.0f);
        QCOMPARE(point.mY(), -20.0f);
        QCOMPARE(point.mQ(), 25.5f);
        QCOMPARE(*holder->mToEQPointValue(), band(25000, -20, 25.5f));
        // The one signal is from the mSetValue call above. Writing a clamped value back would
        // overwrite the channel's own setting and show up as a further signal.
        QCOMPARE(written.count(), 1);

        // This local hides the helper function pass(), so the slope values below are spelled out.
        // Its range ends at 19.6 + 80.4 = 100 Hz, well under the 1000 Hz that arrives.
        GraphicsEQPoint pass(nullptr);
        pass.mSetRange(QRectF(19.6, 0, 80.4, 0));
        pass.mAddStateValue(EQPointValueSlope{50, 1, 0});
        pass.mChangeState(0);
        pass.mSetPassType(EQPointPassType_HighPass);
        pass.mStateValue(0)->mSetValue(EQPointValueSlope{1000, 3, 1});
        QCOMPARE(pass.mX(), 1000.0f);
        QCOMPARE(*pass.mStateValue(0)->mToEQPointValueSlope(), (EQPointValueSlope{1000, 3, 1}));
        pass.mSetSlopType(SlopeType_48dB, true);  // the user's edit writes the value it shows
        // Only the slope index moves, from 3 to 7. The frequency stays at 1000 although it is out
        // of range, since editing the slope must not clamp it. The extra parentheses keep the
        // commas in the braces from splitting the macro's arguments.
        QCOMPARE(*pass.mStateValue(0)->mToEQPointValueSlope(), (EQPointValueSlope{1000, 7, 1}));
    }

    void slopeTypeChange()
    {
        GraphicsEQPoint point(nullptr);
        point.mSetPassType(EQPointPassType_LowPass);
        QSignalSpy spy(&point, &GraphicsEQPoint::mValueChangedSlopType);
        // A new point already has the 12 dB slope, so setting it again is no change and sends
        // nothing.
        point.mSetSlopType(SlopeType_12dB, true);
        QCOMPARE(spy.count(), 0);
        // With false the slope index is stored, but no signal goes out and the curve type stays at
        // LowPass12 until a later call updates it. Leaving the argument out acts like true.
        point.mSetSlopType(SlopeType_48dB, false);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(point.mSlopeIndex(), int(SlopeType_48dB));
        QCOMPARE(point.mCurveType(), int(EQCurveType_LowPass12));
        point.mSetSlopType(SlopeType_36dB);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(point.mCurveType(), int(EQCurveType_LowPass36));
    }

    void checkedSignalsOnlyChanges()
    {
        GraphicsEQPoint point(nullptr);
        QSignalSpy spy(&point, &GraphicsEQPoint::mChecked);
        // A point starts unchecked, so of these three calls only the second changes anything.
        point.mSetChecked(false);
        point.mSetChecked(true);
        point.mSetChecked(true);
        QCOMPARE(spy.count(), 1);
    }

    void hitAndCentre()
    {
        GraphicsEQPoint point(nullptr);
        point.setGeometry(10, 20, 33, 22);
        // The centre is the corner plus half the size in whole pixels: 10 + 33 / 2 = 26 and 20 +
        // 22 / 2 = 31.
        QCOMPARE(point.mCenter(), QPointF(26, 31));
        QVERIFY(point.mContains(QPointF(10, 20)));
        // The left and top edges belong to the point, the right and bottom ones do not: x = 42.9
        // hits, 10 + 33 = 43 misses.
        QVERIFY(point.mContains(QPointF(42.9, 41.9)));
        QVERIFY(!point.mContains(QPointF(43, 30)));
        // A disabled point is hit nowhere, even at a position inside its geometry.
        point.mSetPointEnabled(false);
        QVERIFY(!point.mContains(QPointF(20, 30)));
    }

    void mousePressIsAnnounced()
    {
        QWidget parent;
        // Declared after its parent, the point is destroyed first and leaves the parent's child
        // list. In the reverse order the parent would try to delete an object on the stack.
        GraphicsEQPoint point(&parent);
        point.setGeometry(0, 0, 20, 20);
        parent.show();
        QSignalSpy spy(&point, &GraphicsEQPoint::mousePressed);
        QTest::mousePress(&point, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);
    }
};

// The generated main creates the application object, which must exist before a widget is built.
// The moc output is included afterwards because the Q_OBJECT class is defined in this source file,
// not in a header.
QTEST_MAIN(tst_GraphicsEQPoint)
#include "tst_GraphicsEQPoint.moc"
