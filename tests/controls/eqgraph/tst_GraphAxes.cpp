/*
 * Checks how graph axes convert between values and pixels, how a moveable point is held to its
 * range, how the nearest sample is found and how a filled curve is painted. A slot ending in _data
 * fills a table, and Qt Test runs the slot of the same name once per row, with QFETCH picking
 * columns by name. The axis tests give an axis its length and ticks first, then ask for
 * conversions. Expected numbers follow from linear interpolation between neighbouring ticks, so a
 * change to tick spacing or interpolation shows up here.
 */
#include "controls/eqgraph/Axis.h"
#include "controls/eqgraph/CoordinatePointMoveable.h"
#include "controls/eqgraph/CoordinateSerialCurve.h"
#include "tests/controls/eqgraph/EQGraphAxes.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Two ticks, 20 and 30, over 100 px.
Axis twoTickAxis()
{
    Axis axis;
    axis.mSetHorizontal(true);
    axis.mSetLength(100);
    AxisTick lo;
    lo.value = 20;
    AxisTick hi;
    hi.value = 30;
    // The fraction is the share of the axis length between a tick and the one before it, so this
    // single segment takes all 100 px. mUpdateTickLengths comes last, once the length and the
    // fractions are both in place.
    hi.segmentFraction = 1;
    axis.mSetTickArray({lo, hi});
    axis.mUpdateTickLengths();
    return axis;
}

} // namespace

class tst_GraphAxes : public QObject
{
    Q_OBJECT

private slots:
    void valueToLength_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("length");
        // Interpolated inside the segment: (25 - 20) / (30 - 20) * 100 = 50.
        QTest::newRow("inside") << 25.0f << 50.0f;
        QTest::newRow("first tick") << 20.0f << 0.0f;
        QTest::newRow("last tick") << 30.0f << 100.0f;
        // Outside the ticks the overshoot does not scale with the value: 35 gives 100 + 3 and 10
        // gives 0 - 3, a fixed 3 px past the nearer end.
        QTest::newRow("above") << 35.0f << 103.0f;
        QTest::newRow("below") << 10.0f << -3.0f;
        QTest::newRow("nan") << float(NAN) << 0.0f;
    }
    void valueToLength()
    {
        QFETCH(float, value);
        QFETCH(float, length);
        QCOMPARE(twoTickAxis().mValueToLength(value), length);
    }

    void lengthToValue_data()
    {
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("value");
        QTest::newRow("middle") << 50.0f << 25.0f;
        // The inverse clamps to the end ticks, without the 3 px margin of mValueToLength, so a
        // value read from a length stays within 20 to 30. NaN falls back to the first tick.
        QTest::newRow("beyond the end") << 150.0f << 30.0f;
        QTest::newRow("before the start") << -10.0f << 20.0f;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 20.0f;
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 30.0f;
    }
    void lengthToValue()
    {
        QFETCH(float, length);
        QFETCH(float, value);
        QCOMPARE(twoTickAxis().mLengthToValue(length), value);
    }

    void axisWithoutTicks()
    {
        Axis axis;
        // With no tick to measure from, the two directions give different fallbacks: -1 for a
        // length, 0 for a value.
        QCOMPARE(axis.mValueToLength(5), -1.0f);
        QCOMPARE(axis.mLengthToValue(5), 0.0f);
    }

    // With no length every position is the axis start, the first tick's value.
    void axisOfNoLength_data()
    {
        QTest::addColumn<float>("position");
        QTest::newRow("at the origin") << 300.0f;
        QTest::newRow("above") << 250.0f;
        QTest::newRow("below") << 320.0f;
    }
    void axisOfNoLength()
    {
        QFETCH(float, position);
        Axis axis;
        axis.mSetOrigin(QPointF(43, 300));
        // A zero length leaves nothing to divide the distance from the origin by, so the result
        // must be the same on either side of 300.
        axis.mSetLength(0);
        axis.mSetTicks(-12, 12, 3);
        QCOMPARE(axis.mPosToValue(position), -12.0f);
    }

    void evenTicksAndLabels()
    {
        Axis axis;
        axis.mSetLength(200);
        axis.mSetTicks(-12, 12, 3);
        // From -12 to 12 in steps of 3 is 8 segments and so 9 ticks, both ends included. Each
        // segment is 1/8 = 0.125 of the axis, which is 25 px of 200.
        QCOMPARE(axis.mTicks().size(), 9);
        for (int k = 0; k < 9; ++k) {
            const int value = -12 + 3 * k;
            QCOMPARE(axis.mTicks()[k].value, float(value));
            QCOMPARE(axis.mTicks()[k].label, QString::number(value));
            if (k > 0) {
                QCOMPARE(axis.mTicks()[k].segmentFraction, 0.125f);
                QCOMPARE(axis.mTicks()[k].segmentLength, 25.0f);
            }
        }
        // The first tick has no tick before it, hence no segment length.
        QCOMPARE(axis.mTicks()[0].segmentLength, 0.0f);
    }

    void labelFormat()
    {
        Axis axis;
        // The printf-style format is set before the ticks, whose labels are built with it.
        axis.mSetLabelFormat("%.0fdB");
        axis.mSetTicks(-12, 12, 3);
        QCOMPARE(axis.mTicks().first().label, QString("-12dB"));
        QCOMPARE(axis.mTicks().last().label, QString("12dB"));
    }

    void verticalAxisRunsUpward()
    {
        Axis axis;
        axis.mSetLength(200);
        axis.mSetOrigin(QPointF(43, 300));
        axis.mSetTicks(-12, 12, 3);
        // Screen y grows downward, so the length is subtracted from the origin: 12 sits at 300 -
        // 200 = 100. Going back, 150 is 150 px up the axis, and -12 + 150 / 200 * 24 = 6.
        QCOMPARE(axis.mValueToPos(-12), 300.0f);
        QCOMPARE(axis.mValueToPos(12), 100.0f);
        QCOMPARE(axis.mValueToPos(0), 200.0f);
        QCOMPARE(axis.mPosToValue(150), 6.0f);
        QCOMPARE(axis.mTickPos(8), QPointF(43, 100));
    }

    // Fractions of the axis length at which the main window's ticks sit.
    void frequencyScale_data()
    {
        QTest::addColumn<float>("frequency");
        QTest::addColumn<double>("fraction");
        QTest::newRow("20 Hz") << 20.0f << 0.08768035;
        // The decades are equally wide: 1 kHz lies at twice this fraction and 10 kHz at three
        // times it.
        QTest::newRow("100 Hz") << 100.0f << 0.29855716;
        QTest::newRow("1 kHz") << 1000.0f << 0.59711432;
        QTest::newRow("10 kHz") << 10000.0f << 0.89567148;
        QTest::newRow("21 kHz") << 21000.0f << 1.0;
        // Between ticks the scale is linear, not logarithmic: 25 Hz lies exactly half a segment
        // past the 20 Hz tick.
        QTest::newRow("halfway 20-30 Hz") << 25.0f << 0.08768035 + 0.05216426 / 2;
    }
    void frequencyScale()
    {
        QFETCH(float, frequency);
        QFETCH(double, fraction);
        Axis axis;
        setUpFrequencyAxis(axis, 932);
        QVERIFY(std::fabs(axis.mValueToLength(frequency) - fraction * 932) < 1e-3);
        // The tolerance is relative because a pixel covers far more hertz at the top of the scale:
        // 0.01 Hz is allowed at 1 kHz, 0.1 Hz at 10 kHz.
        QVERIFY(std::fabs(axis.mLengthToValue(float(fraction * 932)) - frequency) < frequency * 1e-5);
    }

    void moveableClampsToItsRange_data()
    {
        QTest::addColumn<QRectF>("range");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("storedX");
        QTest::addColumn<float>("storedY");
        // The negative height puts the largest y at the top: x runs from 19.7 to 20600, y from 12
        // down to 12 - 36 = -24.
        const QRectF band(19.7, 12, 20580.3, -36);
        QTest::newRow("x above") << band << 20700.0f << 0.0f << 20600.0f << 0.0f;
        QTest::newRow("x below") << band << 10.0f << 0.0f << 19.7f << 0.0f;
        QTest::newRow("y above") << band << 100.0f << 20.0f << 100.0f << 12.0f;
        QTest::newRow("y below") << band << 100.0f << -30.0f << 100.0f << -24.0f;
        // A range of no height pins y to its one value, here 0.
        QTest::newRow("flat range") << QRectF(19.7, 0, 20580.3, 0) << 100.0f << 5.0f << 100.0f << 0.0f;
        // NaN counts as below the range; the infinities as beyond its ends.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("NaN") << band << nan << nan << 19.7f << -24.0f;
        QTest::newRow("infinity") << band << inf << inf << 20600.0f << 12.0f;
        QTest::newRow("minus infinity") << band << -inf << -inf << 19.7f << -24.0f;
    }
    void moveableClampsToItsRange()
    {
        QFETCH(QRectF, range);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, storedX);
        QFETCH(float, storedY);
        CoordinatePointMoveable point;
        point.mSetRange(range);
        point.mSetX(x, true, true, false);
        point.mSetY(y, true, true, false);
        QCOMPARE(point.mX(), storedX);
        QCOMPARE(point.mY(), storedY);
    }

    void nearestIndex_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("index");
        QTest::newRow("exact") << 20.0f << 1;
        QTest::newRow("closer to lower") << 14.0f << 0;
        // 15 is equally far from 10 and 20, and the tie goes to the higher index.
        QTest::newRow("halfway goes up") << 15.0f << 1;
        QTest::newRow("below all") << 5.0f << 0;
        // The result is the last valid index, 2, not one past the end.
        QTest::newRow("above all goes to the end") << 99.0f << 2;
    }
    void nearestIndex()
    {
        QFETCH(float, x);
        QFETCH(int, index);
        CoordinateSerial serial(nullptr, nullptr, "s");
        // The serial is handed bare pointers while this vector owns the points. Holding them
        // through unique_ptr keeps their addresses fixed when the vector grows.
        std::vector<std::unique_ptr<CoordinatePoint>> samples;
        for (float value : {10.0f, 20.0f, 30.0f}) {
            samples.push_back(std::make_unique<CoordinatePoint>(value, 0.0f));
            serial.m_points.append(samples.back().get());
        }
        QCOMPARE(serial.mNearestIndex(x), index);
    }

    // A filled curve paints its line colour, and a translucent fill below it.
    void curveDrawsLineAndFill()
    {
        Axis x = twoTickAxis();
        Axis y;
        y.mSetLength(100);
        y.mSetOrigin(QPointF(0, 100));
        y.mSetTicks(0, 10, 10);
        CoordinateSerialCurve curve(&x, &y, "c");
        // A y of 5 on the 0 to 10 axis lies 50 px above the origin at 100, so the line runs level
        // along row 50 across the image.
        CoordinatePoint a(20, 5), b(30, 5);
        curve.m_points = {&a, &b};
        curve.mSetLineColor(Qt::red);
        curve.mSetFill(true);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        curve.mDraw(&painter);
        // Painting is finished before the pixels are read back.
        painter.end();
        QCOMPARE(QColor(image.pixel(50, 50)), QColor(Qt::red));
        const QColor fill(image.pixel(50, 80));
        // Row 80 is below the line. Some red must show over the black, but less than 60 of 255,
        // which an opaque fill would exceed. Row 20, above the line, must stay black.
        QVERIFY(fill.red() > 0 && fill.red() < 60);
        QCOMPARE(QColor(image.pixel(50, 20)), QColor(Qt::black));
    }
};

QTEST_MAIN(tst_GraphAxes)
#include "tst_GraphAxes.moc"
