#include "controls/eqgraph/EQPointShape.h"

void EQPointShape::mResponse(int type, float freq, float gain, float q, float* row, int c)
{
    if (!mValid || type != mType || gain != mGain || q != mQ) {
        calcPointShape(type, gain, q, mShape);
        mValid = true;
        mType = type;
        mGain = gain;
        mQ = q;
    }
    placePointShape(type, freq, mShape, row, c);
}
