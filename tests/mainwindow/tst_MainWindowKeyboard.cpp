#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WindowView.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

namespace {

// Presses the key on the focused widget until the focus comes back to where
// it started; the widgets it went through, the start first. A ring that does
// not close stops the test program.
QList<QWidget*> walkRound(QWidget* start, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QList<QWidget*> stops;
    QWidget* focused = start;
    do {
        stops.append(focused);
        QTest::keyClick(focused, key, modifiers);
        focused = QApplication::focusWidget();
        if (!focused || stops.size() > 1000)
            qFatal("walkRound: the focus %s", focused ? "never came back" : "left the window");
    } while (focused != start);
    return stops;
}

QStringList unseen(const QList<QWidget*>& stops)
{
    QStringList names;
    for (const QWidget* stop : stops) {
        if (!WindowView::isSeen(stop))
            names.append(WindowView::describe(stop));
    }
    return names;
}

} // namespace

// The keyboard reaches only what the user can see: the Tab ring and the
// arrow-key grids pass over the controls that lie outside the window's view
// or are cut away by their panel.
class tst_MainWindowKeyboard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fix;

    QWidget* firstQEdit() { return WindowParts::bandEditor(*m_fix, 1)->mQEdit(); }

    void focus(QWidget* widget)
    {
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    // The window at that size, in that state.
    void prepare(QSize size, const QString& state)
    {
        if (state == "centimetres")
            m_fix->widget<QRadioButton>("main_checkbox_cm")->click();
        else if (state == "custom delays")
            m_fix->widget<QCheckBox>("main_checkbox_delayCustomMode")->click();
        else if (!state.isEmpty())
            QFAIL(qPrintable("no state " + state));
        m_fix->window().resize(size);
        QTRY_COMPARE(m_fix->window().size(), size);
    }

    void sizesAndStates()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("state");
        QTest::newRow("1200x700 at start") << QSize(1200, 700) << "";
        QTest::newRow("1200x1050 taller") << QSize(1200, 1050) << "";
        QTest::newRow("2400x1400 doubled") << QSize(2400, 1400) << "";
        QTest::newRow("900x500 smaller") << QSize(900, 500) << "";
        QTest::newRow("delays in centimetres") << QSize(1200, 700) << "centimetres";
        QTest::newRow("custom delay mode") << QSize(1200, 700) << "custom delays";
    }

private slots:
    // A fresh window for each case: the states do not carry over.
    void init()
    {
        m_fix = std::make_unique<MainWindowFixture>();
        m_fix->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_fix->window()));
    }
    void cleanup() { m_fix.reset(); }

    void tabRingShowsEveryStop_data() { sizesAndStates(); }
    void tabRingShowsEveryStop()
    {
        QFETCH(QSize, size);
        QFETCH(QString, state);
        prepare(size, state);
        focus(firstQEdit());

        const QList<QWidget*> forward = walkRound(firstQEdit(), Qt::Key_Tab);
        QVERIFY2(unseen(forward).isEmpty(), qPrintable(unseen(forward).join('\n')));
        // Shift+Tab goes the same way back.
        QList<QWidget*> backward = walkRound(firstQEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
        std::reverse(backward.begin() + 1, backward.end());
        QCOMPARE(backward, forward);

        // What can be seen is still reached: the title bar, the bands, the
        // filters, the strips, the delays and the connection controls.
        const QList<QWidget*> expected = {
            m_fix->widget<QWidget>("title_btn_option"),
            m_fix->widget<QWidget>("title_combo_ss"),
            WindowParts::bandEditor(*m_fix, 31)->mFreqEdit(),
            WindowParts::bandEditor(*m_fix, 31)->mGainSlider(),
            m_fix->widget<ZrCombinationWidgetFilter>("main_widget_HFilter")->mCurverTypeComboBox(),
            m_fix->widget<QWidget>("mainVolume_vslider_mainVolume"),
            WindowParts::strip(*m_fix, 8)->mPositionComboBox(),
            WindowParts::strip(*m_fix, 8)->mGainEdit(),
            m_fix->widget<QWidget>("main_btn_resetOutput"),
            m_fix->widget<QWidget>("main_checkbox_lrLink"),
            m_fix->widget<QWidget>("comboBox"),
            m_fix->widget<QWidget>("title_btn_connect"),
            m_fix->widget<QWidget>("main_checkbox_ms"),
            WindowParts::delays(*m_fix)->mEditFL()};
        for (QWidget* control : expected)
            QVERIFY2(forward.contains(control), qPrintable(WindowView::describe(control)));
    }

    // The window's first focus, given as it is first activated, is one the
    // user sees.
    void firstFocusIsSeen()
    {
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        QVERIFY2(WindowView::isSeen(first), qPrintable(WindowView::describe(first)));
    }

    // Right walks both grids round and back to the start; every cell on
    // the way is in view.
    void arrowKeysShowEveryStop_data() { sizesAndStates(); }
    void arrowKeysShowEveryStop()
    {
        QFETCH(QSize, size);
        QFETCH(QString, state);
        prepare(size, state);
        focus(firstQEdit());

        const QList<QWidget*> stops = walkRound(firstQEdit(), Qt::Key_Right);
        const int delayEdits = state == "custom delays" ? 4 : 8; // the regulator replaces four
        QCOMPARE(stops.size(), 3 * 31 + 13 + delayEdits);
        QVERIFY2(unseen(stops).isEmpty(), qPrintable(unseen(stops).join('\n')));
        // Ctrl+Down still changes rows.
        focus(WindowParts::bandEditor(*m_fix, 5)->mQEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), WindowParts::bandEditor(*m_fix, 5)->mGainEdit());
    }
};

QTEST_MAIN(tst_MainWindowKeyboard)
#include "tst_MainWindowKeyboard.moc"
