/*
 * Switches the main window's language with mChangeLanguage() and reads back the texts of the
 * window and its parentless dialogs. Each test gets its own window from init(), started in
 * Chinese, so the first switch leads to English and the second back to Chinese. Two ways of
 * reading are used: retranslatedTexts() gives a fixed sequence to hold against literal lists,
 * while everyText() gathers labels, buttons and combo boxes into a map so that two moments can be
 * compared without knowing the wording. State toggles are clicked before a switch, because the
 * switch must keep the wording that belongs to the state.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "dialogs/ResetEQDialog.h"
#include "dialogs/SystemParam.h"
#include "dialogs/ZrSaveLoadDialog.h"
#include "platform/VersionBlock.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <algorithm>

namespace {

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Every text a parentless dialog of that class shows, its dialogs sorted.
template <typename Dialog>
QString dialogTexts()
{
    // Each dialog becomes one joined string before sorting, so its own texts stay together and the
    // result does not depend on the order in which topLevels() lists the dialogs.
    QStringList all;
    for (Dialog* dialog : MainWindowFixture::topLevels<Dialog>()) {
        QStringList texts;
        for (const QLabel* label : dialog->template findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : dialog->template findChildren<QAbstractButton*>())
            texts << button->text();
        all << texts.join('|');
    }
    std::sort(all.begin(), all.end());
    return all.join(" / ");
}

// Everything the window and its dialogs show as text, by where it is shown.
QMap<QString, QString> everyText(MainWindowFixture& fix)
{
    // The keys join a widget's object name with its parent's. Two widgets can share a key, for
    // instance when both are unnamed, so the values are appended with += and a closing semicolon;
    // plain assignment would keep just the last one and hide a change in the others. The parent is
    // never null here, as findChildren() returns descendants of the window.
    QMap<QString, QString> texts;
    ZK905Form& window = fix.window();
    texts["window title"] = window.windowTitle();
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts["label " + label->objectName() + "@" + label->parent()->objectName()] += label->text() + ";";
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts["button " + button->objectName() + "@" + button->parent()->objectName()] += button->text() + ";";
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        texts["combo " + box->objectName() + "@" + box->parent()->objectName()] += itemsOf(box).join('|') + ";";
    texts["factory reset"] = dialogTexts<ResetEQDialog>();
    texts["gain dialogs"] = dialogTexts<SystemParam>();
    texts["scene choosers"] = dialogTexts<ZrSaveLoadDialog>();
    return texts;
}

} // namespace

// Switching between Chinese and English sets every text again, texts that
// follow a state included; two switches give back every text.
class tst_MainWindowLanguage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fix;

    QString label(const char* name) { return m_fix->widget<QLabel>(name)->text(); }
    QString delayName(int item)
    {
        return m_fix->widget<ZrCombinationWidgetSC>("main_widget_chcontrol")->mItem(item)->mName();
    }
    // Sorting makes the order follow the language. The comparison goes by character code, so in
    // English "HPSIaction" comes before "High level Signal Gain", as a capital P sorts before a
    // small i.
    QString dialogTitles()
    {
        QStringList titles;
        for (SystemParam* dialog : MainWindowFixture::topLevels<SystemParam>())
            titles << dialog->findChild<QLabel*>("title_label_tip")->text();
        std::sort(titles.begin(), titles.end());
        return titles.join('|');
    }
    // The four texts of a chooser are joined first and the choosers sorted afterwards. The two
    // choosers therefore trade places between the languages: "保存" sorts before "调用" in Chinese,
    // but "Load" before "Save" in English, and the expected lists are written that way.
    QString chooserTexts()
    {
        QStringList texts;
        for (ZrSaveLoadDialog* dialog : MainWindowFixture::topLevels<ZrSaveLoadDialog>()) {
            texts << QStringList{dialog->findChild<QLabel*>("title_label_tip")->text(),
                                 dialog->findChild<QLabel*>("main_label_label1")->text(),
                                 dialog->findChild<QLabel*>("main_label_label2")->text(),
                                 dialog->findChild<QAbstractButton*>("main_btn_btn")->text()}
                         .join('|');
        }
        std::sort(texts.begin(), texts.end());
        return texts.join(" / ");
    }
    // Reads the first ResetEQDialog in the list, so the window must already have created one.
    QString resetTexts()
    {
        ResetEQDialog* dialog = MainWindowFixture::topLevels<ResetEQDialog>().value(0);
        return dialog->findChild<QLabel*>("main_label_2Fuptext")->text() + "|"
            + dialog->findChild<QLabel*>("main_label_2Fbottomtext")->text();
    }

    // The texts of the window's own retranslation, in the order it sets them.
    QStringList retranslatedTexts()
    {
        // The comparison is by position: an entry added, dropped or moved here needs the same
        // change in both literal lists of switchesEveryText(). Each combo box and each group of
        // dialogs counts as one entry, whatever it contains.
        QStringList texts = {label("label_5")};
        texts << itemsOf(m_fix->widget<QComboBox>("title_combo_mode")).join('|');
        for (int channel = 1; channel <= 8; ++channel)
            texts << m_fix->widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))
                         ->mChannelLabel()
                         ->text();
        for (int item : {0, 1, 2, 3, 4, 7})
            texts << delayName(item);
        texts << itemsOf(m_fix->widget<QComboBox>("title_combo_ss")).join('|')
              << label("eqParams_label_dspSwitch") << resetTexts() << dialogTitles()
              << itemsOf(m_fix->widget<QComboBox>("title_combo_level")).join('|') << chooserTexts()
              << label("title_label_text")
              << m_fix->widget<ZrCombinationWidgetFilter>("main_widget_LFilter")->mTitleLabel()->text()
              << m_fix->window().windowTitle() << label("eqParams_label_pass") << label("eqParam_label_eqpass")
              << label("label_4") << label("label_3") << label("title_label_mode");
        return texts;
    }

private slots:
    // A Chinese start, so that the texts begin as written in the program.
    void init()
    {
        // The start language has to be registered before the fixture builds the window.
        MainWindowFixture::registerChineseStart();
        m_fix = std::make_unique<MainWindowFixture>();
    }
    void cleanup()
    {
        // The window is destroyed before the version blocks are cleared, and clearing them after
        // every test keeps one test's blocks out of the next.
        m_fix.reset();
        clearVersionBlocks();
    }

    void switchesEveryText()
    {
        // States whose texts the form's own retranslation would undo.
        m_fix->widget<QAbstractButton>("eqs_checkBox_lockfq")->click();
        // The three clicks decide the last three expected entries: in English "GEQ", "Delay Sound"
        // and "Mixing mode". Without them the same labels read "PEQ", "Delay Custom" and "Switch
        // mode", as stateTextsFollowTheirState() checks.
        m_fix->widget<QAbstractButton>("main_checkbox_delayCustomMode")->click();
        m_fix->widget<QAbstractButton>("title_ck_mode")->click();

        const QStringList chinese = {
            "配置开锁", "高电平|低电平|蓝牙|光纤|USB声卡", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
            "前左", "前右", "后左", "后右", "中置", "超低", "蓝牙|U盘", "DSP音效已开启",
            "警告！|该操作将会恢复到出厂时的状态", "USB声卡增益|蓝牙信号增益|高优先音源输入时动作|高电平信号增益",
            "高电平|低电平|光纤|USB声卡", "保存|保存为内置音效:|保存电脑文件:|导出 / 调用|调用内置音效:|调用电脑文件:|导入",
            "ZK905汽车DSP功放", "低通滤波器", "N27 调音软件", "直通", "直通", "图示\n均衡", "延时扬声器", "混音模式"};
        const QStringList english = {
            "Lock open", "High level|Low level|Blutooth|Opt|USB", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7",
            "CH8", "FL", "FR", "RL", "RR", "Center", "SUB", "Blutooth|U disk", "DSP ON",
            "Warnning!|The operation will restore factory Settings",
            "Bluetooth signal gain|HPSIaction|High level Signal Gain|USB Audio Gain", "High level|Low level|Opt|USB",
            "Load|Load built-in sound|Load computer file|Import / Save|Save as built-in sound|Save as computer file|Export",
            "ZK905 car dsp amplifier", "LPF", "N27 Tuning software", "Pass", "EQ PASS", "GEQ", "Delay Sound",
            "Mixing mode"};
        m_fix->window().mChangeLanguage();
        QCOMPARE(retranslatedTexts(), english);
        m_fix->window().mChangeLanguage();
        QCOMPARE(retranslatedTexts(), chinese);
    }

    void twoSwitchesGiveBackEveryText()
    {
        // The Chinese reference is taken after a full round, not from the fresh window, so both
        // Chinese maps hold texts that a switch has set.
        m_fix->window().mChangeLanguage();
        m_fix->window().mChangeLanguage();
        const QMap<QString, QString> chinese = everyText(*m_fix);
        m_fix->window().mChangeLanguage();
        const QMap<QString, QString> english = everyText(*m_fix);
        // Without this check a switch that changed nothing would pass the comparison below.
        QVERIFY(english != chinese);
        m_fix->window().mChangeLanguage();
        const QMap<QString, QString> again = everyText(*m_fix);
        // Comparing key by key lets a failure name the widget and its text. A key that has
        // disappeared reads as an empty string; the size check afterwards catches keys that are
        // new.
        for (auto it = chinese.cbegin(); it != chinese.cend(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key() + ": " + again.value(it.key())));
        QCOMPARE(again.size(), chinese.size());
    }

    // The texts that follow a state show the state after a switch, not the
    // form's words.
    void stateTextsFollowTheirState()
    {
        m_fix->window().mChangeLanguage();
        QCOMPARE(label("label_4"), QString("PEQ"));
        QCOMPARE(label("label_3"), QString("Delay Custom"));
        QCOMPARE(label("title_label_mode"), QString("Switch mode"));
        // The lock is toggled while the window is in English and read after the switch to Chinese,
        // so "配置关锁" instead of the initial "配置开锁" shows that the switch looked at the current
        // state.
        m_fix->widget<QAbstractButton>("main_checkbox_configLock")->click();
        m_fix->window().mChangeLanguage();
        QCOMPARE(label("label_5"), QString("配置关锁"));
        QCOMPARE(label("title_label_mode"), QString("切换模式"));
    }
};

QTEST_MAIN(tst_MainWindowLanguage)
#include "tst_MainWindowLanguage.moc"
