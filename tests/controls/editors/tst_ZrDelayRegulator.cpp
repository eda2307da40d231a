/*
 * Moves a ball inside a rectangle whose four corners are delay items, and checks the distance,
 * value and angle each item derives from the ball. An item's value is 20 x distance / diagonal,
 * with both lengths cut to whole pixels, so it runs from 0 on the item to 20 in the opposite
 * corner. A move of the ball, by mouse or through mDealBallDrag(), updates the items, which
 * announce new values by signal, whereas a resize rescales everything silently. The expected
 * numbers all start from the ball's place after init().
 */
#include "controls/editors/ZrDelayRegulator.h"
#include "controls/editors/ZrDelayRegulatorItem.h"
#include "controls/eqgraph/ZrBall.h"

#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

// The regulator at its designer size, 116 x 158 (diagonal 196), ball centre
// at (65, 44). Items: 0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right.
class tst_ZrDelayRegulator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initialDistancesAndValues_data();
    void initialDistancesAndValues();
    void dragToACornerByMouse();
    void dragIsClampedToTheEdges_data();
    void dragIsClampedToTheEdges();
    void ballOnAnItemGivesZero();
    void unchangedDistanceEmitsNothing();
    void resizeEmitsNothingAndScales();
    void zeroSizeDoesNotDivideByZero();
    void firstShownAtZeroSize();
    void angles_data();
    void angles();
    void rendersWithoutWaveImage();

private:
    // Drags the ball as a user does: press on it, move, release.
    void dragBall(QPoint travel);
    QVector<QSignalSpy*> spyItems();

    QWidget* m_window = nullptr;
    ZrDelayRegulator* m_regulator = nullptr;
};

void tst_ZrDelayRegulator::init()
{
    m_window = new QWidget;
    m_window->resize(300, 300);
    m_regulator = new ZrDelayRegulator(m_window);
    // Only the position is set; the regulator keeps the 116 x 158 size it gives itself, on which
    // the expected numbers rest.
    m_regulator->move(20, 20);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_ZrDelayRegulator::cleanup()
{
    delete m_window;
}

void tst_ZrDelayRegulator::dragBall(QPoint travel)
{
    ZrBall* ball = m_regulator->mBall();
    // The middle of the 22 x 22 ball, so the pointer and the ball's centre travel together.
    const QPoint grab(11, 11);
    QTest::mousePress(ball, Qt::LeftButton, Qt::NoModifier, grab);
    QMouseEvent move(QEvent::MouseMove, grab + travel, ball->mapToGlobal(grab + travel), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball, &move);
    // The ball has moved under the pointer by now, so the release point is converted back from the
    // screen position of the move. Reusing the old local point would release somewhere else on the
    // screen.
    QTest::mouseRelease(ball, Qt::LeftButton, Qt::NoModifier, ball->mapFromGlobal(move.globalPos()));
}

void tst_ZrDelayRegulator::initialDistancesAndValues_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("value");
    // Distance by Pythagoras, cut and not rounded: bottom-right is 51 across and 114 down, 124.89,
    // hence 124. The diagonal of 116 x 158 is 196.01, cut to 196, so the top-left value is 20 x 78
    // / 196 = 7.9592.
    QTest::newRow("top-left") << 0 << 78 << 7.9592;
    QTest::newRow("bottom-left") << 1 << 131 << 13.3673;
    QTest::newRow("bottom-right") << 2 << 124 << 12.6531;
    QTest::newRow("top-right") << 3 << 67 << 6.8367;
}

void tst_ZrDelayRegulator::initialDistancesAndValues()
{
    QFETCH(int, item);
    QFETCH(int, distance);
    QFETCH(double, value);
    QCOMPARE(m_regulator->mItem(item)->mDistance(), distance);
    QVERIFY(qAbs(m_regulator->mItem(item)->mValue() - value) < 1e-4);
    // Only 0 to 3 are valid; an index on either side yields a null pointer.
    QVERIFY(!m_regulator->mItem(4));
    QVERIFY(!m_regulator->mItem(-1));
}

// The index in the result matches the item number. The spies belong to the caller, which frees
// them with qDeleteAll(). Being made after init(), they miss whatever was emitted during set-up.
QVector<QSignalSpy*> tst_ZrDelayRegulator::spyItems()
{
    QVector<QSignalSpy*> spies;
    for (int i = 0; i < 4; ++i)
        spies.append(new QSignalSpy(m_regulator->mItem(i), &ZrDelayRegulatorItem::mValueChanged));
    return spies;
}

void tst_ZrDelayRegulator::dragToACornerByMouse()
{
    const QVector<QSignalSpy*> spies = spyItems();

    dragBall(QPoint(300, 300)); // far past the bottom-right corner

    QCOMPARE(m_regulator->mBall()->mCenter(), QPoint(116, 158));
    // One mouse move means one signal per item, even though the ball is asked to go far beyond the
    // corner.
    QCOMPARE(spies[2]->count(), 1);
    QCOMPARE(spies[2]->first().first().toFloat(), 0.0f);
    QCOMPARE(spies[0]->count(), 1);
    QCOMPARE(spies[0]->first().first().toFloat(), 20.0f); // the whole diagonal
    // Bottom-left: 116 px away; top-right: 158 px away.
    QVERIFY(qAbs(spies[1]->first().first().toFloat() - 20.0f * 116 / 196) < 1e-4);
    QVERIFY(qAbs(spies[3]->first().first().toFloat() - 20.0f * 158 / 196) < 1e-4);
    qDeleteAll(spies);
}

void tst_ZrDelayRegulator::dragIsClampedToTheEdges_data()
{
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QPoint>("centre");
    // It is the centre that is held to the rectangle, not the ball's outline: 65 + 100 = 165 is
    // cut to 116, so half the ball may hang over the edge.
    QTest::newRow("beyond the right edge") << QPoint(100, 0) << QPoint(116, 44);
    QTest::newRow("beyond the top") << QPoint(0, -80) << QPoint(65, 0);
    // Each axis is limited on its own: 65 - 90 = -25 becomes 0, and 44 + 200 = 244 becomes 158.
    QTest::newRow("beyond the left and bottom") << QPoint(-90, 200) << QPoint(0, 158);
    QTest::newRow("inside") << QPoint(-5, 7) << QPoint(60, 51);
}

void tst_ZrDelayRegulator::dragIsClampedToTheEdges()
{
    QFETCH(QPoint, travel);
    QFETCH(QPoint, centre);
    dragBall(travel);
    QCOMPARE(m_regulator->mBall()->mCenter(), centre);
}

void tst_ZrDelayRegulator::ballOnAnItemGivesZero()
{
    // The arguments are a travel, not a target: (65, 44) less (65, 44) puts the centre exactly on
    // item 0. No direction exists there, and the angle is expected to be 0.
    m_regulator->mDealBallDrag(-65, -44);
    ZrDelayRegulatorItem* topLeft = m_regulator->mItem(0);
    QCOMPARE(topLeft->mDistance(), 0);
    QCOMPARE(topLeft->mValue(), 0.0f);
    QCOMPARE(topLeft->mAngle(), 0);
}

// An item signals only when its whole-pixel distance changes. Bottom-right goes from 124.89 to
// 124.48 here, which is still 124, so it stays quiet.
void tst_ZrDelayRegulator::unchangedDistanceEmitsNothing()
{
    const QVector<QSignalSpy*> spies = spyItems();

    // (65,44) -> (66,44): 78 -> 79 and 67 -> 66, while 131 and 124 stay after truncation.
    m_regulator->mDealBallDrag(1, 0);

    QCOMPARE(spies[0]->count(), 1);
    QCOMPARE(spies[1]->count(), 0);
    QCOMPARE(spies[2]->count(), 0);
    QCOMPARE(spies[3]->count(), 1);
    qDeleteAll(spies);
}

void tst_ZrDelayRegulator::resizeEmitsNothingAndScales()
{
    const QVector<QSignalSpy*> spies = spyItems();

    m_regulator->resize(232, 316);

    for (const QSignalSpy* spy : spies)
        QCOMPARE(spy->count(), 0);
    // Twice the size doubles both the place and the diameter of the ball, from (54, 33) and 22 px.
    QCOMPARE(m_regulator->mBall()->geometry(), QRect(108, 66, 44, 44));
    QCOMPARE(m_regulator->mItem(2)->mPos(), QPoint(232, 316));
    // The values depend on distance / diagonal only.
    QVERIFY(qAbs(m_regulator->mItem(0)->mValue() - 20.0f * 78 / 196) < 0.2f);
    qDeleteAll(spies);
}

void tst_ZrDelayRegulator::zeroSizeDoesNotDivideByZero()
{
    m_regulator->resize(0, 0);
    // A drag while there is no room must leave no trace: after the size returns, the ball is
    // expected at its first place, not 3 px further on.
    m_regulator->mDealBallDrag(3, 3);
    for (int i = 0; i < 4; ++i)
        QVERIFY(qIsFinite(m_regulator->mItem(i)->mValue()));
    m_regulator->resize(116, 158);
    for (int i = 0; i < 4; ++i)
        QVERIFY(qIsFinite(m_regulator->mItem(i)->mValue()));
    QCOMPARE(m_regulator->mBall()->geometry(), QRect(54, 33, 22, 22));
}

// A layout may show the regulator empty before it gets its size: the ball must
// still land on its designer place once the size arrives.
void tst_ZrDelayRegulator::firstShownAtZeroSize()
{
    QWidget window;
    window.resize(300, 300);
    auto* regulator = new ZrDelayRegulator(&window);
    // Set before the window is shown, so the first showing really happens without any area.
    regulator->resize(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    regulator->resize(116, 158);

    QCOMPARE(regulator->mBall()->geometry(), QRect(54, 33, 22, 22));
    QCOMPARE(regulator->mItem(0)->mDistance(), 78);
    QCOMPARE(regulator->mItem(2)->mDistance(), 124);
}

void tst_ZrDelayRegulator::angles_data()
{
    QTest::addColumn<QPoint>("ball");
    QTest::addColumn<int>("angle");
    QTest::newRow("right") << QPoint(10, 0) << 0;
    // Screen y grows downwards, so a ball above the item has a negative y. Angles run
    // anticlockwise from the right, and negative results are raised by 360.
    QTest::newRow("above") << QPoint(0, -10) << 90;
    QTest::newRow("left") << QPoint(-10, 0) << 180;
    QTest::newRow("below") << QPoint(0, 10) << 270;
    // The order matters: -53 + 360 = 307, while adding 360 first and then truncating would give
    // 306.
    QTest::newRow("below right") << QPoint(116, 158) << 307; // -53.7 truncated to -53
    QTest::newRow("above right") << QPoint(10, -10) << 45;
}

void tst_ZrDelayRegulator::angles()
{
    QFETCH(QPoint, ball);
    QFETCH(int, angle);
    QCOMPARE(ZrDelayRegulator::angleDegrees(0, 0, ball.x(), ball.y()), angle);
}

void tst_ZrDelayRegulator::rendersWithoutWaveImage()
{
    // Whether or not the wave picture is present, painting must work.
    const QPixmap shot = m_regulator->grab();
    QCOMPARE(shot.size(), QSize(116, 158));
}

QTEST_MAIN(tst_ZrDelayRegulator)
#include "tst_ZrDelayRegulator.moc"
