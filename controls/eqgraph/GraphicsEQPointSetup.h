#pragma once

#include <QRectF>
#include <QString>

// What the EQ panel needs to create one point. The range follows the
// graph's vertical convention: y is the upper gain limit, height negative.
struct GraphicsEQPointSetup
{
    float gain = 0.0f;
    int curveType = 0;
    float frequency = 0.0f;
    float q = 1.0f;
    QString label;
    QString objectName;
    float width = 0.0f;
    float height = 0.0f;
    QRectF range;
};
