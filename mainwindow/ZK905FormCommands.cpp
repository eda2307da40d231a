#include "mainwindow/ZK905Form.h"

#include "mainwindow/ChannelPoints.h"
#include "ui_ZK905Form.h"

#include "controls/editors/ZrCombinationWidgetSCItem.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ClampedValue.h"
#include "controls/widgets/ZrFocusSwitchMatrix.h"
#include "dialogs/formDEQModeDescription.h"

#include <QRadioButton>

namespace {

using ChannelPoints::BandCount;
using ChannelPoints::HighPassIndex;
using ChannelPoints::LowPassIndex;
constexpr int DynamicEQBands = 3;

// The high-pass edit's own minimum; a low-pass range may not start below
// the next step up.
constexpr double LowestFrequency = 19.6;
constexpr float LowestLowPassFrequency = 19.7f;
constexpr float HighestFrequency = 20600.0f;

// A crossover as a scene or the device holds it may lie above the panels'
// range, or be no number at all; the limit it sets the other filter's
// panel stays below the panels' maximum, and NaN counts as 0.
float crossoverLimit(float frequency)
{
    return zrClamped(frequency, 0.0f, HighestFrequency);
}

} // namespace

// The slider and the edit show the same volume; each sets the other without
// the other answering back. Only the edit is bound to the device.
void ZK905Form::mDealMainValueBySlider(int nValue)
{
    ZrLineEdit* edit = m_ui->mainVolume_lineedit_gain;
    disconnect(edit, &ZrLineEdit::mValueChanged, this, &ZK905Form::mDealMainValueByEdit);
    edit->mSetValue(nValue * 0.1f);
    connect(edit, &ZrLineEdit::mValueChanged, this, &ZK905Form::mDealMainValueByEdit);
}

void ZK905Form::mDealMainValueByEdit(float fValue)
{
    QSlider* slider = m_ui->mainVolume_vslider_mainVolume;
    disconnect(slider, &QSlider::valueChanged, this, &ZK905Form::mDealMainValueBySlider);
    slider->setValue(int(fValue * 10));
    connect(slider, &QSlider::valueChanged, this, &ZK905Form::mDealMainValueBySlider);
}

void ZK905Form::mDealDelayUint(QAbstractButton* pab, bool bChecked)
{
    if (!bChecked)
        return;
    ZrCombinationWidgetSC* delays = m_ui->main_widget_chcontrol;
    if (pab == m_ui->main_checkbox_ms)
        delays->mShowMs();
    else if (pab == m_ui->main_checkbox_cm)
        delays->mShowCM();
    else if (pab == m_ui->main_checkbox_inch)
        delays->mShowInch();
    mFillDelayFocusMatrix();
}

// The device's delay unit; an id without a button changes nothing.
void ZK905Form::mDealDaleyUintLoadWidget(int nID)
{
    if (QAbstractButton* unit = m_delayUnitGroup.button(nID))
        unit->setChecked(true);
    mFillDelayFocusMatrix();
}

// The arrow keys walk the edits of the unit shown.
void ZK905Form::mFillDelayFocusMatrix()
{
    ZrCombinationWidgetSC* delays = m_ui->main_widget_chcontrol;
    m_delayFocusMatrix->mSetWidget(0, 0, delays->mEditFL());
    m_delayFocusMatrix->mSetWidget(0, 1, delays->mEditFR());
    m_delayFocusMatrix->mSetWidget(1, 0, delays->mEditRL());
    m_delayFocusMatrix->mSetWidget(1, 1, delays->mEditRR());
    m_delayFocusMatrix->mSetWidget(2, 0, delays->mEditCenter());
    m_delayFocusMatrix->mSetWidget(2, 1, delays->mEditSub());
    m_delayFocusMatrix->mSetWidget(3, 0, delays->mEditCenter2());
    m_delayFocusMatrix->mSetWidget(3, 1, delays->mEditSub2());
}

// Listening-position mode: the regulator sets the four corner delays, so
// their items move to its corners and only show the values it gives them.
void ZK905Form::on_main_checkbox_delayCustomMode_toggled(bool checked)
{
    ZrCombinationWidgetSC* delays = m_ui->main_widget_chcontrol;
    for (int corner = 0; corner < 4; ++corner) {
        ZrCombinationWidgetSCItem* item = delays->mItem(corner);
        item->mButton()->setVisible(!checked);
        item->mCurrentEdit()->setReadOnly(checked);
    }
    const int leftShift = checked ? -10 : 10;
    const int rightShift = checked ? 15 : -15;
    delays->mItem(0)->mMoveLabels(leftShift);
    delays->mItem(2)->mMoveLabels(leftShift);
    delays->mItem(1)->mMoveLabels(rightShift);
    delays->mItem(3)->mMoveLabels(rightShift);

    delays->mCarLabel()->setVisible(!checked);
    for (int other = 4; other < 8; ++other)
        delays->mItem(other)->setVisible(!checked);
    QWidget* const regulatorParts[] = {m_ui->main_widget_regulator, m_ui->main_label_horn1, m_ui->main_label_horn2,
                                       m_ui->main_label_horn3,      m_ui->main_label_horn4, m_ui->main_label_ch1,
                                       m_ui->main_label_ch2,        m_ui->main_label_ch3,   m_ui->main_label_ch4};
    for (QWidget* part : regulatorParts)
        part->setVisible(checked);
    if (checked)
        delays->mPlaceItemsForRegulator();
    else
        delays->mPlaceItemsDefault();
    mShowDelayModeText();
}

// The low-pass frequency cannot go below the high-pass one. The limit is the
// user's: the low-pass panel still shows its own point's frequency, also
// one a scene or the device holds below the high-pass one.
void ZK905Form::mDealHPF(float frequency)
{
    const float fFreq = crossoverLimit(frequency);
    GraphicsEQPoint* lowPass = m_editablePoints[LowPassIndex];
    QRectF range = lowPass->mRange();
    range.setLeft(fFreq);
    lowPass->mSetRange(range);

    ZrCombinationWidgetFilter* filter = m_ui->main_widget_LFilter;
    // The single-precision 19.6 of the high-pass minimum lies just above
    // the double 19.6 and is taken as it is.
    const float minimum = double(fFreq) <= LowestFrequency ? LowestLowPassFrequency : fFreq;
    filter->mFreqEdit()->mSetRange(minimum, filter->mFreqEdit()->mGetMaximum());
    filter->mFreqSlider()->mSetPositionLimits(int(fFreq * 10), filter->mFreqSlider()->mGetUpperLimit());
}

// The high-pass frequency cannot go above the low-pass one; the limit is
// the user's, as above. A low-pass below the high-pass edit's own end leaves
// the high-pass only that end.
void ZK905Form::mDealLPF(float frequency)
{
    const float fFreq = qMax(crossoverLimit(frequency), float(LowestFrequency));
    GraphicsEQPoint* highPass = m_editablePoints[HighPassIndex];
    QRectF range = highPass->mRange();
    range.setWidth(fFreq - range.left());
    highPass->mSetRange(range);

    ZrCombinationWidgetFilter* filter = m_ui->main_widget_HFilter;
    filter->mFreqEdit()->mSetRange(float(LowestFrequency), fFreq);
    filter->mFreqSlider()->mSetPositionLimits(filter->mFreqSlider()->mGetLowerLimit(), int(fFreq * 10));
}

// The overlay over the EQ area tells that the channel's EQ is bypassed.
void ZK905Form::mEQPass(bool bChecked)
{
    m_ui->eqParam_label_eqpass->setVisible(bChecked);
}

// Graphic EQ: the bands keep their frequencies and Q; only gains move.
void ZK905Form::on_eqs_checkBox_lockfq_toggled(bool checked)
{
    mShowLockText();
    for (int band = 0; band < BandCount; ++band)
        m_editablePoints[band]->mSetFreqLocked(checked);
    const auto bands = mBandEditors();
    for (ZrCombinationWidgetEQParams* band : bands)
        band->mQEdit()->setReadOnly(checked);
    for (ZrCombinationWidgetEQParams* band : bands)
        band->mFreqEdit()->setReadOnly(checked);
}

// The dynamic-EQ controls show the holder of the shown channel's chosen band.
void ZK905Form::mDealDEQEQPointStateChanged(int nIndex)
{
    mShowDynamicEQHolder(m_deqBandGroup.checkedId() + DynamicEQBands * nIndex);
}

void ZK905Form::mDealEQPointIndex(int nID)
{
    mShowDynamicEQHolder(nID + DynamicEQBands * m_deqBandGroup.mGetCurrentIndex());
}

void ZK905Form::mShowDynamicEQHolder(int index)
{
    m_deqWorkModeGroup.mChangeState(index);
    m_ui->ais_edit_ais->mChangeState(index);
}

void ZK905Form::on_ais_btn_question_clicked()
{
    formDEQModeDescription help;
    help.mRetranslateUi();
    help.exec();
}

// Mixing mode (true) or switching between sources.
void ZK905Form::mDealSoundModeChange(bool bChecked)
{
    mShowSoundModeText();
    if (bChecked) {
        m_ui->title_label_modeSelect->hide();
        m_ui->title_combo_mode->hide();
    }
    m_ui->label_10->setVisible(bChecked);
    m_ui->title_combo_level->setVisible(bChecked);
}

void ZK905Form::mDealDeviceTypeChanged(ZrVirtualDeviceZK905::DeviceType dt)
{
    const bool highLevel = dt == ZrVirtualDeviceZK905::DeviceType_HighLevel;
    m_ui->title_rbtn_hl->setVisible(highLevel);
    m_ui->title_combo_level->setVisible(!highLevel);
    m_ui->label->setVisible(!highLevel);
}

// A source without a button changes nothing.
void ZK905Form::mDealPlaySourceChanged(int nSource)
{
    if (QAbstractButton* source = m_playSourceGroup.button(nSource))
        source->setChecked(true);
}

// The device's sound effects switched off: nothing that tunes them can be used.
void ZK905Form::mDealSystemEQPassStateChanged(bool bEabled)
{
    const Ui_ZK905Form& ui = *m_ui;
    QWidget* const tuning[] = {
        ui.main_widget_eqParams, ui.main_widget_mainVolume, ui.main_widget_ch1,      ui.main_widget_ch2,
        ui.main_widget_ch3,      ui.main_widget_ch4,        ui.main_widget_ch5,      ui.main_widget_ch6,
        ui.main_widget_ch7,      ui.main_widget_ch8,        ui.main_btn_resetOutput, ui.main_checkbox_configLock,
        ui.main_widget_chcontrol, ui.title_combo_ss,        ui.title_combo_mode,     ui.title_label_mode,
        ui.title_combo_level,    ui.title_btn_option,       ui.title_btn_save,       ui.title_btn_load,
        ui.title_ck_mode,        ui.title_label_mode,       ui.label_10,             ui.label_11,
        ui.main_widget_freellink, ui.title_label_modeSelect, ui.label_5,             ui.eqParam_label_eqpass};
    for (QWidget* widget : tuning)
        widget->setEnabled(bEabled);
}

// The speakers' positions may only be changed with the lock open.
void ZK905Form::on_main_checkbox_configLock_toggled(bool checked)
{
    for (ZrCombinationWidgetCH* strip : mChannelStrips())
        strip->mPositionComboBox()->setEnabled(checked);
    mShowConfigLockText();
}

// Kept, though nothing reads it.
void ZK905Form::mDealChannelBtnClick(bool bChecked)
{
    if (bChecked)
        m_currentChannelButton = qobject_cast<QRadioButton*>(sender());
}

// Slots without effect: the form's signals reach them, or nothing does.
void ZK905Form::mReset()
{
}

void ZK905Form::mDealJointAdjustment(bool)
{
}

void ZK905Form::mDealActionSourcePreference()
{
}

void ZK905Form::mDealActionSourcePreferenceFromDevice(int)
{
}

void ZK905Form::mDealNoiseGateThreshold()
{
}

void ZK905Form::mDealPEQAndDEQChange(bool)
{
}

void ZK905Form::mDealAIS(bool)
{
}

void ZK905Form::mDealADDeviceToWidget(int)
{
}

void ZK905Form::mDealActionSoundSourceInput()
{
}

void ZK905Form::mDealActionSoundSourceInputFromDevice(int)
{
}

void ZK905Form::mDealDEQMode(bool)
{
}
