#pragma once

#include <QObject>
#include <QVector>

class QWidget;

// A grid of widgets through which the arrow keys move the keyboard focus. At
// the ends of a pass it signals, so the owner can hand the focus to the next grid.
// A cell whose widget is hidden counts as empty: the focus goes only where the
// user can see it.
class ZrFocusSwitchMatrix : public QObject
{
    Q_OBJECT

public:
    ZrFocusSwitchMatrix(int rows, int columns);

    void mSetWidget(int row, int column, QWidget* widget);
    bool mIsValidCell(int row, int column) const;
    int mCellIndex(int row, int column) const;
    void mSetCurrentWidget(QWidget* widget);
    bool mHasFocus() const;
    QWidget* mGetFocusedWidget() const;
    bool mFocusCell(int row, int column);
    bool mFocusUp();
    bool mFocusDown();
    bool mFocusNext();
    bool mFocusPrevious();
    bool mIsFirstCell(int row, int column) const;
    bool mIsLastCell(int row, int column) const;
    void mSetCyclic(bool cyclic);

    int mCurrentRow() const { return m_currentRow; }
    int mCurrentColumn() const { return m_currentColumn; }

signals:
    void mArrivalEnded();
    void mArrivalStarted();

public slots:
    void mSetFirstFocus();
    void mSetLastFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* shownAt(int index) const;
    QWidget* widgetAt(int row, int column) const;
    QWidget* firstWidget() const;
    QWidget* lastWidget() const;
    bool moveToward(int direction);

    QVector<QWidget*> m_cells;
    int m_currentRow = -1;
    int m_currentColumn = -1;
    int m_columns;
    int m_rows;
    bool m_cyclic = false;
    QWidget* m_focusedWidget = nullptr;
};
