/*
 * Tests ZrStateValue, a holder for one value of varying type together with a button, a type tag
 * and hints for editing. Storing a value that really differs sends a QVariant signal first and
 * then one for the stored type, if that type has one; an equal value sends nothing. Data rows name
 * a Setter, apply turns it into a call of the matching mSetValue overload, and logSignals notes
 * the signals in order, so a row can state the exact sequence it expects. The button has its own
 * path, which leaves the held value alone.
 */
#include "controls/values/ZrStateValue.h"

#include <QPushButton>
#include <QtTest>

#include <limits>

// How a value reaches the holder in a test row.
enum class Setter { None, Float, Int, Bool, Variant, EQPoint, Slope };
// Lets addColumn and QFETCH carry a Setter; the macro has to stand at global scope and ahead of
// the first such use.
Q_DECLARE_METATYPE(Setter)

class tst_ZrStateValue : public QObject
{
    Q_OBJECT

private slots:
    void signalsOnlyOnRealChange_data();
    void signalsOnlyOnRealChange();
    void typedSignalCarriesStoredValue();
    void floatInputKeepsFourDecimals();
    void buttonSetter_data();
    void buttonSetter();
    void buttonHolderTag();
    void tagFollowsDetection_data();
    void tagFollowsDetection();
    void pointCopiesFollowHeldValue();
    void editHints();
};

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

EQPointValue point(quint8 reserved, quint8 type, float frequency, float gain, float q)
{
    return EQPointValue{reserved, type, frequency, gain, q};
}

EQPointValueSlope slope(float frequency, quint8 steepness, quint8 family)
{
    return EQPointValueSlope{frequency, steepness, family};
}

void apply(ZrStateValue& holder, Setter setter, const QVariant& value)
{
    // The conversion picks the overload: QVariant(2) under Int reaches the int setter, while
    // Variant hands over the QVariant with its type as it is. None makes no call and leaves the
    // holder with its initial null value.
    switch (setter) {
    case Setter::None: break;
    case Setter::Float: holder.mSetValue(value.toFloat()); break;
    case Setter::Int: holder.mSetValue(value.toInt()); break;
    case Setter::Bool: holder.mSetValue(value.toBool()); break;
    case Setter::Variant: holder.mSetValue(value); break;
    case Setter::EQPoint: holder.mSetValue(value.value<EQPointValue>()); break;
    case Setter::Slope: holder.mSetValue(value.value<EQPointValueSlope>()); break;
    }
}

// Records the names of the holder's change signals in the order they arrive.
QStringList* logSignals(ZrStateValue& holder)
{
    // The list lives on the heap until the holder is destroyed, so the returned pointer is good
    // for as long as the holder is and must not be deleted by the caller. The lambdas run directly
    // inside the emit, which keeps the order true.
    auto* log = new QStringList;
    QObject::connect(&holder, &QObject::destroyed, [log] { delete log; });
    QObject::connect(&holder, qOverload<QVariant>(&ZrStateValue::mValueChanged), [log] { *log << "QVariant"; });
    QObject::connect(&holder, qOverload<float>(&ZrStateValue::mValueChanged), [log] { *log << "float"; });
    QObject::connect(&holder, qOverload<int>(&ZrStateValue::mValueChanged), [log] { *log << "int"; });
    QObject::connect(&holder, qOverload<bool>(&ZrStateValue::mValueChanged), [log] { *log << "bool"; });
    QObject::connect(&holder, qOverload<EQPointValue>(&ZrStateValue::mValueChanged), [log] { *log << "EQPointValue"; });
    QObject::connect(&holder, qOverload<EQPointValueSlope>(&ZrStateValue::mValueChanged),
                     [log] { *log << "EQPointValueSlope"; });
    QObject::connect(&holder, qOverload<QAbstractButton*>(&ZrStateValue::mValueChanged), [log] { *log << "button"; });
    return log;
}

} // namespace

void tst_ZrStateValue::signalsOnlyOnRealChange_data()
{
    QTest::addColumn<Setter>("firstSetter");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<Setter>("secondSetter");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    const QVariant eq = QVariant::fromValue(point(0, 0, 1000.0f, 3.0f, 1.0f));
    const QVariant sl = QVariant::fromValue(slope(80.0f, 3, 2));

    // A null holder counts as different from 0.0 and, in the next row, even from another null; a
    // stored null has no type and hence no second signal.
    QTest::newRow("null held, 0.0 counts") << Setter::None << QVariant() << Setter::Float << QVariant(0.0f) << QStringList{"QVariant", "float"};
    QTest::newRow("null held, null counts") << Setter::None << QVariant() << Setter::Variant << QVariant() << QStringList{"QVariant"};
    // Floats are rounded to four decimals first: 1.00004 becomes 1.0 and is equal, while 1.0001 in
    // the next row survives.
    QTest::newRow("1.0 then 1.00004: same to 4 decimals") << Setter::Float << QVariant(1.0f) << Setter::Float << QVariant(1.00004f) << none;
    QTest::newRow("1.0 then 1.0001") << Setter::Float << QVariant(1.0f) << Setter::Float << QVariant(1.0001f) << QStringList{"QVariant", "float"};
    QTest::newRow("int changes") << Setter::Int << QVariant(3) << Setter::Int << QVariant(4) << QStringList{"QVariant", "int"};
    QTest::newRow("int same") << Setter::Int << QVariant(3) << Setter::Int << QVariant(3) << none;
    QTest::newRow("bool changes") << Setter::Bool << QVariant(false) << Setter::Bool << QVariant(true) << QStringList{"QVariant", "bool"};
    QTest::newRow("bool same") << Setter::Bool << QVariant(true) << Setter::Bool << QVariant(true) << none;
    // Numbers are compared across types, so 1 and 1.0 are the same; when they differ, as with 2 in
    // the next row, the signal goes by the new type, int, and not by the old float.
    QTest::newRow("int 1 equals float 1.0") << Setter::Float << QVariant(1.0f) << Setter::Int << QVariant(1) << none;
    QTest::newRow("float held, int stored") << Setter::Float << QVariant(1.0f) << Setter::Int << QVariant(2) << QStringList{"QVariant", "int"};
    QTest::newRow("double has no typed signal") << Setter::Float << QVariant(1.0f) << Setter::Variant << QVariant(2.5) << QStringList{"QVariant"};
    // NaN has to count as equal to itself here, or two holders bound both ways would pass it back
    // and forth without end.
    QTest::newRow("NaN equals NaN") << Setter::Float << QVariant(NaN) << Setter::Float << QVariant(NaN) << none;
    QTest::newRow("NaN equals NaN as double") << Setter::Float << QVariant(NaN) << Setter::Variant << QVariant(double(NaN)) << none;
    QTest::newRow("NaN then a number") << Setter::Float << QVariant(NaN) << Setter::Float << QVariant(0.0f) << QStringList{"QVariant", "float"};
    // The reserved byte takes no part in the comparison, so a point differing there alone is no
    // change; gain, type and Q in the rows below do count.
    QTest::newRow("EQ point, reserved byte only") << Setter::EQPoint << eq << Setter::EQPoint << QVariant::fromValue(point(1, 0, 1000.0f, 3.0f, 1.0f)) << none;
    QTest::newRow("EQ point, gain") << Setter::EQPoint << eq << Setter::EQPoint << QVariant::fromValue(point(0, 0, 1000.0f, 3.5f, 1.0f)) << QStringList{"QVariant", "EQPointValue"};
    QTest::newRow("EQ point, type") << Setter::EQPoint << eq << Setter::EQPoint << QVariant::fromValue(point(0, 2, 1000.0f, 3.0f, 1.0f)) << QStringList{"QVariant", "EQPointValue"};
    QTest::newRow("EQ point, Q") << Setter::EQPoint << eq << Setter::Variant << QVariant::fromValue(point(0, 0, 1000.0f, 3.0f, 2.0f)) << QStringList{"QVariant", "EQPointValue"};
    QTest::newRow("slope, same") << Setter::Slope << sl << Setter::Slope << QVariant::fromValue(slope(80.0f, 3, 2)) << none;
    // Unlike the reserved byte of a point, this third field counts: 2 against 0 is a change.
    QTest::newRow("slope, curver byte") << Setter::Slope << sl << Setter::Slope << QVariant::fromValue(slope(80.0f, 3, 0)) << QStringList{"QVariant", "EQPointValueSlope"};
    QTest::newRow("slope, frequency") << Setter::Slope << sl << Setter::Slope << QVariant::fromValue(slope(81.0f, 3, 2)) << QStringList{"QVariant", "EQPointValueSlope"};
}

void tst_ZrStateValue::signalsOnlyOnRealChange()
{
    QFETCH(Setter, firstSetter);
    QFETCH(QVariant, first);
    QFETCH(Setter, secondSetter);
    QFETCH(QVariant, second);
    QFETCH(QStringList, expected);

    ZrStateValue holder;
    apply(holder, firstSetter, first);
    // Attached after the first value, so that the log holds the second setter's signals alone.
    QStringList* log = logSignals(holder);
    apply(holder, secondSetter, second);
    QCOMPARE(*log, expected);
}

void tst_ZrStateValue::typedSignalCarriesStoredValue()
{
    ZrStateValue holder;
    QSignalSpy variantSpy(&holder, qOverload<QVariant>(&ZrStateValue::mValueChanged));
    QSignalSpy floatSpy(&holder, qOverload<float>(&ZrStateValue::mValueChanged));
    QSignalSpy pointSpy(&holder, qOverload<EQPointValue>(&ZrStateValue::mValueChanged));

    holder.mSetValue(-3.5f);
    QCOMPARE(variantSpy.takeFirst().at(0), QVariant(-3.5f));
    QCOMPARE(floatSpy.takeFirst().at(0).toFloat(), -3.5f);

    const EQPointValue p = point(0, 1, 250.0f, -6.0f, 0.7f);
    holder.mSetValue(p);
    QCOMPARE(pointSpy.takeFirst().at(0).value<EQPointValue>(), p);
    // takeFirst emptied the float spy above, so 0 means that storing the point sent no float
    // signal.
    QCOMPARE(floatSpy.count(), 0);
}

void tst_ZrStateValue::floatInputKeepsFourDecimals()
{
    ZrStateValue holder;
    holder.mSetValue(2.123456f);
    QCOMPARE(holder.mGetValue().userType(), int(QMetaType::Float));
    // 2.123456 * 10000 = 21234.56 rounds to 21235; cutting would give 2.1234.
    QCOMPARE(holder.mToFloat(), 2.1235f);
    // -0.4 ten-thousandths round to 0. QtTest compares floats by relative difference, so against 0
    // an unrounded -0.00004 would fail.
    holder.mSetValue(-0.00004f);
    QCOMPARE(holder.mToFloat(), 0.0f);
}

void tst_ZrStateValue::buttonSetter_data()
{
    QTest::addColumn<bool>("sameButton");
    QTest::addColumn<bool>("sendSignal");
    QTest::addColumn<QStringList>("expected");

    // The id does not count: 7 instead of 0 with the same button still sends nothing.
    QTest::newRow("same button, with signal") << true << true << QStringList();
    QTest::newRow("new button, no signal") << false << false << QStringList{"button"};
    // The int signal carries the id passed to the setter, not the held value, and no QVariant
    // signal goes out.
    QTest::newRow("new button, with signal") << false << true << QStringList{"button", "int"};
}

void tst_ZrStateValue::buttonSetter()
{
    QFETCH(bool, sameButton);
    QFETCH(bool, sendSignal);
    QFETCH(QStringList, expected);

    QPushButton first, second;
    ZrStateValue holder;
    // A held value for the button calls to leave untouched; the last check reads it back.
    holder.mSetValue(1.5f);
    holder.mSetValue(&first, false, 0);
    QStringList* log = logSignals(holder);
    QSignalSpy idSpy(&holder, qOverload<int>(&ZrStateValue::mValueChanged));

    holder.mSetValue(sameButton ? &first : &second, sendSignal, 7);
    QCOMPARE(*log, expected);
    if (sendSignal && !sameButton)
        QCOMPARE(idSpy.at(0).at(0).toInt(), 7);
    QCOMPARE(holder.mGetButton(), sameButton ? &first : &second);
    QCOMPARE(holder.mGetValue(), QVariant(1.5f)); // the button path leaves the value alone
}

void tst_ZrStateValue::buttonHolderTag()
{
    QPushButton button;
    ZrStateValue holder;
    holder.mSetValue(&button, false, 0);
    QCOMPARE(holder.mDetectValueType(), StateValueType_Button); // nothing held: the tag stays
    holder.mSetValue(3);
    QCOMPARE(holder.mDetectValueType(), StateValueType_Int);
}

void tst_ZrStateValue::tagFollowsDetection_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("detected");

    QTest::newRow("nothing held keeps float") << Setter::None << QVariant() << int(StateValueType_Float);
    QTest::newRow("int") << Setter::Int << QVariant(5) << int(StateValueType_Int);
    QTest::newRow("bool") << Setter::Bool << QVariant(true) << int(StateValueType_Bool);
    QTest::newRow("float") << Setter::Float << QVariant(5.0f) << int(StateValueType_Float);
    // Detection leaves the tag as it was for a double, here the initial float, the same as with
    // nothing held.
    QTest::newRow("double keeps the tag") << Setter::Variant << QVariant(5.0) << int(StateValueType_Float);
    QTest::newRow("EQ point") << Setter::EQPoint << QVariant::fromValue(point(0, 0, 1.0f, 2.0f, 3.0f)) << int(StateValueType_EQPointValue);
    QTest::newRow("slope") << Setter::Slope << QVariant::fromValue(slope(1.0f, 2, 1)) << int(StateValueType_EQPointValueSlope);
}

void tst_ZrStateValue::tagFollowsDetection()
{
    QFETCH(Setter, setter);
    QFETCH(QVariant, value);
    QFETCH(int, detected);

    ZrStateValue holder;
    apply(holder, setter, value);
    QCOMPARE(int(holder.mDetectValueType()), detected);
}

void tst_ZrStateValue::pointCopiesFollowHeldValue()
{
    ZrStateValue holder;
    QCOMPARE(*holder.mToEQPointValue(), EQPointValue()); // nothing held: the zero copy
    holder.mSetValue(point(1, 2, 8000.0f, 4.5f, 0.9f));
    // Equality skips the reserved byte, so 0 matches the stored 1 here and the byte needs the
    // check of its own below.
    QCOMPARE(*holder.mToEQPointValue(), point(0, 2, 8000.0f, 4.5f, 0.9f));
    QCOMPARE(holder.mToEQPointValue()->reserved, quint8(1));
    // Storing a slope fills the slope copy and leaves the EQ point copy with its earlier contents,
    // so a reader has to know the held type to tell which copy is current.
    holder.mSetValue(slope(120.0f, 1, 2));
    QCOMPARE(*holder.mToEQPointValueSlope(), slope(120.0f, 1, 2));
    const float frequency = holder.mToEQPointValue()->frequency; // packed: copy before comparing
    QCOMPARE(frequency, 8000.0f); // the old copy stays
}

// Two distinct functions, so that a mix-up of the up and down callbacks shows in the comparison.
float plusOne(float v) { return v + 1; }
float minusOne(float v) { return v - 1; }

void tst_ZrStateValue::editHints()
{
    ZrStateValue holder;
    QCOMPARE(holder.mGetDecimals(), -1);
    // Preset to a real function, so that the null results prove that mGetEditCallbacks wrote to
    // all three.
    ZrFloatFunction up = plusOne, down = plusOne, input = plusOne;
    holder.mGetEditCallbacks(&up, &down, &input);
    QVERIFY(!up && !down && !input);

    holder.mSetDecimals(3);
    holder.mSetEditCallbacks(plusOne, minusOne, nullptr);
    holder.mGetEditCallbacks(&up, &down, &input);
    QCOMPARE(holder.mGetDecimals(), 3);
    QVERIFY(up == plusOne && down == minusOne && !input);
}

QTEST_MAIN(tst_ZrStateValue)
#include "tst_ZrStateValue.moc"
