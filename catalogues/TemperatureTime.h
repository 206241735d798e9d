#pragma once
// The Temperature and Time families of the standard catalogue, registered by its start-up step
// right after Mass.

#include "registry/ConvUtils.h"

namespace menzar {

// Registers Temperature with its five scales, then Time with its fifteen types.
void RegisterTemperatureAndTime(TConvFamily& temperature, TConvFamily& time);

} // namespace menzar
