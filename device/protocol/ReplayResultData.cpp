/*
 * Defines the virtual destructor through which a protocol's reply data is destroyed by base
 * pointer.
 */
#include "device/protocol/ReplayResultData.h"

ReplayResultData::~ReplayResultData() = default;
