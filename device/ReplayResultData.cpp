/*
 * Defines the defaulted destructor out of line, in this one place.
 */
#include "device/ReplayResultData.h"

ReplayResultData::~ReplayResultData() = default;
