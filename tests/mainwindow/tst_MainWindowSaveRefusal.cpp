/*
 * Each row plants one out-of-range value in the simulated amplifier, connects, and walks the
 * window through a refused export, a correction typed into the matching edit, an export that
 * succeeds and an import after a restart. channelValueText gives the held value at each stage and
 * the edit the shown one; the two differ until the correction. The value has to be planted before
 * connecting, and the saved file has to outlive the restart.
 */
#include "tests/mainwindow/support/ChannelParameterNames.h"
#include "tests/mainwindow/support/DialogScript.h"
#include "tests/mainwindow/support/SceneBytes.h"
#include "tests/mainwindow/support/SceneFileWindow.h"
#include "tests/mainwindow/support/UserInput.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/editors/ZrCombinationWidgetSC.h"
#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/widgets/ZrLineEdit.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <limits>

using namespace ChannelParameterNames;
using namespace SceneBytes;

namespace {

const QString SceneFile = QStringLiteral("tuning.sce");

} // namespace

// A value the amplifier reports that a scene file cannot hold (a float of its
// channel block beyond what loading takes) keeps the scene from being saved.
// The refusal names the channel, the control and the value and says what
// loads; once the user types what the control shows, the scene saves and
// loads back.
class tst_MainWindowSaveRefusal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SceneFileWindow> m_window;

    MainWindowFixture& fix() { return m_window->fix(); }

    // Restarts within the same SceneFileWindow, so SceneFile still names the scene saved before;
    // the new window needs activating again.
    void startWindow()
    {
        m_window->restart();
        QVERIFY(m_window->activate());
    }

    // The edit of the control of that channel; channel 1 is the one shown.
    ZrLineEdit* edit(int channel, int k)
    {
        // The filter and band edits ignore the channel and belong to the channel on show, so rows
        // for HighPass, LowPass and Band1 have to use channel 1. The delay items count from 0, so
        // channel 3 is mItem(2).
        switch (k) {
        case Gain:
            return WindowParts::strip(fix(), channel)->mGainEdit();
        case Delay:
            return WindowParts::delays(fix())->mItem(channel - 1)->mCurrentEdit();
        case HighPass:
        case LowPass:
            return fix().widget<ZrCombinationWidgetFilter>(k == HighPass ? "main_widget_HFilter"
                                                                          : "main_widget_LFilter")
                ->mFreqEdit();
        case Band1:
            return WindowParts::bandEditor(fix(), 1)->mFreqEdit();
        default:
            qFatal("no edit for the parameter k %d", k);
            return nullptr;
        }
    }

    // Whether the message box shows its whole text inside its body, below
    // its title; why not, when it does not.
    static QString cutText(QDialog* box)
    {
        const auto* label = box->findChild<QLabel*>("main_label_text");
        const auto* title = box->findChild<QWidget*>("main_widget_title");
        // alignment() carries no word-wrap flag, so the text is measured with its own line breaks
        // only. The rectangle comes back placed by that alignment within the contents, so
        // contains() catches overflow on either side.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()),
                                                             label->text());
        if (!label->contentsRect().contains(text))
            return QStringLiteral("the text needs %1 by %2 px, the label is %3 by %4")
                .arg(text.width())
                .arg(text.height())
                .arg(label->width())
                .arg(label->height());
        if (label->geometry().top() < title->geometry().bottom() || !box->rect().contains(label->geometry()))
            return QStringLiteral("the label lies outside the box's body");
        return QString();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<SceneFileWindow>();
        QVERIFY(m_window->activate());
    }
    void cleanup() { m_window.reset(); }

    void aValueTheSceneCannotHoldIsNamed_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("k");
        QTest::addColumn<QByteArray>("reported");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");   // and typed
        QTest::addColumn<QString>("loaded");  // the value read back from the file

        // %1 takes the channel, control and value, %2 the range that loads. With "CH1 增益为 6 dB，"
        // and "-60 至 0 dB" the last line reads "只能载入 -60 至 0 dB，请改后再保存".
        const QString refused = "场景文件保存失败：\n%1\n只能载入 %2，请改后再保存";
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("gain +6 dB") << 1 << Gain << floatBytes(6) << false
                                    << refused.arg("CH1 增益为 6 dB，", "-60 至 0 dB") << "0.0" << "float 0";
        QTest::newRow("gain +6 dB, channel 2")
            << 2 << Gain << floatBytes(6) << false << refused.arg("CH2 增益为 6 dB，", "-60 至 0 dB") << "0.0"
            << "float 0";
        QTest::newRow("delay 25 ms, channel 3")
            << 3 << Delay << floatBytes(25) << false << refused.arg("CH3 延时为 25 ms，", "0 至 20 ms") << "20.000"
            << "float 20";
        // NaN compares false with both bounds, so a check for below 0 or above 20 alone would let
        // it through; the edit is expected to show 0.000.
        QTest::newRow("delay NaN") << 1 << Delay << floatBytes(nan) << false
                                   << refused.arg("CH1 延时为 nan ms，", "0 至 20 ms") << "0.000" << "float 0";
        // The edit shows OFF rather than a number, and OFF typed gives 19.6 Hz here and 20600 Hz
        // at the low-pass, both inside 19 to 22000; slope and family must survive. 19.6000004 is
        // the nearest float to 19.6, printed with nine digits.
        QTest::newRow("high-pass 10 Hz")
            << 1 << HighPass << slopeBytes(10, 3, 2) << false
            << refused.arg("CH1 高通滤波器频率为 10 Hz，", "19 至 22000 Hz") << "OFF"
            << "filter 19.6000004 Hz, slope 3, family 2";
        QTest::newRow("low-pass 25000 Hz")
            << 1 << LowPass << slopeBytes(25000, 3, 1) << false
            << refused.arg("CH1 低通滤波器频率为 25000 Hz，", "19 至 22000 Hz") << "OFF"
            << "filter 20600 Hz, slope 3, family 1";
        // Only the frequency is brought to 21000; type, gain and Q stay, and 4.3f reads 4.30000019
        // in nine digits.
        QTest::newRow("band 1 at 21500 Hz")
            << 1 << Band1 << bandBytes(21500, 0, 4.3f) << false
            << refused.arg("CH1 EQ1 频率为 21500 Hz，", "19.7 至 21000 Hz") << "21000"
            << "point type 0, 21000 Hz, 0 dB, Q 4.30000019";
        QTest::newRow("band 1 at 21500 Hz, in English")
            << 1 << Band1 << bandBytes(21500, 0, 4.3f) << true
            << "Scene file not saved. Set this first:\nCH1 EQ1 Freq is 21500 Hz;\nonly 19.7 to 21000 Hz loads."
            << "21000" << "point type 0, 21000 Hz, 0 dB, Q 4.30000019";
        QTest::newRow("low-pass 25000 Hz, in English")
            << 1 << LowPass << slopeBytes(25000, 3, 1) << true
            << "Scene file not saved. Set this first:\nCH1 LPF Freq is 25000 Hz;\nonly 19 to 22000 Hz loads."
            << "OFF" << "filter 20600 Hz, slope 3, family 1";
    }
    void aValueTheSceneCannotHoldIsNamed()
    {
        QFETCH(int, channel);
        QFETCH(int, k);
        QFETCH(QByteArray, reported);
        QFETCH(bool, english);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, loaded);
        fix().amp().state().setValue(channel, k, reported);
        QVERIFY(fix().connectAmplifier());
        if (english)
            fix().window().mChangeLanguage();
        const QString held = channelValueText(fix(), channel, k);

        // Refused before a file is asked for, with the value named.
        QString cut = QStringLiteral("no message box");
        DialogScript refusal;
        // The box is measured while open, then closed so that the export call can return. cut
        // starts non-empty, so a box that never appears fails the check below as well.
        refusal.answer("FormVersion", [&cut](QDialog* box) {
            cut = cutText(box);
            box->findChild<QPushButton*>("title_btn_close")->click();
        });
        m_window->chooseScene(english ? "Export" : "导出");
        QVERIFY2(refusal.problems().isEmpty(), qPrintable(refusal.problems()));
        QCOMPARE(refusal.texts().value(1), message);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        QVERIFY(!QFile::exists(m_window->path(SceneFile)));
        QVERIFY(fix().device().mIsModified());
        QCOMPARE(channelValueText(fix(), channel, k), held);

        // The shown value typed, as the message asks: the scene saves.
        ZrLineEdit* control = edit(channel, k);
        // The edit already shows a value brought into range, for example 20.000 for a held 25, so
        // entering the same text must still change the held value.
        QCOMPARE(control->text(), shown);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        UserInput::enter(control, shown);
        QVERIFY(fix().waitForIdle());
        // Checked before saving as well, so a mismatch after loading points to the file.
        QCOMPARE(channelValueText(fix(), channel, k), loaded);
        // No answers are queued, because this export should ask for nothing but the file name.
        DialogScript none;
        m_window->chooseScene(english ? "Export" : "导出", SceneFileWindow::Asks::FileToSave, SceneFile);
        QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
        QVERIFY(!fix().device().mIsModified());

        // And loads back into a window just started.
        startWindow();
        DialogScript loading;
        // The Chinese caption serves the English rows too: the language chosen before the restart
        // is not expected to carry over.
        m_window->chooseScene("导入", SceneFileWindow::Asks::FileToOpen, SceneFile);
        QVERIFY2(loading.problems().isEmpty(), qPrintable(loading.problems()));
        QCOMPARE(channelValueText(fix(), channel, k), loaded);
    }
};

QTEST_MAIN(tst_MainWindowSaveRefusal)
#include "tst_MainWindowSaveRefusal.moc"
