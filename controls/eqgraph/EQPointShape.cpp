#include "controls/eqgraph/EQPointShape.h"

void EQPointShape::mAddResponse(int type, float freq, float gain, float q, float* sum, int c)
{
    if (!m_valid || type != m_type || gain != m_gain || q != m_q) {
        calcPointShape(type, gain, q, m_shape);
        m_valid = true;
        m_type = type;
        m_gain = gain;
        m_q = q;
    }
    addPointShape(type, freq, m_shape, sum, c);
}
