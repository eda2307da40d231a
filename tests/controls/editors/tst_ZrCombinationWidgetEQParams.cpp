/*
 * Checks the two-way binding between a band editor and a graph point. Some tests act on the
 * editor's edits, slider, boxes and buttons and read the point; others set the point and read the
 * editor. Signal spies count the changes, because the widgets update one another and an echo would
 * show up as an extra signal. init() prepares the point completely before binding it, so each test
 * starts at 1000 Hz, gain 0 and Q 1.
 */
#include "controls/editors/ZrCombinationWidgetEQParams.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/ZrMetaTypes.h"
#include "tests/support/KeyInput.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// A band editor at the DEQ editors' designer size (89 x 167, the one that
// shows the type buttons) bound to a band point of the graph's range.
class tst_ZrCombinationWidgetEQParams : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(). QSignalSpy can record EQPointValue arguments only when
    // the meta-type system knows the type.
    void initTestCase() { zrRegisterMetaTypes(); }
    void init();
    void cleanup();
    void newEditor();
    void typedGainMovesSliderAndPoint_data();
    void typedGainMovesSliderAndPoint();
    void sliderMovesEditAndPoint();
    void restoreBoxSetsZeroAndBack();
    void restoreBoxWithNothingToRestoreStaysChecked();
    void pointFrequencyShownWithRangeDecimals();
    void typedFrequencyIsRoundedBeforeReachingThePoint();
    void draggedPointUpdatesEditsWithoutEcho();
    void typeButtonsSetThePointType();
    void pointTypeChecksItsButton_data();
    void pointTypeChecksItsButton();
    void focusSelectsThePoint();

private:
    // Builds a complete point value; tests that do not care about the type get PEQ.
    static EQPointValue band(float frequency, float gain, float q, quint8 type = NormalEQPointType_PEQ);

    QWidget* m_window = nullptr;
    ZrCombinationWidgetEQParams* m_editor = nullptr;
    GraphicsEQPoint* m_point = nullptr;
};

EQPointValue tst_ZrCombinationWidgetEQParams::band(float frequency, float gain, float q, quint8 type)
{
    EQPointValue value;
    value.type = type;
    value.frequency = frequency;
    value.gain = gain;
    value.q = q;
    return value;
}

void tst_ZrCombinationWidgetEQParams::init()
{
    m_window = new QWidget;
    m_window->resize(200, 200);
    m_editor = new ZrCombinationWidgetEQParams(m_window);
    m_editor->setGeometry(0, 0, 89, 167);
    m_point = new GraphicsEQPoint(nullptr);
    // The rectangle holds values, not pixels: x runs from 19.7 to 19.7 + 20580.3 = 20600, and y
    // from 12 down to 12 - 36 = -24. The height is negative because the gain falls towards the
    // bottom.
    m_point->mSetRange(QRectF(19.7, 12, 20580.3, -36));
    m_point->mAddStateValue(band(1000, 0, 1));
    // Selects the value added on the line before, which has index 0.
    m_point->mChangeState(0);
    m_editor->mBindEQPoint(m_point);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_ZrCombinationWidgetEQParams::cleanup()
{
    // The editor goes with its window, before the point it is bound to. The point has no parent
    // and needs its own delete.
    delete m_window;
    delete m_point;
}

void tst_ZrCombinationWidgetEQParams::newEditor()
{
    // A separate editor with no point bound, so these are its own starting values and not those
    // taken from m_point.
    ZrCombinationWidgetEQParams fresh;
    QCOMPARE(fresh.mQEdit()->text(), QString("0.4"));
    QCOMPARE(fresh.mFreqEdit()->text(), QString("19.7"));
    QCOMPARE(fresh.mGainEdit()->text(), QString("0.0"));
    QCOMPARE(fresh.mGainSlider()->value(), 0);
    QVERIFY(fresh.mRestoreCheckBox()->isChecked());
}

// The slider counts tenths of the gain: 2.3 gives 23. "-11.96" rounds to -12.0 and so -120, "15"
// is clamped to 12.0, and the restore box is checked for a gain of zero alone.
void tst_ZrCombinationWidgetEQParams::typedGainMovesSliderAndPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("gain");
    QTest::addColumn<bool>("restoreChecked");
    QTest::newRow("2.3") << "2.3" << 23 << 2.3f << false;
    QTest::newRow("-11.96 rounds") << "-11.96" << -120 << -12.0f << false;
    QTest::newRow("above the range") << "15" << 120 << 12.0f << false;
    QTest::newRow("zero") << "0" << 0 << 0.0f << true;
}

void tst_ZrCombinationWidgetEQParams::typedGainMovesSliderAndPoint()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(float, gain);
    QFETCH(bool, restoreChecked);
    // The editor starts at gain 0, so without this step the "zero" row would change nothing and
    // its spies would stay at 0. It is typed before the spies exist, so it is not counted.
    type(m_editor->mGainEdit(), "1");
    QSignalSpy pointChanges(m_point, QOverload<EQPointValue>::of(&GraphicsEQPoint::mValueChanged));
    QSignalSpy editChanges(m_editor->mGainEdit(), &ZrLineEdit::mValueChanged);

    type(m_editor->mGainEdit(), typed);

    QCOMPARE(m_editor->mGainSlider()->value(), position);
    QCOMPARE(m_point->mY(), gain);
    QCOMPARE(m_editor->mRestoreCheckBox()->isChecked(), restoreChecked);
    // The typed value passes through edit, slider and point, and each may report it once. A higher
    // count would mean that one of them had sent it back.
    QCOMPARE(pointChanges.count(), 1);
    QCOMPARE(editChanges.count(), 1);
}

void tst_ZrCombinationWidgetEQParams::sliderMovesEditAndPoint()
{
    QSignalSpy pointChanges(m_point, QOverload<EQPointValue>::of(&GraphicsEQPoint::mValueChanged));
    // The same chain started from the slider: -35 must arrive as -3.5 in both the edit and the
    // point, and a gain other than zero clears the restore box.
    m_editor->mGainSlider()->setValue(-35);
    QCOMPARE(m_editor->mGainEdit()->text(), QString("-3.5"));
    QCOMPARE(m_point->mY(), -3.5f);
    QCOMPARE(pointChanges.count(), 1);
    QVERIFY(!m_editor->mRestoreCheckBox()->isChecked());
}

void tst_ZrCombinationWidgetEQParams::restoreBoxSetsZeroAndBack()
{
    ZrCheckBox* restore = m_editor->mRestoreCheckBox();
    // Gives the box something to remember; any gain other than zero unchecks it.
    type(m_editor->mGainEdit(), "4");
    QVERIFY(!restore->isChecked());

    QTest::mouseClick(restore, Qt::LeftButton, Qt::NoModifier, restore->rect().center());
    QVERIFY(restore->isChecked());
    QCOMPARE(m_editor->mGainSlider()->value(), 0);
    QCOMPARE(m_editor->mGainEdit()->text(), QString("0.0"));
    QCOMPARE(m_point->mY(), 0.0f);

    // Unchecking brings back the gain held before the first click: 4.0, which is 40 on the slider.
    QTest::mouseClick(restore, Qt::LeftButton, Qt::NoModifier, restore->rect().center());
    QVERIFY(!restore->isChecked());
    QCOMPARE(m_editor->mGainSlider()->value(), 40);
    QCOMPARE(m_point->mY(), 4.0f);
}

// The gain is 0 from the start and no earlier one is known, so the click must not leave the box
// unchecked as it would a plain check box.
void tst_ZrCombinationWidgetEQParams::restoreBoxWithNothingToRestoreStaysChecked()
{
    ZrCheckBox* restore = m_editor->mRestoreCheckBox();
    QVERIFY(restore->isChecked());
    QTest::mouseClick(restore, Qt::LeftButton, Qt::NoModifier, restore->rect().center());
    QVERIFY(restore->isChecked());
    QCOMPARE(m_editor->mGainSlider()->value(), 0);
}

void tst_ZrCombinationWidgetEQParams::pointFrequencyShownWithRangeDecimals()
{
    // The number of decimals shown depends on the size of the frequency: 12345.6 appears as
    // "12346", while the tests below show 250.04 as "250.0". The rounding is for display, and the
    // point keeps 12345.6.
    m_point->mSetXValue(12345.6f);
    QCOMPARE(m_editor->mFreqEdit()->text(), QString("12346"));
    QCOMPARE(m_point->mX(), 12345.6f);
}

void tst_ZrCombinationWidgetEQParams::typedFrequencyIsRoundedBeforeReachingThePoint()
{
    // Typing runs the other way, from the edit to the point. Below 10000 one decimal is kept, so
    // 9999.94 settles at 9999.9.
    type(m_editor->mFreqEdit(), "9999.94");
    QCOMPARE(m_editor->mFreqEdit()->text(), QString("9999.9"));
    QCOMPARE(m_point->mX(), 9999.9f);
}

void tst_ZrCombinationWidgetEQParams::draggedPointUpdatesEditsWithoutEcho()
{
    QSignalSpy pointChanges(m_point, QOverload<EQPointValue>::of(&GraphicsEQPoint::mValueChanged));

    // Sets frequency, gain and Q in one call, which must give a single signal. If the edits wrote
    // their rounded 250.0, -6.7 and 2.3 back, the count would rise and the point would lose its
    // own values.
    m_point->mSetEQPointValue(band(250.04f, -6.66f, 2.345f));

    QCOMPARE(m_editor->mFreqEdit()->text(), QString("250.0"));
    QCOMPARE(m_editor->mGainEdit()->text(), QString("-6.7"));
    QCOMPARE(m_editor->mQEdit()->text(), QString("2.3"));
    QCOMPARE(m_editor->mGainSlider()->value(), -67);
    QCOMPARE(pointChanges.count(), 1);
    // The point keeps its own unrounded values.
    QCOMPARE(m_point->mX(), 250.04f);
    QCOMPARE(m_point->mY(), -6.66f);
    QCOMPARE(m_point->mQ(), 2.345f);
}

void tst_ZrCombinationWidgetEQParams::typeButtonsSetThePointType()
{
    // Without the window's style sheet the indicator is a small circle at the left.
    const QPoint indicator(7, 9);
    // The point starts as PEQ, so both clicks have to change its type.
    QTest::mouseClick(m_editor->mTypeButton(NormalEQPointType_LS), Qt::LeftButton, Qt::NoModifier, indicator);
    // Both sides are int because QCOMPARE needs operands of the same type.
    QCOMPARE(m_point->mNormalPointType(), int(NormalEQPointType_LS));
    QTest::mouseClick(m_editor->mTypeButton(NormalEQPointType_HS), Qt::LeftButton, Qt::NoModifier, indicator);
    QCOMPARE(m_point->mNormalPointType(), int(NormalEQPointType_HS));
}

void tst_ZrCombinationWidgetEQParams::pointTypeChecksItsButton_data()
{
    QTest::addColumn<int>("pointType");
    QTest::newRow("PEQ") << int(NormalEQPointType_PEQ);
    QTest::newRow("LS") << int(NormalEQPointType_LS);
    QTest::newRow("HS") << int(NormalEQPointType_HS);
}

void tst_ZrCombinationWidgetEQParams::pointTypeChecksItsButton()
{
    QFETCH(int, pointType);
    QSignalSpy pointChanges(m_point, QOverload<EQPointValue>::of(&GraphicsEQPoint::mValueChanged));
    // The PEQ row sets the value the point already has, and one signal is still expected, so the
    // setter reports equal values too. Exactly one also shows that checking the button does not
    // set the type a second time.
    m_point->mSetEQPointValue(band(1000, 0, 1, quint8(pointType)));
    QVERIFY(m_editor->mTypeButton(NormalEQPointType(pointType))->isChecked());
    QCOMPARE(pointChanges.count(), 1);
}

void tst_ZrCombinationWidgetEQParams::focusSelectsThePoint()
{
    auto* elsewhere = new QLineEdit(m_window);
    elsewhere->move(100, 0);
    // A child added after its parent was shown stays hidden until it is shown itself, and a hidden
    // widget cannot take the focus.
    elsewhere->show();
    elsewhere->setFocus();
    // Focus is elsewhere and the point unchecked before the click, so a checked point can only
    // come from the editor gaining the focus.
    m_point->mSetChecked(false);

    QTest::mouseClick(m_editor->mQEdit(), Qt::LeftButton);
    // Keeps processing events until the condition holds or a timeout ends the wait, so the
    // selection need not happen within the click itself.
    QTRY_VERIFY(m_point->mIsChecked());
}

// As this class is also declared in a source file, its moc output has to be included after it.
QTEST_MAIN(tst_ZrCombinationWidgetEQParams)
#include "tst_ZrCombinationWidgetEQParams.moc"
