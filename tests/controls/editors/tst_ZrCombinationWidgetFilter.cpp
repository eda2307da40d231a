/*
 * Drives a high-pass panel through its own controls and through the point bound to it, and checks
 * that both sides end up with the same frequency, slope and curve type. init() builds a fresh
 * window, panel and point for each test function and each data row, and cleanup() takes them
 * apart, so no row sees what another one set. The slider counts tenths of a hertz, and the indexes
 * of the slope and type boxes equal the values held by the point, so the tests compare these
 * numbers directly.
 */
#include "controls/editors/ZrCombinationWidgetFilter.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"
#include "device/parameters/ZrMetaTypes.h"
#include "tests/support/KeyInput.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The high-pass panel at its designer size, 166 x 200, bound to a high-pass
// point; its slope box filled as an owner would fill it.
class tst_ZrCombinationWidgetFilter : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(). QSignalSpy can record an argument only if the meta-type
    // system knows its type, so registration has to come before any spy is made.
    void initTestCase() { zrRegisterMetaTypes(); }
    void init();
    void cleanup();
    void stepTable_data();
    void stepTable();
    void typedFrequencyMovesSlider_data();
    void typedFrequencyMovesSlider();
    void sliderMovesEditAndPoint();
    void arrowsStayInsideTheBox_data();
    void arrowsStayInsideTheBox();
    void slopeButtonsSetThePointSlope_data();
    void slopeButtonsSetThePointSlope();
    void slopeBoxSetsThePointSlope();
    void pointValueShownWithoutEcho();
    void evenSlopeLeavesTheButtons();
    void retranslate();

private:
    static EQPointValueSlope pass(float frequency, quint8 slope, quint8 family);
    void click(QAbstractButton* button);

    // Owns the panel as its child; the point has no parent and is deleted on its own.
    QWidget* m_window = nullptr;
    ZrCombinationWidgetFilter* m_panel = nullptr;
    GraphicsEQPoint* m_point = nullptr;
};

EQPointValueSlope tst_ZrCombinationWidgetFilter::pass(float frequency, quint8 slope, quint8 family)
{
    EQPointValueSlope value;
    value.frequency = frequency;
    value.slope = slope;
    value.family = family;
    return value;
}

void tst_ZrCombinationWidgetFilter::init()
{
    m_window = new QWidget;
    m_window->resize(200, 220);
    m_panel = new ZrCombinationWidgetFilter(m_window);
    m_panel->setGeometry(0, 0, 166, 200);
    // Eight entries, so index = dB / 6 - 1: 12 dB is 1 and 48 dB is 7. They go in before the point
    // is bound, so that an entry for its slope is there to select.
    for (int dB = 6; dB <= 48; dB += 6)
        m_panel->mSlopeComboBox()->addItem(QString("%1dB").arg(dB));
    m_point = new GraphicsEQPoint(nullptr);
    // QRectF takes left and width, so the range ends at 19.6 + 20580.4 = 20600 Hz. The clamped
    // rows of typedFrequencyMovesSlider_data() rest on these two ends.
    m_point->mSetRange(QRectF(19.6, 0, 20580.4, 0));
    m_point->mSetPassType(EQPointPassType_HighPass);
    // The state has to exist before mChangeState(0) can select it.
    m_point->mAddStateValue(pass(80, SlopeType_12dB, CurverType_Linkwitz));
    m_point->mChangeState(0);
    m_panel->mBindEQPoint(m_point, 1);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_ZrCombinationWidgetFilter::cleanup()
{
    // The panel goes with its window while the point still exists, so it is never left bound to a
    // deleted point.
    delete m_window;
    delete m_point;
}

void tst_ZrCombinationWidgetFilter::click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Rows sit close to the step changes: 49.9 still steps by 0.1 while 50 already steps by 1, so a
// limit belongs to the band above it. The same holds at 200, 500, 2000 and 5000 Hz.
void tst_ZrCombinationWidgetFilter::stepTable_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<float>("step");
    QTest::newRow("19.6") << 19.6f << 0.1f;
    QTest::newRow("49.9") << 49.9f << 0.1f;
    QTest::newRow("50") << 50.0f << 1.0f;
    QTest::newRow("199.9") << 199.9f << 1.0f;
    QTest::newRow("200") << 200.0f << 10.0f;
    QTest::newRow("499") << 499.0f << 10.0f;
    QTest::newRow("500") << 500.0f << 100.0f;
    QTest::newRow("1500") << 1500.0f << 100.0f;
    QTest::newRow("2000") << 2000.0f << 140.0f;
    QTest::newRow("4999") << 4999.0f << 140.0f;
    QTest::newRow("5000") << 5000.0f << 200.0f;
    QTest::newRow("20600") << 20600.0f << 200.0f;
}

void tst_ZrCombinationWidgetFilter::stepTable()
{
    QFETCH(float, hz);
    QFETCH(float, step);
    QCOMPARE(ZrCombinationWidgetFilter::frequencyStepFor(hz), step);
}

void tst_ZrCombinationWidgetFilter::typedFrequencyMovesSlider_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("pointHz");
    QTest::newRow("20.3") << "20.3" << 203 << "20.3Hz" << 20.3f;
    QTest::newRow("1234.5") << "1234.5" << 12345 << "1234.5Hz" << 1234.5f;
    // The lowest position reads OFF in the edit, yet the point still holds 19.6 Hz.
    QTest::newRow("lowest is OFF") << "19.6" << 196 << "OFF" << 19.6f;
    // Input outside the range is pulled to the nearer end, not refused: 5 becomes 19.6 Hz at
    // position 196, and 30000 becomes 20600 Hz at position 206000.
    QTest::newRow("below the range") << "5" << 196 << "OFF" << 19.6f;
    QTest::newRow("above the range") << "30000" << 206000 << "20600.0Hz" << 20600.0f;
    QTest::newRow("with suffix") << "120Hz" << 1200 << "120.0Hz" << 120.0f;
}

void tst_ZrCombinationWidgetFilter::typedFrequencyMovesSlider()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(float, pointHz);

    type(m_panel->mFreqEdit(), typed);

    QCOMPARE(m_panel->mFreqSlider()->value(), position);
    QCOMPARE(m_panel->mFreqEdit()->text(), shown);
    QCOMPARE(m_point->mX(), pointHz);
}

void tst_ZrCombinationWidgetFilter::sliderMovesEditAndPoint()
{
    // The opposite path to typing: 12345 / 10 = 1234.5 Hz has to reach both the edit and the
    // point.
    m_panel->mFreqSlider()->setValue(12345);
    QCOMPARE(m_panel->mFreqEdit()->text(), QString("1234.5Hz"));
    QCOMPARE(m_point->mX(), 1234.5f);
}

void tst_ZrCombinationWidgetFilter::arrowsStayInsideTheBox_data()
{
    QTest::addColumn<bool>("typeBox");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("end");
    // The type box ends at index 2 and the slope box at 7. An arrow pressed at an end must leave
    // the index there and not wrap round.
    QTest::newRow("type right at the end") << true << 2 << true << 2;
    QTest::newRow("type left at the start") << true << 0 << false << 0;
    QTest::newRow("type right") << true << 0 << true << 1;
    QTest::newRow("slope right at the end") << false << 7 << true << 7;
    QTest::newRow("slope left") << false << 3 << false << 2;
}

void tst_ZrCombinationWidgetFilter::arrowsStayInsideTheBox()
{
    QFETCH(bool, typeBox);
    QFETCH(int, start);
    QFETCH(bool, right);
    QFETCH(int, end);
    QComboBox* box = typeBox ? m_panel->mCurverTypeComboBox() : m_panel->mSlopeComboBox();
    box->setCurrentIndex(start);

    click(typeBox ? m_panel->mTypeArrow(right) : m_panel->mSlopeArrow(right));

    QCOMPARE(box->currentIndex(), end);
    if (typeBox)
        QCOMPARE(m_point->mCurverType(), end);
    else
        QCOMPARE(m_point->mSlopeIndex(), end);
}

void tst_ZrCombinationWidgetFilter::slopeButtonsSetThePointSlope_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("slope");
    // Button 0 has no row because the point already starts at 12 dB. The test clicks it second,
    // when another slope is set, so that the return to 12 dB is a real change.
    QTest::newRow("24 dB") << 1 << int(SlopeType_24dB);
    QTest::newRow("36 dB") << 2 << int(SlopeType_36dB);
    QTest::newRow("48 dB") << 3 << int(SlopeType_48dB);
}

void tst_ZrCombinationWidgetFilter::slopeButtonsSetThePointSlope()
{
    QFETCH(int, button);
    QFETCH(int, slope);
    click(m_panel->mSlopeButton(button));
    QCOMPARE(m_point->mSlopeIndex(), slope);
    click(m_panel->mSlopeButton(0));
    QCOMPARE(m_point->mSlopeIndex(), int(SlopeType_12dB));
}

void tst_ZrCombinationWidgetFilter::slopeBoxSetsThePointSlope()
{
    m_panel->mSlopeComboBox()->setCurrentIndex(SlopeType_42dB);
    QCOMPARE(m_point->mSlopeIndex(), int(SlopeType_42dB));
}

void tst_ZrCombinationWidgetFilter::pointValueShownWithoutEcho()
{
    // Attached after init(), so it counts only what follows. A panel that wrote its refreshed
    // controls back to the point could push the count above 1.
    QSignalSpy pointChanges(m_point, QOverload<EQPointValueSlope>::of(&GraphicsEQPoint::mValueChanged));

    m_point->mSetEQPointValue(pass(250, SlopeType_36dB, CurverType_Bessel));

    QCOMPARE(pointChanges.count(), 1);
    QCOMPARE(m_panel->mCurverTypeComboBox()->currentText(), QString::fromUtf8("贝塞尔"));
    QVERIFY(m_panel->mSlopeButton(2)->isChecked());
    QCOMPARE(m_panel->mSlopeComboBox()->currentIndex(), int(SlopeType_36dB));
    QCOMPARE(m_panel->mFreqEdit()->text(), QString("250.0Hz"));
    QCOMPARE(m_panel->mFreqSlider()->value(), 2500);
    QCOMPARE(m_point->mCurverType(), int(CurverType_Bessel));
}

void tst_ZrCombinationWidgetFilter::evenSlopeLeavesTheButtons()
{
    // The four buttons stand for 12, 24, 36 and 48 dB, so 18 dB matches none. The 24 dB button
    // checked here has to stay checked while the box and the point take the new slope.
    click(m_panel->mSlopeButton(1));
    m_point->mSetEQPointValue(pass(250, SlopeType_18dB, CurverType_Linkwitz));
    QVERIFY(m_panel->mSlopeButton(1)->isChecked());
    QCOMPARE(m_panel->mSlopeComboBox()->currentIndex(), int(SlopeType_18dB));
    QCOMPARE(m_point->mSlopeIndex(), int(SlopeType_18dB));
}

void tst_ZrCombinationWidgetFilter::retranslate()
{
    QTranslator english;
    QVERIFY(english.load(":/Resource/Globalization/cn.qm"));
    QCoreApplication::installTranslator(&english);
    m_panel->mRetranslateUi();
    // The translator is needed only while the texts are looked up, since the widgets keep the
    // strings they were given. It goes before the checks because a failing QCOMPARE leaves the
    // function at once.
    QCoreApplication::removeTranslator(&english);

    QCOMPARE(m_panel->mTitleLabel()->text(), QString("HPF"));
    QCOMPARE(m_panel->mCurverTypeComboBox()->itemText(0), QString("Link"));
    QCOMPARE(m_panel->mCurverTypeComboBox()->itemText(2), QString("Butter"));
}

// Supplies main() with the QApplication that widgets need. A Q_OBJECT class defined in a .cpp file
// also needs its .moc included after it.
QTEST_MAIN(tst_ZrCombinationWidgetFilter)
#include "tst_ZrCombinationWidgetFilter.moc"
