#include "controls/eqgraph/EQPointShape.h"

void EQPointShape::mResponse(int type, float freq, float gain, float q, float* row, int c)
{
    if (!m_valid || type != m_type || gain != m_gain || q != m_q) {
        calcPointShape(type, gain, q, m_shape);
        m_valid = true;
        m_type = type;
        m_gain = gain;
        m_q = q;
    }
    placePointShape(type, freq, m_shape, row, c);
}
