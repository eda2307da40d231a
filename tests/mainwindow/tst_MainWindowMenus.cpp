/*
 * Flattens the window's two pop-up menus into lists of text lines and compares them with lists
 * written out by hand, once per language. The expected lists for both menus draw on the same
 * preset block, so a change in wording, order, visibility or data shows up as one differing line.
 * All tests share a single window that lives from the first test to the last. The language test
 * therefore has to leave it in English, which the test of the action groups after it counts on.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// One line per entry: its text, then what sets it apart; a submenu's
// entries follow indented under it.
QStringList describe(const QMenu* menu, const QString& indent = QString())
{
    QStringList lines;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines << indent + "----";
            continue;
        }
        // The marks are added in a fixed order, hidden, checkable, then data, and the expected
        // lists must follow it: a hidden, checkable entry 3 with data 3 becomes "3 (hidden)
        // (checkable) =3".
        QString line = indent + action->text();
        if (!action->isVisible())
            line += " (hidden)";
        if (action->isCheckable())
            line += " (checkable)";
        if (action->data().isValid())
            line += " =" + action->data().toString();
        lines << line;
        // Each level of submenu adds two spaces, so an entry that moves to another level no longer
        // matches its expected line.
        if (action->menu())
            lines << describe(action->menu(), indent + "  ");
    }
    return lines;
}

// Slots 1 to 6 have their own number as text, so one argument fills both places of %1. Slots 8 to
// 15 take their text from effects at slot - 8, which needs eight names. There is no entry for 7;
// the separator sits between the two blocks.
QStringList presetEntries(const QString& indent, const QStringList& effects)
{
    QStringList lines;
    for (int slot = 1; slot <= 6; ++slot)
        lines << indent + QStringLiteral("%1 (hidden) (checkable) =%1").arg(slot);
    lines << indent + "----";
    for (int slot = 8; slot <= 15; ++slot)
        lines << indent + QStringLiteral("%1 (checkable) =%2").arg(effects.at(slot - 8)).arg(slot);
    return lines;
}

QStringList saveEntries(const QString& indent)
{
    QStringList lines;
    // A save entry carries its slot with the top bit set, read as a signed byte: slot 2 gives
    // 0x82, which is 130 unsigned and -126 here.
    for (int slot = 1; slot <= 6; ++slot)
        lines << indent + QStringLiteral("%1 =%2").arg(slot).arg(int(qint8(slot | 0x80)));
    return lines;
}

// The position in the list decides the slot, 大厅 being 8 and 摇滚 15, so both languages must keep the
// same order.
const QStringList ChineseEffects = {"大厅", "古典", "流行", "派对", "瑞格", "舞曲", "现场", "摇滚"};
const QStringList EnglishEffects = {"Lobby", "Classical", "Pop", "Party", "Reggae", "Dance", "Live", "Rock"};

QStringList mainMenu(bool english)
{
    // The Chinese text comes first in each call, although the flag asks for English.
    const auto t = [english](const char* chinese, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : chinese);
    };
    // The first entry shows the name of the other language: 中文 in the English menu, English in the
    // Chinese one.
    return QStringList{t("English", "中文"), t("预设 (hidden)", "Preset (hidden)")}
        + presetEntries("  ", english ? EnglishEffects : ChineseEffects)
        + QStringList{t("恢复出厂设置", "Factory Reset"),
                      t("音源选择 (hidden)", "Source selection (hidden)"),
                      t("  高电平 (checkable)", "  High level (checkable)"),
                      "  USB (checkable)",
                      t("高电平信号增益 (hidden)", "High level Signal Gain (hidden)"),
                      t("蓝牙信号增益 (hidden)", "Bluetooth signal gain (hidden)"),
                      t("USB声卡增益 (hidden)", "USB Audio Gain (hidden)"),
                      t("噪声门阈值", "Noise gate threshold"),
                      t("音源优先选择 (hidden)", "Source preference (hidden)"),
                      t("  高电平 (checkable)", "  High level (checkable)"),
                      "  Bluetooth (checkable)",
                      "  USB (checkable)",
                      t("高优先音源输入时动作 (hidden)", "HPSIaction (hidden)"),
                      t("激活DEQ (hidden) (checkable)", "Activation DEQ (hidden) (checkable)"),
                      t("查看固件版本号", "Firmware Version"),
                      t("查看软件版本号", "Software Version"),
                      t("固件更新", "Firmware update")};
}

QStringList sceneMenu(bool english)
{
    return QStringList{english ? "Load" : "调用"} + presetEntries("  ", english ? EnglishEffects : ChineseEffects)
        + QStringList{english ? "Save" : "保存"} + saveEntries("  ")
        + QStringList{"----", english ? "Import" : "导入", english ? "Export" : "导出"};
}

} // namespace

// The two pop-up menus of the title strip, in both languages.
class tst_MainWindowMenus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fix;

    QMenu* menuOf(const char* button) { return m_fix->widget<QPushButton>(button)->menu(); }

private slots:
    void initTestCase() { m_fix = std::make_unique<MainWindowFixture>(); }
    void cleanupTestCase() { m_fix.reset(); }

    void menusInBothLanguages()
    {
        // describe() dereferences the menu, so a button without one has to end the test here.
        QVERIFY(menuOf("title_btn_option"));
        QVERIFY(menuOf("title_btn_scenes"));
        QCOMPARE(describe(menuOf("title_btn_option")), mainMenu(true));
        QCOMPARE(describe(menuOf("title_btn_scenes")), sceneMenu(true));
        m_fix->window().mChangeLanguage();
        QCOMPARE(describe(menuOf("title_btn_option")), mainMenu(false));
        QCOMPARE(describe(menuOf("title_btn_scenes")), sceneMenu(false));
        // The second call switches back to English.
        m_fix->window().mChangeLanguage();
        QCOMPARE(describe(menuOf("title_btn_option")), mainMenu(true));
    }

    void mainMenuLook()
    {
        QCOMPARE(menuOf("title_btn_option")->styleSheet(),
                 QString("QMenu{border-color:#8CC10b;}QMenu::item:selected{background-color:#8CC10b;}"));
        QCOMPARE(menuOf("title_btn_scenes")->styleSheet(), QString());
    }

    // Three exclusive groups, in the order made: the presets, the sources
    // and one that holds nothing.
    void actionGroups()
    {
        // Direct children only, so a group owned by a widget inside the window is not counted.
        const QList<QActionGroup*> made =
            m_fix->window().findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList groups;
        for (const QActionGroup* group : made) {
            QStringList texts;
            for (const QAction* action : group->actions())
                texts << action->text();
            groups << (group->isExclusive() ? "exclusive: " : "not exclusive: ") + texts.join(", ");
        }
        QCOMPARE(groups, (QStringList{"exclusive: 1, 2, 3, 4, 5, 6, " + EnglishEffects.join(", "),
                                      "exclusive: High level, USB", "exclusive: "}));
    }

    // One preset is checked at a time, and one of the two sources; the
    // priorities are independent.
    void checkedTogether()
    {
        // The entry at 0 is Load. In its submenu the user slots take positions 0 to 5 and the
        // separator 6, so slot 8 is at 7 and slot 15 at 14.
        QMenu* presets = menuOf("title_btn_scenes")->actions().at(0)->menu();
        QAction* lobby = presets->actions().at(7);
        QAction* rock = presets->actions().at(14);
        lobby->setChecked(true);
        rock->setChecked(true);
        QVERIFY(!lobby->isChecked());
        QVERIFY(rock->isChecked());

        const QList<QAction*> main = menuOf("title_btn_option")->actions();
        // Positions count hidden entries too: language 0, presets 1, factory reset 2, sources 3,
        // and the source preference at 8.
        const QList<QAction*> sources = main.at(3)->menu()->actions();
        sources.at(0)->setChecked(true);
        sources.at(1)->setChecked(true);
        QVERIFY(!sources.at(0)->isChecked());
        const QList<QAction*> priorities = main.at(8)->menu()->actions();
        for (QAction* priority : priorities)
            priority->setChecked(true);
        // Checked in a second loop, because an exclusive group would clear the earlier entries
        // only as the later ones are set.
        for (QAction* priority : priorities)
            QVERIFY(priority->isChecked());
    }
};

QTEST_MAIN(tst_MainWindowMenus)
#include "tst_MainWindowMenus.moc"
