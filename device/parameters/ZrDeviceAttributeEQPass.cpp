/*
 * Adds no behaviour; values pass through the base class unchanged.
 */
#include "device/parameters/ZrDeviceAttributeEQPass.h"

ZrDeviceAttributeEQPass::ZrDeviceAttributeEQPass(quint16 id) : ZrDeviceAttribute(id)
{
}
