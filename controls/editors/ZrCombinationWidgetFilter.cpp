/*
 * Builds the panel of one pass filter and ties its frequency, family and slope controls to a graph
 * point. The slider counts in tenths of a hertz and passes its value to the edit, whose signal
 * goes straight to the point. Slope choices come from four buttons or a combo box and meet in
 * setSlopeOnPoint. Changes of the point return through mDealPointChange, which cuts the links
 * towards the point while it fills the controls. mBindEQPoint has to run before the slope handlers
 * can be used, since they go through m_point unchecked.
 */
#include "controls/editors/ZrCombinationWidgetFilter.h"

#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ClampedValue.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// The number of stored states given to the frequency slider and to the slope group.
const int kStateCount = 6;
// Also the value at which the frequency edit shows OFF.
const float kLowestFrequency = 19.6f;
const float kHighestFrequency = 20600.0f;
// The four slope buttons stand for 12, 24, 36 and 48 dB/oct.
const int kSlopeOfButton[] = { SlopeType_12dB, SlopeType_24dB, SlopeType_36dB, SlopeType_48dB };
// In the order of kSlopeOfButton above; both are indexed by button number.
const char* const kSlopeTexts[] = { "12dB", "24dB", "36dB", "48dB" };

} // namespace

ZrCombinationWidgetFilter::ZrCombinationWidgetFilter(QWidget* parent)
    : ZrCombinationWidget(parent)
    , m_slopeGroup(nullptr)
{
    for (int y : { 6, 66, 129 })
        m_flagLabels.append(addLabel(QRect(173, y, 20, 6), "filterFlag"));
    m_titleLabel = addLabel(QRect(10, 14, 79, 15));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_lineLabel = addLabel(QRect(8, 34, 194, 1), "filterLine");
    // The line and, further down, the unit label are created but start hidden; the edit shows Hz
    // as its own suffix.
    m_lineLabel->hide();
    m_typeCaption = addCaption(31);
    m_typeLeft = addArrow(QRect(12, 52, 20, 20), false);
    m_typeRight = addArrow(QRect(126, 52, 20, 20), true);
    m_typeBox = add(new QComboBox(this), QRect(34, 52, 90, 20), "chPos");
    m_slopeLeft = addArrow(QRect(50, 144, 22, 22), false);
    m_slopeRight = addArrow(QRect(178, 144, 22, 22), true);
    m_slopeBox = add(new QComboBox(this), QRect(75, 144, 100, 22), "chPos");
    m_freqCaption = addCaption(86);
    m_freqSlider = add(new ZrSlider(Qt::Horizontal, this), QRect(12, 107, 79, 16), "filterSllider");
    m_freqEdit = add(new ZrLineEdit(this), QRect(95, 106, 51, 17), "eqEditStyle");
    m_freqEdit->setAlignment(Qt::AlignCenter);
    m_unitLabel = addLabel(QRect(120, 103, 24, 15), "fontStyle1");
    m_unitLabel->hide();
    m_slopeCaption = addCaption(137);
    setUpSlopeButtons();
    setProperty("class", QStringList { tr("slopBG") });

    m_typeBox->setStyleSheet("QComboBox QAbstractItemView::item{background:#1D1D33;border-color:#8CC10b;}"
                             "QComboBox QAbstractItemView::item:hover{background:#8CC10b;color:#FF95949D;}");
    m_typeBox->setView(new QListView);
    // Three blank entries have to exist before mRetranslateUi, because setItemText does nothing
    // for a row that is not there.
    for (int i = 0; i < 3; ++i)
        m_typeBox->addItem(QString());
    mRetranslateUi();

    for (QPushButton* arrow : { m_typeLeft, m_typeRight, m_slopeLeft, m_slopeRight })
        connect(arrow, &QPushButton::clicked, this, &ZrCombinationWidgetFilter::mDealBtnLeftAndRight);
    connect(m_freqSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetFilter::mDealSetFreqBySlider);
    connect(m_freqEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetFilter::mDealSetFreqByEdit);
    // Comes after the connections, so the starting value written to the edit also moves the
    // slider.
    setUpFrequency();
}

// Takes the widget into the panel's list, places it and hands it back with its own type, so
// creation and assignment fit in one statement. A null styleClass leaves the class property unset.
template <typename T> T* ZrCombinationWidgetFilter::add(T* widget, const QRect& geometry, const char* styleClass)
{
    mAddWidget(widget);
    widget->setGeometry(geometry);
    if (styleClass)
        widget->setProperty("class", QStringList { tr(styleClass) });
    return widget;
}

QLabel* ZrCombinationWidgetFilter::addLabel(const QRect& geometry, const char* styleClass)
{
    return add(new QLabel(this), geometry, styleClass);
}

// A caption's 15 px line at y, in a box 2 px taller each way, so that the
// descenders of a sans face's letters show.
QLabel* ZrCombinationWidgetFilter::addCaption(int y)
{
    return addLabel(QRect(120, y - 2, 37, 19));
}

QPushButton* ZrCombinationWidgetFilter::addArrow(const QRect& geometry, bool right)
{
    return add(new QPushButton(this), geometry, right ? "filterBtnRight" : "filterBtnLeft");
}

void ZrCombinationWidgetFilter::setUpSlopeButtons()
{
    for (int i = 0; i < 4; ++i) {
        // A 34 px pitch for 32 px buttons leaves 2 px between them: x is 12, 46, 80 and 114.
        const QRect place(12 + 34 * i, 157, 32, 20);
        ZrRadioButton* button = add(new ZrRadioButton(this), place, "eqsRBTN");
        QLabel* text = addLabel(place, "fontStyle1");
        text->setAlignment(Qt::AlignCenter);
        // The caption covers its button entirely, so clicks have to pass through it.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_slopeGroup.addButton(button);
        m_slopeButtons.append(button);
        m_slopeTexts.append(text);
    }
    // Every state starts on the first button, 12 dB.
    for (int i = 0; i < kStateCount; ++i)
        m_slopeGroup.mAddStateValue(m_slopeButtons.first());
    m_slopeGroup.mChangeState(0);
}

void ZrCombinationWidgetFilter::setUpFrequency()
{
    for (int i = 0; i < kStateCount; ++i)
        m_freqSlider->mAddStateValue(193);
    m_freqSlider->mChangeState(0);
    // Tenths of a hertz: 196 is 19.6 Hz and 206000 is 20600 Hz, the same limits as the edit's.
    m_freqSlider->setRange(196, 206000);
    m_freqSlider->mSetPositionLimits(196, 206000);

    m_freqEdit->mAddStateValue(kLowestFrequency);
    m_freqEdit->mChangeState(0);
    m_freqEdit->mSetRange(kLowestFrequency, kHighestFrequency);
    m_freqEdit->mSetStep(0.1f);
    m_freqEdit->mSetStepFunction(frequencyStepFor);
    m_freqEdit->mSetDecimals(1);
    m_freqEdit->mSetSpecialValueText(kLowestFrequency, "OFF");
    m_freqEdit->mSetSuffix("Hz");
    // Arrives at the slider through mDealSetFreqByEdit as position 200.
    m_freqEdit->mSetValue(20.0f);
}

// Steps grow with the frequency. Each limit belongs to the band above it: 49.9 Hz steps by 0.1, 50
// Hz by 1, and 5000 Hz and up by 200.
float ZrCombinationWidgetFilter::frequencyStepFor(float hz)
{
    if (hz < 50.0f)
        return 0.1f;
    if (hz < 200.0f)
        return 1.0f;
    if (hz < 500.0f)
        return 10.0f;
    if (hz < 2000.0f)
        return 100.0f;
    if (hz < 5000.0f)
        return 140.0f;
    return 200.0f;
}

// Call it once with a point that is not null: it removes no earlier links, and its connections are
// not unique. The second argument is not used.
void ZrCombinationWidgetFilter::mBindEQPoint(GraphicsEQPoint* point, int)
{
    m_point = point;
    for (ZrRadioButton* button : qAsConst(m_slopeButtons))
        connect(button, &ZrRadioButton::toggled, this, &ZrCombinationWidgetFilter::mDealSlop);
    connect(m_point, QOverload<EQPointValueSlope>::of(&GraphicsEQPoint::mValueChanged), this,
            &ZrCombinationWidgetFilter::mDealPointChange);
    connect(m_slopeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZrCombinationWidgetFilter::mDealBottomComboBoxChanged);
    connectPanelToPoint();
}

void ZrCombinationWidgetFilter::mDealBtnLeftAndRight()
{
    // All four arrows share this slot, so the sender decides both the box and the direction.
    QObject* arrow = sender();
    QComboBox* box = (arrow == m_typeLeft || arrow == m_typeRight) ? m_typeBox : m_slopeBox;
    const int step = (arrow == m_typeRight || arrow == m_slopeRight) ? 1 : -1;
    // Stops at the ends without wrapping: with three entries, right from row 2 stays on row 2. The
    // qMax keeps the upper bound from falling below 0 for an empty box.
    const int index = qBound(0, box->currentIndex() + step, qMax(0, box->count() - 1));
    box->setCurrentIndex(index);
}

// Reads the slope from the sender's place among the buttons, not from the toggle state. A sender
// that is none of them gives 6 dB.
void ZrCombinationWidgetFilter::mDealSlop(bool)
{
    int slope = SlopeType_6dB;
    for (int i = 0; i < m_slopeButtons.size(); ++i) {
        if (m_slopeButtons.at(i) == sender())
            slope = kSlopeOfButton[i];
    }
    setSlopeOnPoint(slope);
}

void ZrCombinationWidgetFilter::mDealBottomComboBoxChanged(int nCurrentIndex)
{
    // The row number is used as the SlopeType value, so the slope box must list its entries in
    // enum order. Row -1, no selection, counts as 6 dB.
    const bool known = nCurrentIndex >= SlopeType_6dB && nCurrentIndex <= SlopeType_48dB;
    setSlopeOnPoint(known ? nCurrentIndex : SlopeType_6dB);
}

// The shared end of both slope controls. The point's signal is detached so that mDealPointChange
// does not refill the panel in the middle of the user's change.
void ZrCombinationWidgetFilter::setSlopeOnPoint(int slopeIndex)
{
    const auto pointChanged = QOverload<EQPointValueSlope>::of(&GraphicsEQPoint::mValueChanged);
    disconnect(m_point, pointChanged, this, &ZrCombinationWidgetFilter::mDealPointChange);
    m_point->mSetSlopType(static_cast<SlopeType>(slopeIndex), true);
    connect(m_point, pointChanged, this, &ZrCombinationWidgetFilter::mDealPointChange);
}

void ZrCombinationWidgetFilter::mDealPointChange(EQPointValueSlope value)
{
    // Everything that leads from the panel to the point is cut before the first control is set,
    // since each of them would otherwise send its value back while the rest were still old.
    // mDealSetFreqByEdit stays connected, so the slider follows the edit.
    disconnect(m_slopeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &ZrCombinationWidgetFilter::mDealBottomComboBoxChanged);
    for (ZrRadioButton* button : qAsConst(m_slopeButtons))
        disconnect(button, &ZrRadioButton::toggled, this, &ZrCombinationWidgetFilter::mDealSlop);
    disconnectPanelFromPoint();

    showFrequency(value.frequency);
    // A slope without a button, such as 6 dB, leaves the checked button as it was.
    for (int i = 0; i < m_slopeButtons.size(); ++i) {
        if (value.slope == kSlopeOfButton[i])
            m_slopeButtons.at(i)->setChecked(true);
    }
    m_typeBox->setCurrentIndex(value.family);
    // The slope value is the row; a value beyond 48 dB shows the 6 dB row.
    m_slopeBox->setCurrentIndex(value.slope <= SlopeType_48dB ? int(value.slope) : int(SlopeType_6dB));

    connect(m_slopeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZrCombinationWidgetFilter::mDealBottomComboBoxChanged);
    for (ZrRadioButton* button : qAsConst(m_slopeButtons))
        connect(button, &ZrRadioButton::toggled, this, &ZrCombinationWidgetFilter::mDealSlop);
    connectPanelToPoint();
}

// The point's own frequency, as near as the panel's range allows: the range
// the other filter leaves the edit governs only what the user types.
void ZrCombinationWidgetFilter::showFrequency(float frequency)
{
    // Read before the widening below replaces them, and put back at the end.
    const float minimum = m_freqEdit->mGetMinimum();
    const float maximum = m_freqEdit->mGetMaximum();
    m_freqEdit->mSetRange(kLowestFrequency, kHighestFrequency);
    m_freqEdit->mSetValue(frequency);
    m_freqEdit->mSetRange(minimum, maximum);
}

void ZrCombinationWidgetFilter::mDealSetFreqBySlider(int nValue)
{
    // Stops the edit from setting the slider again. Its link to the point stays, so position 203
    // reaches the point as 20.3 Hz.
    disconnect(m_freqEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetFilter::mDealSetFreqByEdit);
    m_freqEdit->mSetValue(nValue * 0.1f);
    connect(m_freqEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetFilter::mDealSetFreqByEdit);
}

// Single precision on purpose: 20.3 Hz must give position 203, which the same
// product taken in double precision (202.99999...) would not.
void ZrCombinationWidgetFilter::mDealSetFreqByEdit(float nValue)
{
    const float position = nValue * 10.0f;
    disconnect(m_freqSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetFilter::mDealSetFreqBySlider);
    // The fraction is cut, not rounded, and the slider's current limits are passed as the bounds.
    m_freqSlider->setValue(zrTruncatedInt(position, m_freqSlider->minimum(), m_freqSlider->maximum()));
    connect(m_freqSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetFilter::mDealSetFreqBySlider);
}

void ZrCombinationWidgetFilter::mRetranslateUi()
{
    m_titleLabel->setText(tr("高通滤波器"));
    m_typeCaption->setText(tr("类型："));
    m_freqCaption->setText(tr("频率："));
    m_slopeCaption->setText(tr("斜率："));
    m_unitLabel->setText(tr("Hz"));
    for (int i = 0; i < m_slopeTexts.size(); ++i)
        m_slopeTexts.at(i)->setText(tr(kSlopeTexts[i]));
    // Row order matters: mDealPointChange selects the row by the point's family value, and the row
    // number goes back to the point through mSetCurverType.
    m_typeBox->setItemText(0, tr("宁克"));
    m_typeBox->setItemText(1, tr("贝塞尔"));
    m_typeBox->setItemText(2, tr("巴特沃斯"));
}

void ZrCombinationWidgetFilter::connectPanelToPoint()
{
    // The point is the receiver itself, with no slot of the panel between. Should it answer with
    // mValueChanged, mDealPointChange cuts these links before it writes, so no loop arises.
    connect(m_freqEdit, &ZrLineEdit::mValueChanged, m_point, &GraphicsEQPoint::mSetXValue);
    connect(m_typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), m_point,
            &GraphicsEQPoint::mSetCurverType);
}

void ZrCombinationWidgetFilter::disconnectPanelFromPoint()
{
    // Needs the same m_point that was connected, because the receiver is part of what is matched.
    disconnect(m_freqEdit, &ZrLineEdit::mValueChanged, m_point, &GraphicsEQPoint::mSetXValue);
    disconnect(m_typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), m_point,
               &GraphicsEQPoint::mSetCurverType);
}
