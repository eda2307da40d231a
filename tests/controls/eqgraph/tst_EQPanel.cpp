/*
 * Drives an EQPanel with mouse events and value changes and checks its axes, label positions, hit
 * testing and curves. Labels move to their points during a paint, so tests grab the panel before
 * they read a position or press on a label. Curves follow their points at the next paint or event
 * loop turn, so tests wait for one of these or ask for an update before they read samples.
 * Expected values are worked out apart from the panel: frequencyAt and gainAtY turn pixels into
 * values, and freshCurve sums the point responses anew.
 */
#include "controls/eqgraph/CoordinatePoint.h"
#include "controls/eqgraph/EQResponse.h"
#include "controls/eqgraph/ZrBall.h"
#include "controls/eqgraph/ZrTwoWayRegulator.h"
#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrWidget.h"
#include "device/parameters/ZrMetaTypes.h"
#include "tests/controls/eqgraph/EQPanelFixture.h"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <memory>
#include <utility>

using namespace eqfixture;

namespace {

// Share of the axis width taken by each of the nine tick steps of a decade. They add up to
// 0.29855716, so 100 Hz lies at that fraction and 1 kHz at twice as much, 0.59711432.
const double kFractions[9] = {0.08768035, 0.05216426, 0.03662597, 0.02885683, 0.02219756,
                              0.02219756, 0.01664817, 0.01553829, 0.01664817};

// Frequency at a fraction of the axis, by walking the tick table.
double frequencyAt(double fraction)
{
    double start = 0, from = 0;
    // Steps 1 to 27 cover three decades of nine; step 28 runs from 10 to 20 kHz and step 29 on to
    // 21 kHz. The integer division (k - 1) / 9 picks the decade: step 10 gives 10^2 * 2 = 200 Hz.
    for (int k = 1; k <= 29; ++k) {
        const double width = k == 28 ? 0.08768035 : k == 29 ? 0.01664817 : kFractions[(k - 1) % 9];
        const double to = k == 28 ? 20000 : k == 29 ? 21000 : std::pow(10, (k - 1) / 9 + 1) * ((k - 1) % 9 + 2);
        // Inside a step the scale is linear. The first step starts at 0 Hz, so half of its width
        // is 10 Hz.
        if (fraction <= start + width)
            return from + (fraction - start) / width * (to - from);
        start += width;
        from = to;
    }
    return 21000;
}

// At 980 x 180: the plot spans x 43 .. 975 and y 10 .. 154 (-12 .. +12 dB).
const double kPlotLeft = 43, kPlotWidth = 932, kPlotBottom = 154, kPlotHeight = 144;

// Pixels count downwards while gain counts upwards: y 154 gives -12 dB, y 82 gives 0 dB and y 10
// gives +12 dB.
double gainAtY(double y)
{
    return -12 + (kPlotBottom - y) / kPlotHeight * 24;
}

// A shown panel with one channel set of eight holders, each point still at 20 Hz. Until a test
// moves them, the band labels therefore lie in one stack and so do the filter labels, lower down.
struct Panel
{
    Panel()
    {
        setUpPanel(panel);
        panel.show();
        panel.grab(); // places the labels
    }
    GraphicsEQPoint* point(int i) const { return panel.mPointSets()[0]->mPoint(i); }
    EQPanel panel;
};

void moveMouse(QWidget* widget, QPoint pos)
{
    // The event reports the left button as held, which makes the move part of a drag. sendEvent
    // delivers it before returning, so the result can be checked on the next line, and the
    // position may lie outside the widget.
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Point changes reach their curve once control is back in the event loop.
void finishEventLoopTurn()
{
    QCoreApplication::processEvents();
}

QVector<float> curveValues(const EQPanel& panel, int index)
{
    // The values are copied, so a result taken before a change can be compared with the curve
    // after it.
    QVector<float> values;
    for (const CoordinatePoint* sample : panel.mCurves()[index]->m_points)
        values.append(sample->mY());
    return values;
}

// The channel curve computed afresh from its points, with no shape cache.
QVector<float> freshCurve(const EQPanel& panel, int index)
{
    const CoordinateSerialGraphicsPoint* set = panel.mPointSets()[index];
    const CoordinateSerialCurve* curve = panel.mCurves()[index];
    QVector<float> sum(kEQCurveSamples, 0.0f);
    std::array<float, kEQCurveSamples> row;
    for (int i = 0; i < set->mCount(); ++i) {
        const GraphicsEQPoint* point = set->mPoint(i);
        if (!point->mIsPointEnabled())
            continue;
        calcPointResponse(point->mCurveType(), point->mX(), point->mY(), point->mQ(), row.data(),
                          curve->mNearestIndex(point->mX()));
        // The responses are in dB, so filters in series add up. The sum is taken in float and in
        // index order because callers compare it exactly, and another order could round
        // differently.
        for (int j = 0; j < kEQCurveSamples; ++j)
            sum[j] += row[j];
    }
    return sum;
}

// The kinds of change that curveFollowsEveryChange applies. They travel through the test table as
// int, because the enum is not registered as a Qt meta type.
enum PointChange { ChannelSwitch, SwitchBackAfterHiddenChange, Drag, HolderValue, EditorValue, FilterValue };

} // namespace

class tst_EQPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the types are registered for all of them.
    void initTestCase() { zrRegisterMetaTypes(); }

    void pointsTakeTheirRecords()
    {
        // A bare panel, because setUpPanel would also add holders, and those put every band at 20
        // Hz and 0 dB over the values of the record.
        EQPanel panel;
        QVector<GraphicsEQPointSetup> records = channelRecords();
        records[3].frequency = 1000;
        records[3].gain = 5;
        records[3].q = 2.5f;
        records[3].objectName = "band4";
        panel.mAddEQPoints(records, "CHTotal");
        GraphicsEQPoint* point = panel.mPointSets()[0]->mPoint(3);
        QCOMPARE(point->mX(), 1000.0f);
        QCOMPARE(point->mY(), 5.0f);
        QCOMPARE(point->mQ(), 2.5f);
        QCOMPARE(point->text(), QString("4"));
        QCOMPARE(point->objectName(), QString("band4"));
        QCOMPARE(point->size(), QSize(20, 20));
        QCOMPARE(point->mRange(), QRectF(19.7, 12, 20580.3, -36));
        QCOMPARE(panel.mPointSets()[0]->mPoint(kHighPass)->mCurveType(), 4);
    }

    void axesAtTheDesignerSize()
    {
        Panel p;
        Axis& gain = p.panel.mGainAxis();
        Axis& frequency = p.panel.mFrequencyAxis();
        QCOMPARE(gain.mOrigin(), QPointF(43, 154));
        QCOMPARE(gain.mLength(), 144.0f);
        QCOMPARE(frequency.mOrigin(), QPointF(43, 154));
        QCOMPARE(frequency.mLength(), 932.0f);
        QCOMPARE(gain.mValueToPos(12), 10.0f);
        QCOMPARE(gain.mValueToPos(0), 82.0f);
        // 1 kHz lands at about x = 599.51. The position is a float, hence a tolerance instead of
        // an exact match.
        QVERIFY(std::fabs(frequency.mValueToPos(1000) - (43 + 0.59711432 * 932)) < 1e-3);
    }

    // The margins follow the size the parent recorded, halves to even.
    void marginsScaleWithTheParent_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QRect>("expected"); // left, top, right, bottom
        // The left margin 43 * 1.5 = 64.5 goes down to 64 and the right margin 5 * 1.5 = 7.5 goes
        // up to 8, each to the even neighbour.
        QTest::newRow("1.5x") << 1.5 << QRect(64, 15, 8, 39);
        QTest::newRow("2x") << 2.0 << QRect(86, 20, 10, 52);
        QTest::newRow("1x") << 1.0 << QRect(43, 10, 5, 26);
    }
    void marginsScaleWithTheParent()
    {
        QFETCH(double, factor);
        QFETCH(QRect, expected);
        // The QRect only carries four numbers through the table: its width is the right margin and
        // its height the bottom one.
        const QMargins margins(expected.x(), expected.y(), expected.width(), expected.height());
        ZrWidget parent;
        parent.resize(1000, 200);
        auto* panel = new EQPanel(&parent);
        panel->setGeometry(0, 0, 980, 180);
        parent.show();
        // Only the parent is resized here. The panel has to follow by itself, to 1470 x 270 for
        // the factor 1.5.
        parent.resize(int(1000 * factor), int(200 * factor));
        QCOMPARE(panel->size(), QSize(int(980 * factor), int(180 * factor)));
        QCOMPARE(panel->mMargins(), margins);
        QCOMPARE(panel->mGainAxis().mOrigin().x(), double(margins.left()));
        QCOMPARE(panel->mFrequencyAxis().mLength(), float(panel->width() - margins.left() - margins.right()));
    }

    void alignMarginPropertiesChangeNothing()
    {
        Panel p;
        // setProperty returns true only for a property declared with Q_PROPERTY; a dynamic one
        // would be stored as well but return false.
        QVERIFY(p.panel.setProperty("AlignMarginLeft", 99));
        QCOMPARE(p.panel.property("AlignMarginLeft").toInt(), 99);
        // One pixel more in width is enough to cause a resize, after which the margin must still
        // be 43 and not the 99 just stored.
        p.panel.resize(981, 180);
        QCOMPARE(p.panel.mMargins().left(), 43);
    }

    // left = x - width / 2 and top = y - height / 2 (+35 px for the filters),
    // halves in whole pixels, then truncated; the 33 px filter labels are odd.
    void labelsSitOverTheirPoints_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("frequency");
        QTest::addColumn<float>("gain");
        QTest::addColumn<QRect>("geometry");
        const double at100 = 0.29855716, at1k = 0.59711432;
        // The integer divisions give the whole-pixel halves: 33 / 2 = 16 and 22 / 2 = 11. The HPF
        // at 100 Hz has x = 321.26 and y = 82, so its label starts at (305, 106).
        const auto rect = [](double x, double y, int w, int h, int drop) {
            return QRect(int(x - w / 2), int(y - h / 2 + drop), w, h);
        };
        QTest::newRow("band 100 Hz +6 dB") << 4 << 100.0f << 6.0f
                                          << rect(kPlotLeft + at100 * kPlotWidth, 46, 20, 20, 0);
        QTest::newRow("HPF 100 Hz") << int(kHighPass) << 100.0f << 0.0f
                                    << rect(kPlotLeft + at100 * kPlotWidth, 82, 33, 22, 35);
        QTest::newRow("LPF 1 kHz") << int(kLowPass) << 1000.0f << 0.0f
                                   << rect(kPlotLeft + at1k * kPlotWidth, 82, 33, 22, 35);
    }
    void labelsSitOverTheirPoints()
    {
        QFETCH(int, index);
        QFETCH(float, frequency);
        QFETCH(float, gain);
        QFETCH(QRect, geometry);
        Panel p;
        GraphicsEQPoint* point = p.point(index);
        if (index < kBands)
            point->mSetEQPointValue(EQPointValue{0, 0, frequency, gain, 1});
        else
            point->mSetEQPointValue(EQPointValueSlope{frequency, SlopeType_12dB, CurverType_Linkwitz});
        // The spy is attached after the value is set and before the grab, so it records only the
        // moves made while painting.
        QSignalSpy moved(point, &GraphicsEQPoint::mPosChanged);
        p.panel.grab();
        QCOMPARE(point->geometry(), geometry);
        QVERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(0).toPoint(), geometry.topLeft());
    }

    // A drag sets the point where its centre lands, re-read from whole pixels.
    void dragRequantisesToPixels()
    {
        Panel p;
        GraphicsEQPoint* point = p.point(10);
        point->mSetEQPointValue(EQPointValue{0, 0, 1000, 0, 1});
        p.panel.grab();
        const QPoint centre = point->mCenter().toPoint();
        // The label starts at int(589.51) = 589, so its centre is 599 and no longer the exact
        // 599.51 of 1 kHz.
        QCOMPARE(centre, QPoint(int(43 + 0.59711432 * 932 - 10) + 10, 82));
        const QPoint grab = centre + QPoint(3, -2); // anywhere on the label
        QTest::mousePress(&p.panel, Qt::LeftButton, {}, grab);
        moveMouse(&p.panel, grab + QPoint(20, -24));
        // The point moves by the distance the mouse travelled, not to the mouse itself, so the
        // offset of the grab drops out. The centre goes to (619, 58), which is about 1238.5 Hz and
        // 4 dB.
        const int x = centre.x() + 20, y = centre.y() - 24;
        QVERIFY(std::fabs(point->mX() - frequencyAt((x - kPlotLeft) / kPlotWidth)) < 0.01);
        QVERIFY(std::fabs(point->mY() - gainAtY(y)) < 1e-4);
        // The drag must reach the holder on show as well as the point, or the value would be lost
        // at the next switch.
        const float held = p.point(10)->mStateValue(0)->mToEQPointValue()->frequency;
        QCOMPARE(held, point->mX());
        QTest::mouseRelease(&p.panel, Qt::LeftButton, {}, grab + QPoint(20, -24));
    }

    void dragStopsAtTheRange()
    {
        Panel p;
        GraphicsEQPoint* point = p.point(5);
        point->mSetEQPointValue(EQPointValue{0, 0, 500, 0, 1});
        p.panel.grab();
        const QPoint centre = point->mCenter().toPoint();
        QTest::mousePress(&p.panel, Qt::LeftButton, {}, centre);
        moveMouse(&p.panel, QPoint(2000, -500));
        QCOMPARE(point->mX(), 20600.0f);
        QCOMPARE(point->mY(), 12.0f);
        // There was no release in between, so this is still the same drag, now pulled past the
        // opposite corner.
        moveMouse(&p.panel, QPoint(-100, 1000));
        QCOMPARE(point->mX(), 19.7f);
        QCOMPARE(point->mY(), -12.0f); // the axis ends at -12 dB, above the range's -24
    }

    // Squeezed to its margins the plot has no height: a drag must still hand
    // the holder a real gain (the gain axis start), never NaN.
    void dragOnAPlotOfNoHeight()
    {
        Panel p;
        p.panel.resize(980, 36); // 10 + 26 px of margins
        p.panel.grab();
        QCOMPARE(p.panel.mGainAxis().mLength(), 0.0f);
        GraphicsEQPoint* point = p.point(30); // the top band of the stack at 20 Hz
        const QPoint centre = point->mCenter().toPoint();
        QTest::mousePress(&p.panel, Qt::LeftButton, {}, centre);
        moveMouse(&p.panel, centre + QPoint(30, -5));
        QCOMPARE(point->mY(), -12.0f);
        const float held = point->mStateValue(0)->mToEQPointValue()->gain;
        QCOMPARE(held, -12.0f);
        QTest::mouseRelease(&p.panel, Qt::LeftButton, {}, centre + QPoint(30, -5));
    }

    void pressOnEmptySpaceDragsNothing()
    {
        Panel p;
        // All points are still at 20 Hz, near x = 125, so nothing lies under this position.
        QTest::mousePress(&p.panel, Qt::LeftButton, {}, QPoint(900, 20));
        moveMouse(&p.panel, QPoint(600, 100));
        for (int i = 0; i < 33; ++i)
            QCOMPARE(p.point(i)->mX(), i == kHighPass || i == kLowPass || i < kBands ? 20.0f : 0.0f);
        QVERIFY(p.panel.mRegulator()->mLeftBall()->isHidden());
    }

    void passPointGetsNoHandlesAndKeepsZeroGain()
    {
        Panel p;
        GraphicsEQPoint* highPass = p.point(kHighPass);
        // Moving the filter to 200 Hz takes its label off the one of the low-pass at 20 Hz, so the
        // press can only hit the high-pass.
        highPass->mSetEQPointValue(EQPointValueSlope{200, SlopeType_12dB, CurverType_Linkwitz});
        p.panel.grab();
        const QPoint centre = highPass->mCenter().toPoint();
        QTest::mousePress(&p.panel, Qt::LeftButton, {}, centre);
        moveMouse(&p.panel, centre + QPoint(50, -60));
        QVERIFY(highPass->mX() > 200);
        // The mouse went up 60 pixels, but the filter's range has no height, so only the frequency
        // follows.
        QCOMPARE(highPass->mY(), 0.0f);
        QVERIFY(p.panel.mRegulator()->mLeftBall()->isHidden());
    }

    void bandPointGetsTheHandles()
    {
        Panel p;
        GraphicsEQPoint* point = p.point(12);
        point->mSetEQPointValue(EQPointValue{0, 0, 3000, 6, 5});
        p.panel.grab();
        QTest::mousePress(&p.panel, Qt::LeftButton, {}, point->mCenter().toPoint());
        // The press alone brings up the handles; no move is needed. Their value is the Q of the
        // band.
        QVERIFY(p.panel.mRegulator()->mLeftBall()->isVisible());
        QCOMPARE(p.panel.mRegulator()->mValue(), 5.0);
    }

    // Later sets lie on top, and so do later points within a set; a locked
    // set is never hit.
    void hitTestOrder()
    {
        EQPanel panel;
        setUpPanel(panel, 2);
        panel.show();
        panel.grab();
        CoordinateSerialGraphicsPoint* first = panel.mPointSets()[0];
        CoordinateSerialGraphicsPoint* second = panel.mPointSets()[1];
        // All bands of both sets share this centre, so band 30 of the upper set is expected
        // although band 3 gave the position. The filter labels sit 35 pixels lower and do not
        // cover it.
        const QPointF at = first->mPoint(3)->mCenter();
        QCOMPARE(panel.mPointAt(at), second->mPoint(30));
        second->mSetLocked(true);
        QCOMPARE(panel.mPointAt(at), first->mPoint(30));
        // Hiding comes before unlocking, so the last check shows that being hidden is enough to
        // keep a set from being hit.
        second->mSetVisible(false);
        second->mSetLocked(false);
        QCOMPARE(panel.mPointAt(at), first->mPoint(30));
    }

    // A set hidden before the panel is first shown keeps its labels off the
    // panel (a style sheet over the panel then never restyles them), while its
    // points still drive their curve; shown later, its labels join the panel
    // over their points.
    void hiddenSetJoinsThePanelWhenShown()
    {
        EQPanel panel;
        setUpPanel(panel, 2);
        CoordinateSerialGraphicsPoint* shown = panel.mPointSets()[0];
        CoordinateSerialGraphicsPoint* hidden = panel.mPointSets()[1];
        // This has to happen before show(), since the test is about labels that have not yet
        // joined the panel.
        hidden->mSetVisible(false);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.repaint();
        for (int i : {0, 4, int(kLowPass), int(kHighPass)}) {
            QCOMPARE(shown->mPoint(i)->parentWidget(), &panel);
            QVERIFY(shown->mPoint(i)->isVisible());
            QVERIFY(!panel.isAncestorOf(hidden->mPoint(i)));
        }

        hidden->mPoint(kLowPass)->mSetEQPointValue(EQPointValueSlope{20600, SlopeType_12dB, CurverType_Linkwitz});
        hidden->mPoint(0)->mSetEQPointValue(EQPointValue{0, 0, 1000, 12, 1});
        finishEventLoopTurn();
        // Sample 305 is the one nearest to 1 kHz. The low-pass is off at 20600 Hz, and the
        // high-pass at 20 Hz adds next to nothing this far above its corner.
        QVERIFY(std::fabs(panel.mCurves()[1]->m_points[305]->mY() - 12) < 1e-2);
        QCOMPARE(curveValues(panel, 1), freshCurve(panel, 1));

        hidden->mSetVisible(true);
        // The set that was visible all along gets the same values, so its label positions serve as
        // the expected ones for the set that joins late.
        shown->mPoint(kLowPass)->mSetEQPointValue(EQPointValueSlope{20600, SlopeType_12dB, CurverType_Linkwitz});
        shown->mPoint(0)->mSetEQPointValue(EQPointValue{0, 0, 1000, 12, 1});
        panel.repaint();
        for (int i : {0, 4, int(kLowPass), int(kHighPass)}) {
            QCOMPARE(hidden->mPoint(i)->parentWidget(), &panel);
            QVERIFY(hidden->mPoint(i)->isVisible());
            QCOMPARE(hidden->mPoint(i)->geometry(), shown->mPoint(i)->geometry());
        }
    }

    void channelCurveIsTheSumOfItsPoints()
    {
        Panel p;
        // Both filters off: a flat curve.
        p.point(kLowPass)->mSetEQPointValue(EQPointValueSlope{20600, SlopeType_12dB, CurverType_Linkwitz});
        p.point(kHighPass)->mSetEQPointValue(EQPointValueSlope{19.6f, SlopeType_12dB, CurverType_Linkwitz});
        finishEventLoopTurn();
        // A reference to the live samples: the later checks read new values through it after each
        // change without fetching the curve again.
        const auto& samples = p.panel.mCurves()[0]->m_points;
        for (CoordinatePoint* sample : samples)
            QCOMPARE(sample->mY(), 0.0f);
        p.point(0)->mSetEQPointValue(EQPointValue{0, 0, 1000, 12, 1});
        finishEventLoopTurn();
        QVERIFY(std::fabs(samples[305]->mY() - 12) < 1e-3);
        // Band 1 sits on the same frequency as band 0, so the gains simply add: 12 - 12 = 0 dB
        // here and 12 + 12 = 24 dB further down.
        p.point(1)->mSetEQPointValue(EQPointValue{0, 0, 1000, -12, 1});
        finishEventLoopTurn();
        QVERIFY(std::fabs(samples[305]->mY()) < 1e-3);
        p.point(1)->mSetEQPointValue(EQPointValue{0, 0, 1000, 12, 1});
        finishEventLoopTurn();
        QVERIFY(std::fabs(samples[305]->mY() - 24) < 2e-3);
        p.point(1)->mSetPointEnabled(false);
        // Called directly after the point is disabled, so the curve is current without an event
        // loop turn.
        p.panel.mUpdateChannelCurve(0);
        QVERIFY(std::fabs(samples[305]->mY() - 12) < 1e-3);
    }

    // The high-pass filter's zero at theta = 0 is a -inf sample; it must
    // neither spread nor break the drawing.
    void minusInfinitySampleStaysLocal()
    {
        Panel p;
        p.point(kLowPass)->mSetEQPointValue(EQPointValueSlope{20600, SlopeType_12dB, CurverType_Linkwitz});
        p.point(kHighPass)->mSetEQPointValue(EQPointValueSlope{1000, SlopeType_12dB, CurverType_Linkwitz});
        finishEventLoopTurn();
        const auto& samples = p.panel.mCurves()[0]->m_points;
        // The filter is centred on sample 305 and its window reaches 116 samples to each side, so
        // theta = 0 falls on sample 189. The next sample is finite again.
        QVERIFY(std::isinf(samples[305 - 116]->mY()));
        QVERIFY(std::isfinite(samples[305 - 115]->mY()));
        QVERIFY(!p.panel.grab().isNull());
    }

    // A band from a file with a Q too small for the curve leaves the whole
    // channel curve finite, drawn as with a Q of 0.
    void tinyQLeavesTheCurveFinite_data()
    {
        QTest::addColumn<quint8>("type");
        QTest::addColumn<float>("q");
        QTest::newRow("peaking, denormal") << quint8(NormalEQPointType_PEQ) << 1.4e-45f;
        QTest::newRow("peaking, -0") << quint8(NormalEQPointType_PEQ) << -0.0f;
        QTest::newRow("peaking, smallest normal") << quint8(NormalEQPointType_PEQ) << FLT_MIN;
        QTest::newRow("peaking, 1e-10") << quint8(NormalEQPointType_PEQ) << 1e-10f;
        QTest::newRow("low shelf, denormal") << quint8(NormalEQPointType_LS) << 1.4e-45f;
        QTest::newRow("high shelf, smallest normal") << quint8(NormalEQPointType_HS) << FLT_MIN;
    }
    void tinyQLeavesTheCurveFinite()
    {
        QFETCH(quint8, type);
        QFETCH(float, q);
        Panel p;
        // Both filters must be off. A low-pass left at 20 Hz, sample 45, would put a minus
        // infinity of its own at sample 45 + 116 = 161 and spoil the check for finite values.
        p.point(kLowPass)->mSetEQPointValue(EQPointValueSlope{20600, SlopeType_12dB, CurverType_Linkwitz});
        p.point(kHighPass)->mSetEQPointValue(EQPointValueSlope{19.6f, SlopeType_12dB, CurverType_Linkwitz});
        p.point(3)->mSetEQPointValue(EQPointValue{0, type, 1000, 9, q});
        finishEventLoopTurn();
        const QVector<float> curve = curveValues(p.panel, 0);
        QVERIFY(std::all_of(curve.begin(), curve.end(), [](float y) { return std::isfinite(y); }));
        // The same band with a Q of 0 supplies the expected curve, which has to match in every
        // sample without a tolerance.
        p.point(3)->mSetEQPointValue(EQPointValue{0, type, 1000, 9, 0});
        finishEventLoopTurn();
        QCOMPARE(curveValues(p.panel, 0), curve);
        QVERIFY(!p.panel.grab().isNull());
    }

    // However a point changes, the curve that is next painted, or that is
    // left when control returns to the event loop (a hidden panel paints
    // nothing), is the one computed afresh from the points.
    void curveFollowsEveryChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("byPaint");
        const std::pair<const char*, PointChange> changes[] = {{"channel switch", ChannelSwitch},
                                                               {"switch back after a hidden change",
                                                                SwitchBackAfterHiddenChange},
                                                               {"drag", Drag},
                                                               {"value from the holder", HolderValue},
                                                               {"value from an editor", EditorValue},
                                                               {"filter slope and frequency", FilterValue}};
        // Every change makes two rows, one for each way in which the curve can catch up, so the
        // six changes give twelve rows.
        for (const auto& [name, change] : changes) {
            QTest::newRow(qPrintable(QString("%1, event loop").arg(name))) << int(change) << false;
            QTest::newRow(qPrintable(QString("%1, paint").arg(name))) << int(change) << true;
        }
    }
    void curveFollowsEveryChange()
    {
        QFETCH(int, change);
        QFETCH(bool, byPaint);
        Panel p;
        tuneHolders(p.panel.mPointSets()[0], 8);
        p.panel.grab(); // places the labels of the tuning
        const QVector<float> before = curveValues(p.panel, 0);
        switch (change) {
        case ChannelSwitch:
            showHolder(p.panel.mPointSets()[0], 5);
            break;
        case SwitchBackAfterHiddenChange: // channel 6 changes while channel 1 is shown
            showHolder(p.panel.mPointSets()[0], 5);
            // Holder 5 is painted once and then left, so whatever the panel remembers from that
            // paint is out of date when the holder changes unseen. Coming back must not bring up
            // the old curve.
            p.panel.grab();
            showHolder(p.panel.mPointSets()[0], 0);
            p.panel.grab();
            p.point(9)->mStateValue(5)->mSetValue(EQPointValue{0, 0, 700, 10.5f, 6});
            showHolder(p.panel.mPointSets()[0], 5);
            break;
        // The button stays down, so the curve is checked in the middle of the drag.
        case Drag: {
            const QPoint centre = p.point(12)->mCenter().toPoint();
            QTest::mousePress(&p.panel, Qt::LeftButton, {}, centre);
            moveMouse(&p.panel, centre + QPoint(15, -20));
            break;
        }
        case HolderValue:
            p.point(7)->mStateValue(0)->mSetValue(EQPointValue{0, 0, 2500, -7.5f, 3.3f});
            break;
        case EditorValue:
            p.point(20)->mSetQValue(9);
            break;
        case FilterValue:
            p.point(kHighPass)->mSetEQPointValue(EQPointValueSlope{150, SlopeType_48dB, CurverType_Bessel});
            break;
        }
        if (byPaint) {
            p.panel.grab();
        } else {
            // With the panel hidden no paint can bring the curve up to date, so this path relies
            // on the event loop turn alone.
            p.panel.hide();
            finishEventLoopTurn();
        }
        const QVector<float> after = curveValues(p.panel, 0);
        // Makes sure the change did alter the curve; otherwise an update that never ran could pass
        // the comparison below.
        QVERIFY(after != before);
        QCOMPARE(after, freshCurve(p.panel, 0));
    }

    // The panel finds a point's curve index its own way; it must be the
    // index of the curve's scan at every sample, at every half-way point
    // (ties go up) and next to it, and beyond both ends.
    void pointLandsOnTheCurvesNearestSample()
    {
        Panel p;
        p.panel.hide(); // no paint on every step
        GraphicsEQPoint* point = p.point(3);
        const QVector<float> samples = [&] {
            QVector<float> x;
            for (const CoordinatePoint* sample : p.panel.mCurves()[0]->m_points)
                x.append(sample->mX());
            return x;
        }();
        QVector<float> frequencies = {samples.first() / 2, samples.last() * 2, NAN};
        for (int i = 0; i + 1 < samples.size(); ++i) {
            const float half = samples[i] + (samples[i + 1] - samples[i]) / 2;
            // nextafter gives the closest floats below and above the midpoint, where a small
            // rounding difference between the two searches would pick another sample.
            frequencies << samples[i] << half << std::nextafter(half, 0.0f) << std::nextafter(half, 1e9f);
        }
        for (float frequency : qAsConst(frequencies)) {
            // A gain of 9 dB with a Q of 4 makes a narrow peak, so a curve index that is off by
            // one shows up in the samples.
            point->mSetEQPointValue(EQPointValue{0, 0, frequency, 9, 4});
            finishEventLoopTurn();
            // Compared by hand so that a failure names the frequency; nine digits are enough to
            // tell any two floats apart. A NaN in either curve counts as a failure too, since it
            // equals nothing.
            if (curveValues(p.panel, 0) != freshCurve(p.panel, 0))
                QFAIL(qPrintable(QString("at %1 Hz").arg(double(frequency), 0, 'g', 9)));
        }
    }

    void checkingAPointMovesTheHandles()
    {
        Panel p;
        p.point(2)->mSetChecked(true);
        // 1.0 is the Q that addHolders gave every band.
        QCOMPARE(p.panel.mRegulator()->mValue(), 1.0);
        // Band 4 gets another Q while band 2 is still checked, so the 3.0 at the end can only come
        // from checking band 4.
        p.point(4)->mSetQValue(3);
        p.point(4)->mSetChecked(true);
        QVERIFY(!p.point(2)->mIsChecked());
        QCOMPARE(p.panel.mRegulator()->mValue(), 3.0);
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests.
QTEST_MAIN(tst_EQPanel)
#include "tst_EQPanel.moc"
