/*
 * Drives the real main window through Qt Test and checks its EQ graph: axis scaling, ticks, point
 * sets, curves and what a channel selection changes. Tests reach widgets by object name and select
 * channels by clicking the strip buttons, so the window's own handlers do the work. Editable
 * points carry one value holder per channel, and the checks compare those holders with what the
 * graph displays. One window serves the whole run, so values written by one test are still there
 * in the next.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/eqgraph/CoordinateSerialCurve.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ZrStateValue.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrRadioButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Indexes 0 to 30 are the bands, 31 is "LPF" and 32 is "HPF".
constexpr int EditablePoints = 33; // 31 bands, "LPF", "HPF"
// Also the boundary between value types: points below this index take an EQPointValue, those from
// it on an EQPointValueSlope.
constexpr int LowPass = 31;

// Indexed by channel - 1, while point sets and curves use the channel number itself because their
// index 0 is the total.
const char* const ChannelColors[8] = {"#D8B56A", "#56A510", "#10A595", "#2E64E0",
                                      "#A32EE0", "#D22874", "#8B3A3A", "#D27C28"};

} // namespace

// The EQ graph as the window sets it up, and what selecting a channel shows.
class tst_MainWindowGraph : public QObject
{
    Q_OBJECT

private:
    // Null until initTestCase() and again after cleanupTestCase(), so the helpers below work only
    // inside the tests.
    std::unique_ptr<MainWindowFixture> m_fix;

    EQPanel* panel() { return m_fix->widget<EQPanel>("eqParams_eqpannel_pannel"); }
    // Set 0 holds the points the user edits. Their mStateValue() index is channel - 1: holder 5
    // belongs to channel 6.
    GraphicsEQPoint* editable(int i) { return panel()->mPointSets().at(0)->mPoint(i); }
    // Takes the channel number from 1 to 8, as in the strip's object name.
    void selectChannel(int channel)
    {
        m_fix->widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))->mChannelButton()->click();
    }

    // The hidden menu entry that switches the dynamic EQ, and with it reruns the selection.
    QAction* activateDEQ()
    {
        // The entry is found by its text, in either interface language. A missing menu gives an
        // empty list, which ends in the same qFatal() abort as a missing entry.
        QMenu* menu = m_fix->widget<QPushButton>("title_btn_option")->menu();
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->text() == QStringLiteral("激活DEQ") || action->text() == QStringLiteral("Activation DEQ"))
                return action;
        }
        qFatal("tst_MainWindowGraph: the option menu has no dynamic-EQ entry");
    }

private slots:
    // One window for all; each test selects the channel it needs.
    void initTestCase() { m_fix = std::make_unique<MainWindowFixture>(); }
    void cleanupTestCase() { m_fix.reset(); }

    void frequencyAxis_data()
    {
        // The column types must match both the streamed values and the QFETCH types exactly, hence
        // the f suffix on the frequencies.
        QTest::addColumn<float>("hz");
        QTest::addColumn<double>("fraction");
        QTest::newRow("0 Hz at the start") << 0.0f << 0.0;
        QTest::newRow("20 Hz") << 20.0f << 0.08768;
        QTest::newRow("100 Hz") << 100.0f << 0.2986;
        // The scale is far from linear: 1 kHz of 21 kHz already lies at 59.71 % of the length, and
        // each tenfold step from 100 Hz to 10 kHz adds about 0.2986.
        QTest::newRow("1 kHz") << 1000.0f << 0.5971;
        QTest::newRow("10 kHz") << 10000.0f << 0.8957;
        QTest::newRow("21 kHz at the end") << 21000.0f << 1.0;
    }
    void frequencyAxis()
    {
        QFETCH(float, hz);
        QFETCH(double, fraction);
        Axis& axis = panel()->mFrequencyAxis();
        // Dividing by the axis length keeps the check independent of the window size. The
        // tolerance is half a unit of the fourth decimal, the rounding error of the expected
        // fractions.
        QVERIFY(qAbs(axis.mValueToLength(hz) / axis.mLength() - fraction) < 0.00005);
    }

    void axesLabelsAndTicks()
    {
        QStringList labels;
        // Ticks without a label are skipped, so their number and position are not tested here.
        for (const AxisTick& tick : panel()->mFrequencyAxis().mTicks()) {
            if (!tick.label.isEmpty())
                labels << tick.label;
        }
        QCOMPARE(labels, QStringList({"20Hz", "50Hz", "100Hz", "200Hz", "500Hz", "1KHz", "2KHz", "5KHz", "10KHz",
                                      "20KHz"}));
        QVector<float> gains;
        for (const AxisTick& tick : panel()->mGainAxis().mTicks())
            gains << tick.value;
        // The extra parentheses keep the preprocessor from splitting the macro arguments at the
        // commas inside the braces.
        QCOMPARE(gains, (QVector<float>{-12, -9, -6, -3, 0, 3, 6, 9, 12}));
    }

    // "CHTotal" and the channel mirrors; only "CHTotal" is in sight.
    void setsAndCurves()
    {
        // Index 0 is the total, 1 to 8 are the channels and 9 is the dynamic-EQ set with its three
        // points.
        const QList<CoordinateSerialGraphicsPoint*>& sets = panel()->mPointSets();
        QCOMPARE(sets.size(), 10);
        QCOMPARE(sets.at(0)->mName(), QString("CHTotal"));
        QVERIFY(sets.at(0)->mIsVisible());
        for (int channel = 1; channel <= 8; ++channel) {
            QCOMPARE(sets.at(channel)->mName(), QStringLiteral("CH%1").arg(channel));
            QCOMPARE(sets.at(channel)->mCount(), EditablePoints);
            QVERIFY(!sets.at(channel)->mIsVisible());
            QVERIFY(!panel()->mCurves().at(channel)->mIsVisible());
            QCOMPARE(panel()->mCurves().at(channel)->mGetLineColor(), QColor(ChannelColors[channel - 1]));
        }
        QCOMPARE(sets.at(9)->mCount(), 3);
        QVERIFY(!sets.at(9)->mIsVisible());
        QStringList labels;
        for (int i = 0; i < EditablePoints; ++i)
            labels << editable(i)->text();
        // Band labels count from 1, so index 29 reads "30"; mid(29) returns the last four of the
        // 33 labels.
        QCOMPARE(labels.mid(29), QStringList({"30", "31", "LPF", "HPF"}));
    }

    void totalCurveTakesTheChannelColour_data()
    {
        QTest::addColumn<int>("channel");
        for (int channel = 1; channel <= 8; ++channel)
            QTest::addRow("channel %d", channel) << channel;
    }
    void totalCurveTakesTheChannelColour()
    {
        QFETCH(int, channel);
        // Selecting the next channel first, with 8 wrapping to 1, makes the second click a real
        // change even if the wanted channel was already selected.
        selectChannel(channel % 8 + 1);
        selectChannel(channel);
        QCOMPARE(panel()->mCurves().at(0)->mGetLineColor(), QColor(ChannelColors[channel - 1]));
        for (int other = 1; other <= 8; ++other) {
            auto* strip = m_fix->widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(other));
            QCOMPARE(strip->mChannelButton()->isChecked(), other == channel);
        }
    }

    // Selecting channel 6 shows holder 5 of every editable point and of the
    // pass box; an edit then goes to channel 6's holder only.
    void channelSixShowsItsHolders()
    {
        auto* pass = m_fix->widget<ZrCheckBox>("eqParams_checkbox_pass");
        // Holders 0 and 5 get opposite values, so the box can tell channel 1 from channel 6.
        pass->mGetStateValue(0)->mSetValue(false);
        pass->mGetStateValue(5)->mSetValue(true);
        for (int i = 0; i < EditablePoints; ++i) {
            if (i < LowPass) {
                EQPointValue band;
                // Each point gets its own frequency, so a mix-up between points shows: band index
                // 4 gets 140 Hz, "LPF" 531 Hz and "HPF" 532 Hz.
                band.frequency = 100.0f + 10.0f * float(i);
                band.gain = -3;
                band.q = 2;
                editable(i)->mStateValue(5)->mSetValue(band);
            } else {
                EQPointValueSlope filter;
                filter.frequency = 500.0f + float(i);
                filter.slope = SlopeType_24dB;
                editable(i)->mStateValue(5)->mSetValue(filter);
            }
        }
        GraphicsEQPoint* dynamicBand1 = panel()->mPointSets().at(9)->mPoint(0);
        // Starts from a copy of the current value so that only the frequency differs between the
        // two holders.
        EQPointValue dynamic = *dynamicBand1->mStateValue(0)->mToEQPointValue();
        dynamic.frequency = 300;
        dynamicBand1->mStateValue(0)->mSetValue(dynamic);
        dynamic.frequency = 700;
        dynamicBand1->mStateValue(5)->mSetValue(dynamic);
        // Holder 5 is already true here, yet the box must not follow it until channel 6 is
        // selected.
        QVERIFY(!pass->isChecked());
        selectChannel(6);
        QCOMPARE(panel()->mCurves().at(0)->mGetLineColor(), QColor("#D22874"));
        QVERIFY(pass->isChecked());
        for (int i = 0; i < EditablePoints; ++i)
            QCOMPARE(editable(i)->mX(), i < LowPass ? 100.0f + 10.0f * float(i) : 500.0f + float(i));
        // The dynamic-EQ points keep showing channel 1.
        QCOMPARE(dynamicBand1->mX(), 300.0f);

        // Copied before the edit, as the reference for proving that holder 0 stays untouched while
        // holder 5 goes from -3 to 6.
        const EQPointValue channel1 = *editable(4)->mStateValue(0)->mToEQPointValue();
        editable(4)->mSetYValue(6);
        const float gain = editable(4)->mStateValue(5)->mToEQPointValue()->gain; // packed: copy before comparing
        QCOMPARE(gain, 6.0f);
        QVERIFY(*editable(4)->mStateValue(0)->mToEQPointValue() == channel1);
    }

    // With no strip's button checked the selection falls back to channel 1.
    void noCheckedStripMeansChannelOne()
    {
        selectChannel(4);
        const float channel1 = editable(7)->mStateValue(0)->mToEQPointValue()->frequency;
        EQPointValue band = *editable(7)->mStateValue(3)->mToEQPointValue();
        // The 50 Hz offset guarantees that channels 1 and 4 differ at this point, so its position
        // reveals which one is shown.
        band.frequency = channel1 + 50;
        editable(7)->mStateValue(3)->mSetValue(band);
        QAbstractButton* button =
            m_fix->widget<ZrCombinationWidgetCH>("main_widget_ch4")->mChannelButton();
        QButtonGroup* strips = button->group();
        QVERIFY(strips);
        // An exclusive group does not let its checked button be unchecked, so exclusivity has to
        // be lifted first.
        strips->setExclusive(false);
        button->setChecked(false);
        // Unchecking alone does not rerun the selection: the curve still has channel 4's colour
        // until the action is triggered.
        QCOMPARE(panel()->mCurves().at(0)->mGetLineColor(), QColor(ChannelColors[3]));
        activateDEQ()->trigger();
        QCOMPARE(panel()->mCurves().at(0)->mGetLineColor(), QColor("#D8B56A"));
        QCOMPARE(editable(7)->mX(), channel1);
        // A second trigger switches the dynamic EQ back; then exclusivity and a checked strip are
        // restored for the tests that follow.
        activateDEQ()->trigger();
        strips->setExclusive(true);
        selectChannel(1);
    }

    // A channel's curve follows that channel's points, whichever is shown.
    void channelCurvesMirrorTheirChannel()
    {
        selectChannel(3);
        editable(2)->mSetYValue(-5);
        GraphicsEQPoint* mirror = panel()->mPointSets().at(3)->mPoint(2);
        QCOMPARE(mirror->mY(), -5.0f);
        // Channel 1's mirror must still match holder 0, which shows that the edit made under
        // channel 3 did not reach it.
        const float channel1Gain = editable(2)->mStateValue(0)->mToEQPointValue()->gain;
        QCOMPARE(panel()->mPointSets().at(1)->mPoint(2)->mY(), channel1Gain);
    }

    void curveBoxShowsOnlyTheCurve()
    {
        auto* box = m_fix->widget<ZrCheckBox>("pp_ck_curveCH3");
        CoordinateSerialCurve* curve = panel()->mCurves().at(3);
        box->click();
        QVERIFY(curve->mIsVisible());
        QCOMPARE(curve->mGetLineColor(), QColor("#10A595"));
        QVERIFY(!panel()->mPointSets().at(3)->mIsVisible());
        // Curve i + 1 belongs to channel i + 1, so i == 2 is CH3, the only channel curve allowed
        // to be visible.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(panel()->mCurves().at(i + 1)->mIsVisible(), i == 2);
        // The second click also returns the shared window to its state with the curve hidden.
        box->click();
        QVERIFY(!curve->mIsVisible());
    }

    void filterPointsMoveSidewaysOnly()
    {
        for (int i : {LowPass, LowPass + 1}) {
            // A range of zero height at y = 0 leaves no vertical travel, so these points stay on
            // the 0 gain line.
            QCOMPARE(editable(i)->mRange().height(), 0.0);
            QCOMPARE(editable(i)->mRange().y(), 0.0);
        }
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(tst_MainWindowGraph)
#include "tst_MainWindowGraph.moc"
