#pragma once

#include "controls/eqgraph/EQResponse.h"

// The sampled prototype of one point, slope multiplier applied, kept until
// its type, gain or Q change: dragging sideways and switching between equal
// channels then only slide it.
class EQPointShape
{
public:
    // Adds the point's response at curve index c to sum (512 floats).
    void mAddResponse(int type, float freq, float gain, float q, float* sum, int c);

private:
    bool m_valid = false;
    int m_type = 0;
    float m_gain = 0.0f;
    float m_q = 0.0f;
    float m_shape[kEQShapeSamples] = {};
};
