/*
 * Exercises a button group in which several state holders share one set of exclusive buttons, each
 * holder remembering its own choice. mChangeState selects the holder that the buttons display; a
 * click then goes into that holder, and a value set on it comes back as a checked button. The
 * tests watch the overloads of mValueChanged separately, since the int, QVariant and button
 * signals fire on different paths.
 */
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
    QWidget* m_panel = nullptr;
    // In id order: index 0 has id 10, index 1 has id 20 and index 2 has id 30.
    QList<QRadioButton*> m_buttons;
    ZrButtonGroup* m_group = nullptr;
};

void tst_ZrButtonGroup::init()
{
    m_panel = new QWidget;
    m_group = new ZrButtonGroup(m_panel);
    // The previous test's buttons were deleted with their panel, so the old pointers must go
    // before new ones are added.
    m_buttons.clear();
    for (int id : {10, 20, 30}) {
        auto* button = new QRadioButton(m_panel);
        m_group->addButton(button, id);
        m_buttons << button;
    }
    // Holder 0 starts on the button with id 10 and holder 1 on the one with id 20, so switching
    // holders visibly changes the checked button.
    m_group->mAddStateValue(m_buttons.at(0));
    m_group->mAddStateValue(m_buttons.at(1));
}

void tst_ZrButtonGroup::cleanup()
{
    // The buttons are children of the panel and are deleted with it.
    delete m_panel;
}

void tst_ZrButtonGroup::switchingChecksTheHoldersButton()
{
    // No holder is current until the first mChangeState.
    QCOMPARE(m_group->mGetCurrentIndex(), -1);
    QSignalSpy stateSpy(m_group, &ZrButtonGroup::mStateChanged);
    QSignalSpy idSpy(m_group->mGetStateValue(1), qOverload<int>(&ZrStateValue::mValueChanged));

    m_group->mChangeState(1);
    QVERIFY(m_buttons.at(1)->isChecked());
    QCOMPARE(m_group->mGetCurrentIndex(), 1);
    QCOMPARE(stateSpy.count(), 1);
    QCOMPARE(stateSpy.at(0).at(0).toInt(), 1);
    QCOMPARE(idSpy.count(), 0); // it already held that button

    m_group->mChangeState(0);
    QVERIFY(m_buttons.at(0)->isChecked());
    QCOMPARE(m_group->mGetCurrentIndex(), 0);
    m_group->mChangeState(9); // no such holder
    QCOMPARE(m_group->mGetCurrentIndex(), 0);
}

void tst_ZrButtonGroup::userChoiceReportsTheId()
{
    m_group->mChangeState(0);
    ZrStateValue* holder = m_group->mGetStateValue(0);
    QSignalSpy idSpy(holder, qOverload<int>(&ZrStateValue::mValueChanged));
    QSignalSpy variantSpy(holder, qOverload<QVariant>(&ZrStateValue::mValueChanged));

    m_buttons.at(2)->click();
    QCOMPARE(holder->mGetButton(), m_buttons.at(2));
    QCOMPARE(idSpy.count(), 1);
    QCOMPARE(idSpy.at(0).at(0).toInt(), 30);
    QCOMPARE(variantSpy.count(), 0); // the button path never touches the value
    // The click changed holder 0 alone; holder 1 keeps the button with id 20 although it shares
    // the buttons.
    QCOMPARE(m_group->mGetStateValue(1)->mGetButton(), m_buttons.at(1));
}

void tst_ZrButtonGroup::idFromDeviceChecksTheButton()
{
    m_group->mChangeState(0);
    ZrStateValue* holder = m_group->mGetStateValue(0);
    QSignalSpy idSpy(holder, qOverload<int>(&ZrStateValue::mValueChanged));

    holder->mSetValue(20); // as the bound device parameter does
    QVERIFY(m_buttons.at(1)->isChecked());
    QCOMPARE(holder->mGetButton(), m_buttons.at(1));
    QCOMPARE(idSpy.count(), 2); // the device's value, then the id repeated once
    QCOMPARE(idSpy.at(1).at(0).toInt(), 20);
}

void tst_ZrButtonGroup::idFromDeviceForHiddenHolderWaits()
{
    m_group->mChangeState(0);
    ZrStateValue* hidden = m_group->mGetStateValue(1);
    hidden->mSetValue(30);
    // A holder that is not current resolves id 30 to its button at once, but the visible check
    // mark stays on holder 0's button until mChangeState(1).
    QCOMPARE(hidden->mGetButton(), m_buttons.at(2));
    QVERIFY(m_buttons.at(0)->isChecked());
    m_group->mChangeState(1);
    QVERIFY(m_buttons.at(2)->isChecked());
}

void tst_ZrButtonGroup::unknownIdChangesNothing()
{
    m_group->mChangeState(0);
    ZrStateValue* holder = m_group->mGetStateValue(0);
    QSignalSpy buttonSpy(holder, qOverload<QAbstractButton*>(&ZrStateValue::mValueChanged));
    // No button has id 99, so the holder keeps its button and sends no button signal.
    holder->mSetValue(99);
    QCOMPARE(holder->mGetButton(), m_buttons.at(0));
    QVERIFY(m_buttons.at(0)->isChecked());
    QCOMPARE(buttonSpy.count(), 0);
}

QTEST_MAIN(tst_ZrButtonGroup)
#include "tst_ZrButtonGroup.moc"
