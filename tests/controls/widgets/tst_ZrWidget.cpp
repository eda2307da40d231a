/*
 * Checks that a ZrWidget keeps its direct children at fixed fractions of its own size. The first
 * resize event after a child is added records its place in a RadioUSerData, and later resizes
 * compute the geometry from that record instead of from the last rounded result. The order of
 * adding, showing and resizing therefore decides what a child's reference is. One more test checks
 * the style sheet that a ZrRadioButton writes for its indicator.
 */
#include "controls/widgets/RadioUSerData.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrWidget.h"

#include <QtTest>

class tst_ZrWidget : public QObject
{
    Q_OBJECT

private slots:
    void placesChildAtRecordedFractions_data();
    void placesChildAtRecordedFractions();
    void returnsExactlyToReferenceSize();
    void recordMatchesFirstResize();
    void lateChildIsRecordedAtNextResize();
    void childMovedInCodeSnapsBack();
    void hiddenChildIsPlacedToo();
    void recordChildGeometryKeepsNewPlaces();
    void nestedPanelsScaleTheirOwnChildren();
    void radioIndicatorFillsButton();
};

namespace {

// A shown 1200 x 700 panel: its first resize event has recorded its children.
struct Panel
{
    // Must be declared before panel, whose initializer takes its address. The host deletes the
    // panel and the panel its children, so nothing here is freed by hand.
    QWidget host;
    ZrWidget* panel = new ZrWidget(&host);

    explicit Panel(const QList<QRect>& childGeometries)
    {
        host.resize(1200, 700);
        panel->setGeometry(0, 0, 1200, 700);
        for (const QRect& g : childGeometries)
            (new QWidget(panel))->setGeometry(g);
        // Showing delivers the pending resize event, so the children and their geometry have to be
        // in place before it.
        host.show();
    }
    // Direct children in the order they were created, so i matches the list given to the
    // constructor. There is no check for an index out of range.
    QWidget* child(int i) const { return panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).at(i); }
};

} // namespace

void tst_ZrWidget::placesChildAtRecordedFractions_data()
{
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QSize>("newSize");
    QTest::addColumn<QRect>("expected");

    // Each edge is floor(new extent x fraction + 0.5); halves round up.
    QTest::newRow("half size, height 17.5 -> 18") << QRect(120, 70, 240, 35) << QSize(600, 350) << QRect(60, 35, 120, 18);
    // Exact products of the stored (binary) fractions decide the ties: 1/1200 is stored just
    // above its value, so 600 x it passes 0.5 and gives 1; 1/700 and 5/700 are stored just
    // below, so 350 x them falls short of 0.5 and 2.5 and gives 0 and 2.
    QTest::newRow("ties decided by stored fraction") << QRect(1, 1, 1, 1) << QSize(600, 350) << QRect(1, 0, 1, 0);
    QTest::newRow("double size") << QRect(120, 70, 240, 35) << QSize(2400, 1400) << QRect(240, 140, 480, 70);
    // The two axes scale on their own: x is 120/1200 of 100 = 10, y is 70/700 of 100 = 10, and 240
    // x 35 becomes 20 x 5.
    QTest::newRow("small square") << QRect(120, 70, 240, 35) << QSize(100, 100) << QRect(10, 10, 20, 5);
    // 3 x 400/1200 is 1, 3 x 350/700 = 1.5 goes up to 2, and 5 x 400/1200 = 1.67 gives 2. The
    // height 2.5 gives 2, because 5/700 is stored just below its value.
    QTest::newRow("mixed halves") << QRect(3, 3, 5, 5) << QSize(400, 350) << QRect(1, 2, 2, 2);
    QTest::newRow("negative offsets scale like positive ones") << QRect(-20, -10, 50, 30) << QSize(600, 350) << QRect(-10, -5, 25, 15);
    QTest::newRow("width only") << QRect(600, 350, 300, 175) << QSize(1500, 700) << QRect(750, 350, 375, 175);
}

void tst_ZrWidget::placesChildAtRecordedFractions()
{
    QFETCH(QRect, reference);
    QFETCH(QSize, newSize);
    QFETCH(QRect, expected);

    Panel p({reference});
    p.panel->resize(newSize);
    QCOMPARE(p.child(0)->geometry(), expected);
}

void tst_ZrWidget::returnsExactlyToReferenceSize()
{
    const QList<QRect> layout = {QRect(120, 70, 240, 35), QRect(7, 699, 1193, 1), QRect(333, 111, 17, 13),
                                 QRect(1199, 0, 1, 700), QRect(5, -1, 24, 12)};
    Panel p(layout);
    // The last size is the reference again. At half size x = 7 becomes 3.5 and is rounded; scaling
    // that result back up gives 6 or 8, so the exact 7 is possible only from the recorded
    // fractions.
    for (const QSize& size : {QSize(600, 350), QSize(1001, 577), QSize(1200, 700)})
        p.panel->resize(size);
    for (int i = 0; i < layout.size(); ++i)
        QCOMPARE(p.child(i)->geometry(), layout.at(i));
}

void tst_ZrWidget::recordMatchesFirstResize()
{
    Panel p({QRect(120, 70, 240, 35)});
    const RadioUSerData* record = RadioUSerData::mFind(p.child(0));
    QVERIFY(record);
    // 120/1200 and 70/700 both give 0.1; the sizes give 240/1200 = 0.2 and 35/700 = 0.05.
    QCOMPARE(record->xRatio, 0.1);
    QCOMPARE(record->yRatio, 0.1);
    QCOMPARE(record->widthRatio, 0.2);
    QCOMPARE(record->heightRatio, 0.05);
    QCOMPARE(record->originalSize, QSize(240, 35));
    QVERIFY(!RadioUSerData::mFind(p.panel)); // the host is no ZrWidget
}

void tst_ZrWidget::lateChildIsRecordedAtNextResize()
{
    // The panel's first resize is already over when the child is added below.
    Panel p({});
    auto* late = new QWidget(p.panel);
    late->setGeometry(60, 35, 120, 20);
    p.panel->resize(600, 350);
    // The new size is the reference for this child: 60/600, 35/350, 120/600 and 20/350. Back at
    // 1200 x 700 that doubles its geometry.
    QCOMPARE(late->geometry(), QRect(60, 35, 120, 20)); // recorded, not moved
    p.panel->resize(1200, 700);
    QCOMPARE(late->geometry(), QRect(120, 70, 240, 40));
}

void tst_ZrWidget::childMovedInCodeSnapsBack()
{
    Panel p({QRect(120, 70, 240, 35)});
    // Setting the geometry in code does not touch the record, so the next resize places the child
    // from its old reference.
    p.child(0)->setGeometry(500, 500, 10, 10);
    p.panel->resize(600, 350);
    QCOMPARE(p.child(0)->geometry(), QRect(60, 35, 120, 18));
}

void tst_ZrWidget::hiddenChildIsPlacedToo()
{
    Panel p({QRect(120, 70, 240, 35)});
    p.child(0)->hide();
    p.panel->resize(600, 350);
    QCOMPARE(p.child(0)->geometry(), QRect(60, 35, 120, 18));
}

void tst_ZrWidget::recordChildGeometryKeepsNewPlaces()
{
    Panel p({QRect(120, 70, 240, 35)});
    p.child(0)->setGeometry(600, 350, 120, 70);
    // Has to run while the panel is still 1200 x 700, since the fractions are taken from its
    // current size: 600/1200 and 350/700 are 0.5, 120/1200 and 70/700 are 0.1.
    p.panel->mRecordChildGeometry();
    p.panel->resize(600, 350);
    QCOMPARE(p.child(0)->geometry(), QRect(300, 175, 60, 35));
    QCOMPARE(RadioUSerData::mFind(p.child(0))->originalSize, QSize(120, 70));
}

void tst_ZrWidget::nestedPanelsScaleTheirOwnChildren()
{
    QWidget host;
    host.resize(1200, 700);
    auto* outer = new ZrWidget(&host);
    outer->setGeometry(0, 0, 1200, 700);
    auto* inner = new ZrWidget(outer);
    inner->setGeometry(100, 100, 400, 200);
    auto* leaf = new QWidget(inner);
    leaf->setGeometry(40, 20, 80, 40);
    host.show(); // each panel records its children at its own first resize
    // Halving the outer panel resizes the inner one to 200 x 100, and that resize in turn scales
    // the leaf by the inner panel's own record.
    outer->resize(600, 350);
    QCOMPARE(inner->geometry(), QRect(50, 50, 200, 100));
    QCOMPARE(leaf->geometry(), QRect(20, 10, 40, 20));
    outer->resize(1200, 700);
    QCOMPARE(leaf->geometry(), QRect(40, 20, 80, 40));

    // After a re-record from the top, the leaf's current place is its reference.
    leaf->setGeometry(0, 0, 40, 20);
    // The call on the outer panel reaches down to the inner one's children. If it did not, the
    // leaf would go back to its old place, QRect(20, 10, 40, 20).
    outer->mRecordChildGeometry();
    outer->resize(600, 350);
    QCOMPARE(leaf->geometry(), QRect(0, 0, 20, 10));
}

void tst_ZrWidget::radioIndicatorFillsButton()
{
    ZrRadioButton button;
    button.resize(30, 20);
    // A hidden widget gets its resize event when it is shown, and that is when the style sheet is
    // first written.
    button.show();
    QCOMPARE(button.styleSheet(), QStringLiteral("::indicator {width:30px; height:20px;}"));
    // Now visible, the button gets the event at once, and the sheet is replaced with the new size
    // instead of being added to.
    button.resize(44, 17);
    QCOMPARE(button.styleSheet(), QStringLiteral("::indicator {width:44px; height:17px;}"));
}

QTEST_MAIN(tst_ZrWidget)
#include "tst_ZrWidget.moc"
