#pragma once
// The standard catalogue: Distance, Area, Volume and Mass (factor families), then Temperature and
// Time, registered first of all catalogues at start-up and unregistered last at shut-down.

#include "catalogues/UnitTable.h"
#include "registry/ConvUtils.h"

#include <vector>

namespace menzar {

// Guarded by a start-up counter: only the first start-up step registers, and only the shut-down
// step that balances every start-up step unregisters; a shut-down without a start-up does nothing.
void RegisterStandardCatalogue();
void UnregisterStandardCatalogue();

// The catalogue's families and units as its tables declare them, in registration order.
std::vector<TDeclaration> StandardDeclarations();

// Family handles, valid once the start-up step has run (1 to 6 when it registers first).
TConvFamily DistanceFamily();
TConvFamily AreaFamily();
TConvFamily VolumeFamily();
TConvFamily MassFamily();
TConvFamily TemperatureFamily();
TConvFamily TimeFamily();

} // namespace menzar
