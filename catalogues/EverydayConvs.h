#pragma once
// The everyday catalogue: units met outside engineering work, added on request rather than at
// start-up. It puts further units into six engineering families (Velocity, Energy, Power, Heat
// Flow Rate, Volume Flow, Pressure) and registers four families of its own (Force, Torque, Fuel
// Economy, Angle). It needs the engineering catalogue, and must be unregistered before that one.
// Its operations are safe from several threads: they are made one at a time.

#include "catalogues/UnitTable.h"

#include <vector>

namespace menzar {

// Registers the catalogue in the order of its table: the first time anew, later by showing again
// what the unregistration hid, with the same handles, so that turning it on and off any number of
// times spends no handles (where the registry no longer holds the hidden units, after a restart of
// the registry, it registers anew). While it is registered a second call does nothing. A failed
// registration takes back whatever it had added or shown before the failure propagates.
void RegisterEverydayCatalogue();

// Takes exactly what the registration added (its units in the engineering families and its own
// families) out of every list and look-up of the registry (ConvUtils.h: HideType, HideFamily),
// leaving the other catalogues as they were. Does nothing while not registered.
void UnregisterEverydayCatalogue();

bool EverydayCatalogueRegistered();

// The catalogue's families and units as its table declares them, in registration order: each
// engineering family it adds to (by description) before the units it adds.
std::vector<TDeclaration> EverydayDeclarations();

} // namespace menzar
