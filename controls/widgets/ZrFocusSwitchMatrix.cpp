/*
 * Stores widgets in a row-by-row array and tracks the cell that has the keyboard focus. Moves
 * start from that cell: up and down try just the adjacent row, while next and previous walk the
 * array through moveToward. An event filter on the placed widgets keeps the position in step with
 * focus changes made elsewhere, such as a mouse click. Without a focused cell the position is -1,
 * -1, and next and previous do nothing.
 */
#include "controls/widgets/ZrFocusSwitchMatrix.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

ZrFocusSwitchMatrix::ZrFocusSwitchMatrix(int rows, int columns)
    : QObject(nullptr)
    , m_cells(qMax(0, rows) * qMax(0, columns), nullptr)
    , m_columns(qMax(0, columns))
    , m_rows(qMax(0, rows))
{
}

void ZrFocusSwitchMatrix::mSetWidget(int row, int column, QWidget* widget)
{
    if (!widget || !mIsValidCell(row, column))
        return;
    m_cells[mCellIndex(row, column)] = widget;
    widget->installEventFilter(this);
}

bool ZrFocusSwitchMatrix::mIsValidCell(int row, int column) const
{
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
}

int ZrFocusSwitchMatrix::mCellIndex(int row, int column) const
{
    // With 4 columns, row 2, column 1 is index 9; mSetCurrentWidget reverses this with 9 / 4 = 2
    // and 9 % 4 = 1. The range is not checked here, so callers test mIsValidCell first.
    return column + row * m_columns;
}

void ZrFocusSwitchMatrix::mSetCurrentWidget(QWidget* widget)
{
    // The first match counts, so a widget placed in two cells is tracked at the earlier one.
    const int index = widget ? m_cells.indexOf(widget) : -1;
    if (index < 0)
        return;
    m_currentRow = index / m_columns;
    m_currentColumn = index % m_columns;
}

bool ZrFocusSwitchMatrix::mHasFocus() const
{
    return m_currentRow != -1 || m_currentColumn != -1;
}

QWidget* ZrFocusSwitchMatrix::mGetFocusedWidget() const
{
    return m_focusedWidget;
}

bool ZrFocusSwitchMatrix::mFocusCell(int row, int column)
{
    if (!mIsValidCell(row, column))
        return false;
    // The position moves even onto an empty cell, though the call then returns false and the focus
    // stays where it was.
    m_currentRow = row;
    m_currentColumn = column;
    QWidget* widget = widgetAt(row, column);
    if (!widget)
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    // Assigned after setFocus, because the FocusOut of the previous widget in the grid passes
    // through eventFilter and clears it.
    m_focusedWidget = widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    return true;
}

bool ZrFocusSwitchMatrix::mFocusUp()
{
    return mFocusCell(m_currentRow - 1, m_currentColumn);
}

bool ZrFocusSwitchMatrix::mFocusDown()
{
    return mFocusCell(m_currentRow + 1, m_currentColumn);
}

bool ZrFocusSwitchMatrix::mFocusNext()
{
    return moveToward(+1);
}

bool ZrFocusSwitchMatrix::mFocusPrevious()
{
    return moveToward(-1);
}

// Walks cell by cell in reading order (direction +1) or backwards (-1), with
// wrap-around, until a widget takes the focus or the pass comes back to its start.
bool ZrFocusSwitchMatrix::moveToward(int direction)
{
    if (!mIsValidCell(m_currentRow, m_currentColumn))
        return true;
    // Going forward, meeting the first shown widget means the walk has wrapped past the end; going
    // backward, the last one plays that part.
    QWidget* const passEnd = direction > 0 ? firstWidget() : lastWidget();
    const int cellCount = m_cells.size();
    int index = mCellIndex(m_currentRow, m_currentColumn);
    // One full round at most: a grid without widgets must not loop forever.
    for (int step = 0; step < cellCount; ++step) {
        // Adding cellCount keeps the remainder from going negative: with 3 cells, stepping back
        // from 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives 6 % 3 = 0.
        index = (index + direction + cellCount) % cellCount;
        QWidget* widget = shownAt(index);
        if (widget && widget == passEnd && !m_cyclic) {
            emit direction > 0 ? mArrivalEnded() : mArrivalStarted();
            return true;
        }
        if (mFocusCell(index / m_columns, index % m_columns))
            return true;
    }
    return true;
}

bool ZrFocusSwitchMatrix::mIsFirstCell(int row, int column) const
{
    // Without the middle test, an empty cell in a grid with nothing shown would match, null being
    // equal to null.
    return mIsValidCell(row, column) && widgetAt(row, column) && widgetAt(row, column) == firstWidget();
}

bool ZrFocusSwitchMatrix::mIsLastCell(int row, int column) const
{
    return mIsValidCell(row, column) && widgetAt(row, column) && widgetAt(row, column) == lastWidget();
}

void ZrFocusSwitchMatrix::mSetCyclic(bool cyclic)
{
    m_cyclic = cyclic;
}

void ZrFocusSwitchMatrix::mSetFirstFocus()
{
    // The position is not set here; it follows from the FocusIn event seen by eventFilter.
    if (QWidget* widget = firstWidget())
        widget->setFocus(Qt::OtherFocusReason);
}

void ZrFocusSwitchMatrix::mSetLastFocus()
{
    if (QWidget* widget = lastWidget())
        widget->setFocus(Qt::OtherFocusReason);
}

bool ZrFocusSwitchMatrix::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        m_currentRow = -1;
        m_currentColumn = -1;
        m_focusedWidget = nullptr;
    } else if (event->type() == QEvent::FocusIn) {
        mSetCurrentWidget(qobject_cast<QWidget*>(watched));
    }
    // The base filter returns false, so the widget still handles the event itself.
    return QObject::eventFilter(watched, event);
}

QWidget* ZrFocusSwitchMatrix::shownAt(int index) const
{
    QWidget* widget = m_cells.at(index);
    // Visibility is judged relative to the window, so cells can count as shown while the window
    // itself is still hidden.
    return widget && widget->isVisibleTo(widget->window()) ? widget : nullptr;
}

QWidget* ZrFocusSwitchMatrix::widgetAt(int row, int column) const
{
    return shownAt(mCellIndex(row, column));
}

QWidget* ZrFocusSwitchMatrix::firstWidget() const
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (QWidget* widget = shownAt(i))
            return widget;
    }
    return nullptr;
}

QWidget* ZrFocusSwitchMatrix::lastWidget() const
{
    for (int i = m_cells.size() - 1; i >= 0; --i) {
        if (QWidget* widget = shownAt(i))
            return widget;
    }
    return nullptr;
}
