#pragma once
// The everyday catalogue: units met outside engineering work, added on request rather than at
// start-up. It puts further units into six engineering families (Velocity, Energy, Power, Heat
// Flow Rate, Volume Flow, Pressure) and registers four families of its own (Force, Torque, Fuel
// Economy, Angle). It needs the engineering catalogue, and must be unregistered before that one.

#include "catalogues/UnitTable.h"

#include <vector>

namespace menzar {

// Registers the catalogue in the order of its table, once: while it is registered a second call
// does nothing. A failed registration removes whatever it had added before the failure
// propagates.
void RegisterEverydayCatalogue();

// Removes exactly what the registration added (its units in the engineering families and its own
// families), leaving the other catalogues as they were. Does nothing while not registered.
void UnregisterEverydayCatalogue();

bool EverydayCatalogueRegistered();

// The catalogue's families and units as its table declares them, in registration order: each
// engineering family it adds to (by description) before the units it adds.
std::vector<TDeclaration> EverydayDeclarations();

} // namespace menzar
