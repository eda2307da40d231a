/*
 * Drives a label that shows an on or off text and hides itself some time after being switched on.
 * The tests set a delay, switch the label, let the event loop run and then look at visibility and
 * text. Each test builds its own label inside the shared window, which init() shows first.
 */
#include "controls/widgets/QLabelDSPSwitch.h"

#include <QtTest>

// The hide delay is shortened where a test waits for it and lengthened where a
// test must see the label before it hides.
class tst_QLabelDSPSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructorSetsNoText();
    void offShowsTheOffText();
    void onHidesAfterTheDelay();
    void secondOnRestartsTheDelay();
    void offDuringTheDelayKeepsItVisible();
    void onWhileHiddenStaysHidden();
    void refreshUsesNewTexts();

private:
    QWidget m_window;
};

void tst_QLabelDSPSwitch::init()
{
    m_window.resize(200, 50);
    // isVisible() is true for a child only while its parents are shown, so the visibility checks
    // need this window on screen.
    m_window.show();
}

void tst_QLabelDSPSwitch::constructorSetsNoText()
{
    QLabelDSPSwitch label(&m_window);
    QVERIFY(label.text().isEmpty());
}

void tst_QLabelDSPSwitch::offShowsTheOffText()
{
    QLabelDSPSwitch label(&m_window);
    label.hide();
    // Called without an argument, the switch takes the off path, which also shows a hidden label.
    label.mSetSwtich();
    QVERIFY(label.isVisible());
    QCOMPARE(label.text(), QString::fromUtf8("DSP音效已关闭"));
}

void tst_QLabelDSPSwitch::onHidesAfterTheDelay()
{
    QLabelDSPSwitch label(&m_window);
    label.show();
    label.mSetHideDelay(60000);
    label.mSetSwtich(true);
    QCOMPARE(label.text(), QString::fromUtf8("DSP音效已开启"));
    QTest::qWait(20);
    QVERIFY(label.isVisible());

    label.mSetHideDelay(10);
    label.mSetSwtich(true);
    // The hide needs a running event loop, which QTRY_VERIFY provides while it polls. The 10 ms
    // delay has to replace the 60000 ms one still pending.
    QTRY_VERIFY(!label.isVisible());
}

void tst_QLabelDSPSwitch::secondOnRestartsTheDelay()
{
    QLabelDSPSwitch label(&m_window);
    label.show();
    label.mSetHideDelay(10);
    label.mSetSwtich(true);
    // The second switch replaces the short timer by a long one.
    label.mSetHideDelay(60000);
    label.mSetSwtich(true);
    // 50 ms outlasts the first delay of 10 ms, so a surviving first timer would have hidden the
    // label by now.
    QTest::qWait(50);
    QVERIFY(label.isVisible());
}

void tst_QLabelDSPSwitch::offDuringTheDelayKeepsItVisible()
{
    QLabelDSPSwitch label(&m_window);
    label.mSetHideDelay(10);
    label.mSetSwtich(true);
    label.mSetSwtich(false);
    QTest::qWait(50);
    QVERIFY(label.isVisible());
    QCOMPARE(label.text(), QString::fromUtf8("DSP音效已关闭"));
}

void tst_QLabelDSPSwitch::onWhileHiddenStaysHidden()
{
    QLabelDSPSwitch label(&m_window);
    label.hide();
    label.mSetHideDelay(60000);
    label.mSetSwtich(true);
    QVERIFY(!label.isVisible());
    // The text follows the switch even though the label stays hidden.
    QCOMPARE(label.text(), QString::fromUtf8("DSP音效已开启"));
}

void tst_QLabelDSPSwitch::refreshUsesNewTexts()
{
    QLabelDSPSwitch label(&m_window);
    label.mSetSwtich(false);
    label.mSetOnText("DSP ON");
    label.mSetOffText("DSP OFF");
    // The refresh takes no state, so the label must remember that it was last switched off.
    label.mRefreshText();
    QCOMPARE(label.text(), QString("DSP OFF"));
}

QTEST_MAIN(tst_QLabelDSPSwitch)
#include "tst_QLabelDSPSwitch.moc"
