/*
 * Defines the virtual destructor, so commands can be deleted through the base pointer.
 */
#include "device/protocol/ZrRequestCMD.h"

ZrRequestCMD::~ZrRequestCMD() = default;
