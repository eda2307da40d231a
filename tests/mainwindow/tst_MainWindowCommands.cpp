/*
 * Drives the main window's controls and the simulated amplifier's state, and compares what the
 * edits, sliders, graph points and device then hold. Every row gets a fresh window, so limits and
 * volumes set by one row do not reach the next. The volume and crossover tests work without a
 * connection and read their results straight after the input. The status tests connect first,
 * change the amplifier's own state and then wait, since the window learns of such a change only
 * through a later status.
 */
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/TuningWidgets.h"
#include "tests/support/KeyInput.h"

#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/QLabelDSPSwitch.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/AttributeID.h"
#include "platform/VersionBlock.h"

#include <QRadioButton>
#include <QtTest>

// Volume, crossover limits and what the device's status switches, through
// the window's own controls.
class tst_MainWindowCommands : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fix;

    ZrVirtualDeviceZK905& device() { return m_fix->device(); }
    ZrLineEdit* volumeEdit() { return m_fix->widget<ZrLineEdit>("mainVolume_lineedit_gain"); }
    ZrSlider* volumeSlider() { return m_fix->widget<ZrSlider>("mainVolume_vslider_mainVolume"); }
    ZrCombinationWidgetFilter* filter(bool highPass)
    {
        return m_fix->widget<ZrCombinationWidgetFilter>(highPass ? "main_widget_HFilter" : "main_widget_LFilter");
    }
    // The crossover points share the panel's first point set with the band points, so they are
    // reached by index: 31 is the low-pass and 32 the high-pass point.
    GraphicsEQPoint* editablePoint(int index)
    {
        return m_fix->widget<EQPanel>("eqParams_eqpannel_pannel")->mPointSets().at(0)->mPoint(index);
    }
    GraphicsEQPoint* lowPassPoint() { return editablePoint(31); }
    GraphicsEQPoint* highPassPoint() { return editablePoint(32); }

private slots:
    // A Chinese start: the window shows its texts as written in the program.
    void init()
    {
        // Has to come before the window is built, which is when the start language is taken up;
        // the texts compared below are Chinese.
        MainWindowFixture::registerChineseStart();
        m_fix = std::make_unique<MainWindowFixture>();
    }
    void cleanup()
    {
        // The window goes first, so that it is no longer there when the version blocks are
        // cleared. Qt Test runs this after a failed row too.
        m_fix.reset();
        clearVersionBlocks();
    }

    // The slider moves in tenths of the edit's decibels; the edit keeps one
    // decimal and its range, and the slider follows what it shows.
    void sliderAndEditShowTheSameVolume_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("volume");
        QTest::newRow("slider -125") << "slider" << "-125" << "-12.5" << -125 << -12.5f;
        QTest::newRow("slider 60") << "slider" << "60" << "6.0" << 60 << 6.0f;
        // The lowest position stands for -60 dB, but the edit shows a word in place of the number.
        QTest::newRow("slider -600") << "slider" << "-600" << "关闭" << -600 << -60.0f;
        // Rounding to one decimal reaches all three: -3.07 becomes -3.1 in the edit, -31 on the
        // slider and -3.1 in the device, not the value as typed.
        QTest::newRow("typed -3.07") << "edit" << "-3.07" << "-3.1" << -31 << -3.1f;
        QTest::newRow("typed 2.5") << "edit" << "2.5" << "2.5" << 25 << 2.5f;
        // Input above the range is pulled to its upper end, so 9 gives 6.0 and position 60.
        QTest::newRow("typed 9") << "edit" << "9" << "6.0" << 60 << 6.0f;
    }
    void sliderAndEditShowTheSameVolume()
    {
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(int, position);
        QFETCH(float, volume);
        if (control == "slider")
            volumeSlider()->setValue(input.toInt());
        else
            type(volumeEdit(), input);
        QCOMPARE(volumeEdit()->text(), shown);
        QCOMPARE(volumeSlider()->value(), position);
        QCOMPARE(device().mGetAttributeValue(AttributeID_ZK905_MainVolume).toFloat(), volume);
    }

    // The low-pass frequency can never go below the high-pass one: its edit,
    // slider and graph point start where the high-pass filter is.
    void highPassLimitsTheLowPass_data()
    {
        QTest::addColumn<float>("highPass"); // typed, or set on the point below the edit's minimum
        QTest::addColumn<float>("minimum");
        QTest::addColumn<int>("lowerLimit");
        // The one row in which the limits differ: the slider and the point start at 19.5 Hz, the
        // edit at 19.7.
        QTest::newRow("19.5 Hz") << 19.5f << 19.7f << 195;
        QTest::newRow("19.6 Hz") << 19.6f << 19.6f << 196;
        QTest::newRow("80 Hz") << 80.0f << 80.0f << 800;
    }
    void highPassLimitsTheLowPass()
    {
        QFETCH(float, highPass);
        QFETCH(float, minimum);
        QFETCH(int, lowerLimit);
        // Moves the limit to 100 Hz first, so the row's value has to bring it down again and
        // cannot pass on limits that never moved.
        type(filter(true)->mFreqEdit(), "100");
        QCOMPARE(filter(false)->mFreqEdit()->mGetMinimum(), 100.0f);
        // The edit does not go below 19.6, so 19.5 can only be set on the graph point.
        if (highPass < filter(true)->mFreqEdit()->mGetMinimum())
            highPassPoint()->mSetXValue(highPass);
        else
            type(filter(true)->mFreqEdit(), QString::number(highPass));

        ZrLineEdit* lowPass = filter(false)->mFreqEdit();
        QCOMPARE(lowPass->mGetMinimum(), minimum);
        QCOMPARE(lowPass->mGetMaximum(), 20600.0f);
        // The slider counts tenths of a hertz: 80 Hz is 800, and the upper end of 20600 Hz is
        // 206000.
        QCOMPARE(filter(false)->mFreqSlider()->mGetLowerLimit(), lowerLimit);
        QCOMPARE(filter(false)->mFreqSlider()->mGetUpperLimit(), 206000);
        // The float is widened on purpose. For 19.6 the range starts at about 19.6000004, which a
        // comparison of doubles tells apart from a plain 19.6.
        QCOMPARE(lowPassPoint()->mRange().left(), double(highPass));
        QCOMPARE(lowPassPoint()->mRange().right(), 20600.0);
        // A value below the limit is raised to it, not refused.
        type(lowPass, "10");
        QCOMPARE(lowPass->mGetValue(), minimum);
    }

    void lowPassLimitsTheHighPass()
    {
        type(filter(false)->mFreqEdit(), "1000");
        ZrLineEdit* highPass = filter(true)->mFreqEdit();
        // Only the upper end follows the low-pass filter; the lower one keeps its starting value
        // of 19.6 Hz, or 196 on the slider.
        QCOMPARE(highPass->mGetMinimum(), 19.6f);
        QCOMPARE(highPass->mGetMaximum(), 1000.0f);
        QCOMPARE(filter(true)->mFreqSlider()->mGetLowerLimit(), 196);
        QCOMPARE(filter(true)->mFreqSlider()->mGetUpperLimit(), 10000);
        QCOMPARE(highPassPoint()->mRange().left(), 19.6);
        QCOMPARE(highPassPoint()->mRange().right(), 1000.0);
        // The mirror case of the test above: 2000 is lowered to the low-pass frequency of 1000.
        type(highPass, "2000");
        QCOMPARE(highPass->mGetValue(), 1000.0f);
    }

    // The status says whether the device's sound effects are on; while they
    // are off nothing that tunes them can be used, but the link and the
    // window can still be handled.
    void soundEffectsOffDisableTheTuning()
    {
        // Status reads must follow each other quickly, or the waits below could run out before a
        // change is noticed.
        device().mSetStatusInterval(20);
        QVERIFY(m_fix->connectAmplifier());
        auto* dspLabel = m_fix->widget<QLabelDSPSwitch>("eqParams_label_dspSwitch");
        // Without this check, controls that were disabled from the start would pass the next loop.
        for (const char* name : TuningWidgets::Names)
            QVERIFY2(m_fix->widget<QWidget>(name)->isEnabled(), name);

        // Changes the amplifier only; nothing tells the window directly.
        m_fix->amp().state().setByte(0, 21, 0);
        // Waits for one widget and then checks the others at once, so they all have to be switched
        // in the same step.
        QTRY_VERIFY(!m_fix->widget<QWidget>("main_widget_eqParams")->isEnabled());
        for (const char* name : TuningWidgets::Names)
            QVERIFY2(!m_fix->widget<QWidget>(name)->isEnabled(), name);
        QVERIFY(dspLabel->isVisible());
        QCOMPARE(dspLabel->text(), QString("DSP音效已关闭"));
        for (const char* name : {"title_btn_disconnect", "title_btn_close", "title_btn_scenes"})
            QVERIFY2(m_fix->widget<QWidget>(name)->isEnabled(), name);

        // The way back matters as well: each control that was disabled has to be usable again.
        m_fix->amp().state().setByte(0, 21, 1);
        QTRY_VERIFY(m_fix->widget<QWidget>("main_widget_eqParams")->isEnabled());
        for (const char* name : TuningWidgets::Names)
            QVERIFY2(m_fix->widget<QWidget>(name)->isEnabled(), name);
        QCOMPARE(dspLabel->text(), QString("DSP音效已开启"));
    }

    // The play source the status reports is shown; one without a button
    // changes nothing.
    void playSourceFromTheStatus_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("checked");
        QTest::newRow("1") << 1 << "title_rbtn_ls";
        QTest::newRow("2") << 2 << "title_rbtn_hs";
    }
    void playSourceFromTheStatus()
    {
        QFETCH(int, source);
        QFETCH(QString, checked);
        device().mSetStatusInterval(20);
        QVERIFY(m_fix->connectAmplifier());
        // The same button is checked before either report. Row 1 therefore has to move the choice,
        // while row 2 has to leave it alone.
        QVERIFY(m_fix->widget<QRadioButton>("title_rbtn_hs")->isChecked());
        // Created after the connect, so that only a change made from here on is counted.
        QSignalSpy reported(&device(), &ZrVirtualDeviceZK905::mPlaySourceTypeChanged);
        m_fix->amp().state().playSourceType = qint8(source);
        // In row 2 the buttons look the same before and after, so this signal is the only proof
        // that the report arrived before they are read.
        QTRY_COMPARE(reported.count(), 1);
        QVERIFY(m_fix->widget<QRadioButton>(checked)->isChecked());
    }
};

QTEST_MAIN(tst_MainWindowCommands)
#include "tst_MainWindowCommands.moc"
