/*
 * Builds the main form through ZK905FormUi and compares the finished widget tree with expected
 * tables: class, parent, position, stacking, settings, style classes, pictures and texts in two
 * languages. initTestCase sets up two windows once. Most checks read the one that is not put on
 * screen, and the pixel check of the curve boxes grabs from the visible one. Tests that need
 * English install a shared translator and write the texts again, and cleanup takes that back so
 * the next test starts from the form's own texts. A function ending in _data supplies the rows of
 * the test with the same name.
 */
#include "ui_ZK905Form.h"

#include "mainwindow/ZK905FormUi.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <map>
#include <typeindex>

namespace {

// Pairs a widget class with its printable name. The type decides a match, and the name is what
// tables, counts and failure messages use.
struct Kind
{
    // A type_info cannot be copied or assigned, so the copyable type_index stands in for it and
    // lets Kind live in arrays and in Placement rows.
    std::type_index type;
    const char* name;
};
// Takes the name from the same token as the type, so the two cannot drift apart: KIND(QLabel)
// becomes { typeid(QLabel), "QLabel" }.
#define KIND(T) Kind { typeid(T), #T }

// One expected row of the form: the widget is looked up by name, then its class, direct parent and
// geometry are compared.
struct Placement
{
    QString name;
    Kind kind;
    // Object name of the direct parent, not of some container further up.
    QString parent;
    // Relative to the parent, as QWidget::geometry() is. eqs_label_freq at 5,14 lies at 24,299 in
    // the window: its containers add 7,219, then 12,10, then 0,56.
    QRect rect;
};

// Serves both as the parent name of top-level rows and as the name expected on the window itself,
// so it must stay the name setupUi gives an unnamed window.
const QString Form = QStringLiteral("ZK905Form");

// The title bar, the EQ area and the output area as the window shows them,
// and a sample of the widgets below the visible area.
QVector<Placement> placements()
{
    // The containers get constants because each name appears both as a row of its own and as the
    // parent of other rows.
    const QString title = QStringLiteral("main_widget_title");
    const QString eq = QStringLiteral("main_widget_eqParams");
    const QString pp = QStringLiteral("eqParams_widget_pp");
    const QString eqs = QStringLiteral("eqParams_widget_eqs");
    // Holds the 31 band editors appended at the end. They are 30 wide and start 31 apart, so eq31
    // starts at 930 and ends at 960, just within the 961 of this container.
    const QString bands = QStringLiteral("eqs_widget_eqs");
    const QString slop = QStringLiteral("eqsParam_widget_slop");
    const QString volume = QStringLiteral("main_widget_mainVolume");
    const QString delay = QStringLiteral("main_widget_chcontrol");
    QVector<Placement> rows = {
        {title, KIND(ZrCombinationWidgetTitle), Form, {0, 0, 1202, 56}},
        {"title_label_img", KIND(QLabel), title, {20, 10, 131, 37}},
        {"title_btn_min", KIND(QPushButton), title, {1098, 2, 27, 22}},
        {"title_btn_max", KIND(QPushButton), title, {1131, 2, 27, 22}},
        {"title_btn_normal", KIND(QPushButton), title, {1131, 2, 27, 22}},
        {"title_btn_close", KIND(QPushButton), title, {1164, 2, 27, 22}},
        {"title_btn_option", KIND(QPushButton), title, {999, 31, 88, 22}},
        {"title_btn_save", KIND(QPushButton), title, {1094, 31, 47, 22}},
        {"title_btn_load", KIND(QPushButton), title, {1146, 31, 47, 22}},
        {"title_label_hightSS", KIND(QLabel), title, {560, 33, 101, 20}},
        {"title_rbtn_hs", KIND(ZrRadioButton), title, {556, 29, 28, 28}},
        {"title_combo_ss", KIND(QComboBox), title, {670, 32, 88, 22}},
        {"title_label_Lowss", KIND(QLabel), title, {782, 33, 101, 20}},
        {"title_rbtn_ls", KIND(ZrRadioButton), title, {780, 29, 28, 28}},
        {"title_combo_level", KIND(QComboBox), title, {891, 32, 101, 22}},

        {eq, KIND(ZrWidget), Form, {0, 56, 1200, 404}},
        {pp, KIND(ZrWidget), eq, {12, 10, 1021, 386}},
        {"eqParams_eqpannel_pannel", KIND(EQPanel), pp, {0, 0, 980, 180}},
        {"eqParam_label_eqpass", KIND(QLabel), pp, {0, 0, 1000, 180}},
        {"eqParams_label_dspSwitch", KIND(QLabelDSPSwitch), pp, {50, 3, 201, 31}},
        {"label_2", KIND(QLabel), pp, {45, 190, 962, 26}},
        {"eqs_checkBox_lockfq", KIND(QCheckBox), pp, {5, 180, 37, 36}},
        {"label_4", KIND(QLabel), pp, {5, 180, 37, 36}},
        {eqs, KIND(ZrWidget), pp, {7, 219, 999, 170}},
        {"eqs_label_number", KIND(QLabel), eqs, {5, -3, 24, 16}},
        {"eqs_label_freq", KIND(QLabel), eqs, {5, 14, 24, 16}},
        {"eqs_label_q", KIND(QLabel), eqs, {5, 31, 24, 16}},
        {"eqs_label_gain", KIND(QLabel), eqs, {5, 48, 24, 16}},
        {"eqParams_checkbox_pass", KIND(ZrCheckBox), eqs, {0, 67, 37, 25}},
        {"eqParams_label_pass", KIND(QLabel), eqs, {0, 67, 37, 25}},
        {"eqParams_label_reset", KIND(QLabel), eqs, {0, 99, 37, 25}},
        {"eqParams_btn_reset", KIND(ZrEQReset), eqs, {0, 99, 37, 25}},
        {bands, KIND(ZrWidget), eqs, {38, 0, 961, 170}},
        {slop, KIND(ZrWidget), eq, {1029, 0, 166, 404}},
        {"main_widget_HFilter", KIND(ZrCombinationWidgetFilter), slop, {1, 0, 166, 200}},
        {"main_widget_LFilter", KIND(ZrCombinationWidgetFilter), slop, {1, 202, 166, 202}},

        {volume, KIND(ZrWidget), Form, {10, 470, 81, 198}},
        {"mainVolume_label_mainVolume", KIND(QLabel), volume, {0, 0, 81, 16}},
        {"mainVolume_vslider_mainVolume", KIND(ZrSlider), volume, {0, 24, 75, 123}},
        {"mainVolume_checkbox_mute", KIND(ZrCheckBox), volume, {29, 152, 17, 15}},
        {"mainVolume_lineedit_gain", KIND(ZrLineEdit), volume, {15, 173, 48, 22}},
        {"main_label_line1", KIND(QLabel), Form, {93, 467, 2, 198}},
        {"main_label_line1_2", KIND(QLabel), Form, {820, 467, 2, 198}},
        {"main_checkbox_configLock", KIND(ZrCheckBox), Form, {827, 466, 125, 24}},
        {"label_5", KIND(QLabel), Form, {827, 466, 125, 24}},
        {"main_btn_resetOutput", KIND(ZrPushButtonResetOutput), Form, {827, 496, 125, 24}},
        {"main_checkbox_lrLink", KIND(ZrCheckBox), Form, {827, 550, 125, 24}},
        {"label_12", KIND(QLabel), Form, {827, 550, 125, 24}},
        {"comboBox", KIND(QComboBox), Form, {827, 590, 125, 24}},
        {"title_label_emptyUSB", KIND(QLabel), Form, {827, 590, 125, 24}},
        {"title_btn_connect", KIND(QPushButton), Form, {827, 630, 127, 26}},
        {"title_btn_disconnect", KIND(QPushButton), Form, {827, 630, 127, 26}},
        {"main_label_line1_3", KIND(QLabel), Form, {957, 467, 2, 198}},
        {delay, KIND(ZrCombinationWidgetSC), Form, {968, 470, 220, 233}},
        {"main_checkbox_ms", KIND(QRadioButton), delay, {0, 0, 71, 20}},
        {"main_checkbox_cm", KIND(QRadioButton), delay, {81, 0, 56, 20}},
        {"main_checkbox_inch", KIND(QRadioButton), delay, {162, 0, 56, 20}},
        {"main_label_ch1", KIND(QLabel), delay, {12, 69, 31, 16}},
        {"main_label_ch2", KIND(QLabel), delay, {180, 69, 31, 16}},
        {"main_label_ch3", KIND(QLabel), delay, {12, 140, 31, 16}},
        {"main_label_ch4", KIND(QLabel), delay, {180, 140, 41, 16}},
        {"main_widget_regulator", KIND(ZrDelayRegulator), Form, {1020, 512, 116, 158}},
        {"main_label_horn1", KIND(QLabel), Form, {979, 502, 22, 22}},
        {"main_label_horn2", KIND(QLabel), Form, {1155, 502, 22, 22}},
        {"main_label_horn3", KIND(QLabel), Form, {979, 670, 22, 22}},
        {"main_label_horn4", KIND(QLabel), Form, {1155, 671, 22, 22}},
        {"label_11", KIND(QLabel), Form, {11, 672, 81, 16}},
        {"main_widget_freellink", KIND(ZrFreeLinkWidget), Form, {113, 672, 680, 20}},

        {"eqs_scrollArea_eqs", KIND(QScrollArea), Form, {140, 690, 961, 161}},
        {"main_label_lineH", KIND(QLabel), Form, {10, 810, 1187, 3}},
        {"title_label_text", KIND(QLabel), Form, {440, 1000, 200, 16}},
        {"title_label_text_2", KIND(QLabel), Form, {780, 1090, 121, 16}},
        {"eqs_rbtn_peqH", KIND(QRadioButton), Form, {2776, 1040, 32, 18}},
        {"main_checkbox_outputJA", KIND(ZrADCheckbox), Form, {850, 1120, 90, 36}},
        {"eqsParams_widget_ais", KIND(ZrWidget), Form, {110, 1180, 364, 160}},
        {"ais_edit_ais", KIND(ZrLineEdit), "eqsParams_widget_ais", {155, 70, 170, 22}},
        {"ais_rbtn_a2", KIND(QRadioButton), "eqsParams_widget_ais", {211, 19, 58, 22}},
        {"main_checkbox_linkch8", KIND(QCheckBox), Form, {1088, 1280, 56, 20}},
        {"deq1", KIND(ZrCombinationWidgetEQParams), "eqsParams_widget_deqParams", {62, 22, 89, 167}},
        {"eqParams_btn_m1", KIND(ZrEQReset), Form, {546, 1489, 36, 36}},
        {"title_edit_LimitingLevel", KIND(ZrLineEdit), Form, {296, 1890, 64, 22}},
        {"title_combo_ReleaseTime", KIND(QComboBox), Form, {565, 1890, 64, 22}},
        {"eqParams_rbtn_ch6", KIND(ZrRadioButton), Form, {260, 2162, 57, 39}},
        {"pp_label_t", KIND(QLabel), Form, {1057, 2280, 81, 16}},
    };
    // Written out because the steps are uneven: 20 pixels each, but 19 from CH4 (68) to CH5 (87).
    const int curveY[] = {8, 28, 48, 68, 87, 107, 127, 147};
    for (int n = 1; n <= 8; ++n)
        rows.append({QStringLiteral("pp_ck_curveCH%1").arg(n), KIND(ZrCheckBox), pp, {985, curveY[n - 1], 28, 16}});
    // Uneven as well: the strips are 90 apart, but 91 from the third to the fourth and from the
    // fourth to the fifth. At a width of 80 that leaves gaps of 10 or 11.
    const int stripX[] = {101, 191, 281, 372, 463, 553, 643, 733};
    for (int n = 1; n <= 8; ++n)
        rows.append({QStringLiteral("main_widget_ch%1").arg(n), KIND(ZrCombinationWidgetCH), Form,
                     {stripX[n - 1], 465, 80, 200}});
    // The band editors stand by their number, whatever order they are made in.
    for (int n = 1; n <= 31; ++n)
        rows.append({QStringLiteral("eq%1").arg(n), KIND(ZrCombinationWidgetEQParams), bands,
                     {31 * (n - 1), 0, 30, 170}});
    return rows;
}

// Widget count per class of the whole form.
const std::map<QString, int> CountPerClass = {
    {"QLabel", 95}, {"ZrCombinationWidgetEQParams", 34}, {"QRadioButton", 18}, {"QCheckBox", 15},
    {"QPushButton", 12}, {"ZrCheckBox", 12}, {"QComboBox", 11}, {"ZrWidget", 9}, {"ZrRadioButton", 8},
    {"ZrCombinationWidgetCH", 8}, {"ZrLineEdit", 4}, {"ZrEQReset", 2}, {"ZrCombinationWidgetFilter", 2},
    {"ZrCombinationWidgetTitle", 1}, {"QLabelDSPSwitch", 1}, {"EQPanel", 1}, {"ZrCombinationWidgetSC", 1},
    {"ZrSlider", 1}, {"ZrPushButtonResetOutput", 1}, {"ZrADCheckbox", 1}, {"QScrollArea", 1},
    {"ZrDelayRegulator", 1}, {"ZrFreeLinkWidget", 1},
};

// The classes kindOf can name; their order does not matter, as a widget matches at most one. A
// class new to the form needs an entry here and one in CountPerClass, or the count test fails.
const Kind Kinds[] = {
    KIND(QLabel), KIND(ZrCombinationWidgetEQParams), KIND(QRadioButton), KIND(QCheckBox), KIND(QPushButton),
    KIND(ZrCheckBox), KIND(QComboBox), KIND(ZrWidget), KIND(ZrRadioButton), KIND(ZrCombinationWidgetCH),
    KIND(ZrLineEdit), KIND(ZrEQReset), KIND(ZrCombinationWidgetFilter), KIND(ZrCombinationWidgetTitle),
    KIND(QLabelDSPSwitch), KIND(EQPanel), KIND(ZrCombinationWidgetSC), KIND(ZrSlider),
    KIND(ZrPushButtonResetOutput), KIND(ZrADCheckbox), KIND(QScrollArea), KIND(ZrDelayRegulator),
    KIND(ZrFreeLinkWidget),
};

// Names the exact class of a widget. The pointer must not be null, since typeid on a dereferenced
// null pointer throws.
QString kindOf(const QWidget* widget)
{
    // typeid of the object gives its dynamic type, so a subclass does not match its base. That is
    // how a ZrCheckBox and a QCheckBox are counted apart, which qobject_cast could not promise.
    for (const Kind& kind : Kinds) {
        if (kind.type == std::type_index(typeid(*widget)))
            return QString::fromLatin1(kind.name);
    }
    // The raw type name depends on the compiler, so it is only good for reading in a failure
    // message and not for an expected value.
    return QStringLiteral("other: ") + QString::fromLatin1(typeid(*widget).name());
}

// Reads the caption of a label or of any button, whichever the widget turns out to be.
QString textOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // The common base covers push buttons, radio buttons and check boxes, and the classes derived
    // from them.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    // Differs from an empty text on purpose: some rows expect a label or button with no caption,
    // and a widget of another kind must not pass for one.
    return QStringLiteral("<no text>");
}

// Whether `upper` is drawn over `lower`, two children of one parent.
bool stacksAbove(const QWidget* upper, const QWidget* lower)
{
    // Qt paints siblings in the order of the parent's child list, so the later one lies on top.
    // The order in which setupUi creates or raises widgets therefore decides the result.
    const QObjectList& siblings = upper->parent()->children();
    // The casts only satisfy the list's non-const element type; nothing is changed. Both widgets
    // must be in this list, because indexOf answers -1 for one that is not.
    return siblings.indexOf(const_cast<QWidget*>(upper)) > siblings.indexOf(const_cast<QWidget*>(lower));
}

} // namespace

// The windows are members shared by the test functions, so a test that changes one has to leave it
// as it found it, or rely on cleanup, which undoes only the translation.
class tst_MainWindowForm : public QObject
{
    Q_OBJECT

    ZrWidget m_window; // as setupUi leaves it
    // Holds plain pointers to the widgets inside m_window, which owns them. Tests use it where
    // they need the concrete type, and widget() where a table gives the name.
    Ui_ZK905Form m_form;
    ZrWidget m_shown; // on screen at the window's start size
    // Needed only to set up m_shown; the pixel test finds its box by name.
    Ui_ZK905Form m_shownForm;
    // A member because QCoreApplication keeps just a pointer to an installed translator: it has to
    // outlive the test that installs it, until cleanup removes it.
    QTranslator m_english;

    // Finds a widget of m_window at any depth and never returns null, so callers can use the
    // result directly.
    QWidget* widget(const QString& name) const
    {
        auto* found = m_window.findChild<QWidget*>(name);
        // Ends the whole run and not just one row: a name that is not in the form means the table
        // and the form no longer belong together.
        if (!found)
            qFatal("no widget %s in the form", qPrintable(name));
        return found;
    }

private slots:
    // Runs once before the tests. If a check in here fails, Qt Test skips the test functions, so
    // none of them works on a half-built form.
    void initTestCase()
    {
        // Loads the translation without installing it, so both setupUi calls below still produce
        // the form's Chinese texts. The English column of texts_data is what this file is expected
        // to give.
        QVERIFY(m_english.load(QStringLiteral(":/Resource/Globalization/cn.qm")));
        ZK905FormUi::setupUi(m_form, &m_window);
        ZK905FormUi::setupUi(m_shownForm, &m_shown);
        // Only this window gets the start size. m_window keeps the full height of the form, which
        // windowItself checks.
        m_shown.resize(1200, 700);
        m_shown.show();
        // Showing is asynchronous on most platforms, so wait until the window is really up before
        // a test grabs from it.
        QVERIFY(QTest::qWaitForWindowExposed(&m_shown));
    }

    // Qt Test calls this after each test and each data row, also when a check failed and the test
    // returned early.
    void cleanup()
    {
        // removeTranslator is true only if the translator was installed, so the texts are
        // rewritten just for tests that left English behind, such as styleClasses. Removing it
        // alone would not restore texts already set on the widgets.
        if (QCoreApplication::removeTranslator(&m_english))
            ZK905FormUi::retranslateUi(m_form, &m_window);
    }

    void windowItself()
    {
        QCOMPARE(m_window.objectName(), Form);
        QCOMPARE(m_window.windowModality(), Qt::NonModal);
        // Far taller than the 700 pixels shown at the start, since the form also carries widgets
        // below the visible area, such as pp_label_t at y 2280.
        QCOMPARE(m_window.size(), QSize(1200, 2354));
        QCOMPARE(m_window.minimumSize(), QSize(200, 200));
        QCOMPARE(m_window.windowTitle(), QStringLiteral("Form"));
    }

    // Gathers the mismatches of all rows before failing, so one run reports everything that moved.
    void widgetsStandWhereTheFormPutsThem()
    {
        QStringList wrong;
        for (const Placement& row : placements()) {
            const QWidget* w = m_window.findChild<QWidget*>(row.name);
            // Without a widget there is nothing further to compare in this row, and the checks
            // below would read through null.
            if (!w) {
                wrong << row.name + ": missing";
                continue;
            }
            // The three checks are independent: a widget with the wrong class, parent and place is
            // listed three times.
            if (kindOf(w) != QLatin1String(row.kind.name))
                wrong << row.name + ": " + kindOf(w);
            if (w->parentWidget()->objectName() != row.parent)
                wrong << row.name + ": in " + w->parentWidget()->objectName();
            if (w->geometry() != row.rect)
                wrong << row.name + QStringLiteral(": at %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    }

    // Catches widgets added, lost or changed in class that the placement rows, being partly a
    // sample, do not mention.
    void widgetCountPerClass()
    {
        std::map<QString, int> counted;
        int total = 0;
        // Searches all depths but leaves out the window itself, so the nine ZrWidget are
        // containers inside it.
        for (const QWidget* w : m_window.findChildren<QWidget*>()) {
            // The editors' inner widgets are unnamed, Qt's own helpers are "qt_...".
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // A class met for the first time starts at zero. Comparing whole maps then fails for
            // an unexpected class as well as for a missing one.
            ++counted[kindOf(w)];
            ++total;
        }
        QCOMPARE(counted, CountPerClass);
        // The sum of the table: 95 + 34 + 18 + 15 + 12 + 12 + 11 + 9 + 8 + 8 + 4 + 2 + 2, and ten
        // classes with one widget each. A change in the form has to update both.
        QCOMPARE(total, 240);
    }

    void styleClasses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("classes"); // empty: no "class" property
        // A null second entry marks a widget that must carry no class at all.
        const QList<QPair<const char*, const char*>> rows = {
            {"title_btn_option", "titleBtn"}, {"title_combo_ss", "chPos"}, {"title_label_hightSS", "textSize1"},
            {"title_rbtn_ls", "RBTNPlaySource"}, {"eqParams_eqpannel_pannel", "widgetOfMainT"},
            {"pp_ck_curveCH3", "curverEQCH"}, {"main_checkbox_cm", "DelayUintRadioButtons"},
            {"mainVolume_checkbox_mute", "mute"}, {"mainVolume_lineedit_gain", "editLineStyle"},
            {"main_label_line1_3", "mainLine"}, {"main_label_line8", "mainLineH"}, {"eqs_label_line", "lineStyle"},
            {"main_checkbox_lrLink", "DelayCostom"}, {"main_label_horn2", "horn"}, {"ais_edit_ais", "eqEditStyle"},
            {"ais_rbtn_off", "aisRBTN"}, {"ais_btn_question", "qustion"}, {"eqs_rbtn_lsH", "eqsRBTN"},
            {"eqs_label_peqH", "fontStyle1"}, {"title_rbtn_deq", "deqBtn"}, {"title_rbtn_hl", "titleSoundSource"},
            {"title_ck_usb", "usb_switch"}, {"title_btn_scenes", "optionAndScenes"},
            {"eqParams_rbtn_ch1", "chRadiobuttons"}, {"pp_label_vlv", "labelScale"},
            {"main_widget_title", nullptr}, {"title_label_emptyUSB", nullptr}, {"label_4", nullptr},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.first) << row.first
                                     << (row.second ? QStringList{row.second} : QStringList());
        }
    }
    // Checks the dynamic property "class", which style sheet selectors of the form "Type.class"
    // match against.
    void styleClasses()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, classes);
        const QVariant value = widget(name)->property("class");
        // Tells a property that was never set from one set to an empty list; the list comparison
        // below sees both as empty.
        QCOMPARE(value.isValid(), !classes.isEmpty());
        QCOMPARE(value.toStringList(), classes);

        // No class has an English name.
        QCoreApplication::installTranslator(&m_english);
        // Rewriting the texts must leave the class alone, because a translated name would no
        // longer match its style rule. The translator stays installed here, and cleanup removes
        // it.
        ZK905FormUi::retranslateUi(m_form, &m_window);
        QCOMPARE(widget(name)->property("class").toStringList(), classes);
    }

    void stacking_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // Siblings that share space, where the order decides what the user sees and clicks. For
        // example, label_5 and main_checkbox_configLock have the same rectangle, and the label
        // must cover the box's own caption.
        const QList<QPair<const char*, const char*>> rows = {
            {"eqParam_label_eqpass", "eqParams_eqpannel_pannel"},
            {"eqParams_label_dspSwitch", "eqParam_label_eqpass"},
            {"label_4", "eqs_checkBox_lockfq"},
            {"pp_ck_curveCH1", "eqParams_eqpannel_pannel"},
            {"eqParams_label_pass", "eqParams_checkbox_pass"},
            {"eqParams_btn_reset", "eqParams_label_reset"},
            {"label_5", "main_checkbox_configLock"},
            {"label_12", "main_checkbox_lrLink"},
            {"title_label_emptyUSB", "comboBox"},
            {"title_btn_connect", "title_btn_disconnect"},
            {"main_widget_regulator", "main_widget_chcontrol"},
            {"main_label_horn1", "main_widget_regulator"},
            {"main_label_horn4", "main_widget_chcontrol"},
            {"title_rbtn_hs", "title_label_hightSS"},
            {"title_rbtn_ls", "title_label_Lowss"},
            {"ais_label_a2", "ais_rbtn_a2"},
            {"ais_label_1", "ais_rbtn_1"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s over %s", row.first, row.second) << row.first << row.second;
    }
    void stacking()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        // widget() has already stopped the run for an unknown name, so both pointers are valid
        // here.
        QVERIFY(stacksAbove(widget(upper), widget(lower)));
    }

    // Checks properties that setupUi sets on single widgets. The loops pass the widget name as the
    // message, since the line alone would not tell which one failed.
    void settings()
    {
        for (const char* name : {"title_rbtn_hs", "eqParams_rbtn_ch1", "title_rbtn_bt"})
            QVERIFY2(qobject_cast<QAbstractButton*>(widget(name))->isChecked(), name);
        for (const char* name : {"title_rbtn_ls", "title_rbtn_hl", "title_ck_usb", "eqParams_rbtn_ch2"})
            QVERIFY2(!qobject_cast<QAbstractButton*>(widget(name))->isChecked(), name);
        // The cast relies on ZrEQReset and ZrPushButtonResetOutput being push buttons; the reset
        // buttons in this list are of those classes.
        for (const char* name : {"title_btn_min", "title_btn_option", "eqParams_btn_reset", "main_btn_resetOutput",
                                 "ais_btn_question", "eqParams_btn_m1"})
            QVERIFY2(qobject_cast<QPushButton*>(widget(name))->isFlat(), name);
        for (const char* name : {"title_btn_disconnect", "title_btn_connect", "title_btn_flush"})
            QVERIFY2(!qobject_cast<QPushButton*>(widget(name))->isFlat(), name);

        QCOMPARE(m_form.title_label_hightSS->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(m_form.label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(m_form.label_4->alignment(), Qt::AlignCenter);
        QCOMPARE(m_form.mainVolume_lineedit_gain->alignment(), Qt::AlignCenter);
        QCOMPARE(m_form.main_checkbox_cm->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(m_form.mainVolume_vslider_mainVolume->orientation(), Qt::Vertical);
        // QFont::family() returns the family asked for, not the one found, so this holds on a
        // machine without that font.
        QCOMPARE(m_form.title_btn_option->font().family(), QStringLiteral("黑体"));
        QVERIFY(m_form.eqs_scrollArea_eqs->widgetResizable());
        // The scroll area must hold the very widget the form struct points to, otherwise code that
        // fills it through m_form would work on a widget that is not shown there.
        QCOMPARE(m_form.eqs_scrollArea_eqs->widget(), m_form.scrollAreaWidgetContents);

        const QString comboPopup = QStringLiteral("QComboBox QAbstractItemView::item{\n\tbackground:#1D1D33;\n"
                                                  "\tborder-color:#8CC10b;\n}\n"
                                                  "QComboBox QAbstractItemView::item:hover {\n\tbackground:#8CC10b;\n"
                                                  "\tcolor:#FF95949D;\n}");
        // Guards the literal above, where a lost tab or line break is easy to miss, before it
        // serves as the expected value.
        QCOMPARE(comboPopup.size(), 163);
        for (QComboBox* box : {m_form.title_combo_ss, m_form.title_combo_level, m_form.comboBox})
            QCOMPARE(box->styleSheet(), comboPopup);
        QCOMPARE(m_form.main_combo_link->styleSheet(), QString());
        // The comparison is exact, so the blank at the end belongs to the expected text.
        QCOMPARE(m_form.title_label_text_2->styleSheet(), QStringLiteral("font-size:16px;\nfont-family : Arial; "));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        // Name, text without a translator, text with the English one. Where both texts are equal,
        // as for label_7, switching the language must leave the caption unchanged.
        const QList<std::tuple<const char*, const char*, const char*>> rows = {
            {"title_btn_option", "选项", "Opt"},
            {"title_btn_save", "保存", "Save"},
            {"title_btn_load", "调用", "Load"},
            {"title_label_hightSS", "高优先级音源", "High priority"},
            {"title_label_Lowss", "低优先级音源", "Low priority"},
            {"title_rbtn_hs", "RadioButton", "RadioButton"},
            {"title_label_img", "", ""},
            {"title_btn_close", "", ""},
            {"eqParam_label_eqpass", "直通", "EQ PASS"},
            {"eqParams_label_dspSwitch", "DSP开启", "DSP ON"},
            {"label_4", "参量\n均衡", "PEQ"},
            {"eqs_checkBox_lockfq", "CheckBox", "CheckBox"},
            {"pp_ck_curveCH5", "CH5", "CH5"},
            {"eqs_label_number", "标号", "Num"},
            {"eqs_label_freq", "频率", "Freq"},
            {"eqs_label_q", "Q值", "Q"},
            {"eqs_label_gain", "增益", "Gain"},
            {"eqParams_checkbox_pass", "RadioButton", "RadioButton"},
            {"eqParams_label_pass", "直通", "EQ PASS"},
            {"eqParams_label_reset", "重置", "RST"},
            {"eqParams_btn_reset", "重置", "RST"},
            {"mainVolume_label_mainVolume", "主音量", "Main Volume"},
            {"mainVolume_checkbox_mute", "CheckBox", "CheckBox"},
            {"main_label_line1", "", ""},
            {"main_checkbox_configLock", "配置关锁", "Lock close"},
            {"label_5", "配置关锁", "Lock close"},
            {"main_btn_resetOutput", "重置输出", "Reset Output"},
            {"main_checkbox_lrLink", "配置关锁", "Lock close"},
            {"label_12", "左右联调", "LR link"},
            {"title_label_emptyUSB", " 设备未就绪", "Device not ready"},
            {"title_btn_connect", "未连接", "Disconnect"},
            {"title_btn_disconnect", "已连接", "Connected"},
            {"main_checkbox_ms", "毫秒", "MS"},
            {"main_checkbox_cm", "厘米", "CM"},
            {"main_checkbox_inch", "英寸", "IN"},
            {"main_label_ch4", "CH4", "CH4"},
            {"main_label_horn3", "", ""},
            {"label_11", "输出联调>>", "Link>>"},
            // Below the visible area.
            {"main_label_delayuint", "延时单位：", "DLY Uint:"},
            {"title_label_peq", "PEQ", "PEQ"},
            {"title_label_text", "DSP调音台", "DSP调音台"},
            {"title_label_description", "一首歌的时间，让你知道我的实力", "The time of a song,let you know my strength"},
            {"main_label_outputJA", "输出联调", "Link L&R"},
            {"main_label_jaOverall", "整车联调：", "FL-FL-RL-RR:"},
            {"main_label_jaOverall_4", "中低音联调：", "CEN_SUB:"},
            {"title_rbtn_hl", "高电平", "High level"},
            {"title_rbtn_bt", "Bluetooth", "Bluetooth"},
            {"label_6", "限幅器>>", "Limiter>>"},
            {"label_7", "限幅电平:", "限幅电平:"},
            {"label_8", "响应时间:", "响应时间:"},
            {"label_9", "释放时间:", "释放时间:"},
            {"ais_label_ais", "输入功放灵敏度设置", "IASSetting"},
            {"ais_label_deqWorkMode", "DEQ工作模式", "DEQ Work Mode"},
            {"ais_label_ais_2", "均衡选择", "Balanced selection"},
            {"ais_label_below", "Below", "Below"},
            {"ais_label_0p775", "0.775V", "0.775V"},
            {"eqParams_label_m1", "频响", "FR"},
            {"title_btn_scenes", "场景", "Sce"},
            {"label", "电平选择：", "Level select"},
            {"title_label_mode", "混音模式", "Mixing mode"},
            {"title_ck_mode", "配置关锁", "Lock close"},
            {"label_3", "延时自定义", "Delay Custom"},
            {"main_checkbox_delayCustomMode", "延时自定义", "Delay Custom"},
            {"label_10", "数字音源>>", "Digital source>>"},
            {"title_label_modeSelect", "切换音源", "Switch source"},
            {"title_label_usb", "USB>>", "USB>>"},
            {"pp_label_vlv", "超低音", "SUBWOOFER"},
            {"pp_label_t", "高音", "TREBLE"},
            {"title_label_description_shp", "超高音", "SupTre"},
            {"main_checkbox_linkch2", "CH2", "CH2"},
            {"eqParams_label_ch6", "CH6", "CH6"},
        };
        // Converts explicitly from UTF-8, the encoding the Chinese literals need. The widget name
        // doubles as the row name, so a single caption can be run by itself.
        for (const auto& row : rows)
            QTest::newRow(std::get<0>(row)) << std::get<0>(row) << QString::fromUtf8(std::get<1>(row))
                                            << QString::fromUtf8(std::get<2>(row));
    }
    // Takes a caption from Chinese to English and back, which shows that a language switch can be
    // undone while the form exists.
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QCOMPARE(textOf(widget(name)), chinese);

        QCoreApplication::installTranslator(&m_english);
        // Installing a translator does not touch strings already stored in the widgets; this call
        // looks each one up again and sets it.
        ZK905FormUi::retranslateUi(m_form, &m_window);
        QCOMPARE(textOf(widget(name)), english);
        QCOMPARE(m_window.windowTitle(), QStringLiteral("Form"));

        // After this, cleanup finds no installed translator and does nothing. Should a check above
        // fail, the function returns before this line and cleanup does the work.
        QCoreApplication::removeTranslator(&m_english);
        ZK905FormUi::retranslateUi(m_form, &m_window);
        QCOMPARE(textOf(widget(name)), chinese);
    }

    // Compares the caption with itself across the language switch, so the wording can change
    // without a change to this test.
    void ourProductCaption()
    {
        const QString caption = m_form.title_label_text_2->text();
        // Needed because two empty captions would compare equal and hide a missing one.
        QVERIFY(!caption.isEmpty());
        QCoreApplication::installTranslator(&m_english);
        ZK905FormUi::retranslateUi(m_form, &m_window);
        QCOMPARE(m_form.title_label_text_2->text(), caption);
    }

    // A rule written for "Type.class" styles only widgets of that type, so
    // every widget that carries such a class must be one.
    void typedClassRulesReachTheirWidgets()
    {
        // Captures the type and the class of a selector: "QLabel.horn" gives QLabel and horn. The
        // name must follow the start, a blank, a comma or a closing brace, so the file name in
        // ":/Images/x.png" is not taken for a selector, as it follows a slash.
        const QRegularExpression typed(QStringLiteral("(?:^|[\\s,}])([A-Za-z]+)\\.([A-Za-z0-9_]+)"));
        std::map<QString, QString> typeOfClass;
        for (auto match = typed.globalMatch(m_window.styleSheet()); match.hasNext();) {
            const QRegularExpressionMatch rule = match.next();
            // Keyed by class, with one type each: a later rule for the same class replaces the
            // earlier one.
            typeOfClass[rule.captured(2)] = rule.captured(1);
        }
        // A lower bound and not an exact count: it stops the test from passing on nothing if the
        // sheet is empty or the pattern no longer matches.
        QVERIFY2(typeOfClass.size() > 20, qPrintable(QString::number(typeOfClass.size())));
        int carriers = 0;
        QStringList strays;
        // Includes the unnamed inner widgets of the editors, which widgetCountPerClass leaves out,
        // because the rules apply to them too.
        for (const QWidget* w : m_window.findChildren<QWidget*>()) {
            for (const QString& styleClass : w->property("class").toStringList()) {
                const auto type = typeOfClass.find(styleClass);
                // A class without a typed rule sets no demand on the widget that carries it.
                if (type == typeOfClass.end())
                    continue;
                ++carriers;
                // inherits() follows the meta-object chain, so a subclass is accepted, just as a
                // type selector in a style sheet also matches subclasses.
                if (!w->inherits(qPrintable(type->second)))
                    strays << QString("%1 (%2) is no %3").arg(styleClass, w->metaObject()->className(), type->second);
            }
        }
        // Counts pairs of widget and class, so a widget with two such classes counts twice. Like
        // the bound above, it shows that the loop had something to check.
        QVERIFY2(carriers > 300, qPrintable(QString::number(carriers)));
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1String("; "))));
    }

    void everyPictureOfTheStyleSheetLoads()
    {
        QStringList sheets{m_window.styleSheet()};
        // Widgets may bring sheets of their own; those without one add an empty string, in which
        // the pattern finds nothing.
        for (const QWidget* w : m_window.findChildren<QWidget*>())
            sheets << w->styleSheet();
        // Takes what stands between the brackets as it is. Quotes around a path would stay in the
        // capture and fail the prefix check below.
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        // A set, because rules often share a picture and each needs loading only once.
        QSet<QString> pictures;
        for (const QString& sheet : qAsConst(sheets)) {
            for (auto match = url.globalMatch(sheet); match.hasNext();)
                pictures.insert(match.next().captured(1));
        }
        QVERIFY2(pictures.size() > 90, qPrintable(QString::number(pictures.size())));
        QStringList broken;
        for (const QString& picture : qAsConst(pictures)) {
            // Checks in turn that the path lies in the picture resources, that the file is there,
            // and that Qt can decode it. The last one also catches a damaged file or an image
            // format without a plugin.
            if (!picture.startsWith(QLatin1String(":/Resource/Images/")) || !QFile::exists(picture)
                || QImage(picture).isNull())
                broken << picture;
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String("; "))));
    }

    void aNamedWindowKeepsItsName_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("named") << "mainWindow" << "mainWindow";
        QTest::newRow("unnamed") << "" << "ZK905Form";
    }
    // Checks that setupUi names the window only if it has no name yet, so an owner that looks its
    // window up by an earlier name still finds it.
    void aNamedWindowKeepsItsName()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Needs a window of its own, because m_window and m_shown already went through setupUi.
        ZrWidget window;
        window.setObjectName(before);
        Ui_ZK905Form form;
        ZK905FormUi::setupUi(form, &window);
        QCOMPARE(window.objectName(), after);
    }

    void curveBoxesShowTheirColourOnlyWhenChecked_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QColor>("colour");
        // In channel order, so channel 3 takes entry 2, "#10A595".
        const char* colours[] = {"#D8B56A", "#56A510", "#10A595", "#2E64E0", "#A32EE0", "#D22874", "#8B3A3A", "#D27C28"};
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("CH%d", n) << n << QColor(colours[n - 1]);
    }
    void curveBoxesShowTheirColourOnlyWhenChecked()
    {
        QFETCH(int, channel);
        QFETCH(QColor, colour);
        // Taken from m_shown, the window that is on screen at its start size.
        auto* box = m_shown.findChild<ZrCheckBox*>(QStringLiteral("pp_ck_curveCH%1").arg(channel));
        // For a box of 28 by 16, as the placement rows have it, this is 14,8: well inside the
        // area, away from borders and rounded corners.
        const QPoint middle(box->width() / 2, box->height() / 2);

        QCOMPARE(box->grab().toImage().pixelColor(middle), QColor("#1a1a1a"));
        box->setChecked(true);
        QCOMPARE(box->grab().toImage().pixelColor(middle), colour);
        // Checks that the colour goes away again, and also leaves the shared window as this row
        // found it.
        box->setChecked(false);
        QCOMPARE(box->grab().toImage().pixelColor(middle), QColor("#1a1a1a"));
    }
};

// Creates the QApplication before the test object, which matters here because the object has
// widgets as members and a QWidget cannot be constructed without one.
QTEST_MAIN(tst_MainWindowForm)
#include "tst_MainWindowForm.moc"
