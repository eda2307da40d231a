/*
 * Tests a row of eight channel boxes that shows and edits the group of one shown channel, and the
 * chain nodes that hold such groups. A click on the panel links or unlinks a channel and emits all
 * eight masks; mSetValue() loads masks from outside and emits just when they differ from those
 * held. The group's bits stand in the byte of its master channel, so the same channels can give
 * different masks. The node tests work without the panel and check who holds the master flag as a
 * chain is joined, cut and walked.
 */
#include "device/parameters/ZrMetaTypes.h"
#include "dialogs/ZrFreeLinkNode.h"
#include "dialogs/ZrFreeLinkWidget.h"
#include "tests/support/FreeLinkRecords.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>

class tst_FreeLinkWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZrFreeLinkWidget> m_panel;
    // Declared after the panel and built on it, so it is also released first.
    std::unique_ptr<QSignalSpy> m_spy;

    // Relies on findChildren() returning the boxes in the order they were created; newPanel()
    // confirms this by their texts. The index counts from 0, whereas click() and checked() count
    // from 1.
    QCheckBox* box(int channel) const
    {
        return m_panel->findChildren<QCheckBox*>().at(channel);
    }

    // Channels (1-based) whose boxes are checked.
    QList<int> checked() const
    {
        QList<int> result;
        for (int i = 0; i < 8; ++i) {
            if (box(i)->isChecked())
                result.append(i + 1);
        }
        return result;
    }

    void click(int channel) { QTest::mouseClick(box(channel - 1), Qt::LeftButton); }

    // Needs at least one emission, as last() must not be called on an empty list.
    FreeLinkBit8Channel lastEmitted() const { return m_spy->last().at(0).value<FreeLinkBit8Channel>(); }

private slots:
    // Runs once before the tests, because QSignalSpy can store the masks argument only if its type
    // is registered.
    void initTestCase() { zrRegisterMetaTypes(); }

    void init()
    {
        m_panel = std::make_unique<ZrFreeLinkWidget>();
        m_spy = std::make_unique<QSignalSpy>(m_panel.get(), &ZrFreeLinkWidget::mValueChanged);
        m_panel->resize(720, 20);
        m_panel->show();
    }
    void cleanup()
    {
        m_spy.reset();
        m_panel.reset();
    }

    void newPanel()
    {
        QCOMPARE(checked(), QList<int>{1});
        QCOMPARE(m_panel->mBuildLinkMasks(), FreeLinkBit8Channel());
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(box(i)->text(), QStringLiteral("CH%1").arg(i + 1));
            QCOMPARE(box(i)->property("class").toStringList(), QStringList{"DelayUintRadioButtons"});
        }
        // 720 pixels over eight boxes gives 90 each, so box 3 starts at 3 * 90 = 270.
        QCOMPARE(box(3)->geometry(), QRect(270, 0, 56, 20));
    }

    void panelSequence()
    {
        click(3);
        QCOMPARE(m_spy->count(), 1);
        QCOMPARE(lastEmitted(), masksOf({0x05, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));
        QCOMPARE(checked(), (QList<int>{1, 3}));

        // The argument counts from 0, so this shows channel 3. Switching the view emits nothing
        // and still shows the whole group.
        m_panel->mSetCurrentChannel(2);
        QCOMPARE(m_spy->count(), 1);
        QCOMPARE(checked(), (QList<int>{1, 3}));

        click(5);
        QCOMPARE(m_spy->count(), 2);
        // The click makes the shown channel 3 the master: bits 0, 2 and 4 now stand in byte 2 as
        // 0x15, and byte 0 falls back to its own 0x01.
        QCOMPARE(lastEmitted(), masksOf({0x01, 0x02, 0x15, 0x08, 0x10, 0x20, 0x40, 0x80}));

        // Unchecking the shown channel's own box takes it out of its group.
        click(3);
        QCOMPARE(m_spy->count(), 3);
        // Channels 1 and 5 stay linked without channel 3, and 1 is their master: 0x01 + 0x10 =
        // 0x11 in byte 0.
        QCOMPARE(lastEmitted(), masksOf({0x11, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));
        QCOMPARE(checked(), QList<int>{3});
    }

    void uncheckingAMemberLeavesTheGroup()
    {
        click(2);
        click(4);
        click(2);
        QCOMPARE(lastEmitted(), masksOf({0x09, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));
        QCOMPARE(checked(), (QList<int>{1, 4}));
    }

    void currentChannelOutsideRangeIgnored()
    {
        click(2);
        m_panel->mSetCurrentChannel(8);
        m_panel->mSetCurrentChannel(-1);
        QCOMPARE(checked(), (QList<int>{1, 2}));
        m_panel->mSetCurrentChannel(6);
        QCOMPARE(checked(), QList<int>{7});
    }

    void setValueWithHeldMasksChangesNothing()
    {
        click(3);
        m_panel->mSetValue(masksOf({0x05, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));
        // The single emission is the one from the click; loading the masks already held adds none.
        QCOMPARE(m_spy->count(), 1);
        QCOMPARE(checked(), (QList<int>{1, 3}));
    }

    void setValueRebuildsGroups()
    {
        const FreeLinkBit8Channel masks = masksOf({0x11, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
        m_panel->mSetValue(masks);
        // One load means one emission, not one for each link that is rebuilt.
        QCOMPARE(m_spy->count(), 1);
        QCOMPARE(lastEmitted(), masks);
        QCOMPARE(checked(), (QList<int>{1, 5}));
        QCOMPARE(m_panel->mBuildLinkMasks(), masks);
    }

    void setValueMakesTheByteOwnerMaster()
    {
        // Byte 1 holds 0x03, so channel 2 must become master although the panel shows channel 1.
        // If channel 1 took the role, the masks would come back as 0x03 in byte 0, and the second
        // load would emit again.
        const FreeLinkBit8Channel masks = masksOf({0x01, 0x03, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
        m_panel->mSetValue(masks);
        QCOMPARE(m_panel->mBuildLinkMasks(), masks);
        m_panel->mSetValue(masks);
        QCOMPARE(m_spy->count(), 1);
    }

    void setValueDissolvesOldGroups()
    {
        click(2);
        click(3);
        m_panel->mSetValue(FreeLinkBit8Channel());
        QCOMPARE(m_panel->mBuildLinkMasks(), FreeLinkBit8Channel());
        QCOMPARE(checked(), QList<int>{1});
    }
};

// Nodes live on the stack here and are linked by plain pointers, so a test has to keep them all in
// scope while it asks about the chain.
class tst_FreeLinkNode : public QObject
{
    Q_OBJECT

private slots:
    void unlinkHandsMasterFlagOn()
    {
        ZrFreeLinkNode a(0), b(1), c(2);
        a.mLink(&b);
        a.mLink(&c);
        b.mSetCurrent();
        // The flag goes back to a, and the gap closes so that c still finds a as its head. The
        // removed node becomes its own master.
        b.mUnlink();
        QCOMPARE(c.mFindCurrent(), &a);
        QCOMPARE(b.mFindCurrent(), &b);
        QCOMPARE(c.mHead(), &a);
    }

    void unlinkedHeadPassesFlagForward()
    {
        ZrFreeLinkNode a(0), b(1);
        a.mLink(&b);
        a.mSetCurrent();
        // There is no node before a, so b takes over both the flag and the place of the head.
        a.mUnlink();
        QCOMPARE(b.mFindCurrent(), &b);
        QCOMPARE(b.mHead(), &b);
    }

    void collectChainFromTheMiddle()
    {
        ZrFreeLinkNode a(0), b(1), c(2), d(3);
        a.mLink(&b);
        a.mLink(&c);
        a.mLink(&d);
        // The list starts with d in it to show that old contents do not survive: d comes out once,
        // in last place. The order is the starting node, then back to the head, then forward.
        QList<ZrFreeLinkNode*> chain{&d};
        c.mCollectChain(&chain);
        QCOMPARE(chain, (QList<ZrFreeLinkNode*>{&c, &b, &a, &d}));
    }

    void linkWithItselfIgnored()
    {
        ZrFreeLinkNode a(0);
        a.mLink(&a);
        QCOMPARE(a.mHead(), &a);
        QList<ZrFreeLinkNode*> chain;
        a.mCollectChain(&chain);
        QCOMPARE(chain.size(), 1);
    }
};

// Two test objects need a main of their own, since QTEST_MAIN runs one. qExec() returns 0 on
// success; the bitwise | runs both objects, where || would skip the second after a failure in the
// first.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tst_FreeLinkWidget widget;
    tst_FreeLinkNode node;
    return QTest::qExec(&widget, argc, argv) | QTest::qExec(&node, argc, argv);
}

#include "tst_FreeLinkWidget.moc"
