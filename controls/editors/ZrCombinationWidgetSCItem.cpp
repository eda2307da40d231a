/*
 * Keeps one delay in three edits, one per unit, that lie on top of each other with only one
 * visible. A change of the millisecond edit is converted into the other two, while a change in
 * centimetres or inches is first confirmed in milliseconds and reaches the third unit from there.
 * Each conversion cuts the opposite link while it writes, which stops the edits from answering
 * each other in a loop.
 */
#include "controls/editors/ZrCombinationWidgetSCItem.h"

#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"

#include <QLabel>

// The limits and steps handed to createEdit follow from the header's factors: 20 ms * 34 = 680 cm
// and 0.023 ms * 34 = 0.782 cm, and likewise 20 * 13.385827 for the inch limit. Changing a factor
// or the millisecond range means recomputing these numbers.
ZrCombinationWidgetSCItem::ZrCombinationWidgetSCItem(QWidget* parent, int layoutMode)
    : ZrCombinationWidget(parent)
    // The three grids and upper limits are the millisecond ones converted, so they line up.
    , m_cmEdit(createEdit(2, 680.0f, 0.782f))
    , m_msEdit(createEdit(3, 20.0f, 0.023f))
    , m_inchEdit(createEdit(2, 267.71655f, 0.30787402f))
    , m_nameLabel(createLabel(tr("scItemLabelName")))
    , m_button(new ZrRadioButton(this))
    , m_linkFlagLabel(createLabel(tr("scItemChannelLabel")))
    , m_jointFlagLabel(createLabel(tr("scItemChannelLabel")))
{
    mAddWidget(m_cmEdit);
    mAddWidget(m_msEdit);
    mAddWidget(m_inchEdit);
    mAddWidget(m_nameLabel);
    mAddWidget(m_button);
    mAddWidget(m_linkFlagLabel);
    mAddWidget(m_jointFlagLabel);
    for (ZrLineEdit* edit : { m_cmEdit, m_msEdit, m_inchEdit })
        edit->setProperty("class", QStringList { tr("eqEditStyle"), tr("scItemEdit") });
    m_button->setProperty("class", QStringList { tr("scItemChannel") });
    // The label covers the strip from y 15 down, across the edit and the button, so it must let
    // mouse events through to them.
    m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nameLabel->hide();
    m_linkFlagLabel->hide();
    m_jointFlagLabel->hide();
    showOnly(m_msEdit);
    placeChildren(layoutMode);
    resize(58, 24);

    connect(m_msEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealMsToCM);
    connect(m_msEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealMsToInch);
    connect(m_cmEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealCMToMs);
    connect(m_inchEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealInchToMs);
    // Before the user types there, the other units hold what the millisecond
    // edit holds: a delay held beyond the edits' range then changes when the
    // user confirms the end they show.
    connect(m_cmEdit, &ZrLineEdit::mGetFocus, this,
            [this] { m_cmEdit->mSetHeldValue(m_msEdit->mHeldValue() * kCentimetresPerMs); });
    connect(m_inchEdit, &ZrLineEdit::mGetFocus, this,
            [this] { m_inchEdit->mSetHeldValue(m_msEdit->mHeldValue() * kInchesPerMs); });
}

// The value is set last, when decimals, range, step and snapping are already in place.
ZrLineEdit* ZrCombinationWidgetSCItem::createEdit(int decimals, float maximum, float step)
{
    auto* edit = new ZrLineEdit(this);
    edit->mSetDecimals(decimals);
    edit->mSetRange(0.0f, maximum);
    edit->mSetStep(step);
    edit->mSetSnapToStep(true);
    edit->mSetValue(1.0f);
    return edit;
}

QLabel* ZrCombinationWidgetSCItem::createLabel(const QString& styleClass)
{
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("class", QStringList { styleClass });
    return label;
}

// All three edits get the same rectangle, so a unit switch moves nothing. Mode 1 gives the edit x
// 0 to 34 and the button 34 to 58; any other value gives the button 0 to 24 and the edit 24 to 58.
// Both fill the 58 by 24 size set in the constructor.
void ZrCombinationWidgetSCItem::placeChildren(int layoutMode)
{
    const bool editFirst = layoutMode == 1;
    const QRect editRect = editFirst ? QRect(0, 0, 34, 24) : QRect(24, 0, 34, 24);
    for (ZrLineEdit* edit : { m_cmEdit, m_msEdit, m_inchEdit })
        edit->setGeometry(editRect);
    m_button->setGeometry(editFirst ? QRect(34, 0, 24, 24) : QRect(0, 0, 24, 24));
    const QRect flagRect = editFirst ? QRect(42, 0, 24, 24) : QRect(0, 0, 24, 24);
    m_linkFlagLabel->setGeometry(flagRect);
    m_jointFlagLabel->setGeometry(flagRect);
    m_nameLabel->setGeometry(0, 15, 64, 29);
}

ZrLineEdit* ZrCombinationWidgetSCItem::mCurrentEdit() const
{
    // isHidden looks at the edit's own state. isVisible would also be false while a parent is not
    // shown, and the inch edit would then be returned whatever the unit.
    if (!m_msEdit->isHidden())
        return m_msEdit;
    if (!m_cmEdit->isHidden())
        return m_cmEdit;
    return m_inchEdit;
}

void ZrCombinationWidgetSCItem::mShowMs()
{
    showOnly(m_msEdit);
}

void ZrCombinationWidgetSCItem::mShowCM()
{
    showOnly(m_cmEdit);
}

void ZrCombinationWidgetSCItem::mShowInch()
{
    showOnly(m_inchEdit);
}

void ZrCombinationWidgetSCItem::showOnly(ZrLineEdit* shown)
{
    for (ZrLineEdit* edit : { m_cmEdit, m_msEdit, m_inchEdit })
        edit->setVisible(edit == shown);
}

void ZrCombinationWidgetSCItem::mSetName(const QString& name)
{
    m_nameLabel->setText(name);
}

// The label's text is the only store of the name, so this works while the label is hidden.
QString ZrCombinationWidgetSCItem::mName() const
{
    return m_nameLabel->text();
}

void ZrCombinationWidgetSCItem::mSetLinkFlagVisible(bool visible)
{
    m_linkFlagLabel->setVisible(visible);
}

void ZrCombinationWidgetSCItem::mSetJointFlagVisible(bool visible)
{
    m_jointFlagLabel->setVisible(visible);
}

// The flags travel with the name label so they stay inside the item.
void ZrCombinationWidgetSCItem::mMoveLabels(int dx)
{
    for (QLabel* label : { m_nameLabel, m_linkFlagLabel, m_jointFlagLabel })
        label->move(label->x() + dx, label->y());
}

void ZrCombinationWidgetSCItem::mDealMsToCM(float fValue)
{
    // Without this cut, writing the centimetre edit could call mDealCMToMs and put a converted,
    // possibly rounded value back into the master. The disconnect and connect must stay paired,
    // because a connect alone would add a second connection and run the slot twice.
    disconnect(m_cmEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealCMToMs);
    m_cmEdit->mSetValue(fValue * kCentimetresPerMs);
    connect(m_cmEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealCMToMs);
}

void ZrCombinationWidgetSCItem::mDealMsToInch(float fValue)
{
    disconnect(m_inchEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealInchToMs);
    m_inchEdit->mSetValue(fValue * kInchesPerMs);
    connect(m_inchEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealInchToMs);
}

// Only the user changes the other units' edits: their value is confirmed
// in milliseconds.
void ZrCombinationWidgetSCItem::mDealCMToMs(float fValue)
{
    // Only the link back to centimetres is cut, so the text being edited is not overwritten while
    // inches still follow: 340 cm becomes 10 ms, which mDealMsToInch turns into about 133.86
    // inches.
    disconnect(m_msEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealMsToCM);
    m_msEdit->mConfirmValue(fValue / kCentimetresPerMs);
    connect(m_msEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealMsToCM);
}

void ZrCombinationWidgetSCItem::mDealInchToMs(float fValue)
{
    // Here the inch link is cut and the centimetre one stays, so centimetres follow the new
    // millisecond value.
    disconnect(m_msEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealMsToInch);
    m_msEdit->mConfirmValue(fValue / kInchesPerMs);
    connect(m_msEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetSCItem::mDealMsToInch);
}
