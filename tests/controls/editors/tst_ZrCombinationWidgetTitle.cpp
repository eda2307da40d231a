/*
 * Plays mouse input and button clicks into a title strip and checks what happens to the window it
 * controls: dragging, full screen, minimising and closing. init() creates the maximise and normal
 * buttons but does not hand them to the strip, because one test depends on their absence; the
 * others that need them call registerFullScreenButtons() before the window is shown. The mouse
 * helpers take positions in strip coordinates, and the results are read from the window's
 * position, size and state.
 */
#include "controls/editors/ZrCombinationWidgetTitle.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// A frameless window with the strip across its top, as the dialogs and the
// main window place it.
class tst_ZrCombinationWidgetTitle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragMovesTheWindow_data();
    void dragMovesTheWindow();
    void moveWithoutPressDoesNothing();
    void doubleClickWithoutFullScreenButtonsDoesNothing();
    void doubleClickTogglesFullScreen();
    void fullScreenSwapsTheButtons();
    void buttonsAreWiredToTheWindow();
    void dragFromFullScreenRestoresUnderThePointer();
    void retargetMovesTheButtonConnections();

private:
    void registerFullScreenButtons();
    static void press(QWidget* widget, QPoint at);
    static void moveTo(QWidget* widget, QPoint at);
    static void release(QWidget* widget, QPoint at);

    // Owns the strip, which in turn owns the buttons, so deleting the window in cleanup() frees
    // them all.
    QWidget* m_window = nullptr;
    ZrCombinationWidgetTitle* m_title = nullptr;
    QPushButton* m_max = nullptr;
    QPushButton* m_normal = nullptr;
};

void tst_ZrCombinationWidgetTitle::init()
{
    m_window = new QWidget(nullptr, Qt::FramelessWindowHint);
    m_window->setGeometry(100, 100, 400, 300);
    m_title = new ZrCombinationWidgetTitle(m_window);
    m_title->setGeometry(0, 0, 400, 30);
    m_max = new QPushButton(m_title);
    m_normal = new QPushButton(m_title);
}

void tst_ZrCombinationWidgetTitle::cleanup()
{
    delete m_window;
}

void tst_ZrCombinationWidgetTitle::registerFullScreenButtons()
{
    m_title->mSetMaxButton(m_max);
    m_title->mSetNormalButton(m_normal);
}

// The strip reads screen positions; QTest's own mouse moves go through the
// cursor, so the events are built here with explicit positions.
void tst_ZrCombinationWidgetTitle::press(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void tst_ZrCombinationWidgetTitle::moveTo(QWidget* widget, QPoint at)
{
    // In a move event button() is NoButton and the held button appears in buttons(). The screen
    // position is worked out before the event is sent, thus before the strip can move the window.
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void tst_ZrCombinationWidgetTitle::release(QWidget* widget, QPoint at)
{
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void tst_ZrCombinationWidgetTitle::dragMovesTheWindow_data()
{
    QTest::addColumn<QPoint>("travel");
    QTest::newRow("right and up") << QPoint(30, -10);
    // The strip is 30 px high, so this travel ends just below it, at (50 - 45, 10 + 20) = (5, 30).
    // The event is sent straight to the strip, much as a pressed widget keeps receiving the mouse
    // outside its own area.
    QTest::newRow("left and down") << QPoint(-45, 20);
    QTest::newRow("no move") << QPoint(0, 0);
}

void tst_ZrCombinationWidgetTitle::dragMovesTheWindow()
{
    QFETCH(QPoint, travel);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Read after the window is exposed, since the window system may not put it at the requested
    // (100, 100).
    const QPoint start = m_window->pos();

    press(m_title, QPoint(50, 10));
    moveTo(m_title, QPoint(50, 10) + travel);
    // The strip has moved along by now, so this point lies a further travel away on the screen.
    // The expected position counts the travel once, so the release itself must not move the
    // window.
    release(m_title, QPoint(50, 10) + travel);

    QCOMPARE(m_window->pos(), start + travel);
}

void tst_ZrCombinationWidgetTitle::moveWithoutPressDoesNothing()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QPoint start = m_window->pos();

    press(m_title, QPoint(50, 10));
    release(m_title, QPoint(50, 10));
    // moveTo() reports the left button as held even now, so the strip cannot go by the button
    // state alone; it has to end the drag when it sees the release.
    moveTo(m_title, QPoint(90, 20));

    QCOMPARE(m_window->pos(), start);
}

void tst_ZrCombinationWidgetTitle::doubleClickWithoutFullScreenButtonsDoesNothing()
{
    // A close button alone must not enable the double click. m_max and m_normal exist as children
    // but are not registered here.
    m_title->mSetCloseButton(new QPushButton(m_title));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    QTest::mouseDClick(m_title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));

    QVERIFY(!m_window->isFullScreen());
}

void tst_ZrCombinationWidgetTitle::doubleClickTogglesFullScreen()
{
    registerFullScreenButtons();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    QTest::mouseDClick(m_title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QVERIFY(m_window->isFullScreen());
    QTest::mouseDClick(m_title, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QVERIFY(!m_window->isFullScreen());
}

void tst_ZrCombinationWidgetTitle::fullScreenSwapsTheButtons()
{
    registerFullScreenButtons();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_max->isVisible());
    QVERIFY(!m_normal->isVisible());

    m_window->showFullScreen();
    // The swap follows a change of window state that may arrive later through the event loop, so
    // the check polls. Once one button has changed, the other is expected to have changed with it.
    QTRY_VERIFY(m_normal->isVisible());
    QVERIFY(!m_max->isVisible());

    m_window->showNormal();
    QTRY_VERIFY(m_max->isVisible());
    QVERIFY(!m_normal->isVisible());
}

void tst_ZrCombinationWidgetTitle::buttonsAreWiredToTheWindow()
{
    auto* close = new QPushButton(m_title);
    auto* minimise = new QPushButton(m_title);
    registerFullScreenButtons();
    m_title->mSetCloseButton(close);
    m_title->mSetMinButton(minimise);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    m_max->click();
    QVERIFY(m_window->isFullScreen());
    m_normal->click();
    QVERIFY(!m_window->isFullScreen());
    minimise->click();
    QVERIFY(m_window->isMinimized());
    // Brings the window back from minimised so that the close click starts from a shown window.
    // Closing comes last and merely hides it, as a widget is not deleted on close by default, so
    // cleanup() can still delete it.
    m_window->showNormal();
    close->click();
    QVERIFY(!m_window->isVisible());
}

void tst_ZrCombinationWidgetTitle::dragFromFullScreenRestoresUnderThePointer()
{
    registerFullScreenButtons();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->showFullScreen();
    QTRY_VERIFY(m_window->isFullScreen());
    const int screenWidth = m_window->width();
    // No layout stretches the strip here, so it is widened by hand to make the grab point lie on
    // it.
    m_title->setGeometry(0, 0, screenWidth, 30);
    // Three quarters along the strip. On restoring to 400 px the pointer should keep that share,
    // 400 x 3 / 4 = 300; for a 1920 px screen the grab is at 1440 and the window lands at x =
    // 1140.
    const QPoint grab(screenWidth * 3 / 4, 10);

    press(m_title, grab);
    // A purely vertical move, so the horizontal place of the window comes from the restore alone.
    moveTo(m_title, grab + QPoint(0, 5));
    release(m_title, grab + QPoint(0, 5));

    QCOMPARE(m_window->size(), QSize(400, 300));
    QVERIFY(!m_window->isFullScreen());
    const int pointerX = grab.x() - m_window->x();
    // Two pixels of slack cover integer rounding of the grab point and of the window position.
    QVERIFY2(qAbs(pointerX - 300) <= 2, qPrintable(QString::number(pointerX)));
}

void tst_ZrCombinationWidgetTitle::retargetMovesTheButtonConnections()
{
    auto* close = new QPushButton(m_title);
    // Registered before the target changes, so there is a connection to the first window that has
    // to be moved, not merely a new one to make.
    m_title->mSetCloseButton(close);
    QWidget other;
    other.show();
    m_window->show();

    m_title->mSetTargetWindow(&other);
    close->click();

    QVERIFY(m_window->isVisible());
    QVERIFY(!other.isVisible());
}

QTEST_MAIN(tst_ZrCombinationWidgetTitle)
#include "tst_ZrCombinationWidgetTitle.moc"
