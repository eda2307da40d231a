#pragma once

#include "device/parameters/ZrDeviceAttribute.h"

// The EQ-pass switch of output channels 1 to 6; behaves as a plain parameter.
class ZrDeviceAttributeEQPass : public ZrDeviceAttribute
{
    Q_OBJECT

public:
    explicit ZrDeviceAttributeEQPass(quint16 id);
};
