/*
 * Checks how a ZrSlider turns values into whole positions and back, and which ways of moving it
 * obey its limits. mSetRange and mSetValue work in values, while Qt's own setRange, setValue and
 * value() work in positions, so each test has to keep the two units apart. Holders carry
 * positions, and the slider reads them when mChangeState switches to them, not when they change.
 * Key and wheel cases send events straight to a slider that is not shown.
 */
#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrSlider.h"

#include <QtTest>

#include <limits>

class tst_ZrSlider : public QObject
{
    Q_OBJECT

private slots:
    void positionsForRange_data();
    void positionsForRange();
    void movingEmitsTheValueAndFeedsTheHolder();
    void showsHolderOnlyWhenSwitched();
    void limitsHoldUserActions();
    void wheelStepsPastLimitsAndStops_data();
    void wheelStepsPastLimitsAndStops();
    void focusInSignals();
    void valueThatIsNoNumberKeepsThePlace();
    void nonFiniteHolderShowsAnEnd_data();
    void nonFiniteHolderShowsAnEnd();
};

namespace {

QWheelEvent wheelEvent(int delta)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace

// The three ranges the controls use. The float step 0.1 lies just above a
// tenth, so 60 / 0.1 falls just short of 600 and the +1 does not reach 601;
// the exact step 1 keeps its +1.
void tst_ZrSlider::positionsForRange_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("step");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("position");

    QTest::newRow("-60..0 / 0.1, middle") << -60.0f << 0.0f << 0.1f << 600 << -30.0f << 300;
    QTest::newRow("-60..0 / 0.1, bottom") << -60.0f << 0.0f << 0.1f << 600 << -60.0f << 0;
    QTest::newRow("-60..0 / 0.1, top") << -60.0f << 0.0f << 0.1f << 600 << 0.0f << 600;
    // -12.34 lies 47.66 above the bottom, which is 476.6 steps. It is rounded to 477, where
    // cutting off would give 476.
    QTest::newRow("-60..0 / 0.1, rounded to 0.1") << -60.0f << 0.0f << 0.1f << 600 << -12.34f << 477;
    QTest::newRow("-60..6 / 0.1, top") << -60.0f << 6.0f << 0.1f << 660 << 6.0f << 660;
    QTest::newRow("-60..6 / 0.1, zero") << -60.0f << 6.0f << 0.1f << 660 << 0.0f << 600;
    QTest::newRow("0..100 / 1") << 0.0f << 100.0f << 1.0f << 101 << 37.0f << 37;
    // A value beyond the range stops at the slider's maximum, here 101 because of the extra
    // position.
    QTest::newRow("0..100 / 1, beyond") << 0.0f << 100.0f << 1.0f << 101 << 500.0f << 101;
}

void tst_ZrSlider::positionsForRange()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, step);
    QFETCH(int, maximum);
    QFETCH(float, value);
    QFETCH(int, position);

    ZrSlider slider(Qt::Horizontal);
    slider.mSetRange(min, max, step);
    // Positions count steps from the lower end, so the minimum is 0 even for a range that starts
    // at -60.
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), maximum);
    slider.mSetValue(value);
    QCOMPARE(slider.value(), position);
}

void tst_ZrSlider::movingEmitsTheValueAndFeedsTheHolder()
{
    ZrSlider slider(Qt::Vertical);
    slider.mSetRange(-60, 0, 0.1f);
    ZrStateValue* holder = slider.mAddStateValue(0);
    slider.mChangeState(0);
    QSignalSpy spy(&slider, &ZrSlider::mValueChanged);

    // This is a position: 300 steps of 0.1 above -60 make the emitted -30.
    slider.setValue(300);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), -30.0f);
    // The holder gets the integer 300, not -30. Code that reads the holder must not take it for
    // the emitted value.
    QCOMPARE(holder->mGetValue(), QVariant(300)); // the position itself

    slider.setValue(0);
    QCOMPARE(spy.at(1).at(0).toFloat(), -60.0f);
}

void tst_ZrSlider::showsHolderOnlyWhenSwitched()
{
    ZrSlider slider;
    slider.setRange(-120, 120);
    ZrStateValue* first = slider.mAddStateValue(30);
    // With a plain setRange the position is the number itself, so -45.0 from a float holder lands
    // at -45.
    ZrStateValue* second = slider.mAddStateValue(-45.0f);
    slider.mChangeState(1);
    QCOMPARE(slider.value(), -45);
    second->mSetValue(60); // no connection: the slider stays
    QCOMPARE(slider.value(), -45);
    slider.mChangeState(0);
    QCOMPARE(slider.value(), 30);
    // Switching away must not write the slider's position into the holder it leaves, which keeps
    // its 60.
    QCOMPARE(second->mToInt(), 60);
    slider.mChangeState(2); // no such holder
    QCOMPARE(slider.value(), 30);

    slider.mSetStateValue(0, 12.0f);
    QCOMPARE(first->mToFloat(), 12.0f);
    // The current holder takes 12, but the slider stays until the next mChangeState. ZrLineEdit
    // differs here: it redraws at once.
    QCOMPARE(slider.value(), 30);
}

void tst_ZrSlider::limitsHoldUserActions()
{
    ZrSlider slider(Qt::Horizontal);
    // The range has about 21000 positions, so both limits below lie well inside it and End and
    // Home would go past them if unlimited.
    slider.mSetRange(0, 2100, 0.1f);
    // Starts between the two limits, so that either key has to move it.
    slider.setValue(3000);
    slider.mSetPositionLimits(1000, 5000);
    QCOMPARE(slider.mGetLowerLimit(), 1000);
    QCOMPARE(slider.mGetUpperLimit(), 5000);

    QTest::keyClick(&slider, Qt::Key_End);
    QCOMPARE(slider.value(), 5000);
    QTest::keyClick(&slider, Qt::Key_Home);
    QCOMPARE(slider.value(), 1000);
    slider.setValue(20); // set in code: not an action, no limit
    QCOMPARE(slider.value(), 20);
}

void tst_ZrSlider::wheelStepsPastLimitsAndStops_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << 120 << 51;
    QTest::newRow("down") << -120 << 49;
    // An eighth of a notch moves a whole position, as a full notch does: the direction of the
    // delta counts, not its size.
    QTest::newRow("fine up") << 15 << 51;
}

void tst_ZrSlider::wheelStepsPastLimitsAndStops()
{
    QFETCH(int, delta);
    QFETCH(int, expected);

    ZrSlider slider;
    slider.setRange(0, 100);
    slider.setValue(50);
    // Both limits sit on the current position, so a wheel that obeyed them could not move the
    // slider at all.
    slider.mSetPositionLimits(50, 50);
    QWheelEvent event = wheelEvent(delta);
    QApplication::sendEvent(&slider, &event);
    QCOMPARE(slider.value(), expected);
    QVERIFY(event.isAccepted()); // handled here: the parent does not scroll
}

void tst_ZrSlider::focusInSignals()
{
    ZrSlider slider;
    QSignalSpy spy(&slider, &ZrSlider::mGetFocus);
    // Sent directly, so the test does not depend on the window system giving the focus to a
    // window.
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&slider, &event);
    QCOMPARE(spy.count(), 1);
}

void tst_ZrSlider::valueThatIsNoNumberKeepsThePlace()
{
    ZrSlider slider;
    slider.mSetRange(-60, 0, 0.1f);
    slider.mSetValue(-30);
    slider.mSetValue(std::numeric_limits<float>::quiet_NaN());
    slider.mSetValue(std::numeric_limits<float>::infinity());
    // mSetValue ignores NaN and infinity and stays at 300, the place of -30. Through a holder the
    // same values move the slider to an end, see nonFiniteHolderShowsAnEnd.
    QCOMPARE(slider.value(), 300);
}

// A float holder shown anew is placed by its whole value; NaN and the
// infinities, which have none, go to an end of the range (NaN to the lower).
void tst_ZrSlider::nonFiniteHolderShowsAnEnd_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << -600;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 0;
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << -600;
    // 1e10 is finite but larger than an int can hold, so it has to be limited before the
    // conversion; it then ends at the top like infinity.
    QTest::newRow("beyond int") << 1e10f << 0;
    QTest::newRow("in range") << -300.4f << -300;
}

void tst_ZrSlider::nonFiniteHolderShowsAnEnd()
{
    QFETCH(float, value);
    QFETCH(int, position);
    ZrSlider slider;
    slider.setRange(-600, 0);
    // -100 is neither an end nor an expected position, so a slider that failed to move shows up in
    // each row.
    slider.setValue(-100);
    slider.mAddStateValue(-100.0f);
    slider.mSetStateValue(0, value);
    // Setting the holder alone does not move the slider; this switch is what reads the new value.
    slider.mChangeState(0);
    QCOMPARE(slider.value(), position);
}

QTEST_MAIN(tst_ZrSlider)
#include "tst_ZrSlider.moc"
