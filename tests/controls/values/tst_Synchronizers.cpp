/*
 * Tests the synchronisers that keep several value holders, or several buttons, at one common
 * state. A change of one member is copied to the others and must die out there instead of echoing
 * round. ZrWidgetSysnchronizerStateValue starts paused and has to be resumed or seeded with
 * mSyncFrom, while ZrWidgetSynchronizerRadioButton syncs from the start; ZrWSSList passes pause,
 * resume and seeding on to the synchronisers it owns. Holders owns the values and counts their
 * signals, so it is declared before the synchroniser that points at them.
 */
#include "controls/values/ZrStateValue.h"
#include "controls/values/ZrWidgetSynchronizerRadioButton.h"
#include "controls/values/ZrWidgetSysnchronizerStateValue.h"
#include "controls/values/ZrWSSList.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>
#include <vector>

class tst_Synchronizers : public QObject
{
    Q_OBJECT

private slots:
    void changeOfOneReachesTheOthersOnce();
    void pausedCopiesNothingUntilNextChange();
    void syncFromSeedsAndEndsConnected();
    void syncFromEqualValuesIsSilent();
    void addingConnectsOnlyWhenSyncing();
    void nanSettlesInABoundPair();
    void listPausesResumesAndSeedsAll();
    void listClearDeletesSynchronizers();
    void radioButtonsFollowEachOther();
    void addedButtonTakesTheCommonState();
    void removedButtonNoLongerFollows();
    void pausedButtonsStayApart();
};

namespace {

// Holders with one spy per signal, all created at the same value.
struct Holders
{
    // Held by pointer because a QObject cannot be moved, and the synchronisers and spies need
    // addresses that stay put as the vector grows.
    std::vector<std::unique_ptr<ZrStateValue>> holders;
    std::vector<std::unique_ptr<QSignalSpy>> variantSpies;
    std::vector<std::unique_ptr<QSignalSpy>> floatSpies;

    Holders(int count, float initial)
    {
        for (int i = 0; i < count; ++i) {
            holders.emplace_back(new ZrStateValue);
            // Set before the spies are attached, so the counts start at 0.
            holders.back()->mSetValue(initial);
            variantSpies.emplace_back(new QSignalSpy(at(i), qOverload<QVariant>(&ZrStateValue::mValueChanged)));
            floatSpies.emplace_back(new QSignalSpy(at(i), qOverload<float>(&ZrStateValue::mValueChanged)));
        }
    }
    ZrStateValue* at(int i) const { return holders.at(i).get(); }
    void addTo(ZrWidgetSysnchronizerStateValue& sync) const
    {
        for (const auto& h : holders)
            sync.mAddStateValue(h.get());
    }
    QList<float> values() const
    {
        QList<float> result;
        for (const auto& h : holders)
            result << h->mToFloat();
        return result;
    }
    QList<int> emitCounts() const
    {
        QList<int> result;
        for (const auto& spy : variantSpies)
            result << spy->count();
        return result;
    }
};

} // namespace

void tst_Synchronizers::changeOfOneReachesTheOthersOnce()
{
    Holders h(3, 0.0f);
    ZrWidgetSysnchronizerStateValue sync;
    h.addTo(sync);
    sync.mResumeSync();

    h.at(0)->mSetValue(-3.5f);
    QCOMPARE(h.values(), (QList<float>{-3.5f, -3.5f, -3.5f}));
    // One change, one signal from each holder: the copies signal too, and an echo back into the
    // group would show up as a 2.
    QCOMPARE(h.emitCounts(), (QList<int>{1, 1, 1}));
    QCOMPARE(h.floatSpies.at(1)->count(), 1);
    QCOMPARE(h.floatSpies.at(2)->count(), 1);
    QVERIFY(sync.mIsSyncing());

    h.at(2)->mSetValue(6.0f); // any member can lead
    QCOMPARE(h.values(), (QList<float>{6.0f, 6.0f, 6.0f}));
    QCOMPARE(h.emitCounts(), (QList<int>{2, 2, 2}));
}

void tst_Synchronizers::pausedCopiesNothingUntilNextChange()
{
    Holders h(2, 0.0f);
    ZrWidgetSysnchronizerStateValue sync;
    h.addTo(sync);
    sync.mResumeSync();
    sync.mPauseSync();
    QVERIFY(!sync.mIsSyncing());

    h.at(0)->mSetValue(1.0f);
    QCOMPARE(h.values(), (QList<float>{1.0f, 0.0f}));
    // Resuming reconnects but does not reconcile: 1 and 0 stay apart until the next change, whose
    // 2 then reaches both.
    sync.mResumeSync();
    QCOMPARE(h.values(), (QList<float>{1.0f, 0.0f}));
    h.at(1)->mSetValue(2.0f);
    QCOMPARE(h.values(), (QList<float>{2.0f, 2.0f}));
}

void tst_Synchronizers::syncFromSeedsAndEndsConnected()
{
    Holders h(3, 0.0f);
    h.at(1)->mSetValue(4.5f);
    ZrWidgetSysnchronizerStateValue sync; // never resumed: paused
    h.addTo(sync);

    sync.mSyncFrom(1);
    QCOMPARE(h.values(), (QList<float>{4.5f, 4.5f, 4.5f}));
    // Holder 1 has its one signal from the 4.5 set above; the seeding adds one to each of the
    // others and none to the source.
    QCOMPARE(h.emitCounts(), (QList<int>{1, 1, 1}));
    QVERIFY(sync.mIsSyncing());
    h.at(0)->mSetValue(-1.0f);
    QCOMPARE(h.values(), (QList<float>{-1.0f, -1.0f, -1.0f}));

    ZrWidgetSysnchronizerStateValue empty;
    empty.mSyncFrom(0); // nothing to give, nothing breaks
    QVERIFY(empty.mIsSyncing());
}

void tst_Synchronizers::syncFromEqualValuesIsSilent()
{
    Holders h(3, 2.0f);
    ZrWidgetSysnchronizerStateValue sync;
    h.addTo(sync);
    sync.mSyncFrom(0);
    QCOMPARE(h.emitCounts(), (QList<int>{0, 0, 0}));
}

void tst_Synchronizers::addingConnectsOnlyWhenSyncing()
{
    Holders h(2, 0.0f);
    ZrWidgetSysnchronizerStateValue fresh;
    h.addTo(fresh);
    h.at(0)->mSetValue(1.0f);
    QCOMPARE(h.values(), (QList<float>{1.0f, 0.0f}));

    Holders g(2, 0.0f);
    ZrWidgetSysnchronizerStateValue running;
    // Resumed while still empty, so holders added afterwards are connected on arrival, unlike
    // those of fresh, which is still paused.
    running.mResumeSync();
    g.addTo(running);
    g.at(1)->mSetValue(1.0f);
    QCOMPARE(g.values(), (QList<float>{1.0f, 1.0f}));
}

// Two holders bound to each other both ways (as a control and a parameter are),
// inside a synchroniser: a NaN must settle, not bounce until the stack runs out.
void tst_Synchronizers::nanSettlesInABoundPair()
{
    Holders h(3, 0.0f);
    ZrWidgetSysnchronizerStateValue sync;
    h.addTo(sync);
    sync.mResumeSync();
    ZrStateValue parameter;
    connect(h.at(0), qOverload<QVariant>(&ZrStateValue::mValueChanged), &parameter,
            qOverload<QVariant>(&ZrStateValue::mSetValue));
    connect(&parameter, qOverload<QVariant>(&ZrStateValue::mValueChanged), h.at(0),
            qOverload<QVariant>(&ZrStateValue::mSetValue));

    // NaN compares unequal to itself, so a plain comparison would take the value coming back for a
    // change and send it on again. One signal per holder shows that the way from parameter over
    // holder 0 to the others is walked once.
    parameter.mSetValue(std::numeric_limits<float>::quiet_NaN());
    QVERIFY(std::isnan(h.at(2)->mToFloat()));
    QCOMPARE(h.emitCounts(), (QList<int>{1, 1, 1}));
}

void tst_Synchronizers::listPausesResumesAndSeedsAll()
{
    Holders a(2, 0.0f), b(2, 0.0f);
    a.at(0)->mSetValue(1.0f);
    // The index given to mSyncFrom below applies within each synchroniser, so holder 0 leads in
    // both groups; this one passes a bool on to a partner that held a float.
    b.at(0)->mSetValue(true);
    ZrWSSList list;
    a.addTo(*list.mAddSynchronizer());
    ZrWidgetSysnchronizerStateValue* second = list.mAddSynchronizer();
    b.addTo(*second);

    list.mSyncFrom(0);
    QCOMPARE(a.values(), (QList<float>{1.0f, 1.0f}));
    QCOMPARE(b.at(1)->mGetValue(), QVariant(true));
    QVERIFY(second->mIsSyncing());

    list.mPauseSync();
    QVERIFY(!second->mIsSyncing());
    a.at(1)->mSetValue(5.0f);
    QCOMPARE(a.values(), (QList<float>{1.0f, 5.0f}));

    list.mResumeSync();
    a.at(1)->mSetValue(6.0f);
    QCOMPARE(a.values(), (QList<float>{6.0f, 6.0f}));
}

void tst_Synchronizers::listClearDeletesSynchronizers()
{
    Holders h(2, 0.0f);
    ZrWSSList list;
    ZrWidgetSysnchronizerStateValue* sync = list.mAddSynchronizer();
    h.addTo(*sync);
    sync->mResumeSync();
    // sync dangles from here on, since the list owns what mAddSynchronizer returns.
    list.mClear(); // deleting disconnects: the holders carry on alone
    h.at(0)->mSetValue(3.0f);
    QCOMPARE(h.values(), (QList<float>{3.0f, 0.0f}));
    list.mAddSynchronizer(); // left for the destructor to delete
}

void tst_Synchronizers::radioButtonsFollowEachOther()
{
    // Check boxes do here although the class is named for radio buttons; each can be switched off
    // by itself.
    QCheckBox a, b, c;
    ZrWidgetSynchronizerRadioButton sync;
    sync.mAddButton(&a);
    sync.mAddButton(&b);
    sync.mAddButton(&c);
    QSignalSpy spyC(&c, &QAbstractButton::toggled);

    b.setChecked(true);
    QVERIFY(a.isChecked() && b.isChecked() && c.isChecked());
    // toggled is sent on a real change only, so 1 shows that c was switched once and not flipped
    // back and forth.
    QCOMPARE(spyC.count(), 1);
    a.setChecked(false);
    QVERIFY(!a.isChecked() && !b.isChecked() && !c.isChecked());
    QCOMPARE(spyC.count(), 2);
}

void tst_Synchronizers::addedButtonTakesTheCommonState()
{
    QCheckBox a, b, c;
    ZrWidgetSynchronizerRadioButton sync;
    sync.mAddButton(&a);
    QVERIFY(!sync.mIsAnyChecked());
    a.setChecked(true);
    // Joining works as an OR: an unchecked newcomer takes the group's check, and a checked one
    // gives its check to the group.
    sync.mAddButton(&b);
    QVERIFY(b.isChecked());
    QVERIFY(sync.mIsAnyChecked());

    c.setChecked(true); // a checked newcomer checks everyone
    a.setChecked(false);
    b.setChecked(false);
    sync.mAddButton(&c);
    QVERIFY(a.isChecked() && b.isChecked() && c.isChecked());
}

void tst_Synchronizers::removedButtonNoLongerFollows()
{
    QCheckBox a, b;
    ZrWidgetSynchronizerRadioButton sync;
    sync.mAddButton(&a);
    sync.mAddButton(&b);
    sync.mRemoveButton(&b);
    a.setChecked(true);
    QVERIFY(!b.isChecked());
    // Checking a has left b clear; with b checked, clearing a must not reach it either.
    b.setChecked(true);
    a.setChecked(false);
    QVERIFY(b.isChecked());
}

void tst_Synchronizers::pausedButtonsStayApart()
{
    QCheckBox a, b;
    ZrWidgetSynchronizerRadioButton sync;
    QVERIFY(sync.mIsSyncing());
    sync.mAddButton(&a);
    sync.mPauseSync();
    sync.mAddButton(&b); // not connected while paused
    b.setChecked(true);
    QVERIFY(!a.isChecked());
    sync.mResumeSync();
    QVERIFY(sync.mIsSyncing());
    // a and b differ at this point; checking a brings them level, and clearing b then shows that
    // the button added during the pause was connected by mResumeSync.
    a.setChecked(true);
    b.setChecked(false);
    QVERIFY(!a.isChecked());
}

QTEST_MAIN(tst_Synchronizers)
#include "tst_Synchronizers.moc"
