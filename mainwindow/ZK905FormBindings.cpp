#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "controls/eqgraph/GraphicsEQPoint.h"

namespace {

constexpr int ChannelCount = 8;
constexpr int DynamicEQChannels = 6;
constexpr int DynamicEQHolders = 3 * DynamicEQChannels;
constexpr int BandCount = 31;
constexpr int LowPassIndex = 31;
constexpr int HighPassIndex = 32;
constexpr int FirstDynamicEQIndex = 33;
constexpr int TypeGroupHolders = 6;

EQPointValue bandStart(float frequency)
{
    EQPointValue value;
    value.type = NormalEQPointType_PEQ;
    value.frequency = frequency;
    value.gain = 0;
    value.q = 1.0f;
    return value;
}

EQPointValueSlope filterStart(float frequency)
{
    EQPointValueSlope value;
    value.frequency = frequency;
    value.slope = SlopeType_12dB;
    value.family = CurverType_Linkwitz;
    return value;
}

// A band-type group whose holders all start on the peaking button.
void fillTypeGroup(ZrButtonGroup& group, QAbstractButton* peaking, QAbstractButton* shelf)
{
    for (int holder = 0; holder < TypeGroupHolders; ++holder)
        group.mAddStateValue(peaking);
    group.addButton(peaking);
    group.addButton(shelf);
    group.mChangeState(0);
}

} // namespace

// One value holder per channel behind every control that shows a device
// value (three per channel for the dynamic-EQ bands). The start values stand
// only until the default scene arrives through the bindings.
void ZK905Form::mCreateStateValues()
{
    m_ui->mainVolume_lineedit_gain->mAddStateValue(0.0f);
    m_ui->mainVolume_lineedit_gain->mChangeState(0);

    m_delayUnitGroup.addButton(m_ui->main_checkbox_ms, 0);
    m_delayUnitGroup.addButton(m_ui->main_checkbox_cm, 1);
    m_delayUnitGroup.addButton(m_ui->main_checkbox_inch, 2);

    fillTypeGroup(m_lowBandTypeGroup, m_ui->eqs_rbtn_peqL, m_ui->eqs_rbtn_lsL);
    fillTypeGroup(m_highBandTypeGroup, m_ui->eqs_rbtn_peqH, m_ui->eqs_rbtn_lsH);

    for (int holder = 0; holder < DynamicEQHolders; ++holder)
        m_deqWorkModeGroup.mAddStateValue(m_ui->ais_rbtn_off);
    m_deqWorkModeGroup.addButton(m_ui->ais_rbtn_above, 2);
    m_deqWorkModeGroup.addButton(m_ui->ais_rbtn_below, 1);
    m_deqWorkModeGroup.addButton(m_ui->ais_rbtn_off, 0);
    m_deqWorkModeGroup.mChangeState(0);

    for (int channel = 0; channel < ChannelCount; ++channel)
        m_ui->eqParams_checkbox_pass->mAddStateValue(false);
    m_ui->eqParams_checkbox_pass->mChangeState(0);

    for (int band = 0; band < BandCount; ++band) {
        GraphicsEQPoint* point = m_editablePoints[band];
        for (int channel = 0; channel < ChannelCount; ++channel)
            point->mAddStateValue(bandStart(20.0f + 200.0f * float(band + 1)));
        point->mSetPassType(EQPointPassType_None);
        point->mSetNormalPointType(NormalEQPointType_PEQ);
        point->mChangeState(0);
    }
    for (int band = 0; band < 3; ++band) {
        GraphicsEQPoint* point = m_editablePoints[FirstDynamicEQIndex + band];
        for (int channel = 0; channel < DynamicEQChannels; ++channel)
            point->mAddStateValue(bandStart(220.0f + 200.0f * float(band)));
        point->mSetPassType(EQPointPassType_None);
        point->mSetNormalPointType(NormalEQPointType_PEQ);
        point->mChangeState(0);
    }
    const struct
    {
        int index;
        float frequency;
        int passType;
    } filters[] = {{LowPassIndex, 20600.0f, EQPointPassType_LowPass}, {HighPassIndex, 19.3f, EQPointPassType_HighPass}};
    for (const auto& filter : filters) {
        GraphicsEQPoint* point = m_editablePoints[filter.index];
        for (int channel = 0; channel < ChannelCount; ++channel)
            point->mAddStateValue(filterStart(filter.frequency));
        point->mSetPassType(filter.passType);
        point->mChangeState(0);
    }

    ZrLineEdit* level = m_ui->ais_edit_ais;
    for (int holder = 0; holder < DynamicEQHolders; ++holder)
        level->mAddStateValue(float(holder));
    level->mSetDecimals(3);
    level->mSetStep(0.005f);
    level->mChangeState(0);
}

void ZK905Form::mBindControlsToDevice()
{
}

void ZK905Form::mBindDeviceToControls()
{
}
