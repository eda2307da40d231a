/*
 * Defines the defaulted destructor out of line, in this one place.
 */
#include "device/ZrRequestCMD.h"

ZrRequestCMD::~ZrRequestCMD() = default;
