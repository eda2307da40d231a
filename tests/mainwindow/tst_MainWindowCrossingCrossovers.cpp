/*
 * Puts a high-pass of 1000 Hz and a low-pass of 100 Hz on one channel and follows them through the
 * window. Each data row names where the pair comes from and which channel is shown. The test
 * compares the panels, the held values and the recorded writes, first as loaded and then after a
 * low-pass frequency is typed.
 */
#include "tests/mainwindow/support/ChannelParameterNames.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"

#include <QtTest>

using namespace ChannelParameterNames;
using namespace SceneBytes;

// A file or the amplifier may hold a high-pass above the low-pass (a channel
// that passes nothing). Each filter panel shows its own filter's frequency,
// and nothing is written back; the other filter's frequency limits only what
// the user sets.
class tst_MainWindowCrossingCrossovers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;

    MainWindowFixture& fix() { return m_window->fix(); }

    // Any k other than HighPass gives the low-pass panel. Both panels serve whichever channel is
    // selected, so select the channel before reading them.
    ZrCombinationWidgetFilter* panel(int k)
    {
        return fix().widget<ZrCombinationWidgetFilter>(k == HighPass ? "main_widget_HFilter" : "main_widget_LFilter");
    }

private slots:
    // Qt Test runs init and cleanup around each data row, so no row sees values or writes left by
    // another.
    void init() { m_window = std::make_unique<SceneFileWindow>(); }
    void cleanup() { m_window.reset(); }

    void eachPanelShowsItsOwnFilter_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("channel");
        for (const QString& from : QStringList{"file", "file, connected", "amplifier"}) {
            QTest::newRow(qPrintable("channel 1 shown, from the " + from)) << from << 1;
            QTest::newRow(qPrintable("channel 3 shown afterwards, from the " + from)) << from << 3;
        }
    }
    void eachPanelShowsItsOwnFilter()
    {
        QFETCH(QString, from);
        QFETCH(int, channel);
        QVERIFY(m_window->hold(from, {{channel, HighPass, slopeBytes(1000, 3, 2)},
                                      {channel, LowPass, slopeBytes(100, 3, 1)}}));
        // Channel 1 is already shown at the start; another channel's values reach the panels only
        // after its strip is clicked.
        if (channel != 1)
            UserInput::click(WindowParts::strip(fix(), channel)->mChannelButton());

        QCOMPARE(panel(HighPass)->mFreqEdit()->text(), QStringLiteral("1000.0Hz"));
        QCOMPARE(panel(LowPass)->mFreqEdit()->text(), QStringLiteral("100.0Hz"));
        // The slider counts tenths of a hertz, so 1000 Hz is 10000.
        QCOMPARE(panel(HighPass)->mFreqSlider()->value(), 10000);
        QCOMPARE(panel(LowPass)->mFreqSlider()->value(), 1000);
        QCOMPARE(channelValueText(fix(), channel, HighPass), QStringLiteral("filter 1000 Hz, slope 3, family 2"));
        QCOMPARE(channelValueText(fix(), channel, LowPass), QStringLiteral("filter 100 Hz, slope 3, family 1"));
        // Checked before the edit below, which does cause a write when connected.
        QCOMPARE(m_window->writtenAt(channel, HighPass), QList<QByteArray>{});
        QCOMPARE(m_window->writtenAt(channel, LowPass), QList<QByteArray>{});

        // The user still cannot put the low-pass below the high-pass.
        UserInput::enter(panel(LowPass)->mFreqEdit(), "500");
        QVERIFY(fix().waitForIdle());
        // The typed 500 is raised to the high-pass's 1000, not put back to 100.
        QCOMPARE(panel(LowPass)->mFreqEdit()->text(), QStringLiteral("1000.0Hz"));
        QCOMPARE(channelValueText(fix(), channel, LowPass), QStringLiteral("filter 1000 Hz, slope 3, family 1"));
        // With a link, exactly one write is expected, carrying the limited 1000 with slope 3 and
        // family 1 unchanged.
        const bool connected = from != "file";
        QCOMPARE(m_window->writtenAt(channel, LowPass),
                 connected ? QList<QByteArray>{slopeBytes(1000, 3, 1)} : QList<QByteArray>{});
    }
};

QTEST_MAIN(tst_MainWindowCrossingCrossovers)
#include "tst_MainWindowCrossingCrossovers.moc"
