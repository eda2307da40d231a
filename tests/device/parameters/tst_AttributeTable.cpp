/*
 * Checks two lookups keyed by attribute id: one gives the group and index on the wire, the other
 * the class, value kind and force-notify flag. Ids run from 0 to 423, system ones below 40 and
 * then eight channels of 48 each. Expected numbers are written out instead of computed, so a
 * shifted id fails a named row. Qt Test runs a slot once for each row filled by its partner ending
 * in _data. Two of the tests also build real attribute objects and hold them against the same
 * table.
 */
#include "device/parameters/AttributeAddressTable.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/AttributeTable.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/parameters/ZrDeviceAttributeEQPass.h"
#include "device/parameters/ZrDeviceAttributeFreeLink.h"
#include "device/parameters/ZrDeviceAttributeLink.h"
#include "device/parameters/ZrDeviceAttributeMode.h"

#include <QtTest>

#include <memory>
#include <set>

class tst_AttributeTable : public QObject
{
    Q_OBJECT

private slots:
    // Rows sit on both sides of each break in the mapping. Up to 27 the index equals the id; 28
    // goes back to 25, so from 29 to 39 the index is one less than the id. From 40 on the group is
    // (id - 40) / 48 + 1 and the index is the remainder: 335 gives 295 / 48 = 6 remainder 7, hence
    // group 7, index 7.
    void wireAddress_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << 0 << 0 << 0;
        QTest::newRow("connection") << 3 << 0 << 3;
        QTest::newRow("high-level source") << 25 << 0 << 25;
        QTest::newRow("last plain system") << 27 << 0 << 27;
        QTest::newRow("level select shares 25") << 28 << 0 << 25;
        QTest::newRow("29 one lower") << 29 << 0 << 28;
        QTest::newRow("front link") << 30 << 0 << 29;
        QTest::newRow("free link") << 34 << 0 << 33;
        QTest::newRow("limiter level") << 35 << 0 << 34;
        QTest::newRow("limiter response") << 36 << 0 << 35;
        QTest::newRow("last system") << 39 << 0 << 38;
        QTest::newRow("channel 1 first") << 40 << 1 << 0;
        QTest::newRow("channel 1 gain") << 43 << 1 << 3;
        QTest::newRow("channel 1 last") << 87 << 1 << 47;
        QTest::newRow("channel 2 first") << 88 << 2 << 0;
        QTest::newRow("channel 7 EQ pass") << 335 << 7 << 7;
        QTest::newRow("channel 8 first") << 376 << 8 << 0;
        QTest::newRow("last") << 423 << 8 << 47;
    }
    void wireAddress()
    {
        QFETCH(int, id);
        QFETCH(int, group);
        QFETCH(int, index);
        // The inner parentheses keep the comma between the braces from splitting the macro's
        // arguments. The casts are needed because brace initialisation refuses to narrow an int to
        // quint8.
        QCOMPARE(AttributeAddressTable::mGetAddress(id), (WireAddress{quint8(group), quint8(index)}));
    }

    void noAddressBeyondTheTable()
    {
        // 424 is the first id past the last channel, 40 + 8 * 48.
        QCOMPARE(AttributeAddressTable::mGetAddress(424), AttributeAddressTable::NoAddress);
        QCOMPARE(AttributeAddressTable::mGetAddress(-1), AttributeAddressTable::NoAddress);
    }

    // Group 0 uses indexes 0 to 38 only, with 25 twice; no group above 8;
    // every channel address is used exactly once.
    void addressesCoverTheWire()
    {
        std::multiset<int> seen;
        for (int id = 0; id < AttributeCount_ZK905; ++id) {
            const WireAddress a = AttributeAddressTable::mGetAddress(id);
            QVERIFY(a.group <= 8);
            QVERIFY(a.group > 0 ? a.index < 48 : a.index <= 38);
            // Indexes stay below 256, so different addresses get different keys, and in group 0
            // the key is the index itself.
            seen.insert(a.group * 256 + a.index);
        }
        // Key 25 is group 0, index 25, reached from ids 25 and 28.
        QCOMPARE(int(seen.count(25)), 2);
        // Total minus distinct keys counts the repeats, so 1 means that the pair above is the sole
        // clash. With 424 ids this leaves 423 distinct keys, as many as the 39 system and 384
        // channel addresses the bounds allow, so no address is left out either.
        QCOMPARE(int(seen.size()) - int(std::set<int>(seen.begin(), seen.end()).size()), 1);
    }

    // Goes through every id, so a flag set on an id outside the list fails just like a missing
    // one. All ten ids are below 40: no channel attribute has the flag.
    void forceNotifySet()
    {
        const std::set<int> expected{1, 2, 3, 5, 6, 7, 10, 18, 23, 24};
        for (int id = 0; id < AttributeCount_ZK905; ++id)
            QCOMPARE(AttributeTable::mGetInfo(id).forceNotify, expected.count(id) == 1);
    }

    // The EQ pass is index 7 of its channel, at 40 + 48 * (channel - 1) + 7. Channels 1 and 6 (47
    // and 287) have a class of their own for it, while channels 7 and 8 (335 and 383) use the
    // plain one.
    void classOfSpecialIDs_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::newRow("mode") << 6 << int(AttributeClassKind_Mode);
        QTest::newRow("front link") << 30 << int(AttributeClassKind_Link);
        QTest::newRow("whole-car link") << 33 << int(AttributeClassKind_Link);
        QTest::newRow("free link") << 34 << int(AttributeClassKind_FreeLink);
        QTest::newRow("limiter level") << 35 << int(AttributeClassKind_Plain);
        QTest::newRow("channel 1 EQ pass") << 47 << int(AttributeClassKind_EQPass);
        QTest::newRow("channel 6 EQ pass") << 287 << int(AttributeClassKind_EQPass);
        QTest::newRow("channel 7 EQ pass") << 335 << int(AttributeClassKind_Plain);
        QTest::newRow("channel 8 EQ pass") << 383 << int(AttributeClassKind_Plain);
        QTest::newRow("channel 6 mute") << 281 << int(AttributeClassKind_Plain);
    }
    void classOfSpecialIDs()
    {
        QFETCH(int, id);
        QFETCH(int, kind);
        QCOMPARE(int(AttributeTable::mGetInfo(id).classKind), kind);
        std::unique_ptr<ZrDeviceAttribute> a(AttributeTable::mCreateAttribute(quint16(id)));
        // The switch below has no case for the plain kind, so this flag is what catches a plain id
        // that is built as one of the special classes.
        const bool isSubclass = qobject_cast<ZrDeviceAttributeMode*>(a.get())
            || qobject_cast<ZrDeviceAttributeLink*>(a.get()) || qobject_cast<ZrDeviceAttributeFreeLink*>(a.get())
            || qobject_cast<ZrDeviceAttributeEQPass*>(a.get());
        QCOMPARE(isSubclass, kind != AttributeClassKind_Plain);
        switch (kind) {
        case AttributeClassKind_Mode:
            QVERIFY(qobject_cast<ZrDeviceAttributeMode*>(a.get()));
            break;
        case AttributeClassKind_Link:
            QVERIFY(qobject_cast<ZrDeviceAttributeLink*>(a.get()));
            break;
        case AttributeClassKind_FreeLink:
            QVERIFY(qobject_cast<ZrDeviceAttributeFreeLink*>(a.get()));
            break;
        case AttributeClassKind_EQPass:
            QVERIFY(qobject_cast<ZrDeviceAttributeEQPass*>(a.get()));
            break;
        }
    }

    // The channel rows mark where the kind changes inside a channel: band 1 is 48 and band 31 is
    // 48 + 30 = 78, so 79 is the first id after the bands.
    void valueKind_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::newRow("device info") << 9 << int(AttributeValueKind_Text);
        QTest::newRow("scene upload") << 5 << int(AttributeValueKind_Bytes);
        QTest::newRow("master volume") << 12 << int(AttributeValueKind_Float);
        QTest::newRow("high-priority action") << 20 << int(AttributeValueKind_Float);
        QTest::newRow("free links") << 34 << int(AttributeValueKind_Links);
        QTest::newRow("release time") << 37 << int(AttributeValueKind_Int);
        QTest::newRow("unused 29") << 29 << int(AttributeValueKind_None);
        QTest::newRow("ch1 routing") << 40 << int(AttributeValueKind_Int);
        QTest::newRow("ch1 mute") << 41 << int(AttributeValueKind_Bool);
        QTest::newRow("ch1 delay") << 44 << int(AttributeValueKind_Float);
        QTest::newRow("ch1 high-pass") << 45 << int(AttributeValueKind_Slope);
        QTest::newRow("ch1 band 1") << 48 << int(AttributeValueKind_Point);
        QTest::newRow("ch1 band 31") << 78 << int(AttributeValueKind_Point);
        QTest::newRow("ch1 DEQ1 mode") << 79 << int(AttributeValueKind_Int);
        QTest::newRow("ch1 DEQ1 level") << 80 << int(AttributeValueKind_Float);
        QTest::newRow("ch8 DEQ3 point") << 423 << int(AttributeValueKind_Point);
    }
    void valueKind()
    {
        QFETCH(int, id);
        QFETCH(int, kind);
        QCOMPARE(int(AttributeTable::mGetInfo(id).valueKind), kind);
    }

    void factoryCreatesAllInOrder()
    {
        const QList<ZrDeviceAttribute*> all = AttributeTable::mCreateAll();
        QCOMPARE(all.size(), 424);
        for (int id = 0; id < all.size(); ++id) {
            QCOMPARE(int(all[id]->mGetID()), id);
            QCOMPARE(all[id]->mIsForceNotify(), AttributeTable::mGetInfo(id).forceNotify);
            // A fresh attribute holds an invalid variant until a value is set; the system EQ pass
            // alone starts with one, which is true.
            QCOMPARE(all[id]->mGetValue().isValid(), id == AttributeID_ZK905_SystemEQPass);
        }
        QCOMPARE(all[AttributeID_ZK905_SystemEQPass]->mGetValue(), QVariant(true));
        qDeleteAll(all);
    }
};

QTEST_APPLESS_MAIN(tst_AttributeTable)
#include "tst_AttributeTable.moc"
