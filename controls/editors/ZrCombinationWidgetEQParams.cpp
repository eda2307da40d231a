/*
 * Edits one band and keeps three things in agreement: the gain slider, the edits with the type
 * buttons, and the bound graph point. A slider move goes to the gain edit, and the edit's signal
 * carries it on to the point; a change of the point goes to the edits and from the gain edit to
 * the slider. Each handler detaches the link that would send its own change back and reconnects it
 * afterwards, so links must be removed and added in pairs. The restore box is ticked whenever the
 * slider is at 0, and m_rememberedPosition holds the position to return to.
 */
#include "controls/editors/ZrCombinationWidgetEQParams.h"

#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ClampedValue.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrSlider.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

namespace {

// Each edit gets this many stored states, all with the same first value, before state 0 is
// selected.
const int kStatesPerEdit = 6;

// Style classes are named in the main window's translation context.
void setStyleClasses(QWidget* widget, std::initializer_list<const char*> classes)
{
    QStringList translated;
    for (const char* styleClass : classes)
        translated.append(QCoreApplication::translate("ZK905Form", styleClass));
    widget->setProperty("class", translated);
}

// Goes with frequencyStep: 9999.9 Hz is shown with one decimal and steps by 0.1, 10000 Hz is shown
// whole and steps by 1. A change to the limit in one needs the same in the other.
int frequencyDecimals(float hz)
{
    return hz < 10000.0f ? 1 : 0;
}

float frequencyStep(float hz)
{
    return hz < 10000.0f ? 0.1f : 1.0f;
}

} // namespace

ZrCombinationWidgetEQParams::ZrCombinationWidgetEQParams(QWidget* parent)
    : ZrCombinationWidget(parent)
{
    // In their focus and stacking order.
    m_numberLabel = new QLabel(this);
    // The frequency and Q edits start at the lower ends of the ranges set further down.
    m_freqEdit = createEdit(19.7f);
    m_qEdit = createEdit(0.4f);
    m_gainEdit = createEdit(0.0f);
    m_gainSlider = new ZrSlider(Qt::Vertical, this);
    m_restoreBox = new ZrCheckBox(this);
    for (QWidget* child : std::initializer_list<QWidget*> { m_numberLabel, m_freqEdit, m_qEdit, m_gainEdit,
             m_gainSlider, m_restoreBox })
        mAddWidget(child);
    // Two rows taller than the 8 the figures were drawn for, so that the
    // lowest row of a sans face's 12 px figures shows.
    m_numberLabel->setGeometry(0, 0, 30, 10);
    m_freqEdit->setGeometry(0, 12, 30, 17);
    m_qEdit->setGeometry(0, 30, 30, 17);
    m_gainEdit->setGeometry(0, 49, 30, 17);
    m_gainSlider->setGeometry(8, 71, 16, 77);
    m_restoreBox->setGeometry(10, 156, 10, 10);
    // Each type's caption lies over its button.
    m_peqButton = addTypeButton(QRect(57, 82, 32, 18));
    m_peqLabel = addTypeLabel(QStringLiteral("PEQ"), m_peqButton->geometry());
    m_lsButton = addTypeButton(QRect(57, 106, 32, 18));
    m_lsLabel = addTypeLabel(QStringLiteral("LS"), m_lsButton->geometry());
    m_hsButton = addTypeButton(QRect(57, 129, 32, 18));
    m_hsLabel = addTypeLabel(QStringLiteral("HS"), m_hsButton->geometry());
    // The enum value serves as the button's id, so mTypeButton and mDealEQPointByType convert
    // between the two without a table.
    m_typeGroup.addButton(m_peqButton, NormalEQPointType_PEQ);
    m_typeGroup.addButton(m_lsButton, NormalEQPointType_LS);
    m_typeGroup.addButton(m_hsButton, NormalEQPointType_HS);

    setStyleClasses(m_numberLabel, { "eqNumber", "fontStyle1" });
    for (ZrLineEdit* edit : { m_freqEdit, m_qEdit, m_gainEdit })
        setStyleClasses(edit, { "eqEditStyle" });
    setStyleClasses(m_gainSlider, { "eqSlider", "eqSlider" });
    setStyleClasses(m_restoreBox, { "ckRestore" });
    for (QRadioButton* button : { m_peqButton, m_lsButton, m_hsButton })
        setStyleClasses(button, { "deqType" });
    m_numberLabel->setAlignment(Qt::AlignCenter);

    m_qEdit->mSetRange(0.4f, 20.0f);
    m_gainEdit->mSetRange(-12.0f, 12.0f);
    m_freqEdit->mSetRange(19.7f, 21000.0f);
    m_freqEdit->mSetDecimalsFunction(frequencyDecimals);
    m_freqEdit->mSetStepFunction(frequencyStep);
    // Tenths of a dB, matching the edit's -12 to 12 dB.
    m_gainSlider->setRange(-120, 120);

    connect(m_gainSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetEQParams::mDealGain);
    connect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealGainByEdit);
    connect(m_restoreBox, &ZrCheckBox::toggled, this, &ZrCombinationWidgetEQParams::mDealRetore);
    // Made after the connection, so mDealRetore runs; with slider and remembered position both at
    // 0 it takes its early return and the box stays ticked.
    m_restoreBox->setChecked(true);
}

ZrLineEdit* ZrCombinationWidgetEQParams::createEdit(float initialValue)
{
    auto* edit = new ZrLineEdit(this);
    edit->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < kStatesPerEdit; ++i)
        edit->mAddStateValue(initialValue);
    edit->mChangeState(0);
    return edit;
}

QRadioButton* ZrCombinationWidgetEQParams::addTypeButton(const QRect& geometry)
{
    auto* button = new QRadioButton(this);
    mAddWidget(button);
    button->setGeometry(geometry);
    return button;
}

QLabel* ZrCombinationWidgetEQParams::addTypeLabel(const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, this);
    mAddWidget(label);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Gives null for a type that has no button in the group.
QRadioButton* ZrCombinationWidgetEQParams::mTypeButton(NormalEQPointType type) const
{
    return qobject_cast<QRadioButton*>(m_typeGroup.button(type));
}

// Null unbinds. No values are copied here: the panel takes them with the point's next
// mValueChanged. The point is held as a plain pointer, so it must stay alive until another bind,
// which still has to disconnect from it.
void ZrCombinationWidgetEQParams::mBindEQPoint(GraphicsEQPoint* point)
{
    // The old links go first, while m_point still names the old point. Binding the same point
    // twice therefore leaves one set of links.
    if (m_point) {
        disconnectEditsFromPoint();
        disconnectPointFromEditor();
    }
    m_point = point;
    if (!m_point)
        return;
    connectEditsToPoint();
    connectPointToEditor();
    // The focus links are not removed on unbinding, so UniqueConnection keeps a second bind from
    // doubling them, and their slot checks for null.
    connect(m_gainSlider, &ZrSlider::mGetFocus, this, &ZrCombinationWidgetEQParams::mDealGetFocusOrPressed,
            Qt::UniqueConnection);
    for (ZrLineEdit* edit : { m_qEdit, m_gainEdit, m_freqEdit })
        connect(edit, &ZrLineEdit::mGetFocus, this, &ZrCombinationWidgetEQParams::mDealGetFocusOrPressed,
                Qt::UniqueConnection);
}

// Position 35 becomes 3.5 dB. Only mDealGainByEdit is detached, so the edit's signal still reaches
// mDealEQPointByGain and moves the bound point.
void ZrCombinationWidgetEQParams::mDealGain(int nValue)
{
    disconnect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealGainByEdit);
    m_gainEdit->mSetValue(nValue / 10.0f);
    connect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealGainByEdit);
    setRestoreChecked(nValue == 0);
}

void ZrCombinationWidgetEQParams::mDealGainByEdit(float fValue)
{
    // The box follows the rounded position and not the typed gain: 0.04 dB gives 0.4, rounds to 0
    // and ticks it.
    const int position = zrRoundedInt(fValue * 10.0f, m_gainSlider->minimum(), m_gainSlider->maximum());
    setSliderQuietly(position);
    setRestoreChecked(position == 0);
}

void ZrCombinationWidgetEQParams::mDealEQPointByPannel(EQPointValue eqPoint)
{
    // Otherwise each edit would write to the point in turn while the others still showed old
    // values. mDealGainByEdit stays connected, so slider and restore box follow the gain.
    disconnectEditsFromPoint();
    m_freqEdit->mSetValue(eqPoint.frequency);
    m_gainEdit->mSetValue(eqPoint.gain);
    m_qEdit->mSetValue(eqPoint.q);
    // A type without a button leaves the selection as it was.
    if (QAbstractButton* button = m_typeGroup.button(eqPoint.type))
        button->setChecked(true);
    connectEditsToPoint();
}

// This and the three slots below use m_point unchecked, so they may run only while a point is
// bound. Detaching the point's signal keeps its answer from rewriting the edit that is being
// changed.
void ZrCombinationWidgetEQParams::mDealEQPointBYQ(float fValue)
{
    disconnectPointFromEditor();
    m_point->mSetQValue(fValue);
    connectPointToEditor();
}

void ZrCombinationWidgetEQParams::mDealEQPointByGain(float fValue)
{
    disconnectPointFromEditor();
    m_point->mSetYValue(fValue);
    connectPointToEditor();
}

void ZrCombinationWidgetEQParams::mDealEQPointByFreq(float fValue)
{
    disconnectPointFromEditor();
    m_point->mSetXValue(fValue);
    connectPointToEditor();
}

// The group emits idToggled for the button going off and then for the one going on. The slot takes
// only the id, so the last call, with the new type, stands.
void ZrCombinationWidgetEQParams::mDealEQPointByType(int nId)
{
    disconnectPointFromEditor();
    m_point->mSetNormalPointType(static_cast<NormalEQPointType>(nId));
    connectPointToEditor();
}

// With the slider at 35, ticking stores 35 and moves the slider to 0; clearing the box moves it
// back to 35. Both moves go through mDealGain, which updates the edit and thereby the point.
void ZrCombinationWidgetEQParams::mDealRetore(bool bToggled)
{
    if (m_rememberedPosition == 0 && m_gainSlider->value() == 0) {
        // Nothing to restore: the box cannot be cleared.
        setRestoreChecked(true);
        return;
    }
    if (bToggled) {
        m_rememberedPosition = m_gainSlider->value();
        m_gainSlider->setValue(0);
    } else {
        m_gainSlider->setValue(m_rememberedPosition);
    }
}

void ZrCombinationWidgetEQParams::mDealGetFocusOrPressed()
{
    if (m_point)
        m_point->mSetChecked(true);
}

// Sets the box without running mDealRetore. Were that connected, dragging the slider from 35 to 0
// would tick the box and store 0 over the remembered position.
void ZrCombinationWidgetEQParams::setRestoreChecked(bool checked)
{
    disconnect(m_restoreBox, &ZrCheckBox::toggled, this, &ZrCombinationWidgetEQParams::mDealRetore);
    m_restoreBox->setChecked(checked);
    connect(m_restoreBox, &ZrCheckBox::toggled, this, &ZrCombinationWidgetEQParams::mDealRetore);
}

// Keeps mDealGain from writing the slider's coarser value back: a typed 3.54 dB sets position 35,
// which would return as 3.5.
void ZrCombinationWidgetEQParams::setSliderQuietly(int position)
{
    disconnect(m_gainSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetEQParams::mDealGain);
    m_gainSlider->setValue(position);
    connect(m_gainSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetEQParams::mDealGain);
}

// These connections are not unique, so each call needs a disconnectEditsFromPoint before the next,
// or a change would reach the point twice.
void ZrCombinationWidgetEQParams::connectEditsToPoint()
{
    connect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealEQPointByGain);
    connect(m_freqEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealEQPointByFreq);
    connect(m_qEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealEQPointBYQ);
    connect(&m_typeGroup, &QButtonGroup::idToggled, this,
            &ZrCombinationWidgetEQParams::mDealEQPointByType);
}

void ZrCombinationWidgetEQParams::disconnectEditsFromPoint()
{
    disconnect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealEQPointByGain);
    disconnect(m_freqEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealEQPointByFreq);
    disconnect(m_qEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetEQParams::mDealEQPointBYQ);
    disconnect(&m_typeGroup, &QButtonGroup::idToggled, this,
               &ZrCombinationWidgetEQParams::mDealEQPointByType);
}

void ZrCombinationWidgetEQParams::connectPointToEditor()
{
    // mValueChanged is overloaded; this editor listens to the form that carries an EQPointValue.
    connect(m_point, QOverload<EQPointValue>::of(&GraphicsEQPoint::mValueChanged), this,
            &ZrCombinationWidgetEQParams::mDealEQPointByPannel);
}

void ZrCombinationWidgetEQParams::disconnectPointFromEditor()
{
    disconnect(m_point, QOverload<EQPointValue>::of(&GraphicsEQPoint::mValueChanged), this,
               &ZrCombinationWidgetEQParams::mDealEQPointByPannel);
}
