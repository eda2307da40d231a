#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/WindowView.h"

#include "platform/FontSubstitutions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

// A text and the box the widget draws it in.
struct ShownText
{
    QString text;
    QRect box;
    int flags; // as the text is drawn: alignment, word wrap
};

QList<ShownText> labelTexts(const QLabel* label)
{
    if (label->text().isEmpty())
        return {};
    QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    return {{label->text(), box, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)}};
}

// A push button draws its text beside the menu arrow, if it has one.
QList<ShownText> pushButtonTexts(const QPushButton* button)
{
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (button->menu())
        box.setRight(box.right() - button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button));
    return {{button->text(), box, Qt::AlignCenter | Qt::TextShowMnemonic}};
}

// A check box or radio button draws its text beside its indicator. One whose
// indicator fills it draws its text outside, never seen: the caption over it
// speaks for it.
QList<ShownText> indicatorButtonTexts(const QAbstractButton* button, QStyle::SubElement indicator,
                                      QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle* style = button->style();
    if (button->text().isEmpty() || style->subElementRect(indicator, &option, button).width() >= button->width())
        return {};
    const QRect box = style->subElementRect(contents, &option, button);
    return {{button->text(), box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic}};
}

// Every item of a combo box shows in its field once chosen.
QList<ShownText> comboTexts(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect box =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    QList<ShownText> texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append({combo->itemText(i), box, Qt::AlignLeft | Qt::AlignVCenter});
    return texts;
}

QList<ShownText> textsOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return labelTexts(label);
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return pushButtonTexts(button);
    if (const auto* box = qobject_cast<const QCheckBox*>(widget))
        return indicatorButtonTexts(box, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
    if (const auto* button = qobject_cast<const QRadioButton*>(widget))
        return indicatorButtonTexts(button, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return comboTexts(combo);
    return {};
}

// The texts whose lines, laid out in the widget's font as the widget draws
// them, do not fit the part of their box the user sees: each as
// "where: text (needed in box)". Counts the texts it looked at.
QStringList misfits(const QWidget* window, int* looked)
{
    QStringList found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !WindowView::isSeen(widget))
            continue;
        for (const ShownText& shown : textsOf(widget)) {
            ++*looked;
            const QRect box = shown.box & WindowView::partInView(widget);
            const QRect needed = widget->fontMetrics().boundingRect(box, shown.flags, shown.text);
            if (!box.contains(needed))
                found << QStringLiteral("%1: %2 (%3x%4 in %5x%6)")
                             .arg(WindowView::pathOf(widget), QString(shown.text).replace('\n', "\\n"))
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(box.width())
                             .arg(box.height());
        }
    }
    found.sort();
    return found;
}

// Texts that cannot fit at the form's own geometry, whatever the font: a
// face with one-em lines and half-width Latin, as the form was drawn for,
// still needs more than the box. Each as a pattern of "where: text" and the
// languages it is cut in.
struct KnownMisfit
{
    const char* pattern;
    const char* languages;
};

const KnownMisfit KnownMisfits[] = {
    // The strip's 80 px position list less its 20 px arrow: four 14 px
    // characters and a "+" need 63.
    {R"(^main_widget_ch\d/QComboBox: 前(左\+前右|左\+后左|右\+后右) )", "zh"},
    // The band numbers: 12 px figures in 8 px.
    {R"(^main_widget_eqParams/eqParams_widget_pp/eqParams_widget_eqs/eqs_widget_eqs/eq\d+/QLabel: \d\d )", "zh en"},
    // The number row's caption lies a pixel above its row: 12 px in 11.
    {R"(^main_widget_eqParams/eqParams_widget_pp/eqParams_widget_eqs/eqs_label_number: (标号|Num) )", "zh en"},
    // The filter panels' 37 px captions: three 14 px characters need 42.
    {R"(^main_widget_eqParams/eqsParam_widget_slop/main_widget_[HL]Filter/QLabel: (类型：|频率：|斜率：) )", "zh"},
    {R"(^main_widget_eqParams/eqsParam_widget_slop/main_widget_[HL]Filter/QLabel: Slope: )", "en"},
};

} // namespace

// Every label and button text of the window fits the box it is drawn in, in
// both languages, with the fonts the program maps the form's Windows fonts to.
class tst_MainWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }
    void textsFitTheirBoxes()
    {
        QFETCH(bool, english);
        MainWindowFixture fix;
        if (english != (fix.widget<QPushButton>("title_btn_save")->text() == "Save"))
            fix.window().mChangeLanguage();
        QCOMPARE(fix.widget<QPushButton>("title_btn_save")->text(), english ? QString("Save") : QString("保存"));
        QCOMPARE(fix.window().size(), QSize(1200, 700));

        int looked = 0;
        const QStringList found = misfits(&fix.window(), &looked);
        QVERIFY2(looked > 200, qPrintable(QString::number(looked)));
        QStringList unknown = found;
        for (const KnownMisfit& known : KnownMisfits) {
            if (!QString(known.languages).contains(english ? "en" : "zh"))
                continue;
            const QRegularExpression pattern(QString::fromUtf8(known.pattern));
            QVERIFY2(pattern.isValid(), known.pattern);
            // The list stays true: each entry is still cut.
            QVERIFY2(!found.filter(pattern).isEmpty(), known.pattern);
            unknown.erase(std::remove_if(unknown.begin(), unknown.end(),
                                         [&](const QString& misfit) { return pattern.match(misfit).hasMatch(); }),
                          unknown.end());
        }
        // QTest cuts long messages: the whole list goes to the log first.
        for (const QString& misfit : qAsConst(unknown))
            qWarning().noquote() << "cut:" << misfit;
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(unknown.size())));
    }
};

QTEST_MAIN(tst_MainWindowTexts)
#include "tst_MainWindowTexts.moc"
