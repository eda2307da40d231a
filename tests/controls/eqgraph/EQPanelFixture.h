/*
 * Builds an EQ panel in a known state for the tests and fills it with tunings. setUpPanel feeds
 * channelRecords to the panel, fits the axes with labelledFrequencyTicks, creates the curves and
 * then hands every point its holders through addHolders. Tunings come afterwards: tuneChannel
 * writes through the points into whichever holder they show, so tuneHolders has showHolder select
 * one before each call.
 */
#pragma once

#include "controls/eqgraph/CoordinateSerialCurve.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "tests/controls/eqgraph/EQGraphAxes.h"

#include <QVector>
#include <cmath>

// The graph as the main window sets it up: point sets of 31 bands, "LPF" and
// "HPF", the two axes, one curve per set, every point showing holder 0.
namespace eqfixture {

// Indices 0 to 30 are the bands, so i < kBands tells a band from a filter; the same number 31 is
// also the index of the first filter.
constexpr int kBands = 31;
constexpr int kLowPass = 31;
constexpr int kHighPass = 32;

inline QVector<GraphicsEQPointSetup> channelRecords()
{
    QVector<GraphicsEQPointSetup> records(33);
    for (int i = 0; i < kBands; ++i) {
        records[i].label = QString::number(i + 1);
        records[i].width = records[i].height = 20;
        // The height is negative because gain runs downwards from the top: 12 - 36 gives a lowest
        // gain of -24 dB, and 19.7 + 20580.3 a highest frequency of 20600 Hz.
        records[i].range = QRectF(19.7, 12, 20580.3, -36);
    }
    records[kLowPass].label = "LPF";
    records[kLowPass].curveType = 3;
    records[kLowPass].q = 0.64f;
    records[kLowPass].range = QRectF(19.7, 0, 20580.3, 0);
    records[kHighPass].label = "HPF";
    records[kHighPass].curveType = 4;
    records[kHighPass].q = 0.76f;
    // A height of 0 pins the filter's gain to 0 dB. The left edge is 19.6 instead of the
    // low-pass's 19.7, so the high-pass can reach the frequency at which it counts as off.
    records[kHighPass].range = QRectF(19.6, 0, 20580.4, 0);
    for (int i : {kLowPass, kHighPass}) {
        records[i].width = 33;
        records[i].height = 22;
    }
    return records;
}

inline QVector<AxisTick> labelledFrequencyTicks()
{
    QVector<AxisTick> ticks = eqFrequencyTicks();
    const char* labels[][2] = {{"20", "20Hz"},   {"50", "50Hz"},   {"100", "100Hz"}, {"200", "200Hz"},
                               {"500", "500Hz"}, {"1000", "1KHz"}, {"2000", "2KHz"}, {"5000", "5KHz"},
                               {"10000", "10KHz"}, {"20000", "20KHz"}};
    for (AxisTick& tick : ticks) {
        for (const auto& label : labels) {
            // Exact float comparison works here because whole numbers up to 20000 have an exact
            // float form. A tick that matches no entry keeps the label it came with.
            if (tick.value == QString(label[0]).toFloat())
                tick.label = label[1];
        }
    }
    return ticks;
}

// Gives every point of the set `holders` holders (bands: 20 Hz, 0 dB, Q 1;
// filters: 20 Hz, 12 dB/oct, Linkwitz) and shows holder 0.
inline void addHolders(CoordinateSerialGraphicsPoint* set, int holders)
{
    for (int i = 0; i < set->mCount(); ++i) {
        GraphicsEQPoint* point = set->mPoint(i);
        for (int h = 0; h < holders; ++h) {
            if (i < kBands) {
                EQPointValue value;
                value.frequency = 20;
                value.q = 1;
                point->mAddStateValue(value);
            } else {
                EQPointValueSlope value;
                value.frequency = 20;
                value.slope = SlopeType_12dB;
                point->mAddStateValue(value);
            }
        }
        point->mChangeState(0);
    }
    GraphicsEQPoint* lowPass = set->mPoint(kLowPass);
    lowPass->mSetSlopType(SlopeType_12dB, true);
    lowPass->mSetCurverType(CurverType_Bessel);
    lowPass->mSetPassType(EQPointPassType_LowPass);
    GraphicsEQPoint* highPass = set->mPoint(kHighPass);
    highPass->mSetSlopType(SlopeType_12dB, true);
    highPass->mSetCurverType(CurverType_Linkwitz);
    highPass->mSetPassType(EQPointPassType_HighPass);
}

// The panel at the designer size 980 x 180 with `sets` channel sets.
inline void setUpPanel(EQPanel& panel, int sets = 1, int holders = 8)
{
    // The size comes first because the axis lengths follow from it: 980 less margins of 43 and 5
    // leaves 932 pixels for the frequencies.
    panel.resize(980, 180);
    panel.mSetCrossGain(-12);
    panel.mSetCrossFrequency(0);
    for (int s = 0; s < sets; ++s)
        panel.mAddEQPoints(channelRecords(), s == 0 ? "CHTotal" : QString("CH%1").arg(s));
    panel.mFrequencyAxis().mSetLabelFormat("%.0fHz");
    panel.mGainAxis().mSetLabelFormat("%.0fdB");
    panel.mUpdateAxisLengths();
    panel.mGainAxis().mSetTicks(-12, 12, 3);
    panel.mFrequencyAxis().mSetTickArray(labelledFrequencyTicks());
    panel.mFrequencyAxis().mUpdateTickLengths();
    panel.mSetAxisColor(QColor(0x6D, 0x75, 0x7A));
    panel.mLayoutAxes();
    panel.mCreateCurves();
    panel.mSetCurveColor(0, QColor(0x3C, 0x85, 0xB3));
    for (int s = 0; s < sets; ++s) {
        for (int i = 0; i < panel.mPointSets()[s]->mCount(); ++i)
            panel.mPointSets()[s]->mPoint(i)->mSetSetIndex(s);
        addHolders(panel.mPointSets()[s], holders);
    }
    // Brings the curves up to date at once, so a caller can read them before any paint or event
    // loop turn.
    panel.mUpdateAllCurves();
}

// A typical tuning: ISO third-octave bands with a smile-shaped EQ, high-pass
// at 60 Hz 24 dB/oct, low-pass at 16 kHz; `spread` scales every frequency.
inline void tuneChannel(CoordinateSerialGraphicsPoint* set, float tilt = 1.0f, float spread = 1.0f)
{
    const float isoBands[kBands] = {20,   25,   31.5f, 40,   50,   63,    80,   100,   125,  160, 200,
                                    250,  315,  400,   500,  630,  800,   1000, 1250,  1600, 2000, 2500,
                                    3150, 4000, 5000,  6300, 8000, 10000, 12500, 16000, 20000};
    for (int i = 0; i < kBands; ++i) {
        EQPointValue value;
        value.frequency = isoBands[i] * spread;
        // With tilt 1, band 0 gets 6 - 2 = 4 dB, band 15 about -8 dB and band 30 about 4 dB again.
        // A negative tilt turns the smile over.
        value.gain = tilt * float(6 * std::cos(i * 0.21) - 2);
        value.q = 1.4f + 0.1f * (i % 5);
        value.type = i == 0 ? NormalEQPointType_LS : i == kBands - 1 ? NormalEQPointType_HS : NormalEQPointType_PEQ;
        set->mPoint(i)->mSetEQPointValue(value);
    }
    EQPointValueSlope highPass;
    highPass.frequency = 60 * spread;
    highPass.slope = SlopeType_24dB;
    highPass.family = CurverType_Butterworth;
    set->mPoint(kHighPass)->mSetEQPointValue(highPass);
    EQPointValueSlope lowPass;
    lowPass.frequency = 16000 * spread;
    lowPass.slope = SlopeType_12dB;
    lowPass.family = CurverType_Linkwitz;
    set->mPoint(kLowPass)->mSetEQPointValue(lowPass);
}

inline void showHolder(CoordinateSerialGraphicsPoint* set, int holder)
{
    for (int i = 0; i < set->mCount(); ++i)
        set->mPoint(i)->mChangeState(holder);
}

// Every holder gets a tuning of its own (other gains and frequencies per
// channel); holder 0 is shown at the end.
inline void tuneHolders(CoordinateSerialGraphicsPoint* set, int holders)
{
    // Counting down makes holder 0 the last one selected, so no extra switch is needed after the
    // loop.
    for (int h = holders - 1; h >= 0; --h) {
        showHolder(set, h);
        // Holder 0 keeps tilt 1 and spread 1. Holder 7 gets tilt -1.45 and spread 1.28, which puts
        // its low-pass at 20480 Hz, still below the 20600 Hz at which it would be off.
        tuneChannel(set, 1.0f - 0.35f * h, 1.0f + 0.04f * h);
    }
}

} // namespace eqfixture
