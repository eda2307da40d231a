/*
 * Types delays into a panel of eight speaker items and checks the three unit edits of an item
 * against each other, then the unit switch, the placing of the items and their names. Each item
 * holds one edit for ms, cm and inches, and the panel's own edit accessors return whichever
 * belongs to the unit now shown. A value typed in one unit has to appear in the other two, rounded
 * to a common grid and held within 20 ms. Each test and data row gets a new panel, which starts in
 * ms.
 */
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "tests/support/KeyInput.h"

#include <QLabel>
#include <QTranslator>
#include <QtTest>

// The speaker-delay panel at its designer size, 220 x 233, typed into as a user does.
class tst_ZrCombinationWidgetSC : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void conversions_data();
    void conversions();
    void unitSwitchChangesTheCurrentEdit();
    void itemsByChannel_data();
    void itemsByChannel();
    void placements();
    void moveLabelsIsUndone();
    void retranslate();

private:
    ZrCombinationWidgetSC* m_panel = nullptr;
};

void tst_ZrCombinationWidgetSC::init()
{
    // Without a parent the panel is itself the top-level window, so it can be made active to
    // receive keys, and cleanup() has to delete it.
    m_panel = new ZrCombinationWidgetSC;
    m_panel->resize(220, 233);
    m_panel->show();
    QApplication::setActiveWindow(m_panel);
    QVERIFY(QTest::qWaitForWindowActive(m_panel));
}

void tst_ZrCombinationWidgetSC::cleanup()
{
    delete m_panel;
}

// Expected texts: 1 ms = 34 cm = 13.385827 in; ms on a 0.023 grid with three
// decimals, cm on 0.782 and inches on 0.30787402 with two.
void tst_ZrCombinationWidgetSC::conversions_data()
{
    // The three grids are the same step in different units: 0.023 x 34 = 0.782 and 0.023 x
    // 13.385827 = 0.30787402. Values go to the nearest step, up or down: 1 / 0.023 = 43.48 gives
    // 43, while 2 / 0.023 = 86.96 gives 87.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ms");
    QTest::addColumn<QString>("cm");
    QTest::addColumn<QString>("inch");

    // 1 -> 43 x 0.023 = 0.989; 0.989 x 34 = 33.626 = 43 x 0.782; 0.989 x 13.385827 = 13.2386 = 43 x 0.30787
    QTest::newRow("1 ms") << "ms" << "1" << "0.989" << "33.63" << "13.24";
    // 2 -> 87 x 0.023 = 2.001
    QTest::newRow("2 ms") << "ms" << "2" << "2.001" << "68.03" << "26.79";
    // 100 -> 128 x 0.782 = 100.096 -> 100.10; / 34 = 2.94412 -> 128 x 0.023 = 2.944
    QTest::newRow("100 cm") << "cm" << "100" << "2.944" << "100.10" << "39.41";
    // The upper limit is not a multiple of the grid: 869 x 0.023 = 19.987 and 870 x 0.023 =
    // 20.010. The expected 20.000 therefore shows that the limit itself is kept, with 20 x 34 =
    // 680 cm and 20 x 13.385827 = 267.72 in.
    QTest::newRow("25 ms clamps") << "ms" << "25" << "20.000" << "680.00" << "267.72";
    QTest::newRow("700 cm clamps") << "cm" << "700" << "20.000" << "680.00" << "267.72";
    // 10 -> 32 x 0.30787 = 9.852 -> 9.85; / 13.385827 = 0.7359 -> 32 x 0.023 = 0.736 -> 25.02 cm
    QTest::newRow("10 in") << "inch" << "10" << "0.736" << "25.02" << "9.85";
    // This row depends on the 5 typed beforehand; otherwise edits that already read zero could
    // pass without any conversion.
    QTest::newRow("0 ms") << "ms" << "0" << "0.000" << "0.00" << "0.00";
}

void tst_ZrCombinationWidgetSC::conversions()
{
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QString, ms);
    QFETCH(QString, cm);
    QFETCH(QString, inch);
    ZrCombinationWidgetSCItem* item = m_panel->mItem(0);
    type(item->mCurrentEdit(), "5"); // a start that differs from every row
    // Rows in ms need no branch, as the panel starts in that unit.
    if (unit == "cm")
        m_panel->mShowCM();
    else if (unit == "inch")
        m_panel->mShowInch();

    // Asked for after the switch, because mEditFL() returns a different edit for each unit.
    type(m_panel->mEditFL(), typed);

    QCOMPARE(item->mMsEdit()->text(), ms);
    QCOMPARE(item->mCMEdit()->text(), cm);
    QCOMPARE(item->mInchEdit()->text(), inch);
}

void tst_ZrCombinationWidgetSC::unitSwitchChangesTheCurrentEdit()
{
    ZrCombinationWidgetSCItem* fl = m_panel->mItem(0);
    QCOMPARE(m_panel->mEditFL(), fl->mMsEdit());
    m_panel->mShowCM();
    QCOMPARE(m_panel->mEditFL(), fl->mCMEdit());
    // isVisible() is true only if the parents are shown too, which init() has seen to.
    QVERIFY(fl->mCMEdit()->isVisible());
    QVERIFY(!fl->mMsEdit()->isVisible());
    m_panel->mShowInch();
    // The switch applies to the whole panel, so other items are sampled for the remaining units: 6
    // for Sub2 and 3 for RR.
    QCOMPARE(m_panel->mEditSub2(), m_panel->mItem(6)->mInchEdit());
    m_panel->mShowMs();
    QCOMPARE(m_panel->mEditRR(), m_panel->mItem(3)->mMsEdit());
}

void tst_ZrCombinationWidgetSC::itemsByChannel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("name");
    QTest::newRow("FL") << 0 << QPoint(0, 47) << QString::fromUtf8("前左");
    QTest::newRow("FR") << 1 << QPoint(152, 47) << QString::fromUtf8("前右");
    QTest::newRow("RL") << 2 << QPoint(0, 97) << QString::fromUtf8("后左");
    QTest::newRow("RR") << 3 << QPoint(152, 97) << QString::fromUtf8("后右");
    // The two centre items share a name, and so do the two sub items, so only the place tells them
    // apart.
    QTest::newRow("Center") << 4 << QPoint(0, 149) << QString::fromUtf8("中置");
    QTest::newRow("Center2") << 5 << QPoint(14, 201) << QString::fromUtf8("中置");
    QTest::newRow("Sub2") << 6 << QPoint(143, 201) << QString::fromUtf8("超低");
    QTest::newRow("Sub") << 7 << QPoint(152, 149) << QString::fromUtf8("超低");
    // An index past the last item yields the Sub item, the same one as index 7, and not a null
    // pointer.
    QTest::newRow("9 is Sub") << 9 << QPoint(152, 149) << QString::fromUtf8("超低");
}

void tst_ZrCombinationWidgetSC::itemsByChannel()
{
    QFETCH(int, index);
    QFETCH(QPoint, place);
    QFETCH(QString, name);
    ZrCombinationWidgetSCItem* item = m_panel->mItem(index);
    QCOMPARE(item->pos(), place);
    QCOMPARE(item->size(), QSize(58, 24));
    QCOMPARE(item->mName(), name);
}

void tst_ZrCombinationWidgetSC::placements()
{
    m_panel->mPlaceItemsForRegulator();
    QCOMPARE(m_panel->mItem(0)->pos(), QPoint(6, 86));
    QCOMPARE(m_panel->mItem(1)->pos(), QPoint(150, 86));
    QCOMPARE(m_panel->mItem(2)->pos(), QPoint(6, 160));
    QCOMPARE(m_panel->mItem(3)->pos(), QPoint(150, 160));
    // Going back has to restore the coordinates listed in itemsByChannel_data(), so the two
    // placements can be switched repeatedly.
    m_panel->mPlaceItemsDefault();
    QCOMPARE(m_panel->mItem(0)->pos(), QPoint(0, 47));
    QCOMPARE(m_panel->mItem(3)->pos(), QPoint(152, 97));
    QCOMPARE(m_panel->mButtonFR(), m_panel->mItem(1)->mButton());
    QCOMPARE(m_panel->mButtonSub(), m_panel->mItem(7)->mButton());
}

void tst_ZrCombinationWidgetSC::moveLabelsIsUndone()
{
    ZrCombinationWidgetSCItem* item = m_panel->mItem(1);
    QList<QRect> before;
    for (const QLabel* label : item->findChildren<QLabel*>())
        before.append(label->geometry());

    item->mMoveLabels(15);
    item->mMoveLabels(-15);

    // The lists can be compared entry by entry because findChildren() walks the same children in
    // the same order both times.
    QList<QRect> after;
    for (const QLabel* label : item->findChildren<QLabel*>())
        after.append(label->geometry());
    QCOMPARE(after, before);
}

void tst_ZrCombinationWidgetSC::retranslate()
{
    QTranslator english;
    QVERIFY(english.load(":/Resource/Globalization/cn.qm"));
    QCoreApplication::installTranslator(&english);
    m_panel->mRetranslateUi();
    // Removed before the checks, so that a failing comparison cannot leave the translator
    // installed; the items keep the names already set.
    QCoreApplication::removeTranslator(&english);

    QCOMPARE(m_panel->mItem(0)->mName(), QString("FL"));
    QCOMPARE(m_panel->mItem(3)->mName(), QString("RR"));
    QCOMPARE(m_panel->mItem(7)->mName(), QString("SUB"));
    // The second sub item keeps the name it was given at construction.
    QCOMPARE(m_panel->mItem(6)->mName(), QString::fromUtf8("超低"));
}

QTEST_MAIN(tst_ZrCombinationWidgetSC)
#include "tst_ZrCombinationWidgetSC.moc"
