/*
 * Checks how a device parameter stores a value and which signals follow, first for the plain
 * attribute and then for its link, mode and free-link variants. Each test builds its own object,
 * attaches a spy or a recording lambda, and only then sets values, since a signal emitted before
 * the listener is attached would go unseen. Most behaviour is laid out in data tables whose rows
 * give the inputs and the expected count or order of signals. The tests share no state, so they
 * can run singly or in another order.
 */
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/parameters/ZrDeviceAttributeFreeLink.h"
#include "device/parameters/ZrDeviceAttributeLink.h"
#include "device/parameters/ZrDeviceAttributeMode.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(QList<QVariant>)

namespace {

// Records every signal of a parameter by name, in the order they come.
QStringList* recordSignals(ZrDeviceAttribute* a, QObject* context)
{
    // The log lives on the heap because the lambdas outlast this call. The context object owns it:
    // destroying the context deletes the log, so callers must not use or delete the returned
    // pointer after that.
    auto* log = new QStringList;
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    // The overloads share one name, so qOverload must pick each by argument type. Sender and
    // context live in one thread, so each handler runs during the emit and the log order is the
    // emission order.
    QObject::connect(a, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](ZrDeviceAttribute*) { log->append("general"); });
    QObject::connect(a, qOverload<float>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](float) { log->append("float"); });
    QObject::connect(a, qOverload<int>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](int) { log->append("int"); });
    QObject::connect(a, qOverload<bool>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](bool) { log->append("bool"); });
    QObject::connect(a, qOverload<EQPointValue>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](EQPointValue) { log->append("point"); });
    QObject::connect(a, qOverload<EQPointValueSlope>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](EQPointValueSlope) { log->append("slope"); });
    QObject::connect(a, qOverload<FreeLinkBit8Channel>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](FreeLinkBit8Channel) { log->append("links"); });
    QObject::connect(a, qOverload<QString>(&ZrDeviceAttribute::mValueChanged), context,
                     [log](QString) { log->append("text"); });
    return log;
}

QVariant point(quint8 reserved, float gain)
{
    // Only the reserved byte and the gain vary, so two points built here can differ in nothing
    // else.
    return QVariant::fromValue(EQPointValue{reserved, NormalEQPointType_PEQ, 1000.0f, gain, 4.3f});
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class tst_ZrDeviceAttribute : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets the values in order; "emits" is how many general signals follow.
    void changeTest_data()
    {
        // Columns come before rows, and each row streams its cells in this same order: values,
        // force, emits.
        QTest::addColumn<QList<QVariant>>("values");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("emits");
        const float nan = std::nanf("");
        const EQPointValueSlope hp{80.0f, SlopeType_24dB, CurverType_Bessel};
        EQPointValueSlope hpOtherFamily = hp;
        hpOtherFamily.family = CurverType_Butterworth;
        FreeLinkBit8Channel linked;
        linked.masks[0] = 0x03;

        QTest::newRow("same int twice") << QList<QVariant>{1, 1} << false << 1;
        // With force-notify on, equality no longer silences the second set, so the same two values
        // give 2 signals instead of 1.
        QTest::newRow("same int twice, force-notify") << QList<QVariant>{1, 1} << true << 2;
        // An attribute that was never set must be told apart from one set to an invalid QVariant.
        // Comparing the new value with an empty stored one would find them equal and give 0
        // signals.
        QTest::newRow("first value is always a change, even none") << QList<QVariant>{QVariant()} << false << 1;
        QTest::newRow("int then other int") << QList<QVariant>{1, 2} << false << 2;
        QTest::newRow("same float twice")
            << QList<QVariant>{QVariant::fromValue(-3.5f), QVariant::fromValue(-3.5f)} << false << 1;
        // NaN never equals itself under ==, so a plain comparison would report a change at every
        // repeat. The expected single signal requires two NaNs to count as the same value.
        QTest::newRow("NaN twice")
            << QList<QVariant>{QVariant::fromValue(nan), QVariant::fromValue(nan)} << false << 1;
        QTest::newRow("NaN then a number")
            << QList<QVariant>{QVariant::fromValue(nan), QVariant::fromValue(0.0f)} << false << 2;
        // The reserved byte takes no part in the comparison: going from 1 to 0 with equal gain is
        // no change.
        QTest::newRow("point differing in reserved byte only")
            << QList<QVariant>{point(1, 0.0f), point(0, 0.0f)} << false << 1;
        QTest::newRow("point with other gain") << QList<QVariant>{point(0, 0.0f), point(0, 1.0f)} << false << 2;
        // The NaN rule also holds for a field inside a point, not just for a bare float.
        QTest::newRow("point with NaN gain twice") << QList<QVariant>{point(0, nan), point(0, nan)} << false << 1;
        QTest::newRow("slope with other family")
            << QList<QVariant>{QVariant::fromValue(hp), QVariant::fromValue(hpOtherFamily)} << false << 2;
        QTest::newRow("same slope") << QList<QVariant>{QVariant::fromValue(hp), QVariant::fromValue(hp)} << false
                                    << 1;
        // Only masks[0] is set to 0x03 and the other masks keep their defaults, so one differing
        // mask is enough to count as a change.
        QTest::newRow("links with one other mask")
            << QList<QVariant>{QVariant::fromValue(FreeLinkBit8Channel()), QVariant::fromValue(linked)} << false
            << 2;
        QTest::newRow("same links")
            << QList<QVariant>{QVariant::fromValue(linked), QVariant::fromValue(linked)} << false << 1;
        QTest::newRow("same bytes") << QList<QVariant>{QByteArray("\x01\x02", 2), QByteArray("\x01\x02", 2)}
                                    << false << 1;
        QTest::newRow("same bytes, force-notify")
            << QList<QVariant>{QByteArray("\x01\x02", 2), QByteArray("\x01\x02", 2)} << true << 2;
    }
    void changeTest()
    {
        QFETCH(QList<QVariant>, values);
        QFETCH(bool, force);
        QFETCH(int, emits);
        ZrDeviceAttribute a(100);
        a.mSetForceNotify(force);
        // The general signal comes once per accepted change whatever the value type, so one spy
        // serves all rows.
        QSignalSpy general(&a, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));
        for (const QVariant& v : values)
            a.mSetValue(v);
        QCOMPARE(general.count(), emits);
    }

    void forcedRepeatMakesPreviousEqualCurrent()
    {
        ZrDeviceAttribute a(3);
        a.mSetForceNotify(true);
        a.mSetValue(0);
        a.mSetValue(0);
        // A forced repeat goes through the full store: the first 0 moves to the previous value and
        // the second becomes current. Code that compares the two then sees no difference, although
        // a signal was sent.
        QCOMPARE(a.mGetPreviousValue(), QVariant(0));
        QCOMPARE(a.mGetValue(), QVariant(0));
    }

    void unchangedPointKeepsStoredReservedByte()
    {
        ZrDeviceAttribute a(48);
        a.mSetValue(point(1, 0.0f));
        a.mSetValue(point(0, 0.0f));
        // A point judged equal is dropped whole and not stored, so the reserved byte stays 1 from
        // the first set, not 0 from the second.
        QCOMPARE(a.mGetValue().value<EQPointValue>().reserved, quint8(1));
    }

    // The typed signal follows the type of the value given, then the general one.
    void signalOrder_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("float") << QVariant::fromValue(2.5f) << QStringList{"float", "general"};
        QTest::newRow("int") << QVariant(7) << QStringList{"int", "general"};
        QTest::newRow("bool") << QVariant(true) << QStringList{"bool", "general"};
        QTest::newRow("text") << QVariant(QString("B274-C-KM615")) << QStringList{"text", "general"};
        QTest::newRow("point") << point(0, 1.0f) << QStringList{"point", "general"};
        QTest::newRow("slope") << QVariant::fromValue(EQPointValueSlope{}) << QStringList{"slope", "general"};
        QTest::newRow("links") << QVariant::fromValue(FreeLinkBit8Channel()) << QStringList{"links", "general"};
        QTest::newRow("bytes: no typed signal") << QVariant(QByteArray("ab")) << QStringList{"general"};
        // A plain 2.5 is a double, and the type is matched exactly: it is not narrowed to float to
        // reach that signal.
        QTest::newRow("double: no typed signal") << QVariant(2.5) << QStringList{"general"};
    }
    void signalOrder()
    {
        QFETCH(QVariant, value);
        QFETCH(QStringList, expected);
        // Declared before the attribute, so it is destroyed after it and the log stays valid for
        // the whole test.
        QObject context;
        ZrDeviceAttribute a(43);
        QStringList* log = recordSignals(&a, &context);
        a.mSetValue(value);
        // Comparing the whole list also proves that no other typed signal fired.
        QCOMPARE(*log, expected);
    }

    void typedSettersStoreTheirType()
    {
        ZrDeviceAttribute a(43);
        a.mSetValue(-3.5f);
        // The type is checked because a double holding -3.5 would look right by value and yet
        // trigger no typed signal.
        QCOMPARE(a.mGetValue().userType(), int(QMetaType::Float));
        char bytes[] = {1, 2, 3};
        // The length has to be passed, as the array has no terminator to end it.
        a.mSetValue(static_cast<void*>(bytes), 3);
        QCOMPARE(a.mGetValue(), QVariant(QByteArray("\x01\x02\x03", 3)));
    }

    void updateRequestCarriesTheParameter()
    {
        ZrDeviceAttribute a(18);
        QSignalSpy spy(&a, &ZrDeviceAttribute::mUpdateRequest);
        a.mUpdateAttribute();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ZrDeviceAttribute*>(), &a);
    }

    // Each row: a sequence of holds (true) and releases (false), then the flag.
    void holdCount_data()
    {
        QTest::addColumn<QList<bool>>("steps");
        QTest::addColumn<bool>("blocked");
        // Holds are counted: two holds make 2, one release leaves 1, and the send is still
        // blocked.
        QTest::newRow("two holds, one release") << QList<bool>{true, true, false} << true;
        QTest::newRow("two holds, two releases") << QList<bool>{true, true, false, false} << false;
        // The count must not go below zero. If the release took it to -1, the following hold would
        // only bring it back to 0 and leave sending unblocked.
        QTest::newRow("release at zero stays at zero") << QList<bool>{false, true} << true;
        QTest::newRow("release at zero unblocks") << QList<bool>{false} << false;
    }
    void holdCount()
    {
        QFETCH(QList<bool>, steps);
        QFETCH(bool, blocked);
        ZrDeviceAttribute a(89);
        for (bool hold : steps)
            a.mHoldSend(hold);
        QCOMPARE(a.mIsSendBlocked(), blocked);
    }

    void releaseClearsDirectBlock()
    {
        ZrDeviceAttribute a(89);
        // The block set here has no matching hold, yet a single release lifts it.
        a.mSetSendBlocked(true);
        a.mHoldSend(false);
        QVERIFY(!a.mIsSendBlocked());
    }

    void linkEnableDisable_data()
    {
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<QList<bool>>("enables");
        // The signal marks only the step between zero and non-zero. The first 0 is silent, 2 gives
        // true, 2 to 1 stays linked and is silent, and the last 0 gives false.
        QTest::newRow("0 to 2 to 1 to 0") << QList<int>{0, 2, 1, 0} << QList<bool>{true, false};
        QTest::newRow("first value 3 from none") << QList<int>{3} << QList<bool>{true};
        // No value yet counts as unlinked, so a first 0 disables nothing.
        QTest::newRow("first value 0 from none") << QList<int>{0} << QList<bool>{};
    }
    void linkEnableDisable()
    {
        QFETCH(QList<int>, selections);
        QFETCH(QList<bool>, enables);
        ZrDeviceAttributeLink link(30);
        QList<bool> seen;
        connect(&link, &ZrDeviceAttributeLink::mEnableLink, this, [&seen](bool on) { seen.append(on); });
        for (int s : selections)
            link.mSetValue(s);
        QCOMPARE(seen, enables);
    }

    void linkEnableComesBeforeGeneralSignal()
    {
        ZrDeviceAttributeLink link(33);
        QStringList log;
        connect(&link, &ZrDeviceAttributeLink::mEnableLink, this, [&log](bool) { log.append("enable"); });
        connect(&link, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged), this,
                [&log](ZrDeviceAttribute*) { log.append("general"); });
        link.mSetValue(1);
        // Listeners of the general signal can rely on the link having been enabled already.
        QCOMPARE(log, (QStringList{"enable", "general"}));
    }

    void modeSave_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("stored");
        // The stored number is the slot with the top bit set, read as a signed byte: 1 becomes
        // 0x81, which is 129 - 256 = -127.
        QTest::newRow("slot 1") << 1 << -127;
        QTest::newRow("slot 3") << 3 << -125;
        QTest::newRow("slot 6") << 6 << -122;
    }
    void modeSave()
    {
        QFETCH(int, slot);
        QFETCH(int, stored);
        ZrDeviceAttributeMode mode(6);
        mode.mSetForceNotify(true);
        QSignalSpy ints(&mode, qOverload<int>(&ZrDeviceAttribute::mValueChanged));
        QSignalSpy modes(&mode, &ZrDeviceAttributeMode::mModeChanged);
        mode.mSaveMode(slot);
        QCOMPARE(mode.mGetValue(), QVariant(stored));
        QCOMPARE(ints.count(), 1);
        QCOMPARE(ints.at(0).at(0).toInt(), stored);
        // Saving writes the value but does not report a change of mode.
        QCOMPARE(modes.count(), 0);
    }

    void modeLoad()
    {
        ZrDeviceAttributeMode mode(6);
        mode.mSetForceNotify(true);
        QSignalSpy general(&mode, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));
        QSignalSpy modes(&mode, &ZrDeviceAttributeMode::mModeChanged);
        mode.mLoadMode(0x83);
        // The value drops the top bit, 0x83 becoming 3, while mModeChanged carries the full 0x83.
        QCOMPARE(mode.mGetValue(), QVariant(3));
        QCOMPARE(modes.count(), 1);
        QCOMPARE(modes.at(0).at(0).toInt(), 0x83);
        mode.mLoadMode(0x83);
        QCOMPARE(general.count(), 2);  // force-notify: written each time
        QCOMPARE(modes.count(), 1);    // same mode: reported once
    }

    void currentModeReportsEveryFirstSlot()
    {
        ZrDeviceAttributeMode mode(6);
        QSignalSpy general(&mode, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));
        QSignalSpy modes(&mode, &ZrDeviceAttributeMode::mModeChanged);
        mode.mSetCurrentMode(0);
        mode.mSetCurrentMode(0);
        mode.mSetCurrentMode(-1);
        // Three calls give two reports, which fits slot 0 being reported even when repeated and -1
        // being ignored.
        QCOMPARE(modes.count(), 2);
        QCOMPARE(general.count(), 0);
        // Setting the current mode this way leaves the value unset, unlike loading or saving.
        QVERIFY(!mode.mGetValue().isValid());
    }

    void freeLinkRelation()
    {
        ZrDeviceAttributeFreeLink link(34);
        QSignalSpy general(&link, qOverload<ZrDeviceAttribute*>(&ZrDeviceAttribute::mValueChanged));
        link.mSetRelation(0, 0x01);  // already channel 1's own mask
        QCOMPARE(general.count(), 0);
        link.mSetRelation(0, 0x03);
        QCOMPARE(general.count(), 1);
        // The value holds just the one changed mask as a single byte, while the complete set is
        // read through mGetRelations.
        QCOMPARE(link.mGetValue(), QVariant(QByteArray("\x03", 1)));
        QCOMPARE(link.mGetRelations().masks[0], quint8(0x03));
        link.mSetRelation(8, 0x03);  // no such channel
        QCOMPARE(general.count(), 1);
    }

    void freeLinkRelationsLeaveValue()
    {
        ZrDeviceAttributeFreeLink link(34);
        QSignalSpy relations(&link, &ZrDeviceAttributeFreeLink::mRetionChanged);
        FreeLinkBit8Channel all;
        all.masks[0] = 0xFF;
        link.mSetRelations(all);
        QCOMPARE(relations.count(), 1);
        QCOMPARE(link.mGetRelations(), all);
        // Replacing the whole set has its own signal and leaves the value invalid, unlike a change
        // through mSetRelation.
        QVERIFY(!link.mGetValue().isValid());
    }
};

// No application object is created. That is enough here because signals are delivered directly and
// no test waits on an event loop.
QTEST_APPLESS_MAIN(tst_ZrDeviceAttribute)
#include "tst_ZrDeviceAttribute.moc"
