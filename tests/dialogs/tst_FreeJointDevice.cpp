/*
 * Checks the canvas on which balls are linked into groups, and the conversion between its group
 * records and the per-channel bit masks. Clicks or mSetRelations() change the links, and the tests
 * read them back as a record through mGetRelations(). A group in a record is its head followed by
 * its members, all counted from 0. The mask tests work on records alone, apart from one that sends
 * masks through the canvas and back. A new canvas of eight balls is made before each test, with
 * ball 0 as the current one.
 */
#include "dialogs/FreeJointRelations.h"
#include "dialogs/ZrFreeJointDevice.h"
#include "dialogs/ZrFreeLinkBall.h"
#include "tests/support/FreeLinkRecords.h"

#include <QtTest>

#include <memory>

// Lets QTest::addColumn and QFETCH carry the record in a QVariant; without it the data tables
// below would not compile.
Q_DECLARE_METATYPE(FreeJointRelations)

class tst_FreeJointDevice : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZrFreeJointDevice> m_canvas;

    // Takes the index from 0, so click(3) hits the ball that is labelled 4.
    void click(int ball) { QTest::mouseClick(m_canvas->mBall(ball), Qt::LeftButton); }

    FreeJointRelations relations() const
    {
        FreeJointRelations r;
        m_canvas->mGetRelations(&r);
        return r;
    }

private slots:
    void init()
    {
        m_canvas = std::make_unique<ZrFreeJointDevice>();
        m_canvas->mCreateBalls(8);
        // The odd width matters to the expected positions: 343 / 2 is cut to 171, and 344 / 2 is
        // 172.
        m_canvas->resize(343, 344);
        m_canvas->show();
    }
    void cleanup() { m_canvas.reset(); }

    void ballsAreNumberedAndStyled()
    {
        for (int b = 0; b < 8; ++b) {
            QCOMPARE(m_canvas->mBall(b)->text(), QString::number(b + 1));
            QCOMPARE(m_canvas->mBall(b)->mIndex(), b);
            QCOMPARE(m_canvas->mBall(b)->size(), QSize(36, 36));
            QCOMPARE(m_canvas->mBall(b)->property("class").toStringList(), QStringList{"FreeJoinBtn"});
        }
        QCOMPARE(m_canvas->mCurrentBall(), m_canvas->mBall(0));
    }

    void layoutOnCircle_data()
    {
        QTest::addColumn<int>("ball");
        QTest::addColumn<QPoint>("centre");
        // Angle 45 b counter-clockwise from the right, radius 150 truncated;
        // ball 0 is current and sits in the centre (171, 172).
        QTest::newRow("current") << 0 << QPoint(171, 172);
        // 150 * cos 45 is 106.07, cut to 106, so x is 171 + 106 = 277 and y is 172 - 106 = 66; y
        // falls as the angle rises, because widget coordinates grow downwards.
        QTest::newRow("45") << 1 << QPoint(277, 66);
        // The product comes out a hair under 150 and is cut to 149, so y is 172 - 149 = 23. The
        // rows for 180 and 270 lose their pixel in the same way.
        QTest::newRow("90 one pixel short") << 2 << QPoint(171, 23);
        QTest::newRow("135") << 3 << QPoint(65, 66);
        QTest::newRow("180 one pixel short") << 4 << QPoint(22, 172);
        QTest::newRow("225") << 5 << QPoint(65, 278);
        QTest::newRow("270 one pixel short") << 6 << QPoint(171, 321);
        QTest::newRow("315") << 7 << QPoint(277, 278);
    }
    void layoutOnCircle()
    {
        QFETCH(int, ball);
        QFETCH(QPoint, centre);
        QCOMPARE(m_canvas->mBall(ball)->mCenter(), centre);
    }

    void newCurrentBallMovesToCentreAndOldReturnsToCircle()
    {
        m_canvas->mSetCurrentByIndex(4);
        QCOMPARE(m_canvas->mBall(4)->mCenter(), QPoint(171, 172));
        // At angle 0 the cosine is exactly 1, so no pixel is lost here: 171 + 150 = 321.
        QCOMPARE(m_canvas->mBall(0)->mCenter(), QPoint(321, 172));
        // Indices outside 0 to 7 are ignored and leave ball 4 current.
        m_canvas->mSetCurrentByIndex(8);
        m_canvas->mSetCurrentByIndex(-1);
        QCOMPARE(m_canvas->mCurrentBall(), m_canvas->mBall(4));
    }

    void noLinksGiveZeroRecord()
    {
        QVERIFY(sameWords(relations(), FreeJointRelations()));
    }

    void clicksBuildStarAroundCurrentBall()
    {
        click(3);
        click(5);
        // A second click on a linked ball takes it out again, so 5 is the one member left.
        click(3);
        QVERIFY(sameWords(relations(), recordOf({{0, 5}})));
        m_canvas->mSetCurrentByIndex(5);
        // Ball 5 is still a member of ball 0's group at this point. Linking from it starts a group
        // with 5 as head, and ball 0, now alone, no longer appears in the record.
        click(2);
        QVERIFY(sameWords(relations(), recordOf({{5, 2}})));
    }

    void clickOnCurrentBallDoesNothing()
    {
        click(0);
        QVERIFY(sameWords(relations(), FreeJointRelations()));
    }

    void clickingAHeadDissolvesItsGroup()
    {
        click(1);
        click(2);
        m_canvas->mSetCurrentByIndex(4);
        // Ball 0 heads the group with 1 and 2. Clicking it from ball 4 moves ball 0 alone; 1 and 2
        // become single and drop out of the record.
        click(0);
        QVERIFY(sameWords(relations(), recordOf({{4, 0}})));
    }

    void membersKeepTheirLinkOrder()
    {
        m_canvas->mSetCurrentByIndex(2);
        click(0);
        click(5);
        // Members are listed in the order they were clicked, behind the head, even though 0 is the
        // lower index.
        QVERIFY(sameWords(relations(), recordOf({{2, 0, 5}})));
    }

    void setRelationsRoundTrip()
    {
        FreeJointRelations in = recordOf({{1, 3, 0}, {6, 7}});
        m_canvas->mSetRelations(&in);
        QVERIFY(sameWords(relations(), in));
        // An empty record is a full replacement too: it removes the groups loaded just before.
        FreeJointRelations none;
        m_canvas->mSetRelations(&none);
        QVERIFY(sameWords(relations(), none));
    }

    void setRelationsClampsOutsideRecords_data()
    {
        QTest::addColumn<FreeJointRelations>("in");
        QTest::addColumn<FreeJointRelations>("out");
        FreeJointRelations hugeGroupCount = recordOf({{0, 1}});
        // Word 0 is the group count. Cut to ten, it still covers blocks whose member count is
        // zero, and these add nothing to the result.
        hugeGroupCount.words[0] = 1000000;
        QTest::newRow("group count beyond ten") << hugeGroupCount << recordOf({{0, 1}});
        FreeJointRelations negativeGroupCount = recordOf({{0, 1}});
        negativeGroupCount.words[0] = -3;
        QTest::newRow("negative group count") << negativeGroupCount << FreeJointRelations();
        // Word 12 (the next group's count) must not be read as an eleventh member.
        const QVector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 3, 4};
        // Word 1 is the first group's member count and words 2 to 11 are its ten places. Eight
        // balls cannot fill these without repeats, so 3 and 4 occur twice.
        FreeJointRelations hugeMembers = recordOf({ten});
        hugeMembers.words[1] = 500;
        hugeMembers.words[12] = 5;
        QTest::newRow("member count beyond ten") << hugeMembers << recordOf({ten});
        // Members 9 and -1 are dropped singly, while the head 12 takes its whole group with it, so
        // ball 3 stays unlinked.
        QTest::newRow("channels outside the balls skipped")
            << recordOf({{0, 9, 2, -1}, {12, 3}}) << recordOf({{0, 2}});
    }
    void setRelationsClampsOutsideRecords()
    {
        QFETCH(FreeJointRelations, in);
        QFETCH(FreeJointRelations, out);
        m_canvas->mSetRelations(&in);
        QVERIFY(sameWords(relations(), out));
    }

    void emptyCanvasIsHarmless()
    {
        ZrFreeJointDevice empty;
        empty.mCreateBalls(0);
        empty.resize(100, 100);
        empty.show();
        empty.mSetCurrentByIndex(0);
        QCOMPARE(empty.mCurrentBall(), nullptr);
        // Starts out non-zero, so the final comparison would notice if mGetRelations() left the
        // record untouched.
        FreeJointRelations r = recordOf({{0, 1}});
        empty.mSetRelations(&r);
        empty.mGetRelations(&r);
        QVERIFY(sameWords(r, FreeJointRelations()));
    }

    void masksToRelations_data()
    {
        QTest::addColumn<FreeLinkBit8Channel>("masks");
        QTest::addColumn<FreeJointRelations>("record");
        // Group b is made from byte b: its own channel first, then the other set bits. As a zero
        // byte gives an empty group (see the last row), the one-member groups here show that a
        // default value holds each channel's own bit.
        QTest::newRow("unlinked") << FreeLinkBit8Channel()
                                  << recordOf({{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}});
        QTest::newRow("channel 2 masters 1 and 2")
            << masksOf({0x01, 0x03, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80})
            << recordOf({{0}, {1, 0}, {2}, {3}, {4}, {5}, {6}, {7}});
        // 0x15 has bits 0, 2 and 4 set. It is byte 2, so the group is headed by 2, with 0 and 4
        // behind it; bytes 0 and 4 are zero and become empty groups.
        QTest::newRow("channel 3 masters 1, 3, 5; channel 1 alone in its byte")
            << masksOf({0x00, 0x02, 0x15, 0x08, 0x00, 0x20, 0x40, 0x80})
            << recordOf({{}, {1}, {2, 0, 4}, {3}, {}, {5}, {6}, {7}});
    }
    void masksToRelations()
    {
        QFETCH(FreeLinkBit8Channel, masks);
        QFETCH(FreeJointRelations, record);
        QVERIFY(sameWords(FreeJointRelations::mFromMasks(masks), record));
    }

    void masksRoundTrip_data()
    {
        QTest::addColumn<FreeLinkBit8Channel>("masks");
        QTest::newRow("unlinked") << FreeLinkBit8Channel();
        // In these rows each byte contains its own channel's bit, as mToMasks() sets it for
        // unlinked channels as well.
        QTest::newRow("pairs") << masksOf({0x03, 0x02, 0x0C, 0x08, 0x30, 0x20, 0xC0, 0x80});
        QTest::newRow("master in the middle") << masksOf({0x01, 0x02, 0x15, 0x08, 0x10, 0x20, 0x40, 0x80});
        QTest::newRow("whole car") << masksOf({0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0xFF});
    }
    void masksRoundTrip()
    {
        QFETCH(FreeLinkBit8Channel, masks);
        QCOMPARE(FreeJointRelations::mFromMasks(masks).mToMasks(), masks);
    }

    void canvasRoundTripThroughMasks()
    {
        const FreeLinkBit8Channel masks = masksOf({0x01, 0x02, 0x15, 0x08, 0x10, 0xE0, 0x40, 0x80});
        // The record also has one-member groups, and {4} comes after {2, 0, 4}. Loading it must
        // not pull ball 4 out of the group of ball 2, or 0x15 would not come back.
        FreeJointRelations in = FreeJointRelations::mFromMasks(masks);
        m_canvas->mSetRelations(&in);
        QCOMPARE(relations().mToMasks(), masks);
    }

    void relationsToMasksSkipsOutsideValues_data()
    {
        QTest::addColumn<FreeJointRelations>("record");
        QTest::addColumn<FreeLinkBit8Channel>("masks");
        QTest::newRow("none") << FreeJointRelations() << FreeLinkBit8Channel();
        // Byte 5 gets its own bit 0x20 plus 0x04 for member 2, making 0x24; 8 and -4 have no bit
        // in a byte.
        QTest::newRow("outside member skipped")
            << recordOf({{5, 2, 8, -4}}) << masksOf({0x01, 0x02, 0x04, 0x08, 0x10, 0x24, 0x40, 0x80});
        QTest::newRow("outside head skips the group")
            << recordOf({{9, 2}, {1, 0}}) << masksOf({0x01, 0x03, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
        FreeJointRelations huge = recordOf({{3, 4}});
        // 99 groups are cut to ten and -7 members are raised to zero, so the link from 3 to 4
        // vanishes.
        huge.words[0] = 99;
        huge.words[1] = -7;
        QTest::newRow("counts clamped") << huge << FreeLinkBit8Channel();
    }
    void relationsToMasksSkipsOutsideValues()
    {
        QFETCH(FreeJointRelations, record);
        QFETCH(FreeLinkBit8Channel, masks);
        QCOMPARE(record.mToMasks(), masks);
    }
};

QTEST_MAIN(tst_FreeJointDevice)
#include "tst_FreeJointDevice.moc"
