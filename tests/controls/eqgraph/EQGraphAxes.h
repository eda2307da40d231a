/*
 * Builds the frequency ticks for a graph axis and loads them into an axis together with its
 * direction and length.
 */
#pragma once

#include "controls/eqgraph/Axis.h"

#include <QVector>

// The main window's frequency scale: 30 ticks from 0 to 21000 Hz with a
// log-like spread of segment fractions.
inline QVector<AxisTick> eqFrequencyTicks()
{
    const float decade[9] = {0.08768035f, 0.05216426f, 0.03662597f, 0.02885683f, 0.02219756f,
                             0.02219756f, 0.01664817f, 0.01553829f, 0.01664817f};
    // Entry 0 stays as constructed, at the left end.
    QVector<AxisTick> ticks(30);
    for (int d = 0; d < 3; ++d) {
        const float scale = d == 0 ? 10.0f : d == 1 ? 100.0f : 1000.0f;
        for (int i = 0; i < 9; ++i) {
            // Decade 0 fills entries 1 to 9 with 20 to 100, decade 1 entries 10 to 18 with 200 to
            // 1000.
            AxisTick& tick = ticks[1 + 9 * d + i];
            tick.value = scale * (i + 2);
            tick.segmentFraction = decade[i];
        }
    }
    // These two bring the fractions to 1 in total: 3 x 0.29855716 + 0.08768035 + 0.01664817.
    ticks[28].value = 20000.0f;
    ticks[28].segmentFraction = 0.08768035f;
    ticks[29].value = 21000.0f;
    ticks[29].segmentFraction = 0.01664817f;
    return ticks;
}

inline void setUpFrequencyAxis(Axis& axis, float length)
{
    axis.mSetHorizontal(true);
    axis.mSetLength(length);
    axis.mSetTickArray(eqFrequencyTicks());
    axis.mUpdateTickLengths();
}
