#include "controls/eqgraph/EQPointShape.h"

#include <algorithm>

const float* EQPointShape::mPlaced(int type, float gain, float q, int c)
{
    if (!m_valid || type != m_type || gain != m_gain || q != m_q)
        mSample(type, gain, q);
    // Sample 256 lands on index c.
    return m_extended + ShapeStart + kEQCurveSamples / 2 - std::clamp(c, 0, kEQCurveSamples - 1);
}

void EQPointShape::mSample(int type, float gain, float q)
{
    // Sample 512 lands on the first repeat of sample 511, which then
    // overwrites it: placement never reads sample 512.
    float* shape = m_extended + ShapeStart;
    calcPointShape(type, gain, q, shape);
    std::fill(m_extended, shape, shape[0]);
    std::fill(shape + kEQCurveSamples, m_extended + ExtendedSamples, shape[kEQCurveSamples - 1]);
    m_valid = true;
    m_type = type;
    m_gain = gain;
    m_q = q;
}
