#pragma once

#include "controls/eqgraph/EQResponse.h"

// The sampled prototype of one point, slope multiplier applied, kept until
// its type, gain or Q change: dragging sideways and switching between equal
// channels then only slide it.
class EQPointShape
{
public:
    // The point's response placed at curve index c (0 to 511): 512 floats
    // that stay valid until the next call.
    const float* mPlaced(int type, float gain, float q, int c);

private:
    void mSample(int type, float gain, float q);

    // The shape's samples 0 to 511 with its first sample repeated 255 times
    // before them and its last 256 times after: placed at any curve index,
    // the response is 512 of these in a row.
    static constexpr int ExtendedSamples = 2 * kEQCurveSamples - 1;
    static constexpr int ShapeStart = kEQCurveSamples / 2 - 1;

    bool m_valid = false;
    int m_type = 0;
    float m_gain = 0.0f;
    float m_q = 0.0f;
    float m_extended[ExtendedSamples] = {};
};
