#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"
#include "tests/mainwindow/support/WireFrames.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/AttributeID.h"
#include "platform/VersionBlock.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace SceneBytes;

namespace {

constexpr int HighPass = AttributeID_ZK905_ChHighPass;
constexpr int LowPass = AttributeID_ZK905_ChLowPass;

} // namespace

// A file or the amplifier may hold a high-pass above the low-pass (a channel
// that passes nothing). Each filter panel shows its own filter's frequency,
// and nothing is written back; the other filter's frequency limits only what
// the user sets.
class tst_MainWindowCrossingCrossovers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fix;
    std::unique_ptr<QTemporaryDir> m_dir;

    ZrCombinationWidgetFilter* panel(int k)
    {
        return m_fix->widget<ZrCombinationWidgetFilter>(k == HighPass ? "main_widget_HFilter" : "main_widget_LFilter");
    }

    // The channel's crossovers as a file (imported as the user imports it,
    // offline or connected) or the amplifier (read out on connecting) holds them.
    bool hold(const QString& from, int channel, const QByteArray& highPass, const QByteArray& lowPass)
    {
        if (from == "amplifier") {
            m_fix->amp().state().setValue(channel, HighPass, highPass);
            m_fix->amp().state().setValue(channel, LowPass, lowPass);
            return m_fix->connectAmplifier();
        }
        if (from == "file, connected" && !m_fix->connectAmplifier())
            return false;
        const QString path = m_dir->filePath("crossing.sce");
        writeFile(path, withField(withField(defaultScene(), channel, HighPass, highPass), channel, LowPass, lowPass));
        m_fix->window().mSetFileNameQuestions(noFileToSave, [path](QWidget*, const QString&, const QString&,
                                                                   const QString&) { return path; });
        DialogScript none;
        UserInput::chooseFromMenu(m_fix->widget<QPushButton>("title_btn_scenes"), {"导入"});
        if (!none.problems().isEmpty())
            qWarning("importing: %s", qPrintable(none.problems()));
        return none.problems().isEmpty() && m_fix->waitForIdle();
    }

    static QString noFileToSave(QWidget*, const QString&, const QString&, const QString&)
    {
        qFatal("a file to save was asked for");
        return QString();
    }

    QList<QByteArray> writtenAt(int channel, int k)
    {
        QList<QByteArray> payloads;
        for (const SimulatedFrame& frame : WireFrames::writesOf(m_fix->framesAt(channel, k)))
            payloads << frame.payload;
        return payloads;
    }

private slots:
    void init()
    {
        MainWindowFixture::registerChineseStart();
        m_dir = std::make_unique<QTemporaryDir>();
        m_fix = std::make_unique<MainWindowFixture>();
    }
    void cleanup()
    {
        m_fix.reset();
        m_dir.reset();
        clearVersionBlocks();
    }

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
        QVERIFY(hold(from, channel, slopeBytes(1000, 3, 2), slopeBytes(100, 3, 1)));
        if (channel != 1)
            UserInput::click(WindowParts::strip(*m_fix, channel)->mChannelButton());

        QCOMPARE(panel(HighPass)->mFreqEdit()->text(), QStringLiteral("1000.0Hz"));
        QCOMPARE(panel(LowPass)->mFreqEdit()->text(), QStringLiteral("100.0Hz"));
        QCOMPARE(panel(HighPass)->mFreqSlider()->value(), 10000);
        QCOMPARE(panel(LowPass)->mFreqSlider()->value(), 1000);
        QCOMPARE(channelValueText(*m_fix, channel, HighPass), QStringLiteral("filter 1000 Hz, slope 3, family 2"));
        QCOMPARE(channelValueText(*m_fix, channel, LowPass), QStringLiteral("filter 100 Hz, slope 3, family 1"));
        QCOMPARE(writtenAt(channel, HighPass), QList<QByteArray>{});
        QCOMPARE(writtenAt(channel, LowPass), QList<QByteArray>{});

        // The user still cannot put the low-pass below the high-pass.
        UserInput::enter(panel(LowPass)->mFreqEdit(), "500");
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(panel(LowPass)->mFreqEdit()->text(), QStringLiteral("1000.0Hz"));
        QCOMPARE(channelValueText(*m_fix, channel, LowPass), QStringLiteral("filter 1000 Hz, slope 3, family 1"));
        const bool connected = from != "file";
        QCOMPARE(writtenAt(channel, LowPass),
                 connected ? QList<QByteArray>{slopeBytes(1000, 3, 1)} : QList<QByteArray>{});
    }
};

QTEST_MAIN(tst_MainWindowCrossingCrossovers)
#include "tst_MainWindowCrossingCrossovers.moc"
