/*
 * Builds the strip for one channel and keeps its gain slider and gain edit in step. The slider
 * counts in tenths of a dB and the edit in dB, so each handler scales by ten and detaches the
 * opposite handler while it writes, which stops a change from bouncing back. Only that one link is
 * cut, so other listeners still hear both controls. The constructor creates and places the
 * children, sets the gain ranges, connects the handlers and only then gives the starting values.
 * After a language change mRetranslateUi has to be called to renew the texts set from code.
 */
#include "controls/editors/ZrCombinationWidgetCH.h"

#include "controls/values/ClampedValue.h"
#include "controls/widgets/ZrCheckBox.h"
#include "controls/widgets/ZrLineEdit.h"
#include "controls/widgets/ZrRadioButton.h"
#include "controls/widgets/ZrSlider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

// Sizes the text table and bounds the loops that fill and retranslate the combo, so all three
// change together.
const int kPositionCount = 8;
// The bottom of the gain range, which the edit shows as a word instead of a number.
const float kGainOff = -60.0f;

// Style classes are named in the main window's translation context.
void setStyleClass(QWidget* widget, const char* styleClass)
{
    // The property is a string list, so a style sheet can match one entry with the ~= selector.
    // Where no translation is loaded, translate gives back the name itself.
    widget->setProperty("class", QStringList { QCoreApplication::translate("ZK905Form", styleClass) });
}

} // namespace

ZrCombinationWidgetCH::ZrCombinationWidgetCH(QWidget* parent)
    : ZrCombinationWidget(parent)
{
    // In their focus order. The combo's line edit joins the focus chain
    // right behind its combo; made later, it would sit after the strip's
    // other controls, and Shift+Tab would jump from the next strip back to it.
    m_channelButton = new ZrRadioButton(this);
    m_channelLabel = new QLabel(this);
    m_positionCombo = new QComboBox(this);
    setUpPositionCombo();
    m_gainSlider = new ZrSlider(Qt::Vertical, this);
    m_gainEdit = new ZrLineEdit(this);
    m_muteBox = new ZrCheckBox(this);
    m_phaseBox = new ZrCheckBox(this);
    m_phaseLabel = new QLabel(this);
    m_linkFlagLabel = new QLabel(this);
    m_jointFlagLabel = new QLabel(this);
    // Shared by the select button, its name label and both flag labels, which lie on top of one
    // another.
    const QRect nameRect(0, 0, 80, 26);
    for (QWidget* child : std::initializer_list<QWidget*> { m_channelButton, m_channelLabel, m_positionCombo,
             m_gainSlider, m_gainEdit, m_muteBox, m_phaseBox, m_phaseLabel, m_linkFlagLabel, m_jointFlagLabel })
        mAddWidget(child);
    m_channelButton->setGeometry(nameRect);
    m_channelLabel->setGeometry(nameRect);
    m_linkFlagLabel->setGeometry(nameRect);
    m_jointFlagLabel->setGeometry(nameRect);
    m_positionCombo->setGeometry(0, 31, 80, 24);
    m_gainSlider->setGeometry(2, 59, 76, 96);
    m_muteBox->setGeometry(31, 158, 17, 14);
    m_gainEdit->setGeometry(0, 178, 48, 22);
    m_phaseBox->setGeometry(47, 178, 33, 22);
    m_phaseLabel->setGeometry(47, 178, 33, 22);
    for (QLabel* label : { m_channelLabel, m_phaseLabel, m_linkFlagLabel, m_jointFlagLabel }) {
        // Lets a click on a caption through to the button beneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAlignment(Qt::AlignCenter);
    }
    m_gainEdit->setAlignment(Qt::AlignCenter);
    // The labels lie on top of the buttons they describe.
    m_channelLabel->raise();
    // Raising also puts the channel label above the two flag labels, which were made later and
    // share its rectangle.
    m_phaseLabel->raise();

    setStyleClass(m_channelButton, "chChannel");
    setStyleClass(m_channelLabel, "chChannelLabel");
    setStyleClass(m_positionCombo, "chPos");
    setStyleClass(m_gainSlider, "chSlider");
    setStyleClass(m_muteBox, "mute");
    setStyleClass(m_phaseLabel, "labelPN");
    setStyleClass(m_gainEdit, "editLineStyle");
    setStyleClass(m_phaseBox, "chPN");
    setStyleClass(m_linkFlagLabel, "chChannelLabelFlag");
    setStyleClass(m_jointFlagLabel, "chChannelLabelFlag");

    // Runs before the connections below, so setting up one gain control does not write into the
    // other.
    setUpGain();
    connect(m_gainSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetCH::mDealSetGainBySlider);
    connect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetCH::mDealSetGainByEdit);
    connect(m_phaseBox, &ZrCheckBox::toggled, this, &ZrCombinationWidgetCH::mDealPN);
    // Comes after the connection, so the toggle runs mDealPN and gives the phase label its first
    // text.
    m_phaseBox->setChecked(true);
    // -600 tenths is -60 dB, the "off" end. The handlers are connected by now, so a change made
    // here reaches the edit as well.
    m_gainSlider->setValue(-600);
    m_linkFlagLabel->hide();
    m_jointFlagLabel->hide();
}

void ZrCombinationWidgetCH::setUpGain()
{
    m_gainSlider->mSetRange(kGainOff, 0.0f, 0.1f);
    m_gainSlider->mAddStateValue(kGainOff);
    // Whole positions in tenths of a dB: -600 * 0.1 is -60 dB, the same span as the edit's range
    // below.
    m_gainSlider->setRange(-600, 0);
    m_gainSlider->mChangeState(0);
    m_gainEdit->mAddStateValue(0.0f);
    m_gainEdit->mSetRange(kGainOff, 0.0f);
    m_gainEdit->mSetSpecialValueText(kGainOff, tr("关闭"));
    m_gainEdit->mChangeState(0);
}

void ZrCombinationWidgetCH::setUpPositionCombo()
{
    // A combo box has no text alignment of its own. A line edit supplies it, and read-only keeps
    // the choice to the listed entries.
    auto* shownText = new QLineEdit(m_positionCombo);
    shownText->setReadOnly(true);
    shownText->setAlignment(Qt::AlignCenter);
    shownText->setStyleSheet("background:transparent;");
    m_positionCombo->setLineEdit(shownText);
    m_positionCombo->setView(new QListView);
    m_positionCombo->setStyleSheet(
        "QComboBox QAbstractItemView::item{background:#1D1D33;border-color:#8CC10b;}"
        "QComboBox QAbstractItemView::item:hover{background:#8CC10b;color:#FF95949D;}");
    for (int i = 0; i < kPositionCount; ++i)
        m_positionCombo->addItem(positionText(i));
}

// The index must lie in 0 to 7, as it is not checked. The table holds only marked source texts; tr
// runs at each call, so a later call gives the language then in use.
QString ZrCombinationWidgetCH::positionText(int index)
{
    static const char* const texts[kPositionCount] = {
        QT_TR_NOOP("空"), QT_TR_NOOP("前左"), QT_TR_NOOP("前右"), QT_TR_NOOP("后左"),
        QT_TR_NOOP("后右"), QT_TR_NOOP("前左+前右"), QT_TR_NOOP("前左+后左"), QT_TR_NOOP("前右+后右"),
    };
    return tr(texts[index]);
}

void ZrCombinationWidgetCH::mSetChannelName(const QString& name)
{
    // All three labels carry the name, so showing or hiding a flag needs no text update.
    m_channelLabel->setText(name);
    m_linkFlagLabel->setText(name);
    m_jointFlagLabel->setText(name);
}

void ZrCombinationWidgetCH::mSetLinkFlagVisible(bool visible)
{
    m_linkFlagLabel->setVisible(visible);
}

void ZrCombinationWidgetCH::mSetJointFlagVisible(bool visible)
{
    m_jointFlagLabel->setVisible(visible);
}

void ZrCombinationWidgetCH::mRetranslateUi()
{
    // Entries are renamed in place, not cleared and refilled, so the current selection survives.
    for (int i = 0; i < kPositionCount; ++i)
        m_positionCombo->setItemText(i, positionText(i));
    m_gainEdit->mSetSpecialValueText(kGainOff, tr("关闭"));
    // The box itself has not changed and will not emit toggled, so the handler is called directly
    // to renew the label.
    mDealPN(m_phaseBox->isChecked());
}

void ZrCombinationWidgetCH::mDealSetGainBySlider(int nValue)
{
    // Without this the edit's signal would come back through mDealSetGainByEdit and set the slider
    // again. Position -125 gives -12.5 dB.
    disconnect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetCH::mDealSetGainByEdit);
    m_gainEdit->mSetValue(nValue * 0.1f);
    connect(m_gainEdit, &ZrLineEdit::mValueChanged, this, &ZrCombinationWidgetCH::mDealSetGainByEdit);
}

void ZrCombinationWidgetCH::mDealSetGainByEdit(float fValue)
{
    disconnect(m_gainSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetCH::mDealSetGainBySlider);
    // Rounded because a float product can fall just short of a whole number: -12.3 dB has to land
    // on position -123. The slider's current limits are passed as the bounds.
    m_gainSlider->setValue(zrRoundedInt(fValue * 10.0f, m_gainSlider->minimum(), m_gainSlider->maximum()));
    connect(m_gainSlider, &ZrSlider::valueChanged, this, &ZrCombinationWidgetCH::mDealSetGainBySlider);
}

void ZrCombinationWidgetCH::mDealPN(bool bChecked)
{
    // Checked means inverted phase, unchecked means normal phase.
    m_phaseLabel->setText(bChecked ? tr("反相") : tr("正相"));
}
