#include "tests/mainwindow/support/ComboItems.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowLanguage.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "device/parameters/AttributeID.h"
#include "platform/VersionBlock.h"

#include <QComboBox>
#include <QtTest>

#include <array>
#include <memory>

namespace {

using ComboItems::itemsOf;
using WindowLanguage::switchLanguage;

} // namespace

// What the window's selectors and edits offer and keep: the items of the
// selectors, the limiter's ranges, the system block's read-out as it came,
// the one selected channel.
class tst_MainWindowControlChoices : public QObject
{
    Q_OBJECT

private:
    // A row of selectorItems only reads a selector's items, so it leaves the
    // window as it found it: the rows of one language share one window.
    std::unique_ptr<MainWindowFixture> m_selectorWindow;
    QString m_selectorLanguage;

    MainWindowFixture& selectorWindow(const QString& language)
    {
        if (m_selectorWindow && m_selectorLanguage == language)
            return *m_selectorWindow;
        m_selectorWindow.reset();
        // A Chinese start shows the items as set up, before any switch.
        MainWindowFixture::registerChineseStart();
        m_selectorWindow = std::make_unique<MainWindowFixture>();
        clearVersionBlocks();
        if (language == "English")
            switchLanguage(*m_selectorWindow);
        m_selectorLanguage = language;
        return *m_selectorWindow;
    }

private slots:
    // Every other test makes a window of its own.
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "selectorItems") != 0)
            m_selectorWindow.reset();
    }
    void cleanupTestCase() { m_selectorWindow.reset(); }

    // The selectors the window fills while setting up its controls, in both
    // languages; the attack times are the same in both. The rows of one
    // language come together: they share a window (selectorWindow()).
    void selectorItems_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        struct Selector
        {
            const char* row;
            const char* combo;
            QStringList chinese, english;
        };
        const QStringList attack = {"2Atk", "4Atk", "6Atk", "8Atk", "16Atk"};
        const Selector selectors[] = {
            {"link mode", "main_combo_link", {"自由联调", "左右联调"}, {"DIS link", "LR link"}},
            {"front", "main_combo_jaOverall1", {"关", "以前左为基准", "以前右为基准"},
             {"OFF", "FL Benchmark", "FR Benchmark"}},
            {"rear", "main_combo_jaOverall2", {"关", "以后左为基准", "以后右为基准"},
             {"OFF", "RL Benchmark", "RR Benchmark"}},
            {"centre and sub", "main_combo_jaOverall3", {"关", "以中置为基准", "以超低为基准"},
             {"OFF", "Center Benchmark", "SUB Benchmark"}},
            {"whole car", "main_combo_jaOverall4", {"关", "以前左为基准", "以前右为基准", "以后左为基准", "以后右为基准"},
             {"OFF", "FL Benchmark", "FR Benchmark", "RL Benchmark", "RR Benchmark"}},
            {"attack", "title_combo_ReleaseTime", attack, attack},
        };
        for (const QString language : {"Chinese", "English"}) {
            for (const Selector& selector : selectors) {
                QTest::addRow("%s, %s", selector.row, qPrintable(language))
                    << language << selector.combo << (language == "Chinese" ? selector.chinese : selector.english);
            }
        }
    }
    void selectorItems()
    {
        QFETCH(QString, language);
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        QCOMPARE(itemsOf(selectorWindow(language).widget<QComboBox>(combo)), items);
    }

    // The limiter's edits keep what is typed within their ranges.
    void limiterRanges_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("kept");
        QTest::newRow("level below") << "title_edit_LimitingLevel" << "-40" << -30.0f;
        QTest::newRow("level lowest") << "title_edit_LimitingLevel" << "-30" << -30.0f;
        QTest::newRow("level above") << "title_edit_LimitingLevel" << "9" << 6.0f;
        QTest::newRow("response below") << "title_edit_ResponseTime" << "0.1" << 0.3f;
        QTest::newRow("response above") << "title_edit_ResponseTime" << "250" << 100.0f;
        QTest::newRow("response within") << "title_edit_ResponseTime" << "42" << 42.0f;
    }
    void limiterRanges()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(float, kept);
        MainWindowFixture fix;
        auto* field = fix.widget<ZrLineEdit>(edit);
        UserInput::enter(field, typed);
        QCOMPARE(field->mGetValue(), kept);
    }

    // What the amplifier's system block reports beyond what a list or an
    // edit offers is held as it came: the control shows the nearest it has
    // and writes nothing back.
    void theSystemReadOutIsHeldAsItCame_data()
    {
        QTest::addColumn<int>("index");  // the wire index of group 0 the amplifier holds it at
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        const auto floatBytes = [](float value) { return QByteArray(reinterpret_cast<const char*>(&value), 4); };
        QTest::newRow("sound source 0xFE") << 14 << QByteArray(1, char(0xFE)) << int(AttributeID_ZK905_SoundSource)
                                           << QVariant(-2) << "title_combo_ss" << "";
        QTest::newRow("level selection 9") << 25 << QByteArray(1, 9) << int(AttributeID_ZK905_LevelSelect)
                                           << QVariant(9) << "title_combo_level" << "";
        QTest::newRow("release time 50") << 36 << QByteArray(1, 50) << int(AttributeID_ZK905_LimiterReleaseTime)
                                         << QVariant(50) << "title_combo_ReleaseTime" << "";
        QTest::newRow("master volume 6.55 dB") << 12 << floatBytes(6.55f) << int(AttributeID_ZK905_MainVolume)
                                               << QVariant::fromValue(6.55f) << "mainVolume_lineedit_gain" << "6.0";
        QTest::newRow("limiter level 10.0 dB") << 34 << QByteArray::fromHex("6400") << int(AttributeID_ZK905_LimiterLevel)
                                               << QVariant::fromValue(10.0f) << "title_edit_LimitingLevel" << "6.0";
    }
    void theSystemReadOutIsHeldAsItCame()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, held);
        QFETCH(int, id);
        QFETCH(QVariant, expected);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        MainWindowFixture fix;
        fix.amp().state().setValue(0, index, held);
        QVERIFY(fix.connectAmplifier());
        const QVariant value = fix.device().mGetAttributeValue(quint16(id));
        QCOMPARE(value.typeName(), expected.typeName());
        QCOMPARE(value.toString(), expected.toString());
        QWidget* widget = fix.widget<QWidget>(control);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            QCOMPARE(combo->currentText(), shown);
        else
            QCOMPARE(qobject_cast<ZrLineEdit*>(widget)->text(), shown);
    }

    // The eight strips' channel buttons: exactly one is selected.
    void oneChannelSelected()
    {
        MainWindowFixture fix;
        std::array<QAbstractButton*, 8> buttons;
        for (int channel = 1; channel <= 8; ++channel)
            buttons[channel - 1] =
                fix.widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))->mChannelButton();
        const auto checked = [&buttons] {
            QList<int> channels;
            for (int i = 0; i < 8; ++i) {
                if (buttons[i]->isChecked())
                    channels << i + 1;
            }
            return channels;
        };
        QCOMPARE(checked(), QList<int>{1});
        for (int channel : {3, 8, 8, 2}) {
            QTest::mouseClick(buttons[channel - 1], Qt::LeftButton, {}, buttons[channel - 1]->rect().center());
            QCOMPARE(checked(), QList<int>{channel});
        }
    }
};

QTEST_MAIN(tst_MainWindowControlChoices)
#include "tst_MainWindowControlChoices.moc"
