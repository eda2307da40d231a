/*
 * Checks the visible texts of dialogs, and of buttons that open dialogs, in Chinese and in
 * English. A table of subjects says how each widget is made, retranslated and opened, and a second
 * table lists the expected texts by object name. Each row joins the two by subject name, collects
 * the texts actually shown and compares them as a list. Chinese is the text without a translator
 * and English comes from one shared translator, so the installed translator is global state that
 * is removed after every test. Further tests cover layout and style after a switch.
 */
#include "dialogs/ADForm.h"
#include "dialogs/CloseQuestionForm.h"
#include "dialogs/formDEQModeDescription.h"
#include "dialogs/FormNoiseGateThreshold.h"
#include "dialogs/FormVersion.h"
#include "dialogs/FreeLinkDialog.h"
#include "dialogs/ResetEQDialog.h"
#include "dialogs/ResetOutputForm.h"
#include "dialogs/SystemParam.h"
#include "dialogs/ZrADCheckbox.h"
#include "dialogs/ZrEQReset.h"
#include "dialogs/ZrPushButtonResetOutput.h"
#include "dialogs/ZrSaveLoadDialog.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/WidgetLook.h"

#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Texts = QList<QPair<QString, QString>>;  // object name, text

// A dialog, or a button that opens dialogs: how it is made, switched to the
// other language (none: it has no mRetranslateUi) and, for a button, opened
// and walked through with the named answers, the last of which closes.
struct Subject
{
    // Makes a fresh widget for each row, so a language switched in one row cannot show up in the
    // next.
    std::function<std::unique_ptr<QWidget>()> make;
    // Left empty for a subject that cannot be switched; addTextRows() tests for this to leave such
    // subjects out of the switching test.
    std::function<void(QWidget*, bool english)> retranslate;
    // Empty for a plain dialog, whose texts are read directly. When it is set, textsShownBy()
    // reads the dialogs that open instead of the widget.
    std::function<void(QWidget*)> open = {};
    // Button names in the order the dialogs appear. The last one has to end the sequence, or the
    // call that opened the dialog would not return.
    QStringList answers = {};
};

// Gives all widget classes one signature, so they fit in the same table. Deleting through QWidget
// is fine because its destructor is virtual.
template <typename T>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<T>();
}

// The cast is unchecked, so a table entry must name the same class here as in make. The language
// flag goes unused because these classes take their texts from the installed translator.
template <typename T>
void retranslate(QWidget* widget, bool)
{
    static_cast<T*>(widget)->mRetranslateUi();
}

// Delivers press and release directly to the widget. If the click opens a modal dialog, the call
// returns only after that dialog has closed, so answers must be queued beforehand.
void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The box's flat overlay takes its clicks.
void clickOverlay(QWidget* box)
{
    // An unnamed search returns the first push button found in the box, so adding another one to
    // it could change which is clicked.
    click(box->findChild<QPushButton*>());
}

// The copy-direction box is switched as the main window switches it: texts,
// then the layout of the language.
void retranslateCopyDirection(QWidget* widget, bool english)
{
    // Valid only for widgets made as ZrADCheckbox, which is how the table and the layout test use
    // it.
    auto* box = static_cast<ZrADCheckbox*>(widget);
    box->mRetranslateUi();
    if (english)
        box->mSetEnglishLayout();
    else
        box->mSetChineseLayout();
}

// Keys must match the names used in addTextRows() exactly. value() on an unknown key yields an
// empty Subject, and calling its make would throw.
const QMap<QString, Subject>& subjects()
{
    // Built once, on first use, and shared by the row builder and the tests. A nullptr entry
    // becomes an empty std::function, which tests as false.
    static const QMap<QString, Subject> all = {
        {"ResetEQDialog", {make<ResetEQDialog>, retranslate<ResetEQDialog>}},
        {"ResetOutputForm", {make<ResetOutputForm>, retranslate<ResetOutputForm>}},
        // Made when the window closes, so never switched.
        {"CloseQuestionForm", {make<CloseQuestionForm>, nullptr}},
        {"FormVersion", {make<FormVersion>, retranslate<FormVersion>}},
        {"formDEQModeDescription", {make<formDEQModeDescription>, retranslate<formDEQModeDescription>}},
        {"ADForm", {make<ADForm>, retranslate<ADForm>}},
        {"SystemParam", {make<SystemParam>, nullptr}},
        {"FormNoiseGateThreshold", {make<FormNoiseGateThreshold>, retranslate<FormNoiseGateThreshold>}},
        {"ZrSaveLoadDialog", {make<ZrSaveLoadDialog>, nullptr}},
        {"FreeLinkDialog", {make<FreeLinkDialog>, retranslate<FreeLinkDialog>}},
        {"ZrADCheckbox", {make<ZrADCheckbox>, retranslateCopyDirection, clickOverlay, {"main_btn_cancel"}}},
        {"ZrPushButtonResetOutput",
         {make<ZrPushButtonResetOutput>, retranslate<ZrPushButtonResetOutput>, click, {"main_btn_cancel"}}},
        // 所有 leads to the confirmation, whose 否 ends it.
        {"ZrEQReset",
         {make<ZrEQReset>, retranslate<ZrEQReset>, click, {"main_btn_clear", "main_btn_cancel"}}},
    };
    return all;
}

// The expected names' texts where the user sees them: on the dialog itself,
// or on the dialogs the button opens (each name on the first that has it).
Texts textsShownBy(const Subject& subject, QWidget* widget, const Texts& expected)
{
    QMap<QString, QString> seen;
    // Run once per dialog. Names already seen are skipped, so the first dialog wins: for
    // ZrEQReset, main_btn_cancel is recorded as 取消 from the choice and not as 否 from the
    // confirmation after it.
    const auto collect = [&](QWidget* where) {
        for (const auto& entry : expected) {
            const QString text = textOf(where, entry.first);
            // A name absent from this dialog is not recorded, which leaves it open for a later
            // one.
            if (!seen.contains(entry.first) && text != QStringLiteral("<missing>"))
                seen.insert(entry.first, text);
        }
    };
    if (subject.open) {
        // Pairs each button with the collector, so every dialog's texts are read while it is up
        // for answering. The references inside collect stay valid because the whole sequence ends
        // within open().
        QList<ModalAnswer> answers;
        for (const QString& button : subject.answers)
            answers.append({button, collect});
        // Has to come before open(), which blocks in the dialogs.
        answerModal(answers);
        subject.open(widget);
    } else {
        collect(widget);
    }
    // Rebuilt in the order of the expected list so that the two compare directly. A name found
    // nowhere becomes "<missing>" and shows up in the failure message.
    Texts shown;
    for (const auto& entry : expected)
        shown.append({entry.first, seen.value(entry.first, QStringLiteral("<missing>"))});
    return shown;
}

} // namespace

// Its two table-driven tests share the same rows. One makes the widget in the wanted language, the
// other makes it in the opposite language and switches.
class tst_DialogTexts : public QObject
{
    Q_OBJECT

    QTranslator m_english;

    // Chinese needs no translator, so switching to it just removes the English one. No test
    // installs the translator twice in a row, which fits the single removal in cleanup().
    void setEnglish(bool english)
    {
        if (english)
            QVERIFY(QCoreApplication::installTranslator(&m_english));
        else
            QCoreApplication::removeTranslator(&m_english);
    }

    // Every dialog's and dialog button's texts, in both languages.
    void addTextRows(bool onlyRetranslatable)
    {
        // Column names and types must agree with the QFETCH calls in both tests.
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Texts>("texts");
        // With onlyRetranslatable, rows of subjects without a retranslate function are dropped.
        // CloseQuestionForm, SystemParam and ZrSaveLoadDialog go, which leaves 20 of the 26 rows.
        const auto row = [&](const char* subject, const char* language, const Texts& texts) {
            if (!onlyRetranslatable || subjects().value(subject).retranslate)
                QTest::addRow("%s %s", subject, language) << QString(subject) << QString(language) << texts;
        };
        // Texts are compared character by character, including spaces and punctuation, so a
        // changed translation needs the same change here.
        row("ResetEQDialog", "zh", {{"title_label_tip", "提示"}, {"main_btn_ok", "是"}, {"main_btn_cancel", "否"}});
        row("ResetEQDialog", "en", {{"title_label_tip", "Tip"}, {"main_btn_ok", "Yes"}, {"main_btn_cancel", "No"}});
        row("ResetOutputForm", "zh",
            {{"title_label_tip", "提示"},
             {"main_label_uptext", "输出配置清空或恢复默认"},
             {"main_btn_clear", "清空"},
             {"main_btn_defualt", "默认"},
             {"main_btn_cancel", "取消"}});
        row("ResetOutputForm", "en",
            {{"title_label_tip", "Tip"},
             {"main_label_uptext", "Output configuration clear or restore default"},
             {"main_btn_clear", "Empty"},
             {"main_btn_defualt", "Defualt"},
             {"main_btn_cancel", "Cancel"}});
        row("CloseQuestionForm", "zh",
            {{"main_label_uptext", "是否保存场景"},
             {"main_btn_clear", "是"},
             {"main_btn_defualt", "否"},
             {"main_btn_cancel", "取消"}});
        row("CloseQuestionForm", "en",
            {{"main_label_uptext", "Whether to save the scene"},
             {"main_btn_clear", "Yes"},
             {"main_btn_defualt", "No"},
             {"main_btn_cancel", "Cancel"}});
        row("FormVersion", "zh", {{"title_label_tip", "提示"}});
        row("FormVersion", "en", {{"title_label_tip", "Tip"}});
        row("formDEQModeDescription", "zh", {{"title_label_tip", "DEQ工作模式"}});
        row("formDEQModeDescription", "en", {{"title_label_tip", "DEQ work mode"}});
        // Used for ADForm and for ZrADCheckbox, since the dialog the box opens must show the same
        // texts as the form made directly.
        const Texts copyDirectionZh = {{"title_label_tip", "提示"},
                                       {"main_label_uptext", "联调前需要同步左右通道的数据"},
                                       {"main_label_downtext", "请选择同步方式"},
                                       {"main_check_leftToRight", "从左复制到右"},
                                       {"main_check_rightToLeft", "从右复制到左"},
                                       {"main_btn_ok", "确认"},
                                       {"main_btn_cancel", "取消"}};
        const Texts copyDirectionEn = {{"title_label_tip", "Tip"},
                                       {"main_label_uptext", "synchronize left and right channels"},
                                       {"main_label_downtext", "Please select a sync method"},
                                       {"main_check_leftToRight", "Copy from left to right"},
                                       {"main_check_rightToLeft", "Copy from right to left"},
                                       {"main_btn_ok", "OK"},
                                       {"main_btn_cancel", "Cancel"}};
        row("ADForm", "zh", copyDirectionZh);
        row("ADForm", "en", copyDirectionEn);
        row("ZrADCheckbox", "zh", copyDirectionZh);
        row("ZrADCheckbox", "en", copyDirectionEn);
        row("SystemParam", "zh",
            {{"title_label_tip", "高电平信号增益"}, {"main_btn_ok", "确认"}, {"main_btn_cancel", "取消"},
             {"main_label_label", "dB"}});
        // The same Chinese word may be translated per dialog: 确认 is "Yes" here, "OK" in the
        // copy-direction form and "Confirm" in FreeLinkDialog.
        row("SystemParam", "en",
            {{"title_label_tip", "High level signal gain"}, {"main_btn_ok", "Yes"}, {"main_btn_cancel", "Cancel"},
             {"main_label_label", "dB"}});
        row("FormNoiseGateThreshold", "zh",
            {{"title_label_tip", "提示"}, {"main_btn_get", "获取"}, {"main_btn_set", "设置"},
             {"main_label_tip", "把主机音量调到最小"}});
        row("FormNoiseGateThreshold", "en",
            {{"title_label_tip", "Tip"}, {"main_btn_get", "Get"}, {"main_btn_set", "Set"},
             {"main_label_tip", "Turn the host volume to a minimum"}});
        row("ZrSaveLoadDialog", "zh",
            {{"title_label_tip", "调用"}, {"main_label_label1", "调用内置音效:"}, {"main_label_label2", "调用电脑文件:"},
             {"main_btn_btn", "导入"}, {"main_label_m1", "M1"}});
        row("ZrSaveLoadDialog", "en",
            {{"title_label_tip", "Load"}, {"main_label_label1", "Load built-in sound"},
             {"main_label_label2", "Load computer file"}, {"main_btn_btn", "Import"}, {"main_label_m1", "M1"}});
        row("FreeLinkDialog", "zh", {{"title_label_tip", "提示"}, {"main_btn_ok", "确认"}, {"main_btn_cancel", "取消"}});
        row("FreeLinkDialog", "en",
            {{"title_label_tip", "Tip"}, {"main_btn_ok", "Confirm"}, {"main_btn_cancel", "Cancel"}});
        // These texts are not on the button itself; they are read from the dialog that clicking it
        // opens.
        row("ZrPushButtonResetOutput", "zh",
            {{"main_label_uptext", "输出配置清空或恢复默认"}, {"main_btn_clear", "清空"}, {"main_btn_defualt", "默认"},
             {"main_btn_cancel", "取消"}});
        row("ZrPushButtonResetOutput", "en",
            {{"main_label_uptext", "Output configuration clear or restore default"}, {"main_btn_clear", "Empty"},
             {"main_btn_defualt", "Defualt"}, {"main_btn_cancel", "Cancel"}});
        // Gathered over two dialogs in a row, the choice between all and current and the
        // confirmation that follows 所有.
        row("ZrEQReset", "zh",
            {{"main_label_uptext", "重置所有或当前均衡"}, {"main_btn_clear", "所有"}, {"main_btn_defualt", "当前"},
             {"main_btn_cancel", "取消"}, {"main_label_2Fuptext", "注意！"},
             {"main_label_2Fbottomtext", "所有数据将会被重置，是否继续"}});
        row("ZrEQReset", "en",
            {{"main_label_uptext", "Reset all or current EQ?"}, {"main_btn_clear", "All"},
             {"main_btn_defualt", "Current"}, {"main_btn_cancel", "Cancel"}, {"main_label_2Fuptext", "Warnning!"},
             {"main_label_2Fbottomtext", " All EQ data will be reset and will continue"}});
    }

private slots:
    // Runs once before all tests. The English texts are in cn.qm despite its name, and if loading
    // fails Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(m_english.load(QStringLiteral(":/Resource/Globalization/cn.qm"))); }
    // Also runs after a failed row, so English cannot leak into the next one. Removing a
    // translator that is not installed does nothing.
    void cleanup() { setEnglish(false); }

    void textsInTheLanguageAtStart_data() { addTextRows(false); }
    void textsInTheLanguageAtStart()
    {
        QFETCH(QString, subject);
        QFETCH(QString, language);
        QFETCH(Texts, texts);
        // Set before the widget is made, because this test covers the texts picked up during
        // construction.
        setEnglish(language == "en");
        const std::unique_ptr<QWidget> widget = subjects().value(subject).make();
        QCOMPARE(textsShownBy(subjects().value(subject), widget.get(), texts), texts);
    }

    // Made in the other language, then switched as the main window switches.
    void textsAfterSwitchingTheLanguage_data() { addTextRows(true); }
    // Starting in the opposite language makes a forgotten text visible: it would keep its old
    // wording and differ from the expected list.
    void textsAfterSwitchingTheLanguage()
    {
        QFETCH(QString, subject);
        QFETCH(QString, language);
        QFETCH(Texts, texts);
        const bool english = language == "en";
        setEnglish(!english);
        const std::unique_ptr<QWidget> widget = subjects().value(subject).make();
        // The translator has to change before the explicit call, which looks the texts up again.
        setEnglish(english);
        subjects().value(subject).retranslate(widget.get(), english);
        QCOMPARE(textsShownBy(subjects().value(subject), widget.get(), texts), texts);
    }

    // The English texts are longer: the choices move left to make room.
    void copyDirectionBoxLayoutFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("choicesX");
        QTest::newRow("zh") << false << 104;
        QTest::newRow("en") << true << 69;
    }
    // Starts in the opposite language and opens the dialog only after the switch, so the layout
    // chosen on the box has to reach the dialog it shows.
    void copyDirectionBoxLayoutFollowsTheLanguage()
    {
        QFETCH(bool, english);
        QFETCH(int, choicesX);
        setEnglish(!english);
        ZrADCheckbox box;
        setEnglish(english);
        retranslateCopyDirection(&box, english);
        QList<QRect> choices;
        // The callback notes both choices' geometry from the open dialog, and the named button
        // then closes it. If no dialog came up, the list would stay empty and the comparison would
        // fail.
        answerModal({{"main_btn_cancel", [&](QWidget* form) {
                          for (const char* name : {"main_check_leftToRight", "main_check_rightToLeft"})
                              choices.append(form->findChild<QRadioButton*>(name)->geometry());
                      }}});
        clickOverlay(&box);
        // Only x differs between the languages; the rows at 136 and 171 and the size 211 by 16 are
        // the same for both.
        QCOMPARE(choices, (QList<QRect>{{choicesX, 136, 211, 16}, {choicesX, 171, 211, 16}}));
    }

    // The help body stays Chinese even when the dialog is made with the English translator
    // installed, although its title does have an English text.
    void deqHelpTextHasNoEnglish()
    {
        setEnglish(true);
        formDEQModeDescription help;
        QVERIFY(help.findChild<QTextEdit*>("textEdit")->toPlainText().startsWith("1.选择"));
    }

    // Made in Chinese and then switched. The button text proves that the retranslation took place,
    // and the class must still be "main" afterwards, since the styling depends on it.
    void retranslationKeepsTheStyleClass()
    {
        FreeLinkDialog dialog;
        setEnglish(true);
        dialog.mRetranslateUi();
        QCOMPARE(dialog.findChild<QAbstractButton*>("main_btn_ok")->text(), QString("Confirm"));
        QCOMPARE(classOf(&dialog), QStringList{"main"});
    }
};

QTEST_MAIN(tst_DialogTexts)
#include "tst_DialogTexts.moc"
