#pragma once

#include "controls/eqgraph/CoordinateSerial.h"

#include <QColor>

// A polyline through the series' samples, optionally filled down to the
// y axis's cross value. The samples belong to whoever created them.
class CoordinateSerialCurve : public CoordinateSerial
{
public:
    using CoordinateSerial::CoordinateSerial;

    void mDraw(QPainter* painter) override;

    void mSetLineColor(const QColor& color) { m_lineColor = color; }
    QColor mGetLineColor() const { return m_lineColor; }
    void mSetFill(bool fill) { m_fill = fill; }

private:
    QColor m_lineColor;
    float m_lineWidth = 2.0f;
    bool m_fill = false;
};
