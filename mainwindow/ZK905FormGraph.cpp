#include "mainwindow/ZK905Form.h"

#include "mainwindow/ChannelPoints.h"
#include "ui_ZK905Form.h"

#include "controls/eqgraph/CoordinateSerialCurve.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/values/ZrWidgetSysnchronizerStateValue.h"

#include <algorithm>

namespace {

using ChannelPoints::BandCount;
using ChannelPoints::HighPassIndex;
using ChannelPoints::LowPassIndex;
constexpr int ChannelPointCount = ChannelPoints::Count;
constexpr int DynamicEQSet = 9;

const QColor TotalCurveColor(0x3C, 0x85, 0xB3);
const QColor AxisColor(0x6D, 0x75, 0x7A);
const QColor ChannelColors[8] = {QColor(0xD8, 0xB5, 0x6A), QColor(0x56, 0xA5, 0x10), QColor(0x10, 0xA5, 0x95),
                                 QColor(0x2E, 0x64, 0xE0), QColor(0xA3, 0x2E, 0xE0), QColor(0xD2, 0x28, 0x74),
                                 QColor(0x8B, 0x3A, 0x3A), QColor(0xD2, 0x7C, 0x28)};

// Bands: 19.7 Hz to 20.6 kHz, +12 down to -24 dB. The filters move sideways only.
QVector<GraphicsEQPointSetup> channelPointRecords()
{
    QVector<GraphicsEQPointSetup> records(ChannelPointCount);
    for (int band = 0; band < BandCount; ++band) {
        records[band].label = QString::number(band + 1);
        records[band].width = records[band].height = 20;
        records[band].range = QRectF(19.7, 12, 20580.3, -36);
    }
    GraphicsEQPointSetup& lowPass = records[LowPassIndex];
    lowPass.label = QStringLiteral("LPF");
    lowPass.curveType = 3;
    lowPass.q = 0.64f;
    lowPass.range = QRectF(19.7, 0, 20580.3, 0);
    GraphicsEQPointSetup& highPass = records[HighPassIndex];
    highPass.label = QStringLiteral("HPF");
    highPass.curveType = 4;
    highPass.q = 0.76f;
    highPass.range = QRectF(19.6, 0, 20580.4, 0);
    for (GraphicsEQPointSetup* filter : {&lowPass, &highPass}) {
        filter->width = 33;
        filter->height = 22;
    }
    return records;
}

// 0 Hz to 21 kHz: each decade from 20 to 100 Hz, 200 Hz to 1 kHz and 2 to
// 10 kHz has the same spread of segments; then 20 kHz and 21 kHz.
QVector<AxisTick> frequencyTicks()
{
    const float decadeFractions[9] = {0.08768035f, 0.05216426f, 0.03662597f, 0.02885683f, 0.02219756f,
                                      0.02219756f, 0.01664817f, 0.01553829f, 0.01664817f};
    const char* const decadeLabels[3][9] = {{"20Hz", "", "", "50Hz", "", "", "", "", "100Hz"},
                                            {"200Hz", "", "", "500Hz", "", "", "", "", "1KHz"},
                                            {"2KHz", "", "", "5KHz", "", "", "", "", "10KHz"}};
    QVector<AxisTick> ticks(30);
    for (int decade = 0; decade < 3; ++decade) {
        const float scale = decade == 0 ? 10.0f : decade == 1 ? 100.0f : 1000.0f;
        for (int i = 0; i < 9; ++i) {
            AxisTick& tick = ticks[1 + 9 * decade + i];
            tick.value = scale * float(i + 2);
            tick.segmentFraction = decadeFractions[i];
            tick.label = QString::fromLatin1(decadeLabels[decade][i]);
        }
    }
    ticks[28].value = 20000.0f;
    ticks[28].label = QStringLiteral("20KHz");
    ticks[28].segmentFraction = decadeFractions[0];
    ticks[29].value = 21000.0f;
    ticks[29].segmentFraction = decadeFractions[6];
    return ticks;
}

} // namespace

// The graph draws the selected channel with the editable points of set
// "CHTotal"; the sets "CH1" to "CH8" only mirror the channels for their
// curves, and the dynamic-EQ set stays hidden.
void ZK905Form::mSetupEQGraph()
{
    EQPanel* panel = m_ui->eqParams_eqpannel_pannel;
    const QVector<GraphicsEQPointSetup> records = channelPointRecords();
    panel->mSetCrossGain(-12);
    panel->mSetCrossFrequency(0);
    panel->mAddEQPoints(records, QStringLiteral("CHTotal"));
    for (int channel = 1; channel <= 8; ++channel)
        panel->mAddEQPoints(records, QStringLiteral("CH%1").arg(channel));
    panel->mAddEQPoints(records.mid(0, 3), QString());

    panel->mFrequencyAxis().mSetLabelFormat(QStringLiteral("%.0fHz"));
    panel->mGainAxis().mSetLabelFormat(QStringLiteral("%.0fdB"));
    panel->mUpdateAxisLengths();
    panel->mGainAxis().mSetTicks(-12, 12, 3);
    panel->mFrequencyAxis().mSetTickArray(frequencyTicks());
    panel->mFrequencyAxis().mUpdateTickLengths();

    panel->mSetAxisColor(AxisColor);
    panel->mLayoutAxes();
    panel->mCreateCurves();
    panel->mSetCurveColor(0, TotalCurveColor);
    for (int channel = 1; channel <= 8; ++channel)
        panel->mSetCurveColor(channel, ChannelColors[channel - 1]);

    const QList<CoordinateSerialGraphicsPoint*>& sets = panel->mPointSets();
    const QList<CoordinateSerialCurve*>& curves = panel->mCurves();
    // Each point set up would redraw its whole curve; all are drawn once at the end.
    for (CoordinateSerialGraphicsPoint* set : sets)
        set->mSetCurveEnabled(false);
    sets[DynamicEQSet]->mSetVisible(false);
    for (int channel = 1; channel <= 8; ++channel)
        sets[channel]->mSetVisible(false);
    curves[DynamicEQSet]->mSetVisible(false);
    for (int channel = 1; channel <= 8; ++channel)
        curves[channel]->mSetVisible(false);

    for (int i = 0; i < ChannelPointCount; ++i) {
        GraphicsEQPoint* point = sets[0]->mPoint(i);
        point->mSetSetIndex(0);
        m_editablePoints.append(point);
    }

    EQPointValue band;
    band.frequency = 20;
    band.q = 1;
    EQPointValueSlope filter;
    filter.frequency = 20;
    filter.slope = SlopeType_12dB;
    for (int channel = 1; channel <= 8; ++channel) {
        QVector<GraphicsEQPoint*>& display = m_displayPoints[channel - 1];
        for (int i = 0; i < ChannelPointCount; ++i) {
            GraphicsEQPoint* point = sets[channel]->mPoint(i);
            point->mSetSetIndex(channel);
            display.append(point);
            if (i < BandCount) {
                point->mAddStateValue(band);
            } else {
                point->mAddStateValue(filter);
                point->mSetEQPointValue(filter);
            }
            point->mChangeState(0);
        }
        display[LowPassIndex]->mSetSlopType(SlopeType_12dB, true);
        display[LowPassIndex]->mSetCurverType(CurverType_Bessel);
        display[LowPassIndex]->mSetPassType(EQPointPassType_LowPass);
        display[HighPassIndex]->mSetSlopType(SlopeType_12dB, true);
        display[HighPassIndex]->mSetCurverType(CurverType_Linkwitz);
        display[HighPassIndex]->mSetPassType(EQPointPassType_HighPass);
    }

    for (int i = 0; i < 3; ++i) {
        GraphicsEQPoint* point = sets[DynamicEQSet]->mPoint(i);
        point->mSetSetIndex(DynamicEQSet);
        m_editablePoints.append(point);
    }
    m_editablePoints[LowPassIndex]->mSetEQPointValue(filter);
    m_editablePoints[HighPassIndex]->mSetEQPointValue(filter);
    for (CoordinateSerialGraphicsPoint* set : sets)
        set->mSetCurveEnabled(true);
    panel->mUpdateAllCurves();
}

// Every channel's curve follows that channel's editable points: holder c of
// each editable point is kept equal to channel c's display point.
void ZK905Form::mBindChannelCurves()
{
    for (int channel = 0; channel < 8; ++channel) {
        for (int i = 0; i < ChannelPointCount; ++i) {
            ZrWidgetSysnchronizerStateValue* sync = m_channelCurveList.mAddSynchronizer();
            sync->mAddStateValue(m_editablePoints[i]->mStateValue(channel));
            sync->mAddStateValue(m_displayPoints[channel][i]->mStateValue(0));
        }
    }
    m_channelCurveList.mResumeSync();
}

// The first strip whose channel button is checked; channel 1 when none is.
int ZK905Form::mSelectedChannel() const
{
    const auto strips = mChannelStrips();
    for (int channel = 0; channel < int(strips.size()); ++channel) {
        if (strips[channel]->mChannelButton()->isChecked())
            return channel;
    }
    return 0;
}

// Every control keeps all eight channels' values; selecting a channel only
// changes which of them the graph, the pass box and the link panel show.
// The strips and delay edits exist per channel and need nothing.
void ZK905Form::mSelectChannel()
{
    m_ui->main_widget_HFilter->mFreqEdit()->mSetRange(19.6f, 20600);
    m_ui->main_widget_LFilter->mFreqEdit()->mSetRange(19.6f, 20600);
    const int channel = mSelectedChannel();
    m_ui->eqParams_eqpannel_pannel->mSetCurveColor(0, ChannelColors[channel]);
    // The dynamic-EQ points keep showing channel 1.
    for (int i = 0; i < ChannelPointCount; ++i)
        m_editablePoints[i]->mChangeState(channel);
    m_ui->eqParams_checkbox_pass->mChangeState(channel);
    m_ui->main_widget_freellink->mSetCurrentChannel(channel);
    mRebuildFreeLinks(mFreeLinkMasks(), false);
}

// The strip buttons are exclusive: each change of channel runs this once.
void ZK905Form::mChangeChannel(bool bChecked)
{
    if (bChecked)
        mSelectChannel();
}

void ZK905Form::mDealActivationDEQ(bool bChecked)
{
    if (!bChecked)
        m_ui->title_rbtn_peq->setChecked(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->title_rbtn_deq, m_ui->title_rbtn_peq,
                                                           m_ui->title_label_deq, m_ui->title_label_peq})
        widget->setVisible(bChecked);
    mSelectChannel();
}

// Only the channel's curve is shown; its points stay hidden.
void ZK905Form::mDealCurveCH(bool bChecked)
{
    const auto boxes = mCurveCheckBoxes();
    const auto found = std::find(boxes.begin(), boxes.end(), sender());
    const int curve = found == boxes.end() ? 0 : int(found - boxes.begin()) + 1;
    m_ui->eqParams_eqpannel_pannel->mCurves()[curve]->mSetVisible(bChecked);
    m_ui->eqParams_eqpannel_pannel->update();
}
