/*
 * Exercises a check box that displays one of several boolean state holders at a time. mChangeState
 * picks the holder by index; from then on clicks are written to it and its value changes move the
 * check mark, while the other holders keep their own values. The last test covers the text label
 * laid over the box.
 */
#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrCheckBox.h"

#include <QLabel>
#include <QtTest>

class tst_ZrCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void switchingToOtherStateWritesItBackSilently();
    void userClickGoesToCurrentHolder();
    void followsOnlyTheCurrentHolder();
    void indicatorAndLabelFillTheBox();
};

void tst_ZrCheckBox::switchingToOtherStateWritesItBackSilently()
{
    ZrCheckBox box;
    box.mAddStateValue(false);
    ZrStateValue* on = box.mAddStateValue(true);
    box.mChangeState(0);
    // The spies start after mChangeState(0), so they count just what the switch to holder 1
    // causes.
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    QSignalSpy holderSpy(on, qOverload<QVariant>(&ZrStateValue::mValueChanged));

    box.mChangeState(1);
    QVERIFY(box.isChecked());
    QCOMPARE(toggled.count(), 1);
    // The box toggles once, from false to true, but the holder already had that value and must not
    // announce it as new.
    QCOMPARE(holderSpy.count(), 0);
    QCOMPARE(on->mGetValue(), QVariant(true));
}

void tst_ZrCheckBox::userClickGoesToCurrentHolder()
{
    ZrCheckBox box;
    box.resize(40, 20);
    box.show();
    ZrStateValue* first = box.mAddStateValue(false);
    ZrStateValue* second = box.mAddStateValue(false);
    box.mChangeState(1);
    QSignalSpy spy(second, qOverload<bool>(&ZrStateValue::mValueChanged));

    // The box was sized and shown first, so the centre of its 40 x 20 area, (19, 9), is a real
    // place to click.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    QVERIFY(box.isChecked());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(first->mToBool(), false);
}

void tst_ZrCheckBox::followsOnlyTheCurrentHolder()
{
    ZrCheckBox box;
    ZrStateValue* first = box.mAddStateValue(false);
    ZrStateValue external;
    external.mSetValue(false);
    box.mAppendStateValue(&external);
    // An appended holder takes the next index, 1 here; index 2 is past the end and gives null.
    QCOMPARE(box.mGetStateValue(1), &external);
    QVERIFY(!box.mGetStateValue(2));

    box.mChangeState(1);
    external.mSetValue(true); // from the device
    QVERIFY(box.isChecked());

    box.mChangeState(0);
    // The box returns to the first holder's false although the external one is still true.
    QVERIFY(!box.isChecked());
    external.mSetValue(false); // no longer shown
    first->mSetValue(false);
    QVERIFY(!box.isChecked());
    QCOMPARE(external.mToBool(), false);
    box.mChangeState(7); // no such holder
    QVERIFY(!box.isChecked());
    first->mSetValue(true);
    QVERIFY(box.isChecked());
}

void tst_ZrCheckBox::indicatorAndLabelFillTheBox()
{
    ZrCheckBox box;
    box.mSetText(QStringLiteral("静音"));
    box.resize(48, 22);
    box.show();
    // The indicator is given the box's own 48 x 22 size. The comparison is exact, down to the two
    // trailing spaces.
    QCOMPARE(box.styleSheet(), QStringLiteral("::indicator {width:48px; height:22px;}  "));
    auto* label = box.findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("静音"));
    QCOMPARE(label->size(), QSize(48, 22));
    // The label covers the whole box, so without this attribute it would take the clicks meant for
    // the box.
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
}

QTEST_MAIN(tst_ZrCheckBox)
#include "tst_ZrCheckBox.moc"
