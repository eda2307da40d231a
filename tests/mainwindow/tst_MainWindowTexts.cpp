#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/WindowView.h"

#include "platform/FontSubstitutions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>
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

// A text the user sees, and the widget that draws it.
struct SeenText
{
    const QWidget* widget;
    ShownText shown;
};

QList<SeenText> seenTexts(const QWidget* window)
{
    QList<SeenText> texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !WindowView::isSeen(widget))
            continue;
        for (const ShownText& shown : textsOf(widget))
            texts.append({widget, shown});
    }
    return texts;
}

QString whereOf(const SeenText& seen)
{
    return QStringLiteral("%1: %2").arg(WindowView::pathOf(seen.widget), QString(seen.shown.text).replace('\n', "\\n"));
}

// What of a text is inked, drawn in the widget's font as the widget draws
// it in its box: where, in the widget's coordinates, and how many runs of
// inked rows it makes (one per line, unless lines touch).
struct Ink
{
    QRect whole;
    int rowRuns = 0;
};

Ink inkOf(const SeenText& seen)
{
    const int margin = 40;
    const QRect box = seen.shown.box;
    QImage canvas(box.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(seen.widget->font());
    painter.setPen(Qt::black);
    // Unclipped, to see what the box cuts.
    painter.drawText(QRect(QPoint(margin, margin), box.size()), seen.shown.flags | Qt::TextDontClip,
                     seen.shown.text);
    painter.end();
    Ink ink;
    for (int y = 0; y < canvas.height(); ++y) {
        QRect row;
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(canvas.pixel(x, y)) > 0)
                row |= QRect(x, y, 1, 1);
        }
        if (row.isEmpty())
            continue;
        if (ink.whole.isEmpty() || ink.whole.bottom() < y - 1)
            ++ink.rowRuns;
        ink.whole |= row;
    }
    ink.whole.translate(box.topLeft() - QPoint(margin, margin));
    return ink;
}

// The texts whose ink, drawn in the widget's font as the widget draws them,
// is cut by the part of their box the user sees, or whose lines touch: each
// as "where: text (inked in box)" or "where: text (lines touch)".
QStringList misfits(const QList<SeenText>& texts)
{
    QStringList found;
    for (const SeenText& seen : texts) {
        const QRect box = seen.shown.box & WindowView::partInView(seen.widget);
        const Ink ink = inkOf(seen);
        if (!box.contains(ink.whole))
            found << QStringLiteral("%1 (%2x%3 at %4,%5 in %6x%7 at %8,%9)")
                         .arg(whereOf(seen))
                         .arg(ink.whole.width())
                         .arg(ink.whole.height())
                         .arg(ink.whole.x())
                         .arg(ink.whole.y())
                         .arg(box.width())
                         .arg(box.height())
                         .arg(box.x())
                         .arg(box.y());
        if (ink.rowRuns < seen.shown.text.count('\n') + 1)
            found << QStringLiteral("%1 (lines touch)").arg(whereOf(seen));
    }
    found.sort();
    return found;
}

enum class Letters { Latin, Chinese };

bool isOf(QChar c, Letters letters)
{
    if (letters == Letters::Chinese)
        return c.script() == QChar::Script_Han;
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The faces that draw a text's Latin letters and figures, or its Chinese
// characters, laid out in the widget's font.
QStringList facesDrawing(const QString& text, Letters letters, const QFont& font)
{
    QString characters;
    for (const QChar c : text) {
        if (isOf(c, letters))
            characters += c;
    }
    if (characters.isEmpty())
        return {};
    QTextLayout layout(characters, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    faces.removeDuplicates();
    return faces;
}

// Texts that cannot fit at the form's own geometry, whatever the font. Each
// as a pattern of "where: text" and the languages it is cut in.
struct KnownMisfit
{
    const char* pattern;
    const char* languages;
};

const KnownMisfit KnownMisfits[] = {
    // The strip's 80 px position list less its 20 px arrow: four 14 px
    // characters and a "+" need 62.
    {R"(^main_widget_ch\d/QComboBox: 前(左\+前右|左\+后左|右\+后右) )", "zh"},
};

// The faces that draw the form's texts, by the family the form names: Latin
// letters and figures from a narrow sans, Chinese from a Hei face (not a
// serif or typewriter face, whose "l" reads as "1").
struct FormFaces
{
    QStringList families;
    QString latin;
    QString chinese;
};

const FormFaces FacesOfForm[] = {
    {{"黑体", "SimHei", "微软雅黑", "Microsoft YaHei"}, "Liberation Sans Narrow", "WenQuanYi Micro Hei"},
};

// The texts drawn in other faces than those: each as "where: text (Latin in
// faces)" or "(Chinese in faces)".
QStringList wrongFaces(const QList<SeenText>& texts)
{
    QStringList found;
    for (const SeenText& seen : texts) {
        const QString family = seen.widget->font().family();
        const auto faces = std::find_if(std::begin(FacesOfForm), std::end(FacesOfForm),
                                        [&](const FormFaces& f) { return f.families.contains(family); });
        if (faces == std::end(FacesOfForm)) {
            found << QStringLiteral("%1 (no faces known for %2)").arg(whereOf(seen), family);
            continue;
        }
        for (const Letters letters : {Letters::Latin, Letters::Chinese}) {
            const QString expected = letters == Letters::Latin ? faces->latin : faces->chinese;
            const QStringList drawing = facesDrawing(seen.shown.text, letters, seen.widget->font());
            if (!drawing.isEmpty() && (drawing.size() > 1 || drawing.first().compare(expected, Qt::CaseInsensitive)))
                found << QStringLiteral("%1 (%2 in %3)")
                             .arg(whereOf(seen), letters == Letters::Latin ? "Latin" : "Chinese", drawing.join(", "));
        }
    }
    return found;
}

} // namespace

// Every label and button text of the window fits the box it is drawn in, in
// both languages, with the fonts the program maps the form's Windows fonts to.
class tst_MainWindowTexts : public QObject
{
    Q_OBJECT

    static bool showLanguage(MainWindowFixture& fix, bool english)
    {
        if (english != (fix.widget<QPushButton>("title_btn_save")->text() == "Save"))
            fix.window().mChangeLanguage();
        return fix.widget<QPushButton>("title_btn_save")->text() == (english ? QString("Save") : QString("保存"));
    }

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
        QVERIFY(showLanguage(fix, english));
        QCOMPARE(fix.window().size(), QSize(1200, 700));

        const QList<SeenText> texts = seenTexts(&fix.window());
        QVERIFY2(texts.size() > 200, qPrintable(QString::number(texts.size())));
        const QStringList found = misfits(texts);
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

    void textsDrawnInSansFaces_data() { textsFitTheirBoxes_data(); }
    void textsDrawnInSansFaces()
    {
        QFETCH(bool, english);
        MainWindowFixture fix;
        QVERIFY(showLanguage(fix, english));

        const QList<SeenText> texts = seenTexts(&fix.window());
        QVERIFY2(texts.size() > 200, qPrintable(QString::number(texts.size())));
        const QStringList found = wrongFaces(texts);
        for (const QString& wrong : found)
            qWarning().noquote() << "face:" << wrong;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts in other faces").arg(found.size())));
    }
};

QTEST_MAIN(tst_MainWindowTexts)
#include "tst_MainWindowTexts.moc"
