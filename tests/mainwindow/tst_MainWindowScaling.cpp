#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowView.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"
#include "dialogs/FormVersion.h"
#include "tests/support/WidgetLook.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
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


// What a rule of the scaled sheet sets, as a widget then shows it.
enum class Shown {
    Font,          // the widget's font, px
    ListFont,      // the font of the combo's list, opened
    Indicator,     // a check box's or radio button's indicator, width and height
    DropDown,      // a combo's drop-down arrow, width and height
    MenuIndicator, // a menu button's indicator, width
};

// A widget put into the window for a rule that no widget of the window
// shows: no widget carries the class, or (chPN) the phase boxes that carry
// it size their indicator to the whole box themselves.
enum class Probe { None, Label, CheckBox, RadioButton };

// One rule of the scaled sheet: whom it reaches, what they show, and the
// sizes it sets at the start height (700).
struct ScaledRule
{
    int group;
    const char* selector; // ".class", "#name", "QComboBox" (every combo) or "QPushButton" (with a menu)
    Shown shown;
    QVector<int> startSizes;
    Probe probe = Probe::None;
};

const ScaledRule ScaledRules[] = {
    {1, ".textSize1", Shown::Font, {12}},
    {2, ".eqEditStyle", Shown::Font, {9}},
    {3, "#eqs_checkBox_lockfq", Shown::Indicator, {37, 36}},
    {4, "#mainVolume_label_mainVolume", Shown::Font, {14}}, // QWidget: a label no other rule sizes
    {4, "#eqParam_label_eqpass", Shown::Font, {77}},
    {4, "#title_label_text", Shown::Font, {16}},
    {4, "#title_btn_disconnect", Shown::Font, {16}},
    {4, "#title_btn_connect", Shown::Font, {16}},
    {5, ".chPN", Shown::Indicator, {37, 26}, Probe::CheckBox},
    {6, ".chPos", Shown::Font, {14}},
    {7, ".fontStyle1", Shown::Font, {12}},
    {8, ".scItemInput", Shown::Font, {12}, Probe::Label},
    {9, "QComboBox", Shown::ListFont, {14}},
    {10, ".DelayUintRadioButtons", Shown::Indicator, {20, 20}},
    {11, ".chPos", Shown::DropDown, {20, 20}},
    {12, "QPushButton", Shown::MenuIndicator, {20}},
    {13, ".deqBtn", Shown::Indicator, {78, 22}},
    {14, ".deqModeRBTN", Shown::Indicator, {86, 22}, Probe::RadioButton},
    {15, ".deqType", Shown::Indicator, {32, 18}},
    {16, ".titleSoundSource", Shown::Indicator, {24, 24}},
};

std::unique_ptr<QWidget> makeProbe(Probe probe, QWidget* window, const QString& styleClass)
{
    std::unique_ptr<QWidget> widget;
    if (probe == Probe::Label)
        widget = std::make_unique<QLabel>(QStringLiteral("probe"), window);
    else if (probe == Probe::CheckBox)
        widget = std::make_unique<QCheckBox>(window);
    else
        widget = std::make_unique<QRadioButton>(window);
    widget->setProperty("class", QStringList{styleClass});
    widget->show();
    return widget;
}

// The widgets of the window a selector names.
QList<QWidget*> widgetsOf(QWidget* window, const QString& selector)
{
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* button = qobject_cast<QPushButton*>(widget);
        const bool matches = selector.startsWith('.') ? classOf(widget).contains(selector.mid(1))
                           : selector.startsWith('#') ? widget->objectName() == selector.mid(1)
                           : selector == "QComboBox"  ? qobject_cast<QComboBox*>(widget) != nullptr
                                                      : button && button->menu();
        if (matches)
            found.append(widget);
    }
    return found;
}

QSize indicatorOf(QWidget* widget)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    const bool radio = qobject_cast<QRadioButton*>(widget);
    const QStyle* style = widget->style();
    return {style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, widget),
            style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option,
                               widget)};
}

QSize dropDownOf(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).size();
}

// The list is styled as it opens, the first time (offscreen, opening it only
// adds warnings).
int listFontOf(QComboBox* combo)
{
    combo->view()->ensurePolished();
    return combo->view()->font().pixelSize();
}

int menuIndicatorOf(QWidget* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::HasMenu;
    return button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
}

// What the widget shows of the rule, in the order of the rule's sizes.
QVector<int> shownBy(QWidget* widget, Shown shown)
{
    switch (shown) {
    case Shown::Font:
        return {widget->font().pixelSize()};
    case Shown::ListFont:
        return {listFontOf(static_cast<QComboBox*>(widget))};
    case Shown::Indicator: {
        const QSize size = indicatorOf(widget);
        return {size.width(), size.height()};
    }
    case Shown::DropDown: {
        const QSize size = dropDownOf(static_cast<QComboBox*>(widget));
        return {size.width(), size.height()};
    }
    case Shown::MenuIndicator:
        return {menuIndicatorOf(widget)};
    }
    return {};
}

// The part of a slider its groove paints, drawn alone by the slider's style.
QRect paintedGroove(const QSlider* slider)
{
    QImage image(slider->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QStyleOptionSlider option = UserInput::sliderOption(slider, QStyle::SC_SliderGroove);
    slider->style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, slider);
    painter.end();
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

QRect handleOf(const QSlider* slider)
{
    const QStyleOptionSlider option = UserInput::sliderOption(slider, QStyle::SC_SliderGroove);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// The widget's name, or its nearest named parent's and its class.
QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    return nameOf(widget->parentWidget()) + '/' + widget->metaObject()->className();
}

QString describe(const QVector<int>& sizes)
{
    QStringList parts;
    for (int size : sizes)
        parts << QString::number(size);
    return parts.join('x');
}

// The widgets that show a rule other than the sizes it sets at that height.
QStringList misfitsOf(const ScaledRule& rule, QWidget* window, int height)
{
    QVector<int> expected;
    for (int size : rule.startSizes)
        expected.append(int(size * (height / 700.0)));
    std::unique_ptr<QWidget> probe;
    QList<QWidget*> widgets;
    if (rule.probe != Probe::None) {
        probe = makeProbe(rule.probe, window, QString(rule.selector).mid(1));
        widgets = {probe.get()};
    } else {
        widgets = widgetsOf(window, rule.selector);
    }
    if (widgets.isEmpty())
        return {QStringLiteral("group %1: no widget is %2").arg(rule.group).arg(rule.selector)};
    QStringList misfits;
    for (QWidget* widget : widgets) {
        const QVector<int> shown = shownBy(widget, rule.shown);
        if (shown != expected) {
            misfits << QStringLiteral("group %1 %2: %3 shows %4, not %5")
                           .arg(rule.group)
                           .arg(rule.selector)
                           .arg(nameOf(widget))
                           .arg(describe(shown))
                           .arg(describe(expected));
        }
    }
    return misfits;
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

    ZrSlider* filterSlider(const QString& panel)
    {
        return m_fix->widget<ZrCombinationWidgetFilter>(panel)->mFreqSlider();
    }
    void sliderKey(const QString& panel, Qt::Key key)
    {
        focus(filterSlider(panel));
        QTest::keyClick(filterSlider(panel), key);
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

    // Every rule of the scaled sheet, on every widget it reaches, at heights
    // that cut the sizes differently: each widget shows the rule's start size
    // times the height factor, cut to a whole pixel.
    void everyScaledRuleReachesItsWidgets_data()
    {
        QTest::addColumn<int>("height");
        for (int height : {350, 525, 700, 910, 1050})
            QTest::addRow("%d", height) << height;
    }
    void everyScaledRuleReachesItsWidgets()
    {
        QFETCH(int, height);
        ZK905Form& window = m_fix->window();
        window.resize(1200, height);
        QTRY_COMPARE(window.height(), height);
        QStringList misfits;
        for (const ScaledRule& rule : ScaledRules)
            misfits += misfitsOf(rule, &window, height);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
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

    // The filter panels' frequency handle, pushed to either end with the
    // keys, stays on the groove's picture at any window size.
    void filterHandleStaysOnItsGroove_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("height");
        for (const char* panel : {"main_widget_HFilter", "main_widget_LFilter"}) {
            for (int height : {525, 700, 875, 1050, 1400})
                QTest::addRow("%s %d", panel, height) << panel << height;
        }
    }
    void filterHandleStaysOnItsGroove()
    {
        QFETCH(QString, panel);
        QFETCH(int, height);
        ZK905Form& window = m_fix->window();
        const QSize size(height * 12 / 7, height);
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        // Each handle stops at the other's frequency: both filters open first.
        sliderKey("main_widget_HFilter", Qt::Key_Home);
        sliderKey("main_widget_LFilter", Qt::Key_End);
        ZrSlider* slider = filterSlider(panel);
        // The slider follows the window: 79 px wide at the start size.
        QVERIFY2(qAbs(slider->width() - 79 * height / 700) <= 2, qPrintable(WindowView::describe(slider)));
        const QRect groove = paintedGroove(slider);
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
            sliderKey(panel, key);
            QCOMPARE(slider->value(), key == Qt::Key_Home ? slider->minimum() : slider->maximum());
            // As at the start size: the handle at an end covers that end of
            // the groove's line, neither short of it nor past it.
            const QRect handle = handleOf(slider);
            const int end = key == Qt::Key_Home ? groove.left() : groove.right();
            QVERIFY2(handle.left() <= end && end <= handle.right()
                         && groove.top() <= handle.center().y() && handle.center().y() <= groove.bottom(),
                     qPrintable(QStringLiteral("handle %1..%2 x %3..%4, groove %5..%6 x %7..%8")
                                    .arg(handle.left()).arg(handle.right()).arg(handle.top()).arg(handle.bottom())
                                    .arg(groove.left()).arg(groove.right()).arg(groove.top()).arg(groove.bottom())));
        }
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
