#pragma once

#include "controls/eqgraph/EQResponse.h"

// The sampled prototype of one point, kept until its type, gain or Q change:
// dragging sideways and switching between equal channels then only slide it.
class EQPointShape
{
public:
    // Writes the point's response at curve index c into row (512 floats).
    void mResponse(int type, float freq, float gain, float q, float* row, int c);

private:
    bool m_valid = false;
    int m_type = 0;
    float m_gain = 0.0f;
    float m_q = 0.0f;
    float m_shape[kEQShapeSamples] = {};
};
