#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrButtonGroup.h"

#include <QRadioButton>
#include <QtTest>

class tst_ZrButtonGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchingChecksTheHoldersButton();
    void userChoiceReportsTheId();
    void idFromDeviceChecksTheButton();
    void idFromDeviceForHiddenHolderWaits();
    void unknownIdChangesNothing();

private:
    // Three exclusive buttons with ids 10, 20, 30 and one holder per channel.
    QWidget* mPanel = nullptr;
    QList<QRadioButton*> mButtons;
    ZrButtonGroup* mGroup = nullptr;
};

void tst_ZrButtonGroup::init()
{
    mPanel = new QWidget;
    mGroup = new ZrButtonGroup(mPanel);
    mButtons.clear();
    for (int id : {10, 20, 30}) {
        auto* button = new QRadioButton(mPanel);
        mGroup->addButton(button, id);
        mButtons << button;
    }
    mGroup->mAddStateValue(mButtons.at(0));
    mGroup->mAddStateValue(mButtons.at(1));
}

void tst_ZrButtonGroup::cleanup()
{
    delete mPanel;
}

void tst_ZrButtonGroup::switchingChecksTheHoldersButton()
{
    QCOMPARE(mGroup->mGetCurrentIndex(), -1);
    QSignalSpy stateSpy(mGroup, &ZrButtonGroup::mStateChanged);
    QSignalSpy idSpy(mGroup->mGetStateValue(1), qOverload<int>(&ZrStateValue::mValueChanged));

    mGroup->mChangeState(1);
    QVERIFY(mButtons.at(1)->isChecked());
    QCOMPARE(mGroup->mGetCurrentIndex(), 1);
    QCOMPARE(stateSpy.count(), 1);
    QCOMPARE(stateSpy.at(0).at(0).toInt(), 1);
    QCOMPARE(idSpy.count(), 0); // it already held that button

    mGroup->mChangeState(0);
    QVERIFY(mButtons.at(0)->isChecked());
    QCOMPARE(mGroup->mGetCurrentIndex(), 0);
    mGroup->mChangeState(9); // no such holder
    QCOMPARE(mGroup->mGetCurrentIndex(), 0);
}

void tst_ZrButtonGroup::userChoiceReportsTheId()
{
    mGroup->mChangeState(0);
    ZrStateValue* holder = mGroup->mGetStateValue(0);
    QSignalSpy idSpy(holder, qOverload<int>(&ZrStateValue::mValueChanged));
    QSignalSpy variantSpy(holder, qOverload<QVariant>(&ZrStateValue::mValueChanged));

    mButtons.at(2)->click();
    QCOMPARE(holder->mGetButton(), mButtons.at(2));
    QCOMPARE(idSpy.count(), 1);
    QCOMPARE(idSpy.at(0).at(0).toInt(), 30);
    QCOMPARE(variantSpy.count(), 0); // the button path never touches the value
    QCOMPARE(mGroup->mGetStateValue(1)->mGetButton(), mButtons.at(1));
}

void tst_ZrButtonGroup::idFromDeviceChecksTheButton()
{
    mGroup->mChangeState(0);
    ZrStateValue* holder = mGroup->mGetStateValue(0);
    QSignalSpy idSpy(holder, qOverload<int>(&ZrStateValue::mValueChanged));

    holder->mSetValue(20); // as the bound device parameter does
    QVERIFY(mButtons.at(1)->isChecked());
    QCOMPARE(holder->mGetButton(), mButtons.at(1));
    QCOMPARE(idSpy.count(), 2); // the device's value, then the id repeated once
    QCOMPARE(idSpy.at(1).at(0).toInt(), 20);
}

void tst_ZrButtonGroup::idFromDeviceForHiddenHolderWaits()
{
    mGroup->mChangeState(0);
    ZrStateValue* hidden = mGroup->mGetStateValue(1);
    hidden->mSetValue(30);
    QCOMPARE(hidden->mGetButton(), mButtons.at(2));
    QVERIFY(mButtons.at(0)->isChecked());
    mGroup->mChangeState(1);
    QVERIFY(mButtons.at(2)->isChecked());
}

void tst_ZrButtonGroup::unknownIdChangesNothing()
{
    mGroup->mChangeState(0);
    ZrStateValue* holder = mGroup->mGetStateValue(0);
    QSignalSpy buttonSpy(holder, qOverload<QAbstractButton*>(&ZrStateValue::mValueChanged));
    holder->mSetValue(99);
    QCOMPARE(holder->mGetButton(), mButtons.at(0));
    QVERIFY(mButtons.at(0)->isChecked());
    QCOMPARE(buttonSpy.count(), 0);
}

QTEST_MAIN(tst_ZrButtonGroup)
#include "tst_ZrButtonGroup.moc"
