#include "tests/mainwindow/support/ChannelParameterNames.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "tests/support/SimulatedAmplifierState.h"

#include <QtTest>

using namespace ChannelParameterNames;
using namespace SceneBytes;

// An edit shows a value with the decimals of that value, and sends only what
// it can show: the other filter's frequency narrows what the user may set
// but never past the edit's own ends.
class tst_MainWindowEditEnds : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;

    MainWindowFixture& fix() { return m_window->fix(); }

    void select(int channel) { UserInput::click(WindowParts::strip(fix(), channel)->mChannelButton()); }

private slots:
    void init()
    {
        m_window = std::make_unique<SceneFileWindow>();
        QVERIFY(m_window->activate());
    }
    void cleanup() { m_window.reset(); }

    // Band 1 of channel 1 shown at 12500 Hz (no decimals), then channel 2's.
    void aBandFrequencyShowsItsOwnDecimals_data()
    {
        QTest::addColumn<float>("frequency");
        QTest::addColumn<QString>("shown");
        QTest::newRow("31.5 Hz") << 31.5f << "31.5";
        QTest::newRow("19.7 Hz") << 19.7f << "19.7";
        QTest::newRow("9999.96 Hz, shown as the next whole hertz") << 9999.96f << "10000";
    }
    void aBandFrequencyShowsItsOwnDecimals()
    {
        QFETCH(float, frequency);
        QFETCH(QString, shown);
        QVERIFY(m_window->hold("amplifier", {{1, Band1, bandBytes(12500, 0, 4.3f)}, {2, Band1, bandBytes(frequency, 0, 4.3f)}}));
        ZrLineEdit* edit = WindowParts::bandEditor(fix(), 1)->mFreqEdit();
        QCOMPARE(edit->text(), QStringLiteral("12500"));
        select(2);
        QCOMPARE(edit->text(), shown);
    }

    // A low-pass of 15 Hz, below the high-pass edit's own end: the high-pass
    // can only be what "OFF" shows, on the screen and on the wire.
    void theOtherFilterKeepsTheEditsOwnEnds()
    {
        QVERIFY(m_window->hold("amplifier", {{1, HighPass, slopeBytes(20, 1, 0)}, {1, LowPass, slopeBytes(15, 1, 0)}}));
        ZrLineEdit* edit = fix().widget<ZrCombinationWidgetFilter>("main_widget_HFilter")->mFreqEdit();
        QVERIFY(edit->mGetMinimum() <= edit->mGetMaximum());
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        UserInput::enter(edit, QStringLiteral("99.95"));
        QVERIFY(fix().waitForIdle());

        QCOMPARE(edit->text(), QStringLiteral("OFF"));
        QCOMPARE(fix().amp().state().value(1, HighPass).toHex(), slopeBytes(19.6f, 1, 0).toHex());
        QCOMPARE(channelValueText(fix(), 1, HighPass), QStringLiteral("filter 19.6000004 Hz, slope 1, family 0"));
        const auto refusal = fix().device().mSceneRefusal();
        QVERIFY(refusal);
        QCOMPARE(refusal->k, LowPass);
    }
};

QTEST_MAIN(tst_MainWindowEditEnds)
#include "tst_MainWindowEditEnds.moc"
