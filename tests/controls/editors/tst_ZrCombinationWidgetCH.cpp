/*
 * Drives a channel strip through its child widgets, by moving the slider, typing into the gain
 * edit or clicking the phase box, and checks that the other children follow. Each test gets a
 * fresh window from init(), so no gain or flag carries over, and cleanup() takes out a translator
 * that a test installed. The slider counts tenths of the edit's value, and the lowest gain, -60.0,
 * is shown as a word that depends on the language.
 */
#include "controls/editors/ZrCombinationWidgetCH.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"
#include "tests/support/KeyInput.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// One channel strip at its designer size, 80 x 200, beside another widget
// that takes the focus away.
class tst_ZrCombinationWidgetCH : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and again for each row of a
    // _data function.
    void init();
    void cleanup();
    void newStrip();
    void sliderShowsGainText_data();
    void sliderShowsGainText();
    void typedGainMovesTheSlider_data();
    void typedGainMovesTheSlider();
    void typingTheOffTextGivesMinus60();
    void phaseLabelFollowsTheBox();
    void positionTexts();
    void channelNameAndFlags();
    void languageSwitchRedrawsTheOffText();
    void languageSwitchThenFocusChangeKeepsMinus60();

private:
    void installEnglish();

    QWidget* m_window = nullptr;
    ZrCombinationWidgetCH* m_strip = nullptr;
    QWidget* m_elsewhere = nullptr;
    // Set only from installEnglish() until the next cleanup().
    QTranslator* m_english = nullptr;
};

void tst_ZrCombinationWidgetCH::init()
{
    m_window = new QWidget;
    m_window->resize(200, 220);
    m_strip = new ZrCombinationWidgetCH(m_window);
    m_strip->setGeometry(0, 0, 80, 200);
    m_elsewhere = new QLineEdit(m_window);
    m_elsewhere->setGeometry(100, 0, 80, 20);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    // A widget gets the keyboard focus only in the active window, so the tests that type or move
    // the focus have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_ZrCombinationWidgetCH::cleanup()
{
    // The strip and the other edit are children of the window and go with it.
    delete m_window;
    if (m_english) {
        QCoreApplication::removeTranslator(m_english);
        delete m_english;
        // Reset so that the cleanup after the next test does not delete the same translator twice.
        m_english = nullptr;
    }
}

void tst_ZrCombinationWidgetCH::installEnglish()
{
    m_english = new QTranslator;
    QVERIFY(m_english->load(":/Resource/Globalization/cn.qm"));
    QCoreApplication::installTranslator(m_english);
    // Texts already set on widgets stay as they are when a translator is installed; the strip has
    // to look them up again.
    m_strip->mRetranslateUi();
}

// A strip starts at the bottom of its range: -60.0 in the edit, -600 on the slider, and the off
// word as text. The phase box starts checked, which the label shows as 反相.
void tst_ZrCombinationWidgetCH::newStrip()
{
    QCOMPARE(m_strip->mGainEdit()->text(), QString::fromUtf8("关闭"));
    QCOMPARE(m_strip->mGainEdit()->mGetValue(), -60.0f);
    QCOMPARE(m_strip->mGainSlider()->value(), -600);
    QVERIFY(m_strip->mPhaseCheckBox()->isChecked());
    QCOMPARE(m_strip->mPhaseLabel()->text(), QString::fromUtf8("反相"));
    QCOMPARE(m_strip->mPositionComboBox()->currentIndex(), 0);
    QVERIFY(!m_strip->mMuteCheckBox()->isChecked());
    // isVisible() is also false while a parent is hidden. The window is already shown here, so
    // false means that the label itself is hidden.
    QVERIFY(!m_strip->mLinkFlagLabel()->isVisible());
    QVERIFY(!m_strip->mJointFlagLabel()->isVisible());
}

// Positions are tenths, so -235 reads "-23.5". The bottom row differs in its text alone: the edit
// shows the off word, yet the value sent is still -60.0.
void tst_ZrCombinationWidgetCH::sliderShowsGainText_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("gain");
    QTest::newRow("-235") << -235 << "-23.5" << -23.5f;
    QTest::newRow("-1") << -1 << "-0.1" << -0.1f;
    QTest::newRow("top") << 0 << "0.0" << 0.0f;
    QTest::newRow("bottom") << -600 << QString::fromUtf8("关闭") << -60.0f;
}

void tst_ZrCombinationWidgetCH::sliderShowsGainText()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(float, gain);
    // QSlider signals only a real change. A new strip already stands at -600, so without this move
    // the "bottom" row would send nothing. It comes before the spy so that it is not counted.
    m_strip->mGainSlider()->setValue(-300);
    QSignalSpy sent(m_strip->mGainEdit(), &ZrLineEdit::mValueChanged);

    m_strip->mGainSlider()->setValue(position);

    QCOMPARE(m_strip->mGainEdit()->text(), text);
    // The edit and the slider drive each other; a second signal here would mean that the update
    // had bounced back.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().toFloat(), gain);
}

// The typed text is rounded to one decimal and clamped to -60..0: "-12.34" becomes -12.3 and
// position -123, "5" ends at 0, and "-70" ends at -600, where the off word replaces the number.
void tst_ZrCombinationWidgetCH::typedGainMovesTheSlider_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-23.5") << "-23.5" << -235 << "-23.5";
    QTest::newRow("-2.3") << "-2.3" << -23 << "-2.3";
    QTest::newRow("above the top") << "5" << 0 << "0.0";
    QTest::newRow("below the bottom") << "-70" << -600 << QString::fromUtf8("关闭");
    QTest::newRow("rounded to one decimal") << "-12.34" << -123 << "-12.3";
}

void tst_ZrCombinationWidgetCH::typedGainMovesTheSlider()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, shown);
    // None of the rows expects -300, so each result must come from the typing.
    m_strip->mGainSlider()->setValue(-300);

    type(m_strip->mGainEdit(), typed);

    QCOMPARE(m_strip->mGainSlider()->value(), position);
    QCOMPARE(m_strip->mGainEdit()->text(), shown);
}

// The off word is accepted as input too and stands for -60.0. The strip first leaves the bottom,
// as otherwise the expected values would already be there.
void tst_ZrCombinationWidgetCH::typingTheOffTextGivesMinus60()
{
    m_strip->mGainSlider()->setValue(-100);
    type(m_strip->mGainEdit(), QString::fromUtf8("关闭"));
    QCOMPARE(m_strip->mGainEdit()->mGetValue(), -60.0f);
    QCOMPARE(m_strip->mGainSlider()->value(), -600);
}

void tst_ZrCombinationWidgetCH::phaseLabelFollowsTheBox()
{
    ZrCheckBox* phase = m_strip->mPhaseCheckBox();
    // The box starts checked, so the first click clears it and the second brings the first text
    // back.
    QTest::mouseClick(phase, Qt::LeftButton, Qt::NoModifier, phase->rect().center());
    QVERIFY(!phase->isChecked());
    QCOMPARE(m_strip->mPhaseLabel()->text(), QString::fromUtf8("正相"));
    QTest::mouseClick(phase, Qt::LeftButton, Qt::NoModifier, phase->rect().center());
    QCOMPARE(m_strip->mPhaseLabel()->text(), QString::fromUtf8("反相"));
}

void tst_ZrCombinationWidgetCH::positionTexts()
{
    // The order matters, as the index is the position: 0 is the empty entry and 7 the last pair.
    // The language test below reads the same two indexes.
    const QStringList expected = QString::fromUtf8("空 前左 前右 后左 后右 前左+前右 前左+后左 前右+后右").split(' ');
    QComboBox* combo = m_strip->mPositionComboBox();
    QCOMPARE(combo->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(combo->itemText(i), expected.at(i));
    // lineEdit() is null unless the combo box is editable, so it must stay editable with a
    // read-only edit inside.
    QVERIFY(combo->lineEdit()->isReadOnly());
}

void tst_ZrCombinationWidgetCH::channelNameAndFlags()
{
    m_strip->mSetChannelName("CH3");
    m_strip->mSetLinkFlagVisible(true);
    QCOMPARE(m_strip->mChannelLabel()->text(), QString("CH3"));
    // The link flag shows the channel's name, so setting the name has to reach both labels. The
    // checks after it show that the two flags switch independently.
    QCOMPARE(m_strip->mLinkFlagLabel()->text(), QString("CH3"));
    QVERIFY(m_strip->mLinkFlagLabel()->isVisible());
    QVERIFY(!m_strip->mJointFlagLabel()->isVisible());
    m_strip->mSetJointFlagVisible(true);
    m_strip->mSetLinkFlagVisible(false);
    QVERIFY(m_strip->mJointFlagLabel()->isVisible());
    QVERIFY(!m_strip->mLinkFlagLabel()->isVisible());
}

void tst_ZrCombinationWidgetCH::languageSwitchRedrawsTheOffText()
{
    installEnglish();

    // The strip still stands at -60.0, so the edit is showing the off word and has to redraw it in
    // the new language.
    QCOMPARE(m_strip->mGainEdit()->text(), QString("Off"));
    QCOMPARE(m_strip->mPositionComboBox()->itemText(0), QString("Empty"));
    QCOMPARE(m_strip->mPositionComboBox()->itemText(7), QString("FR+RR"));
    QCOMPARE(m_strip->mPhaseLabel()->text(), QString("180°"));
    m_strip->mPhaseCheckBox()->setChecked(false);
    // The leading space is part of the translated text.
    QCOMPARE(m_strip->mPhaseLabel()->text(), QString(" 0°"));
}

// The shown special text must not be read as 0 dB, the maximum gain, when the
// edit merely loses the focus after a language switch.
void tst_ZrCombinationWidgetCH::languageSwitchThenFocusChangeKeepsMinus60()
{
    installEnglish();
    // Created after the language switch, so it counts only what the focus changes and the typing
    // send.
    QSignalSpy sent(m_strip->mGainEdit(), &ZrLineEdit::mValueChanged);

    m_strip->mGainEdit()->setFocus();
    m_elsewhere->setFocus();
    // Types back the very text on display. "Off" must be read as -60.0 again, and since the value
    // stays the same, no signal may follow.
    type(m_strip->mGainEdit(), m_strip->mGainEdit()->text());

    QCOMPARE(m_strip->mGainEdit()->mGetValue(), -60.0f);
    QCOMPARE(m_strip->mGainSlider()->value(), -600);
    QCOMPARE(sent.count(), 0);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ZrCombinationWidgetCH)
#include "tst_ZrCombinationWidgetCH.moc"
