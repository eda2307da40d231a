#include "tests/mainwindow/support/MainWindowFixture.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/widgets/ZrLineEdit.h"
#include "dialogs/FormVersion.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Counts the restyles of one widget.
class StyleChangeCounter : public QObject
{
public:
    explicit StyleChangeCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

// The modal window that runs while keys are sent, closed again at once.
QWidget* modalDuring(const std::function<void()>& send)
{
    QWidget* seen = nullptr;
    QTimer::singleShot(0, [&seen] {
        seen = QApplication::activeModalWidget();
        if (seen)
            seen->close();
    });
    send();
    QTest::qWait(20);
    return seen;
}

} // namespace

// Fonts and indicators follow the window's height; the arrow keys walk the
// edits; Shift+Tab+I opens the firmware version.
class tst_MainWindowScaling : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fix;

    ZrCombinationWidgetEQParams* band(int n)
    {
        return m_fix->widget<ZrCombinationWidgetEQParams>(QStringLiteral("eq%1").arg(n));
    }
    ZrLineEdit* stripGain(int channel)
    {
        return m_fix->widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))->mGainEdit();
    }
    ZrCombinationWidgetSC* delays() { return m_fix->widget<ZrCombinationWidgetSC>("main_widget_chcontrol"); }
    QWidget* edit(const QString& name)
    {
        const QStringList parts = name.split(' ');
        if (parts.at(0) == "gain" && parts.at(1).startsWith("ch"))
            return stripGain(parts.at(1).mid(2).toInt());
        if (parts.at(0) == "delay")
            return parts.at(1) == "FL" ? delays()->mEditFL() : delays()->mEditSub2();
        ZrCombinationWidgetEQParams* editor = band(parts.at(1).mid(2).toInt());
        return parts.at(0) == "q" ? editor->mQEdit() : parts.at(0) == "gain" ? editor->mGainEdit() : editor->mFreqEdit();
    }
    void focus(QWidget* widget)
    {
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

private slots:
    // One window for all: each test starts from the start size, active.
    void initTestCase() { m_fix = std::make_unique<MainWindowFixture>(); }
    void cleanupTestCase() { m_fix.reset(); }
    void init()
    {
        m_fix->window().resize(1200, 700);
        m_fix->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_fix->window()));
    }

    void fontsFollowTheHeight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVector<int>>("fonts"); // plain, pass overlay, connect button, textSize1, band edit
        QTest::addColumn<QString>("chPN");
        QTest::addColumn<QString>("deqBtn");
        QTest::newRow("350: half") << QSize(1200, 350) << QVector<int>{7, 38, 8, 6, 4}
                                   << " .chPN::indicator { width:18; height:13px;}"
                                   << ".deqBtn::indicator { width:39px;height:11px;}";
        QTest::newRow("700: as at start") << QSize(1200, 700) << QVector<int>{14, 77, 16, 12, 9}
                                          << " .chPN::indicator { width:37; height:26px;}"
                                          << ".deqBtn::indicator { width:78px;height:22px;}";
        QTest::newRow("1050: one and a half") << QSize(1200, 1050) << QVector<int>{21, 115, 24, 18, 13}
                                              << " .chPN::indicator { width:55; height:39px;}"
                                              << ".deqBtn::indicator { width:117px;height:33px;}";
        QTest::newRow("2400 wide: width alone") << QSize(2400, 700) << QVector<int>{14, 77, 16, 12, 9}
                                                << " .chPN::indicator { width:37; height:26px;}"
                                                << ".deqBtn::indicator { width:78px;height:22px;}";
    }
    void fontsFollowTheHeight()
    {
        QFETCH(QSize, size);
        QFETCH(QVector<int>, fonts);
        QFETCH(QString, chPN);
        QFETCH(QString, deqBtn);
        ZK905Form& window = m_fix->window();
        const QString startSheet = window.styleSheet();
        window.resize(size);
        QTRY_COMPARE(window.size(), size);

        const QString sheet = window.styleSheet();
        const QString group4 = QString(" QWidget {font-size:%1px} #eqParam_label_eqpass {font-size: %2px;}"
                                       " #title_label_text {font-size: %3px;} #title_btn_disconnect {font-size: %3px;}"
                                       " #title_btn_connect {font-size: %3px;}")
                                   .arg(fonts[0])
                                   .arg(fonts[1])
                                   .arg(fonts[2]);
        QVERIFY(sheet.contains(group4 + chPN));
        QVERIFY(sheet.contains(deqBtn));
        QCOMPARE(sheet == startSheet, size.height() == 700);
        // What is drawn with them.
        QCOMPARE(m_fix->widget<QLabel>("mainVolume_label_mainVolume")->font().pixelSize(), fonts[0]);
        QCOMPARE(m_fix->widget<QLabel>("eqParam_label_eqpass")->font().pixelSize(), fonts[1]);
        QCOMPARE(m_fix->widget<QPushButton>("title_btn_connect")->font().pixelSize(), fonts[2]);
        QCOMPARE(m_fix->widget<QLabel>("eqs_label_number")->font().pixelSize(), fonts[3]);
        QCOMPARE(band(5)->mGainEdit()->font().pixelSize(), fonts[4]);
    }

    // A change of width alone keeps the sheet and restyles nothing.
    void widthAloneRestylesNothing()
    {
        ZK905Form& window = m_fix->window();
        StyleChangeCounter counter(m_fix->widget<QLabel>("mainVolume_label_mainVolume"));
        window.resize(1600, 700);
        QTRY_COMPARE(window.width(), 1600);
        QCOMPARE(counter.count, 0);
        window.resize(1600, 800);
        QTRY_COMPARE(window.height(), 800);
        QVERIFY(counter.count > 0);
    }

    void arrowKeysWalkTheEdits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("to");
        QTest::newRow("end of the Q row to the gain row") << "q eq31" << int(Qt::Key_Right) << false << "gain eq1";
        QTest::newRow("last band cell to the delays") << "gain ch8" << int(Qt::Key_Right) << false << "delay FL";
        QTest::newRow("first delay back to the bands") << "delay FL" << int(Qt::Key_Left) << false << "gain ch8";
        QTest::newRow("last delay round to the first band") << "delay Sub2" << int(Qt::Key_Right) << false << "q eq1";
        QTest::newRow("first band back round to the delays") << "q eq1" << int(Qt::Key_Left) << false << "delay Sub2";
        QTest::newRow("Ctrl+Up to the Q") << "gain eq5" << int(Qt::Key_Up) << true << "q eq5";
        QTest::newRow("Ctrl+Down to the frequency") << "gain eq5" << int(Qt::Key_Down) << true << "freq eq5";
        QTest::newRow("right along a row") << "freq eq7" << int(Qt::Key_Right) << false << "freq eq8";
    }
    void arrowKeysWalkTheEdits()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(bool, control);
        QFETCH(QString, to);
        QWidget* start = edit(from);
        focus(start);
        const QString text = static_cast<QLineEdit*>(start)->text();
        QTest::keyClick(start, Qt::Key(key), control ? Qt::ControlModifier : Qt::NoModifier);
        QTRY_COMPARE(QApplication::focusWidget(), edit(to));
        // The key moved the focus and was not handed to the edit.
        QCOMPARE(static_cast<QLineEdit*>(start)->text(), text);
    }

    // Up and Down without Ctrl, and a move beyond the grid, are the edit's:
    // it steps its value and keeps the focus.
    void keysLeftToTheEdit_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("control");
        QTest::newRow("Up without Ctrl") << "gain eq5" << false;
        QTest::newRow("Ctrl+Up from the top row") << "q eq5" << true;
    }
    void keysLeftToTheEdit()
    {
        QFETCH(QString, from);
        QFETCH(bool, control);
        auto* start = static_cast<ZrLineEdit*>(edit(from));
        focus(start);
        const float before = start->mGetValue();
        QTest::keyClick(start, Qt::Key_Up, control ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(start->mGetValue() > before);
    }

    void versionShortcut_data()
    {
        QTest::addColumn<int>("tabKey"); // 0: Tab not held
        QTest::addColumn<bool>("releaseTab");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Shift+Tab held, I") << int(Qt::Key_Backtab) << false << true << true;
        QTest::newRow("Tab held, Shift+I") << int(Qt::Key_Tab) << false << true << true;
        QTest::newRow("I alone") << 0 << false << false << false;
        QTest::newRow("Shift+I") << 0 << false << true << false;
        QTest::newRow("Tab held, I without Shift") << int(Qt::Key_Tab) << false << false << false;
        QTest::newRow("Tab released, Shift+I") << int(Qt::Key_Backtab) << true << true << false;
    }
    void versionShortcut()
    {
        QFETCH(int, tabKey);
        QFETCH(bool, releaseTab);
        QFETCH(bool, shift);
        QFETCH(bool, opens);
        focus(edit("q eq3"));
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        if (tabKey)
            QTest::keyPress(QApplication::focusWidget(), Qt::Key(tabKey), modifiers);
        if (releaseTab)
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key(tabKey), modifiers);
        QWidget* modal = modalDuring([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, modifiers); });
        if (tabKey && !releaseTab)
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key(tabKey), modifiers);
        QCOMPARE(modal != nullptr, opens);
        if (opens) {
            // The firmware version: empty until an amplifier reported one.
            auto* version = qobject_cast<FormVersion*>(modal);
            QVERIFY(version);
            QCOMPARE(version->mGetTextLabel()->text(), QString());
        }
    }
};

QTEST_MAIN(tst_MainWindowScaling)
#include "tst_MainWindowScaling.moc"
