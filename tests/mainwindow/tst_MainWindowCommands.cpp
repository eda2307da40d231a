#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/DynamicEQControls.h"
#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WireFrames.h"
#include "tests/support/KeyInput.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/QLabelDSPSwitch.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "platform/VersionBlock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

namespace {

// What the device's sound effects switched off disables, in the window's order.
const char* const TuningWidgets[] = {
    "main_widget_eqParams", "main_widget_mainVolume", "main_widget_ch1", "main_widget_ch2", "main_widget_ch3",
    "main_widget_ch4", "main_widget_ch5", "main_widget_ch6", "main_widget_ch7", "main_widget_ch8",
    "main_btn_resetOutput", "main_checkbox_configLock", "main_widget_chcontrol", "title_combo_ss",
    "title_combo_mode", "title_label_mode", "title_combo_level", "title_btn_option", "title_btn_save",
    "title_btn_load", "title_ck_mode", "label_10", "label_11", "main_widget_freellink", "title_label_modeSelect",
    "label_5", "eqParam_label_eqpass"};

} // namespace

// Volume, crossover limits, delays, locks, the dynamic EQ and what the
// device's status switches, through the window's own controls.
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
    GraphicsEQPoint* editablePoint(int index)
    {
        return m_fix->widget<EQPanel>("eqParams_eqpannel_pannel")->mPointSets().at(0)->mPoint(index);
    }
    GraphicsEQPoint* lowPassPoint() { return editablePoint(31); }
    GraphicsEQPoint* highPassPoint() { return editablePoint(32); }
    ZrCombinationWidgetSC* delays() { return m_fix->widget<ZrCombinationWidgetSC>("main_widget_chcontrol"); }
    QString text(const char* label) { return m_fix->widget<QLabel>(label)->text(); }

private slots:
    // A Chinese start: the window shows its texts as written in the program.
    void init()
    {
        MainWindowFixture::registerChineseStart();
        m_fix = std::make_unique<MainWindowFixture>();
    }
    void cleanup()
    {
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
        QTest::newRow("slider -600") << "slider" << "-600" << "关闭" << -600 << -60.0f;
        QTest::newRow("typed -3.07") << "edit" << "-3.07" << "-3.1" << -31 << -3.1f;
        QTest::newRow("typed 2.5") << "edit" << "2.5" << "2.5" << 25 << 2.5f;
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
        QTest::newRow("19.5 Hz") << 19.5f << 19.7f << 195;
        QTest::newRow("19.6 Hz") << 19.6f << 19.6f << 196;
        QTest::newRow("80 Hz") << 80.0f << 80.0f << 800;
    }
    void highPassLimitsTheLowPass()
    {
        QFETCH(float, highPass);
        QFETCH(float, minimum);
        QFETCH(int, lowerLimit);
        type(filter(true)->mFreqEdit(), "100");
        QCOMPARE(filter(false)->mFreqEdit()->mGetMinimum(), 100.0f);
        if (highPass < filter(true)->mFreqEdit()->mGetMinimum())
            highPassPoint()->mSetXValue(highPass);
        else
            type(filter(true)->mFreqEdit(), QString::number(highPass));

        ZrLineEdit* lowPass = filter(false)->mFreqEdit();
        QCOMPARE(lowPass->mGetMinimum(), minimum);
        QCOMPARE(lowPass->mGetMaximum(), 20600.0f);
        QCOMPARE(filter(false)->mFreqSlider()->mGetLowerLimit(), lowerLimit);
        QCOMPARE(filter(false)->mFreqSlider()->mGetUpperLimit(), 206000);
        QCOMPARE(lowPassPoint()->mRange().left(), double(highPass));
        QCOMPARE(lowPassPoint()->mRange().right(), 20600.0);
        type(lowPass, "10");
        QCOMPARE(lowPass->mGetValue(), minimum);
    }

    void lowPassLimitsTheHighPass()
    {
        type(filter(false)->mFreqEdit(), "1000");
        ZrLineEdit* highPass = filter(true)->mFreqEdit();
        QCOMPARE(highPass->mGetMinimum(), 19.6f);
        QCOMPARE(highPass->mGetMaximum(), 1000.0f);
        QCOMPARE(filter(true)->mFreqSlider()->mGetLowerLimit(), 196);
        QCOMPARE(filter(true)->mFreqSlider()->mGetUpperLimit(), 10000);
        QCOMPARE(highPassPoint()->mRange().left(), 19.6);
        QCOMPARE(highPassPoint()->mRange().right(), 1000.0);
        type(highPass, "2000");
        QCOMPARE(highPass->mGetValue(), 1000.0f);
    }

    // The status says whether the device's sound effects are on; while they
    // are off nothing that tunes them can be used, but the link and the
    // window can still be handled.
    void soundEffectsOffDisableTheTuning()
    {
        device().mSetStatusInterval(20);
        QVERIFY(m_fix->connectAmplifier());
        auto* dspLabel = m_fix->widget<QLabelDSPSwitch>("eqParams_label_dspSwitch");
        for (const char* name : TuningWidgets)
            QVERIFY2(m_fix->widget<QWidget>(name)->isEnabled(), name);

        m_fix->amp().state().setByte(0, 21, 0);
        QTRY_VERIFY(!m_fix->widget<QWidget>("main_widget_eqParams")->isEnabled());
        for (const char* name : TuningWidgets)
            QVERIFY2(!m_fix->widget<QWidget>(name)->isEnabled(), name);
        QVERIFY(dspLabel->isVisible());
        QCOMPARE(dspLabel->text(), QString("DSP音效已关闭"));
        for (const char* name : {"title_btn_disconnect", "title_btn_close", "title_btn_scenes"})
            QVERIFY2(m_fix->widget<QWidget>(name)->isEnabled(), name);

        m_fix->amp().state().setByte(0, 21, 1);
        QTRY_VERIFY(m_fix->widget<QWidget>("main_widget_eqParams")->isEnabled());
        for (const char* name : TuningWidgets)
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
        QVERIFY(m_fix->widget<QRadioButton>("title_rbtn_hs")->isChecked());
        QSignalSpy reported(&device(), &ZrVirtualDeviceZK905::mPlaySourceTypeChanged);
        m_fix->amp().state().playSourceType = qint8(source);
        QTRY_COMPARE(reported.count(), 1);
        QVERIFY(m_fix->widget<QRadioButton>(checked)->isChecked());
    }

    // The delay edits of the unit shown, whether the user or the device
    // chose it, are the ones the arrow keys walk.
    void delayUnitShowsItsEdits_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("button");
        QTest::newRow("user, cm") << "user" << 1 << "main_checkbox_cm";
        QTest::newRow("user, inch") << "user" << 2 << "main_checkbox_inch";
        QTest::newRow("device, cm") << "device" << 1 << "main_checkbox_cm";
        QTest::newRow("device, inch") << "device" << 2 << "main_checkbox_inch";
        QTest::newRow("device, ms again") << "device" << 0 << "main_checkbox_ms";
        QTest::newRow("device, no such unit") << "device" << 3 << "main_checkbox_inch";
    }
    void delayUnitShowsItsEdits()
    {
        QFETCH(QString, way);
        QFETCH(int, unit);
        QFETCH(QString, button);
        if (way == "device") {
            device().mGetAttribute(AttributeID_ZK905_DelayUnit)->mSetValue(2);
            device().mGetAttribute(AttributeID_ZK905_DelayUnit)->mSetValue(unit);
        } else {
            m_fix->widget<QRadioButton>(button)->click();
        }
        QVERIFY(m_fix->widget<QRadioButton>(button)->isChecked());
        ZrCombinationWidgetSCItem* fl = delays()->mItem(0);
        ZrLineEdit* shown = button.endsWith("cm") ? fl->mCMEdit() : button.endsWith("inch") ? fl->mInchEdit()
                                                                                             : fl->mMsEdit();
        QCOMPARE(fl->mCurrentEdit(), shown);
        QVERIFY(shown->isVisible());

        shown->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), shown);
        QTest::keyClick(shown, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), delays()->mEditFR());
    }

    // The listening-position regulator takes over the four corner delays.
    void customDelayModeShowsTheRegulator()
    {
        auto* mode = m_fix->widget<QCheckBox>("main_checkbox_delayCustomMode");
        ZrCombinationWidgetSCItem* corner = delays()->mItem(0);
        const QPoint cornerPlace = corner->pos();
        QCOMPARE(text("label_3"), QString("延时自定义"));

        mode->click();
        QCOMPARE(text("label_3"), QString("延时扬声器"));
        for (const char* shown : {"main_widget_regulator", "main_label_horn1", "main_label_horn4", "main_label_ch1",
                                  "main_label_ch4"})
            QVERIFY2(m_fix->widget<QWidget>(shown)->isVisible(), shown);
        QVERIFY(!delays()->mCarLabel()->isVisible());
        for (int item = 0; item < 8; ++item) {
            QCOMPARE(delays()->mItem(item)->isVisible(), item < 4);
            if (item < 4) {
                QVERIFY(!delays()->mItem(item)->mButton()->isVisible());
                QVERIFY(delays()->mItem(item)->mCurrentEdit()->isReadOnly());
            }
        }
        QVERIFY(corner->pos() != cornerPlace);

        mode->click();
        QCOMPARE(text("label_3"), QString("延时自定义"));
        QVERIFY(!m_fix->widget<QWidget>("main_widget_regulator")->isVisible());
        QVERIFY(delays()->mCarLabel()->isVisible());
        for (int item = 0; item < 8; ++item) {
            QVERIFY(delays()->mItem(item)->isVisible());
            QVERIFY(delays()->mItem(item)->mButton()->isVisible());
            QVERIFY(!delays()->mItem(item)->mCurrentEdit()->isReadOnly());
        }
        QCOMPARE(corner->pos(), cornerPlace);
    }

    // Graphic EQ: the bands keep their frequencies and Q; only gains move.
    void graphicEQLockKeepsFrequenciesAndQ()
    {
        auto* band = m_fix->widget<ZrCombinationWidgetEQParams>("eq5");
        GraphicsEQPoint* point = editablePoint(4);
        m_fix->widget<QCheckBox>("eqs_checkBox_lockfq")->click();
        QCOMPARE(text("label_4"), QString("图示\n均衡"));
        QVERIFY(band->mQEdit()->isReadOnly());
        QVERIFY(band->mFreqEdit()->isReadOnly());
        QVERIFY(!band->mGainEdit()->isReadOnly());
        const float frequency = point->mX();
        point->mSetXValue(frequency * 2);
        QCOMPARE(point->mX(), frequency);
        type(band->mGainEdit(), "3");
        QCOMPARE(point->mY(), 3.0f);

        m_fix->widget<QCheckBox>("eqs_checkBox_lockfq")->click();
        QCOMPARE(text("label_4"), QString("参量\n均衡"));
        QVERIFY(!band->mQEdit()->isReadOnly());
        QVERIFY(!band->mFreqEdit()->isReadOnly());
        point->mSetXValue(frequency * 2);
        QCOMPARE(point->mX(), frequency * 2);
    }

    // The speakers' positions change only with the lock open (as at start).
    void configurationLockGuardsThePositions()
    {
        auto* lock = m_fix->widget<QCheckBox>("main_checkbox_configLock");
        auto position = [this](int channel) {
            return m_fix->widget<ZrCombinationWidgetCH>(QStringLiteral("main_widget_ch%1").arg(channel))
                ->mPositionComboBox();
        };
        QVERIFY(lock->isChecked());
        QCOMPARE(text("label_5"), QString("配置开锁"));
        lock->click();
        QCOMPARE(text("label_5"), QString("配置关锁"));
        for (int channel = 1; channel <= 8; ++channel)
            QVERIFY(!position(channel)->isEnabled());
        lock->click();
        for (int channel = 1; channel <= 8; ++channel)
            QVERIFY(position(channel)->isEnabled());
    }

    void dynamicEQBandButtonsChooseTheBand_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("before"); // the band chosen before
        QTest::newRow("band 1 after 3") << 1 << 3;
        QTest::newRow("band 2") << 2 << 1;
        QTest::newRow("band 3 after 2") << 3 << 2;
    }

    // From the start the band buttons switch the level edit and the
    // work-mode buttons between the three bands of channel 1, the channel the
    // dynamic-EQ points show too, and what the user changes goes to that band.
    void dynamicEQBandButtonsChooseTheBand()
    {
        using namespace DynamicEQControls;
        QFETCH(int, band);
        QFETCH(int, before);
        QVERIFY(m_fix->connectAmplifier());
        giveEveryBandItsOwnValues(*m_fix);
        UserInput::click(bandButton(*m_fix, before));
        UserInput::click(bandButton(*m_fix, band));
        QVERIFY(bandButton(*m_fix, band)->isChecked());
        QCOMPARE(levelEdit(*m_fix)->mGetValue(), levelOf(1, band));
        const int mode = modeOf(1, band);
        QVERIFY(modeButton(*m_fix, mode)->isChecked());

        m_fix->amp().clearFrames();
        type(levelEdit(*m_fix), "-2.5");
        const int otherMode = (mode + 1) % 3;
        UserInput::click(modeButton(*m_fix, otherMode));
        QVERIFY(m_fix->waitForIdle());
        const QList<SimulatedFrame> written = WireFrames::writesOf(m_fix->amp().frames());
        QCOMPARE(written.size(), 2);
        QCOMPARE(QPoint(written.at(0).group, written.at(0).index), QPoint(1, levelParameter(band)));
        QCOMPARE(device().mGetAttributeValue(channelAttributeID(1, levelParameter(band))).toFloat(), -2.5f);
        QCOMPARE(QPoint(written.at(1).group, written.at(1).index), QPoint(1, modeParameter(band)));
        QCOMPARE(written.at(1).payload, QByteArray(1, char(otherMode)));
    }

    // The question mark beside the work modes opens their help, read-only
    // and in Chinese; closing it changes nothing.
    void dynamicEQHelpOpensFromTheQuestionMark()
    {
        QVERIFY(m_fix->connectAmplifier());
        m_fix->amp().clearFrames();
        QString title;
        QString help;
        bool readOnly = false;
        DialogScript script;
        script.answer("formDEQModeDescription", [&](QDialog* dialog) {
            title = dialog->findChild<QLabel*>("title_label_tip")->text();
            const auto* text = dialog->findChild<QTextEdit*>("textEdit");
            help = text->toPlainText();
            readOnly = text->isReadOnly();
            UserInput::click(dialog->findChild<QPushButton*>("title_btn_close"));
        });
        UserInput::click(m_fix->widget<QPushButton>("ais_btn_question"));
        QCOMPARE(script.problems(), QString());
        QCOMPARE(title, QString("DEQ工作模式"));
        QVERIFY(readOnly);
        QCOMPARE(help.split('\n'),
                 QStringList({"1.选择“off”模式时，作为普通EQ使用",
                              "2.选择“Below”模式，可用于对低频段进行动态提升。在此模式下动态提升发生在启动电平之下，"
                              "超过后会逐渐减少提升量",
                              "3，选择“Above”模式，可用于对中高频段进行动态衰减。在此模式下，动态衰减发生在启动电平之上，"
                              "低于后会逐渐减少衰减量"}));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(m_fix->waitForIdle());
        QCOMPARE(m_fix->amp().frames().size(), 0);
    }

    // Mixing mode offers the level choice; switch mode hides it.
    void soundModeShowsItsChoices()
    {
        auto* mode = m_fix->widget<QCheckBox>("title_ck_mode");
        QCOMPARE(text("title_label_mode"), QString("切换模式"));
        QVERIFY(m_fix->widget<QWidget>("title_combo_level")->isHidden());
        QVERIFY(m_fix->widget<QWidget>("label_10")->isHidden());
        mode->click();
        QCOMPARE(text("title_label_mode"), QString("混音模式"));
        QVERIFY(!m_fix->widget<QWidget>("title_combo_level")->isHidden());
        QVERIFY(!m_fix->widget<QWidget>("label_10")->isHidden());
        QVERIFY(m_fix->widget<QWidget>("title_combo_mode")->isHidden());
        QVERIFY(m_fix->widget<QWidget>("title_label_modeSelect")->isHidden());
    }
};

QTEST_MAIN(tst_MainWindowCommands)
#include "tst_MainWindowCommands.moc"
