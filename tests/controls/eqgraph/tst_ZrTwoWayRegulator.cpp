/*
 * Tests the pair of handles that sets an EQ point's Q, from the value arithmetic up to mouse
 * events. Handles builds a bare panel with one point and a regulator, where the expected geometry
 * can be worked out by hand; GraphHandle takes the regulator of a full EQPanel, where repainting
 * moves the handles. Input goes from a ZrBall's drag or click through the regulator's position to
 * the Q of the attached point, and changes of the point come back to handles and label. The
 * handles draw closer as Q rises.
 */
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/eqgraph/ZrBall.h"
#include "controls/eqgraph/ZrTwoWayRegulator.h"
#include "device/parameters/ZrMetaTypes.h"
#include "tests/controls/eqgraph/EQPanelFixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

namespace {

// A panel with one band point at (200, 100) .. (220, 120), centre (210, 110),
// and the handles with the graph's ranges: 120 px for Q 0.4 .. 20.
struct Handles
{
    // The ranges are set before the point is attached, so clamping and handle positions already
    // use them; Q and gain are set earlier still, so they arrive through mAttachPoint and not as
    // later changes.
    explicit Handles(float q, float gain = 0)
    {
        panel.resize(600, 300);
        point.setGeometry(200, 100, 20, 20);
        point.mSetQ(q);
        point.mSetYValue(gain);
        regulator.mSetPosRange(120);
        regulator.mSetValueRange(0.4, 20);
        panel.show();
        regulator.mSetVisible(true);
        regulator.mAttachPoint(&point);
    }
    // Declared first and so destroyed last: point and regulator, built with it as parent, are gone
    // before it would delete its remaining children.
    QWidget panel;
    GraphicsEQPoint point{&panel};
    ZrTwoWayRegulator regulator{&panel};
};

// Position of a Q on the 120 px travel, truncated.
int positionOf(double q)
{
    // Q 1 gives 0.6 / 19.6 * 120 = 3.67, so 3; Q 7 gives 40.4, so 40.
    return int((q - 0.4) / 19.6 * 120);
}

void move(ZrBall* ball, QPointF pos)
{
    // A move has no button of its own; the held left button goes in the buttons argument, which
    // marks it as part of a drag.
    QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball, &event);
}

void drag(ZrBall* ball, int dx)
{
    // (6, 7) is also the offset between a handle's top left corner and the spot it marks, as
    // handlesAndLabelAroundThePoint expects.
    const QPoint grab(6, 7);
    QTest::mousePress(ball, Qt::LeftButton, {}, grab);
    QMouseEvent move(QEvent::MouseMove, grab + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball, &move);
    QTest::mouseRelease(ball, Qt::LeftButton, {}, grab + QPoint(dx, 0));
}

// A handle of the graph's own regulator, dragged dx px as a user would: the
// handle follows the value when the graph repaints, so the release, at the
// cursor's place in the panel, lands on the pixel of the handle it was
// pressed on. q is read while the mouse is still down.
struct GraphHandle
{
    GraphHandle()
    {
        eqfixture::setUpPanel(panel);
        panel.show();
        panel.grab(); // places the points
        point = panel.mPointSets()[0]->mPoint(12);
        point->mSetEQPointValue(EQPointValue{0, 0, 1000, 3, 1});
        panel.grab();
        QTest::mousePress(&panel, Qt::LeftButton, {}, point->mCenter().toPoint());
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, point->mCenter().toPoint());
        panel.grab(); // the handles appear beside the point
    }

    float dragWithTheMouse(ZrBall* ball, int dx)
    {
        const QPoint grab(6, 7);
        // Fixed in panel coordinates before anything moves, because the repaint below shifts the
        // ball. With dx 10 and a ball that followed by 10 px, mapping the cursor back at release
        // gives (6, 7) again, the pressed pixel.
        const QPoint cursor = ball->mapTo(&panel, grab) + QPoint(dx, 0);
        QTest::mousePress(ball, Qt::LeftButton, {}, grab);
        if (dx != 0) {
            QMouseEvent move(QEvent::MouseMove, grab + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(ball, &move);
        }
        const float whileDragging = point->mQ();
        panel.grab();
        QTest::mouseRelease(ball, Qt::LeftButton, {}, ball->mapFrom(&panel, cursor));
        return whileDragging;
    }

    EQPanel panel;
    GraphicsEQPoint* point = nullptr;
};

} // namespace

class tst_ZrTwoWayRegulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { zrRegisterMetaTypes(); }

    void positionFollowsValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::newRow("maximum") << 20.0 << 120;
        QTest::newRow("minimum") << 0.4 << 0;
        // 59.99 px corresponds to Q 10.198; rounding would give 60, so the row tells truncation
        // apart.
        QTest::newRow("59.99 truncates") << 0.4 + 59.99 / 120 * 19.6 << 59;
        QTest::newRow("above clamps") << 35.0 << 120;
        QTest::newRow("below clamps") << 0.1 << 0;
    }
    void positionFollowsValue()
    {
        QFETCH(double, value);
        QFETCH(int, position);
        Handles h(1);
        h.regulator.mSetValue(value);
        QCOMPARE(h.regulator.mPos(), position);
        QVERIFY(h.regulator.mValue() >= 0.4 && h.regulator.mValue() <= 20);
    }

    // The handles show the nearest Q they have; the point keeps its own.
    void attachingShowsThePointsQ_data()
    {
        QTest::addColumn<float>("q");
        QTest::addColumn<float>("clamped");
        QTest::newRow("too high") << 25.5f << 20.0f;
        QTest::newRow("too low") << 0.1f << 0.4f;
        QTest::newRow("zero") << 0.0f << 0.4f;
        QTest::newRow("inside") << 3.5f << 3.5f;
    }
    void attachingShowsThePointsQ()
    {
        QFETCH(float, q);
        QFETCH(float, clamped);
        Handles h(q);
        QCOMPARE(h.point.mQ(), q);
        QCOMPARE(float(h.regulator.mValue()), clamped);
        // Also when the shown value already equals the clamped Q.
        GraphicsEQPoint other(&h.panel);
        // For q 25.5 the second point has 51, and both show as 20: the regulator's value does not
        // change on this attach, yet the point must keep its 51.
        other.mSetQ(q * 2);
        h.regulator.mAttachPoint(&other);
        QCOMPARE(other.mQ(), q * 2);
        QCOMPARE(float(h.regulator.mValue()), std::min(std::max(q * 2, 0.4f), 20.0f));
    }

    void handlesAndLabelAroundThePoint_data()
    {
        QTest::addColumn<float>("q");
        QTest::addColumn<float>("gain");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("labelCentreY");
        QTest::addColumn<QString>("text");
        QTest::newRow("Q 20, boosted") << 20.0f << 3.0f << 20 << 125 << "F:0.0Hz,G:3.0dB,Q:20.0";
        QTest::newRow("Q 0.4, flat") << 0.4f << 0.0f << 140 << 95 << "F:0.0Hz,G:0.0dB,Q:0.4";
        // Position 3 leaves 120 - 3 = 117 px of travel plus the fixed 20, a distance of 137. The
        // rows with gain 0 and -6 have the label centre at 95, above the point; the boosted one
        // has it at 125, below.
        QTest::newRow("Q 1, cut") << 1.0f << -6.0f << 20 + 120 - positionOf(1.0f) << 95
                                  << "F:0.0Hz,G:-6.0dB,Q:1.0";
    }
    void handlesAndLabelAroundThePoint()
    {
        QFETCH(float, q);
        QFETCH(float, gain);
        QFETCH(int, distance);
        QFETCH(int, labelCentreY);
        QFETCH(QString, text);
        Handles h(q, gain);
        const QPoint left = h.regulator.mLeftBall()->pos();
        const QPoint right = h.regulator.mRightBall()->pos();
        QCOMPARE(left, QPoint(210 - distance - 6, 110 - 7));
        QCOMPARE(right, QPoint(210 + distance - 6, 110 - 7));
        const QRect label = h.regulator.mInfoLabel()->geometry();
        QCOMPARE(label.left(), 210 - 125);
        QCOMPARE(label.top(), labelCentreY - 10);
        QCOMPARE(h.regulator.mInfoLabel()->text(), text);
    }

    // Bringing the handles together raises Q by the travelled pixels.
    void dragMovesQ_data()
    {
        QTest::addColumn<bool>("rightBall");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("steps");
        // Inward is negative for the right ball and positive for the left, so steps carries the
        // sign the two share: plus raises Q.
        QTest::newRow("right ball inward") << true << -10 << 10;
        QTest::newRow("left ball inward") << false << 10 << 10;
        QTest::newRow("right ball outward") << true << 2 << -2;
        QTest::newRow("left ball far inward clamps") << false << 500 << 500;
    }
    void dragMovesQ()
    {
        QFETCH(bool, rightBall);
        QFETCH(int, dx);
        QFETCH(int, steps);
        Handles h(1);
        // From position 3, ten steps inward give 13, and Q 0.4 + 13 / 120 * 19.6 = 2.52. The drag
        // starts from the truncated position, not from 3.67, so Q lands on the value of a whole
        // pixel.
        const int position = std::min(std::max(positionOf(1.0) + steps, 0), 120);
        drag(rightBall ? h.regulator.mRightBall() : h.regulator.mLeftBall(), dx);
        QCOMPARE(h.point.mQ(), float(0.4 + position / 120.0 * 19.6));
        QCOMPARE(h.regulator.mPos(), positionOf(h.regulator.mValue()));
    }

    void clickLowersQByHalf()
    {
        Handles h(0.6f);
        QTest::mouseClick(h.regulator.mLeftBall(), Qt::LeftButton, {}, QPoint(5, 5));
        // 0.6 - 0.5 would be 0.1, so the lower bound 0.4 holds, and the second click cannot go
        // below it.
        QCOMPARE(h.point.mQ(), 0.4f);
        QTest::mouseClick(h.regulator.mRightBall(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(h.point.mQ(), 0.4f);
        Handles g(3);
        QTest::mouseClick(g.regulator.mRightBall(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(g.point.mQ(), 2.5f);
    }

    // The release of a drag is not a click, though the handle, having
    // followed the value, is released on the pixel it was pressed on.
    void releaseEndsADragWithoutAClick_data()
    {
        QTest::addColumn<bool>("rightBall");
        QTest::addColumn<int>("dx");
        QTest::addColumn<float>("q");
        // Q 1 stands at 3, so 10 px inward give 13 and Q 2.52; a release taken as a click would
        // leave about 2.02.
        QTest::newRow("left ball 10 px inward") << false << 10 << float(0.4 + 13 / 120.0 * 19.6);
        QTest::newRow("right ball 10 px inward") << true << -10 << float(0.4 + 13 / 120.0 * 19.6);
        QTest::newRow("left ball 2 px outward") << false << -2 << float(0.4 + 1 / 120.0 * 19.6);
        // A click takes 0.5 off Q 1 itself, not off the value of its truncated position.
        QTest::newRow("left ball clicked") << false << 0 << 0.5f;
        QTest::newRow("right ball clicked") << true << 0 << 0.5f;
    }
    void releaseEndsADragWithoutAClick()
    {
        QFETCH(bool, rightBall);
        QFETCH(int, dx);
        QFETCH(float, q);
        GraphHandle g;
        ZrTwoWayRegulator* regulator = g.panel.mRegulator();
        QVERIFY(regulator->mLeftBall()->isVisible());
        QCOMPARE(regulator->mValue(), 1.0);
        const float whileDragging = g.dragWithTheMouse(rightBall ? regulator->mRightBall() : regulator->mLeftBall(), dx);
        if (dx != 0)
            QCOMPARE(whileDragging, q);
        QCOMPARE(g.point->mQ(), q);
    }

    void pressAndReleaseAtOnePixelIsAClick()
    {
        ZrBall ball;
        ball.resize(13, 14);
        ball.show();
        QSignalSpy clicks(&ball, &ZrBall::mBallClicked);
        QSignalSpy drags(&ball, &ZrBall::mDrag);
        QTest::mousePress(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(clicks.count(), 1);
        QTest::mousePress(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(&ball, Qt::LeftButton, {}, QPoint(5, 4));
        QCOMPARE(clicks.count(), 1);
        // A move within the press pixel drags nothing and leaves a click.
        QTest::mousePress(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        // Both coordinates round to the press pixel (4, 4); cutting 3.8 down to 3 would make this
        // a drag.
        move(&ball, QPointF(4.3, 3.8));
        QTest::mouseRelease(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(clicks.count(), 2);
        // The one drag comes from the release at (5, 4): ending on another pixel without a move
        // still reports a displacement.
        QCOMPARE(drags.count(), 1);
    }

    // Moved away and back before the release: a drag, not a click.
    void moveAwayAndBackIsNoClick()
    {
        ZrBall ball;
        ball.resize(13, 14);
        ball.show();
        QSignalSpy clicks(&ball, &ZrBall::mBallClicked);
        QSignalSpy drags(&ball, &ZrBall::mDrag);
        QTest::mousePress(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        move(&ball, QPointF(9.4, 4));
        move(&ball, QPointF(4, 4));
        QTest::mouseRelease(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(drags.count(), 2);
        // 9.4 counts as pixel 9, five from the press at 4.
        QCOMPARE(drags.first().at(0).toInt(), 5);
        QCOMPARE(clicks.count(), 0);
        // The next press starts afresh.
        QTest::mouseClick(&ball, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(clicks.count(), 1);
    }

    void lockedPointIgnoresHandles()
    {
        Handles h(2);
        // Locking the frequency also blocks Q changes by drag and click, and the label has to keep
        // showing the old Q and not a refused one.
        h.point.mSetFreqLocked(true);
        drag(h.regulator.mRightBall(), -10);
        QTest::mouseClick(h.regulator.mLeftBall(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(h.point.mQ(), 2.0f);
        QVERIFY(h.regulator.mInfoLabel()->text().endsWith("Q:2.0"));
    }

    // The point's own changes reach the handles without echoing back.
    void pointChangeUpdatesTheValue()
    {
        Handles h(1);
        // mSetQValue on an attached point reaches the regulator without a new mAttachPoint; value,
        // position and label have followed by the time it returns.
        h.point.mSetQValue(7);
        QCOMPARE(h.regulator.mValue(), 7.0);
        QCOMPARE(h.regulator.mPos(), positionOf(7));
        QCOMPARE(h.regulator.mInfoLabel()->text(), QString("F:0.0Hz,G:0.0dB,Q:7.0"));
    }
};

QTEST_MAIN(tst_ZrTwoWayRegulator)
#include "tst_ZrTwoWayRegulator.moc"
