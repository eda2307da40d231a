/*
 * Puts text, keys, wheel turns, settings and state holders into a ZrLineEdit and compares the
 * shown text, the value and the mValueChanged emissions separately, because the three can differ.
 * Cases that depend on the focus build a Window, where another widget can take it; the others
 * drive a bare edit. A function ending in _data fills a table, and Qt Test runs the function of
 * the same name once per row. The order matters: settings go in before the value they are to
 * shape, and a spy starts after the setup so that it counts the tested action alone.
 */
#include "controls/widgets/ZrLineEdit.h"
#include "tests/controls/widgets/LineEditWindow.h"

#include <QtTest>

#include <limits>

class tst_ZrLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void newEditShowsZero();
    void settersLeaveTheShownValueAlone();
    void enteredText_data();
    void enteredText();
    void focusOutDiscardsUnconfirmedText();
    void enterDropsTheFocus();
    void arrowsAndWheelStep_data();
    void arrowsAndWheelStep();
    void wheelAlsoReachesParent();
    void stepCallbacksReplaceTheStep();
    void inputCallbackMapsTheTypedValue();
    void stepAndDecimalsFunctions();
    void changedSpecialTextIsRedrawn();
    void showsAndFeedsTheCurrentHolder();
    void showingAHolderLeavesItsValue();
    void holderHintsAreTakenOver();
    void nanFromAHolderSettles();
    void nonFiniteValueFromAHolder_data();
    void nonFiniteValueFromAHolder();
};

namespace {

struct Window : LineEditWindow
{
    void type(const QString& text) override
    {
        edit->setFocus();
        // The commit below is inserted at the cursor, so the old text has to go first; otherwise
        // "42" would be added to what the edit showed.
        edit->clear();
        // Chinese text arrives as an input method's commit, as from a real IME.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }
};

float plusTen(float v) { return v + 10; }
float minusTen(float v) { return v - 10; }
float doubled(float v) { return v * 2; }
float tenthOf(float v) { return v / 10; }
// 100 itself already counts as whole: 1234 gets no decimals, 50 gets two.
int wholeAbove100(float v) { return v >= 100 ? 0 : 2; }

void wheel(QWidget* widget, int delta)
{
    const QPoint centre = widget->rect().center();
    // The turn is given as an angle with an empty pixel delta, as a mouse wheel reports it; 120 is
    // one notch, positive away from the user.
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void tst_ZrLineEdit::newEditShowsZero()
{
    ZrLineEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("0.0"));
    QCOMPARE(edit.mGetValue(), 0.0f);
}

// Range, decimals, suffix and special text take effect with the next value.
void tst_ZrLineEdit::settersLeaveTheShownValueAlone()
{
    ZrLineEdit edit;
    edit.mSetValue(50.0f);
    QSignalSpy spy(&edit, &ZrLineEdit::mValueChanged);
    edit.mSetRange(0.0f, 10.0f);
    edit.mSetDecimals(2);
    edit.mSetSuffix(QStringLiteral("Hz"));
    // 50 is both outside the new range and the special value, yet the text stays "50.0". A new
    // special text is redrawn at once only where the old one is showing, see
    // changedSpecialTextIsRedrawn.
    edit.mSetSpecialValueText(50.0f, QStringLiteral("OFF"));
    QCOMPARE(edit.mGetValue(), 50.0f);
    QCOMPARE(edit.text(), QStringLiteral("50.0"));
    QCOMPARE(spy.count(), 0);

    edit.mSetValue(3.456f);
    QCOMPARE(edit.text(), QStringLiteral("3.46Hz"));
    edit.mSetValue(60.0f); // clamped to 10: not the special value 50
    QCOMPARE(edit.text(), QStringLiteral("10.00Hz"));
}

void tst_ZrLineEdit::enteredText_data()
{
    // Some columns count only when another switches them on: min and max need range, specialValue
    // needs a special text, and a snapStep of 0 leaves snapping off.
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("range");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QString>("specialText");
    QTest::addColumn<float>("specialValue");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<float>("snapStep");
    QTest::addColumn<float>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("emitted");

    // A null string is empty, which makes enteredText skip the special text; as a suffix it adds
    // nothing.
    const QString none;
    const QString off = QStringLiteral("关闭");
    //                                          decimals range   min     max     special  value   suffix   snap    initial typed          shown            value   emitted
    QTest::newRow("above range clamps")          << 1 << true  << -60.f << 6.f   << none << 0.f   << none << 0.f   << 0.f << "7"       << "6.0"         << 6.f   << true;
    QTest::newRow("below range clamps")          << 1 << true  << -60.f << 6.f   << none << 0.f   << none << 0.f   << 0.f << "-61"     << "-60.0"       << -60.f << true;
    // The value is rounded along with the text: 2.34 is held as 2.3, not kept behind a shorter
    // display.
    QTest::newRow("rounds to decimals")          << 1 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 0.f << "2.34"    << "2.3"         << 2.3f  << true;
    // 2.34 rounds to the 2.3 already held, so there is no change to report.
    QTest::newRow("same after rounding")         << 1 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 2.3f << "2.34"   << "2.3"         << 2.3f  << false;
    QTest::newRow("no decimals")                 << 0 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 0.f << "2.6"     << "3"           << 3.f   << true;
    QTest::newRow("special text")                << 1 << true  << -60.f << 6.f   << off  << -60.f << none << 0.f   << 0.f << off       << off           << -60.f << true;
    QTest::newRow("special value typed")         << 1 << true  << -60.f << 6.f   << off  << -60.f << none << 0.f   << 0.f << "-60"     << off           << -60.f << true;
    // The special text is matched with its case. "off" is not "Off", so it is read as a number,
    // fails and gives 0 instead of -60.
    QTest::newRow("special text, other case")    << 1 << false << 0.f   << 0.f   << "Off" << -60.f << none << 0.f  << 5.f << "off"     << "0.0"         << 0.f   << true;
    QTest::newRow("suffix typed")                << 1 << false << 0.f   << 0.f   << none << 0.f   << "Hz" << 0.f   << 0.f << "120Hz"   << "120.0Hz"     << 120.f << true;
    QTest::newRow("suffix left out")             << 1 << false << 0.f   << 0.f   << none << 0.f   << "Hz" << 0.f   << 0.f << "120"     << "120.0Hz"     << 120.f << true;
    QTest::newRow("negative with suffix")        << 1 << false << 0.f   << 0.f   << none << 0.f   << "Hz" << 0.f   << 0.f << "-12Hz"   << "-12.0Hz"     << -12.f << true;
    QTest::newRow("negative, suffix left out")   << 1 << false << 0.f   << 0.f   << none << 0.f   << "Hz" << 0.f   << 5.f << "-12"     << "0.0Hz"       << 0.f   << true;
    QTest::newRow("negative, no suffix")         << 1 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 0.f << "-12"     << "-12.0"       << -12.f << true;
    // Emptied text counts as 0, which the range 1 to 10 then lifts to 1.0.
    QTest::newRow("emptied, then clamped")       << 1 << true  << 1.f   << 10.f  << none << 0.f   << none << 0.f   << 5.f << ""        << "1.0"         << 1.f   << true;
    // Rows that end at 0 start from 5. From 0 the result would equal the value held, and the
    // emission could not be checked.
    QTest::newRow("unreadable")                  << 1 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 5.f << "abc"     << "0.0"         << 0.f   << true;
    QTest::newRow("two points")                  << 1 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 5.f << "1.2.3"   << "0.0"         << 0.f   << true;
    // Qt's number parsing accepts "nan" and "inf", so these need a check of their own. They end at
    // 0, inside the range, and not at one of its ends: typed, they count as unreadable, while the
    // same values from a holder are moved to an end.
    QTest::newRow("nan")                         << 1 << true  << -60.f << 6.f   << none << 0.f   << none << 0.f   << 5.f << "nan"     << "0.0"         << 0.f   << true;
    QTest::newRow("inf")                         << 1 << true  << -60.f << 6.f   << none << 0.f   << none << 0.f   << 5.f << "inf"     << "0.0"         << 0.f   << true;
    // Without a range no clamping can remove the infinity; the reading itself has to reject it.
    QTest::newRow("-inf")                        << 1 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 5.f << "-inf"    << "0.0"         << 0.f   << true;
    QTest::newRow("nanHz")                       << 1 << false << 0.f   << 0.f   << none << 0.f   << "Hz" << 0.f   << 5.f << "nanHz"   << "0.0Hz"       << 0.f   << true;
    // The largest float is about 3.4e38, so 1e39 does not fit and is treated like unreadable text.
    QTest::newRow("beyond float range")          << 1 << false << 0.f   << 0.f   << none << 0.f   << none << 0.f   << 5.f << "1e39"    << "0.0"         << 0.f   << true;
    // 1 / 0.023 is about 43.5 steps. Point 43 is 0.989 and point 44 is 1.012, and 0.989 is the
    // nearer one.
    QTest::newRow("snaps to the grid")           << 3 << true  << 0.f   << 20.f  << none << 0.f   << none << 0.023f << 0.f << "1"      << "0.989"       << 0.989f << true;
    // 20 is no grid point: 869 steps give 19.987 and 870 give 20.01. The maximum still has to be
    // reachable, so the result is 20 itself.
    QTest::newRow("snaps to the maximum")        << 3 << true  << 0.f   << 20.f  << none << 0.f   << none << 0.023f << 0.f << "20.5"   << "20.000"      << 20.f  << true;
    // 1.2 / 0.782 is about 1.53 steps, nearer to 2, which is 1.564. Two decimals make that 1.56,
    // so the value held may lie slightly off the grid.
    QTest::newRow("snaps to the point above")      << 2 << true  << 0.f   << 680.f << none << 0.f   << none << 0.782f << 0.f << "1.2"    << "1.56"        << 1.56f << true;
}

void tst_ZrLineEdit::enteredText()
{
    QFETCH(int, decimals);
    QFETCH(bool, range);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(QString, specialText);
    QFETCH(float, specialValue);
    QFETCH(QString, suffix);
    QFETCH(float, snapStep);
    QFETCH(float, initial);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, value);
    QFETCH(bool, emitted);

    Window w;
    ZrLineEdit& edit = *w.edit;
    edit.mSetDecimals(decimals);
    if (range)
        edit.mSetRange(min, max);
    if (!specialText.isEmpty())
        edit.mSetSpecialValueText(specialValue, specialText);
    edit.mSetSuffix(suffix);
    if (snapStep > 0) {
        edit.mSetStep(snapStep);
        edit.mSetSnapToStep(true);
    }
    // Set after the options, so that the initial value is already shown with them, and before the
    // spy, so that it is not counted.
    edit.mSetValue(initial);
    QSignalSpy spy(&edit, &ZrLineEdit::mValueChanged);

    w.enter(typed);
    QCOMPARE(edit.text(), shown);
    // QCOMPARE compares floats with a relative tolerance, so a rounded or snapped result need not
    // match to the last bit.
    QCOMPARE(edit.mGetValue(), value);
    // Exactly one emission, although Enter also drops the focus and the lost focus reads the text
    // a second time.
    QCOMPARE(spy.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(spy.at(0).at(0).toFloat(), value);
}

void tst_ZrLineEdit::focusOutDiscardsUnconfirmedText()
{
    Window w;
    w.edit->mSetValue(3.0f);
    QSignalSpy spy(w.edit, &ZrLineEdit::mValueChanged);
    w.type("42");
    // Until it is confirmed the text stays as typed, without the decimal that a shown value gets.
    QCOMPARE(w.edit->text(), QStringLiteral("42"));
    // Losing the focus without Enter redraws the text from the value held, so 42 is neither taken
    // over nor sent.
    w.other->setFocus();
    QCOMPARE(w.edit->text(), QStringLiteral("3.0"));
    QCOMPARE(w.edit->mGetValue(), 3.0f);
    QCOMPARE(spy.count(), 0);
}

void tst_ZrLineEdit::enterDropsTheFocus()
{
    Window w;
    // The focus starts elsewhere, so that entering the text really moves it into the edit and
    // mGetFocus has something to report.
    w.other->setFocus();
    QSignalSpy focusSpy(w.edit, &ZrLineEdit::mGetFocus);
    w.enter("1");
    QCOMPARE(focusSpy.count(), 1);
    QVERIFY(!w.edit->hasFocus());
}

void tst_ZrLineEdit::arrowsAndWheelStep_data()
{
    QTest::addColumn<bool>("readOnly");
    // A key of 0 marks a wheel row; arrowsAndWheelStep then uses wheelDelta instead.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wheelDelta");
    QTest::addColumn<float>("expected");

    QTest::newRow("up arrow") << false << int(Qt::Key_Up) << 0 << 5.5f;
    QTest::newRow("down arrow") << false << int(Qt::Key_Down) << 0 << 4.5f;
    QTest::newRow("wheel up") << false << 0 << 120 << 5.5f;
    QTest::newRow("wheel down") << false << 0 << -120 << 4.5f;
    // setReadOnly has to stop the steps as well as the typing, so the read-only rows stay at 5.
    QTest::newRow("read-only up arrow") << true << int(Qt::Key_Up) << 0 << 5.0f;
    QTest::newRow("read-only wheel") << true << 0 << 120 << 5.0f;
}

void tst_ZrLineEdit::arrowsAndWheelStep()
{
    QFETCH(bool, readOnly);
    QFETCH(int, key);
    QFETCH(int, wheelDelta);
    QFETCH(float, expected);

    ZrLineEdit edit;
    edit.mSetStep(0.5f);
    edit.mSetValue(5.0f);
    edit.setReadOnly(readOnly);
    if (key)
        QTest::keyClick(&edit, Qt::Key(key));
    else
        wheel(&edit, wheelDelta);
    QCOMPARE(edit.mGetValue(), expected);
}

// An ignored wheel event is what Qt passes on to the parent.
void tst_ZrLineEdit::wheelAlsoReachesParent()
{
    ZrLineEdit edit;
    // Built here instead of with wheel(), whose event is gone when it returns: the accepted flag
    // is read after the delivery.
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&edit, &event);
    // A new edit steps by 0.1, so one notch takes 0 to 0.1. The edit uses the event and still
    // leaves it ignored.
    QCOMPARE(edit.mGetValue(), 0.1f);
    QVERIFY(!event.isAccepted());
}

void tst_ZrLineEdit::stepCallbacksReplaceTheStep()
{
    ZrLineEdit edit;
    // The order is input, up, down. A null entry leaves the built-in behaviour for that action.
    edit.mSetStepCallbacks(nullptr, plusTen, minusTen);
    edit.mStepUp();
    QCOMPARE(edit.mGetValue(), 10.0f);
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    // Two key presses through minusTen: 10 to 0 to -10. The arrow keys use the same callbacks as
    // mStepUp and mStepDown.
    QCOMPARE(edit.mGetValue(), -10.0f);
}

void tst_ZrLineEdit::inputCallbackMapsTheTypedValue()
{
    Window w;
    w.edit->mSetStepCallbacks(doubled, nullptr, nullptr);
    w.enter("2.5");
    QCOMPARE(w.edit->mGetValue(), 5.0f); // once, though the lost focus reads the text again
    // Retyping "5.0" is a new input and is doubled again. An edit that skipped text equal to the
    // shown one would stay at 5.
    w.enter("5.0");
    QCOMPARE(w.edit->mGetValue(), 10.0f); // typed, even if it is the text shown
    w.edit->mStepUp(); // the input hook is for typed text only
    QCOMPARE(w.edit->mGetValue(), 10.1f);
}

void tst_ZrLineEdit::stepAndDecimalsFunctions()
{
    ZrLineEdit edit;
    edit.mSetStepFunction(tenthOf);
    edit.mSetDecimalsFunction(wholeAbove100);
    // The decimals function is asked with the value: 50 is below 100 and gets two decimals in
    // place of the usual one.
    edit.mSetValue(50.0f);
    QCOMPARE(edit.text(), QStringLiteral("50.00"));
    edit.mStepUp(); // step is a tenth of 50
    QCOMPARE(edit.mGetValue(), 55.0f);
    edit.mSetValue(1234.0f);
    QCOMPARE(edit.text(), QStringLiteral("1234"));
    // The step is worked out from the current value too: a tenth of 1234 is 123.4.
    edit.mStepDown();
    QCOMPARE(edit.text(), QStringLiteral("1111")); // 1234 - 123.4, shown whole
}

void tst_ZrLineEdit::changedSpecialTextIsRedrawn()
{
    Window w;
    w.edit->mSetRange(-60, 6);
    w.edit->mSetSpecialValueText(-60, QStringLiteral("关闭"));
    w.edit->mSetValue(-60);
    QCOMPARE(w.edit->text(), QStringLiteral("关闭"));
    QSignalSpy spy(w.edit, &ZrLineEdit::mValueChanged);

    w.edit->mSetSpecialValueText(-60, QStringLiteral("Off")); // the language changes
    QCOMPARE(w.edit->text(), QStringLiteral("Off"));
    w.edit->setFocus();
    // Enter reads the redrawn "Off". Were the text still matched against the old special text, it
    // would be unreadable and the value would fall to 0.
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(w.edit->mGetValue(), -60.0f);
    QCOMPARE(spy.count(), 0);

    w.edit->mSetValue(0); // not showing it: the text stays as it is
    w.edit->mSetSpecialValueText(-60, QStringLiteral("关闭"));
    QCOMPARE(w.edit->text(), QStringLiteral("0.0"));
}

void tst_ZrLineEdit::showsAndFeedsTheCurrentHolder()
{
    Window w;
    ZrLineEdit& edit = *w.edit;
    ZrStateValue* first = edit.mAddStateValue(1.0f);
    ZrStateValue* second = edit.mAddStateValue(2.0f);
    // Holders are numbered from 0 in the order they were added; an index past the last gives null.
    QCOMPARE(edit.mGetStateValue(1), second);
    QVERIFY(!edit.mGetStateValue(2));

    edit.mChangeState(1);
    QCOMPARE(edit.text(), QStringLiteral("2.0"));
    edit.mChangeState(5); // no such holder: nothing changes
    QCOMPARE(edit.text(), QStringLiteral("2.0"));

    second->mSetValue(3.0f); // from elsewhere (the device)
    QCOMPARE(edit.text(), QStringLiteral("3.0"));
    // Typed values go to the holder now shown; the first one keeps its 1.
    w.enter("4");
    QCOMPARE(second->mToFloat(), 4.0f);
    QCOMPARE(first->mToFloat(), 1.0f);

    edit.mChangeState(0);
    second->mSetValue(9.0f); // no longer shown
    QCOMPARE(edit.text(), QStringLiteral("1.0"));
    // Writing to the current holder by index reaches the text as well, as a change to the holder
    // itself does.
    edit.mSetStateValue(0, 7.0f);
    QCOMPARE(edit.text(), QStringLiteral("7.0"));
}

// The holder's value (a scene's, the device's) is shown as near as the edit
// can, and stays in the holder as it came; Enter on the shown text keeps it.
void tst_ZrLineEdit::showingAHolderLeavesItsValue()
{
    ZrLineEdit edit;
    edit.mSetRange(0, 20);
    edit.mSetStep(0.023f);
    edit.mSetSnapToStep(true);
    edit.mSetDecimals(3);
    ZrStateValue holder;
    holder.mSetValue(1.0f);
    // The signal is overloaded, so the float version has to be picked by hand.
    QSignalSpy spy(&holder, qOverload<float>(&ZrStateValue::mValueChanged));
    edit.mAppendStateValue(&holder);
    edit.mChangeState(0);
    // 1.0 is shown as the nearest grid point, 43 x 0.023.
    QCOMPARE(edit.text(), QStringLiteral("0.989"));
    holder.mSetValue(2.3456f);
    QCOMPARE(edit.text(), QStringLiteral("2.346"));
    QCOMPARE(holder.mToFloat(), 2.3456f);
    // The one emission is the test's own mSetValue. A second would mean that the edit had written
    // the shown 2.346 back.
    QCOMPARE(spy.count(), 1);
    edit.setFocus();
    // Enter on untouched text confirms nothing new, so the holder keeps 2.3456 although the text
    // says 2.346.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(holder.mToFloat(), 2.3456f);
    QCOMPARE(spy.count(), 1);
}

void tst_ZrLineEdit::holderHintsAreTakenOver()
{
    ZrLineEdit edit;
    edit.mSetStepCallbacks(nullptr, plusTen, nullptr);
    ZrStateValue* plain = edit.mAddStateValue(1.0f);
    ZrStateValue* hinted = edit.mAddStateValue(1.2345f);
    hinted->mSetDecimals(3);
    // The first callback here is the one for stepping up, unlike mSetStepCallbacks, whose first is
    // the input hook.
    hinted->mSetEditCallbacks(minusTen, nullptr, nullptr);
    Q_UNUSED(plain);

    edit.mChangeState(0); // the holder's empty callbacks replace the edit's own
    edit.mStepUp();
    // One built-in step of 0.1. With plusTen still in place the result would be 11.
    QCOMPARE(edit.mGetValue(), 1.1f);

    edit.mChangeState(1);
    QCOMPARE(edit.text(), QStringLiteral("1.235")); // 1.2345 stored as a float lies above the tie
    edit.mStepUp();
    // Stepping up runs the holder's minusTen: 1.235 less 10.
    QCOMPARE(edit.mGetValue(), -8.765f);
}

void tst_ZrLineEdit::nanFromAHolderSettles()
{
    ZrLineEdit edit;
    ZrStateValue* holder = edit.mAddStateValue(1.0f);
    edit.mChangeState(0);
    QSignalSpy spy(&edit, &ZrLineEdit::mValueChanged);
    holder->mSetValue(std::numeric_limits<float>::quiet_NaN());
    holder->mSetValue(std::numeric_limits<float>::quiet_NaN());
    edit.mSetValue(std::numeric_limits<float>::quiet_NaN()); // a partner echoing it back
    // NaN is unequal to itself, so a plain comparison would take each repeat for a change, and two
    // linked partners would go on signalling to each other.
    QCOMPARE(spy.count(), 1);
    // With neither range nor step grid set, nothing replaces the NaN, and it is shown as it is.
    QCOMPARE(edit.text(), QStringLiteral("nan"));
    QVERIFY(std::isnan(holder->mToFloat()));
}

// NaN or an infinity handed over by the device model: with a range or the
// step grid it shows as a value inside them (NaN as the minimum).
void tst_ZrLineEdit::nonFiniteValueFromAHolder_data()
{
    QTest::addColumn<bool>("range");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("result");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN becomes the minimum -60, which is also the special value, hence the special text.
    QTest::newRow("NaN, range") << true << false << nan << "关闭" << -60.f;
    QTest::newRow("infinity, range") << true << false << inf << "6.0" << 6.f;
    QTest::newRow("minus infinity, range") << true << false << -inf << "关闭" << -60.f;
    // The step grid alone is enough to keep the shown value within -60 to 6, even with the range
    // switched off.
    QTest::newRow("NaN, step grid") << false << true << nan << "关闭" << -60.f;
    QTest::newRow("infinity, step grid") << false << true << inf << "6.0" << 6.f;
    QTest::newRow("NaN, range and step grid") << true << true << nan << "关闭" << -60.f;
}

void tst_ZrLineEdit::nonFiniteValueFromAHolder()
{
    QFETCH(bool, range);
    QFETCH(bool, snap);
    QFETCH(float, value);
    QFETCH(QString, shown);
    QFETCH(float, result);

    ZrLineEdit edit;
    edit.mSetRange(-60.f, 6.f);
    // The ends are set in every row; this flag alone decides whether the range itself applies.
    edit.mSetRangeEnabled(range);
    edit.mSetSnapToStep(snap);
    edit.mSetStep(0.5f);
    edit.mSetSpecialValueText(-60.f, QStringLiteral("关闭"));
    ZrStateValue* holder = edit.mAddStateValue(1.0f);
    edit.mChangeState(0);
    QSignalSpy spy(&edit, &ZrLineEdit::mValueChanged);
    holder->mSetValue(value);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.mGetValue(), result);
    // Held and passed on as it came, as a linked channel's copy must be.
    QCOMPARE(spy.count(), 1);
    // The signal carries what the holder was given, not what is shown: for infinity mGetValue() is
    // 6 while the signal passes infinity.
    const float passed = spy.first().first().toFloat();
    // NaN fails any equality test, so it needs the second condition.
    QVERIFY2(passed == value || (std::isnan(passed) && std::isnan(value)), qPrintable(QString::number(passed)));
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it;
// without that the test does not link.
QTEST_MAIN(tst_ZrLineEdit)
#include "tst_ZrLineEdit.moc"
