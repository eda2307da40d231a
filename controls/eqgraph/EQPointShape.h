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
    bool mValid = false;
    int mType = 0;
    float mGain = 0.0f;
    float mQ = 0.0f;
    float mShape[kEQShapeSamples] = {};
};
