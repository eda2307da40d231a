/*
 * Exercises keyboard focus movement over a sparse grid of widgets. Next and previous walk the
 * cells row by row, passing empty or hidden ones, and at an end they either signal or, when
 * cyclic, continue at the other end. The tests place the focus with mFocusCell, make one move and
 * compare Qt's real focus with the cell the matrix calls current. These two can differ, because an
 * empty cell may become current without taking the focus.
 */
#include "controls/widgets/ZrFocusSwitchMatrix.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// A 2 x 3 grid with (0,0), (0,2) and (1,1) filled, in an active window.
class tst_ZrFocusSwitchMatrix : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nextSkipsEmptyCellsAndWraps();
    void nextAtTheEndSignalsAndKeepsFocus();
    void previousAtTheStartSignals();
    void cyclicRunsPastTheEnds();
    void upAndDownDoNotWrap_data();
    void upAndDownDoNotWrap();
    void focusedLineEditIsSelected();
    void firstAndLastFocus();
    void leavingTheGridClearsTheCurrentCell();
    void emptyGridDoesNotHang();
    void hiddenCellsCountAsEmpty_data();
    void hiddenCellsCountAsEmpty();

private:
    // Parent of the four line edits, which are deleted with it; the matrix is separate and has its
    // own delete in cleanup().
    QWidget* m_window = nullptr;
    QLineEdit* m_a = nullptr; // (0,0)
    QLineEdit* m_b = nullptr; // (0,2)
    QLineEdit* m_c = nullptr; // (1,1)
    QLineEdit* m_outside = nullptr;
    ZrFocusSwitchMatrix* m_matrix = nullptr;
};

void tst_ZrFocusSwitchMatrix::init()
{
    m_window = new QWidget;
    m_window->resize(300, 100);
    m_a = new QLineEdit("1.0", m_window);
    m_b = new QLineEdit("2.0", m_window);
    m_c = new QLineEdit("3.0", m_window);
    m_outside = new QLineEdit(m_window);
    // The edits are moved apart so that they do not cover each other; m_a stays at the origin.
    m_b->move(0, 30);
    m_c->move(0, 60);
    m_outside->move(150, 0);
    m_matrix = new ZrFocusSwitchMatrix(2, 3);
    m_matrix->mSetWidget(0, 0, m_a);
    m_matrix->mSetWidget(0, 2, m_b);
    m_matrix->mSetWidget(1, 1, m_c);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    // hasFocus() is true only in the active window. If activation fails here, Qt Test skips the
    // test function instead of letting it fail on a focus check.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_ZrFocusSwitchMatrix::cleanup()
{
    // The matrix goes first, while the widgets registered with it still exist.
    delete m_matrix;
    delete m_window;
}

void tst_ZrFocusSwitchMatrix::nextSkipsEmptyCellsAndWraps()
{
    QVERIFY(m_matrix->mFocusCell(0, 2));
    QCOMPARE(m_matrix->mCurrentRow(), 0);
    QCOMPARE(m_matrix->mCurrentColumn(), 2);

    // From (0,2) the walk goes on to row 1, passes the empty (1,0) and stops at (1,1).
    QVERIFY(m_matrix->mFocusNext());
    QVERIFY(m_c->hasFocus());
    QCOMPARE(m_matrix->mCurrentRow(), 1);
    QCOMPARE(m_matrix->mCurrentColumn(), 1);
    QCOMPARE(m_matrix->mGetFocusedWidget(), m_c);
}

void tst_ZrFocusSwitchMatrix::nextAtTheEndSignalsAndKeepsFocus()
{
    QSignalSpy ended(m_matrix, &ZrFocusSwitchMatrix::mArrivalEnded);
    m_matrix->mFocusCell(1, 1);

    // After (1,1) comes just the empty (1,2), so the walk reaches the end without finding a widget
    // and the focus stays where it was.
    m_matrix->mFocusNext();

    QCOMPARE(ended.count(), 1);
    QVERIFY(m_c->hasFocus());
    // The empty (1,2) was visited on the way and stays current.
    QCOMPARE(m_matrix->mCurrentRow(), 1);
    QCOMPARE(m_matrix->mCurrentColumn(), 2);
}

void tst_ZrFocusSwitchMatrix::previousAtTheStartSignals()
{
    QSignalSpy started(m_matrix, &ZrFocusSwitchMatrix::mArrivalStarted);
    m_matrix->mFocusCell(0, 2);
    // Passing the empty (0,1) on the way to (0,0) is no arrival at the start; the signal comes
    // with the next call, which has no cell left before it.
    m_matrix->mFocusPrevious();
    QVERIFY(m_a->hasFocus());
    QCOMPARE(started.count(), 0);

    m_matrix->mFocusPrevious();
    QCOMPARE(started.count(), 1);
    QVERIFY(m_a->hasFocus());
}

void tst_ZrFocusSwitchMatrix::cyclicRunsPastTheEnds()
{
    QSignalSpy ended(m_matrix, &ZrFocusSwitchMatrix::mArrivalEnded);
    m_matrix->mSetCyclic(true);
    m_matrix->mFocusCell(1, 1);

    // The walk passes the empty (1,2), runs past the end and finds m_a at (0,0), with no end
    // signal because the matrix is cyclic.
    m_matrix->mFocusNext();

    QVERIFY(m_a->hasFocus());
    QCOMPARE(ended.count(), 0);
}

void tst_ZrFocusSwitchMatrix::upAndDownDoNotWrap_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("focusedIndex"); // 0 a, 1 b, 2 c: the widget with the focus afterwards

    // Row 0 has no row above it and row 1 is the last of two, so these first two moves have no
    // target and the focus stays.
    QTest::newRow("up from row 0") << 0 << 0 << false << false << 0;
    QTest::newRow("down from the last row") << 1 << 1 << true << false << 2;
    // Below (0,0) lies the empty (1,0): the move reports false and m_a keeps the focus.
    QTest::newRow("down onto an empty cell") << 0 << 0 << true << false << 0;
    QTest::newRow("down onto a widget") << 0 << 2 << true << false << 1;
}

void tst_ZrFocusSwitchMatrix::upAndDownDoNotWrap()
{
    QFETCH(int, startRow);
    QFETCH(int, startColumn);
    QFETCH(bool, down);
    QFETCH(bool, moved);
    QFETCH(int, focusedIndex);
    // The order must match the numbers in the focusedIndex column.
    const QLineEdit* edits[] = { m_a, m_b, m_c };

    m_matrix->mFocusCell(startRow, startColumn);
    const bool result = down ? m_matrix->mFocusDown() : m_matrix->mFocusUp();

    QCOMPARE(result, moved);
    QVERIFY(edits[focusedIndex]->hasFocus());
}

void tst_ZrFocusSwitchMatrix::focusedLineEditIsSelected()
{
    m_matrix->mFocusCell(0, 2);
    // Focusing through the matrix selects the whole text, so that typing replaces it.
    QCOMPARE(m_b->selectedText(), QString("2.0"));
}

void tst_ZrFocusSwitchMatrix::firstAndLastFocus()
{
    m_matrix->mSetLastFocus();
    QVERIFY(m_c->hasFocus());
    QCOMPARE(m_matrix->mCurrentRow(), 1);
    QCOMPARE(m_matrix->mCurrentColumn(), 1);
    // (1,1) counts as the last cell although (1,2) follows it in the grid, because (1,2) is empty.
    QVERIFY(m_matrix->mIsLastCell(1, 1));

    m_matrix->mSetFirstFocus();
    QVERIFY(m_a->hasFocus());
    QVERIFY(m_matrix->mIsFirstCell(0, 0));
    QVERIFY(!m_matrix->mIsFirstCell(0, 1));
}

void tst_ZrFocusSwitchMatrix::leavingTheGridClearsTheCurrentCell()
{
    m_matrix->mFocusCell(0, 0);
    QVERIFY(m_matrix->mHasFocus());

    // The focus leaves without a call to the matrix, which has to notice by itself that none of
    // its widgets holds it.
    m_outside->setFocus();

    QVERIFY(!m_matrix->mHasFocus());
    // The cast gives the null pointer the type QWidget*, so that both compared values have the
    // same type.
    QCOMPARE(m_matrix->mGetFocusedWidget(), static_cast<QWidget*>(nullptr));
}

void tst_ZrFocusSwitchMatrix::emptyGridDoesNotHang()
{
    ZrFocusSwitchMatrix empty(2, 2);
    QSignalSpy ended(&empty, &ZrFocusSwitchMatrix::mArrivalEnded);
    QVERIFY(!empty.mFocusCell(1, 0));
    // With no widget in any cell, a walk that stopped only at a widget would never end. The call
    // returns true here and sends no end signal.
    QVERIFY(empty.mFocusNext());
    QVERIFY(empty.mFocusPrevious());
    QCOMPARE(ended.count(), 0);
    // Row 2 lies outside a grid of two rows and is refused like an empty cell.
    QVERIFY(!empty.mFocusCell(2, 0));
}

void tst_ZrFocusSwitchMatrix::hiddenCellsCountAsEmpty_data()
{
    QTest::addColumn<int>("hidden");  // 0 a, 1 b, 2 c
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("focused"); // the widget with the focus afterwards
    QTest::addColumn<bool>("passEnded");

    // From (0,2) the walk passes the empty (1,0), the hidden (1,1) and the empty (1,2), then
    // reaches the end: one signal, and b keeps the focus.
    QTest::newRow("next from b passes hidden c and ends the pass") << 2 << "next from b" << 1 << true;
    // From (1,1) back, the hidden (0,2) is passed like the empty cells around it and a is found at
    // (0,0), before the start is overrun.
    QTest::newRow("previous from c passes hidden b to a") << 1 << "previous from c" << 0 << false;
    QTest::newRow("first focus passes hidden a") << 0 << "first" << 1 << false;
    // With c hidden, the last usable cell is (0,2), which holds b.
    QTest::newRow("last focus passes hidden c") << 2 << "last" << 1 << false;
}

void tst_ZrFocusSwitchMatrix::hiddenCellsCountAsEmpty()
{
    QFETCH(int, hidden);
    QFETCH(QString, move);
    QFETCH(int, focused);
    QFETCH(bool, passEnded);
    QLineEdit* const edits[] = { m_a, m_b, m_c };
    QSignalSpy ended(m_matrix, &ZrFocusSwitchMatrix::mArrivalEnded);
    QSignalSpy started(m_matrix, &ZrFocusSwitchMatrix::mArrivalStarted);
    // The end of the text in "move" picks the starting cell and its beginning picks the call made
    // below. The "first" and "last" rows start outside the grid, so the focus on b can't be left
    // over from the setup.
    if (move.endsWith(" from b"))
        m_matrix->mFocusCell(0, 2);
    else if (move.endsWith(" from c"))
        m_matrix->mFocusCell(1, 1);
    else
        m_outside->setFocus();
    // Hidden only after the start focus is set; in the rows that start in the grid this is another
    // widget, so hiding it does not itself move the focus.
    edits[hidden]->hide();

    if (move.startsWith("next"))
        m_matrix->mFocusNext();
    else if (move.startsWith("previous"))
        m_matrix->mFocusPrevious();
    else if (move == "first")
        m_matrix->mSetFirstFocus();
    else
        m_matrix->mSetLastFocus();

    QVERIFY(edits[focused]->hasFocus());
    // The sum covers both directions, so a signal from the wrong end fails the rows that expect
    // none.
    QCOMPARE(ended.count() + started.count(), passEnded ? 1 : 0);
}

QTEST_MAIN(tst_ZrFocusSwitchMatrix)
#include "tst_ZrFocusSwitchMatrix.moc"
