/*
 * Checks that name and value pairs queued on an item reach their widget when mApply runs, with
 * real QLabels as targets. The tests drive two items through one changer, apply an item alone, and
 * hand a captured item to a changer so that applying it undoes a later change.
 */
#include "controls/widgets/PropertyChanger.h"
#include "controls/widgets/PropertyChangerItem.h"

#include <QLabel>
#include <QtTest>

class tst_PropertyChanger : public QObject
{
    Q_OBJECT

private slots:
    void appliesEveryItemInOrder();
    void unknownNameBecomesDynamicProperty();
    void captureTakesPresentValues();
};

void tst_PropertyChanger::appliesEveryItemInOrder()
{
    QLabel first;
    QLabel second;
    PropertyChanger changer;
    PropertyChangerItem* item = changer.mAddWidget(&first);
    item->mAddProperty("text", "a");
    item->mAddProperty("text", "b"); // the later pair wins
    changer.mAddWidget(&second)->mAddProperty("geometry", QRect(1, 2, 30, 40));

    changer.mApply();

    QCOMPARE(first.text(), QString("b"));
    QCOMPARE(second.geometry(), QRect(1, 2, 30, 40));
}

void tst_PropertyChanger::unknownNameBecomesDynamicProperty()
{
    QLabel label;
    PropertyChangerItem item(&label);
    // QLabel declares no property called "class", so the value has to turn up among the dynamic
    // properties.
    item.mAddProperty("class", QStringList { "mainText" });

    item.mApply();

    QVERIFY(label.dynamicPropertyNames().contains("class"));
    QCOMPARE(label.property("class").toStringList(), QStringList { "mainText" });
}

void tst_PropertyChanger::captureTakesPresentValues()
{
    QLabel label("before");
    PropertyChangerItem item(&label);
    item.mAddProperty("text", "layout");

    PropertyChanger changer;
    // Capture before item.mApply(): the text is still "before" here, and a later capture would
    // hold "layout".
    changer.mAddItem(item.mCaptureCurrent());
    item.mApply();
    QCOMPARE(label.text(), QString("layout"));

    changer.mApply();
    QCOMPARE(label.text(), QString("before"));
}

QTEST_MAIN(tst_PropertyChanger)
#include "tst_PropertyChanger.moc"
