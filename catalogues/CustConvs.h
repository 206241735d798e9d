#pragma once
// The engineering catalogue: thirteen families of heating, ventilation and refrigeration
// quantities, all factor types, plus "barrel" in the standard Volume family. Registered last of
// the catalogues (it needs the standard Volume family) and unregistered first.

#include "catalogues/UnitTable.h"
#include "registry/ConvUtils.h"

#include <string_view>
#include <vector>

namespace menzar {

// Registers the thirteen families with their types, and "barrel" into VolumeFamily(), in the
// order of the catalogue's table. Run once, after the standard and euro catalogues.
void RegisterEngineeringCatalogue();

// Unregisters the thirteen families in the order they were registered. "barrel" stays with Volume
// and goes when the standard catalogue unregisters that family.
void UnregisterEngineeringCatalogue();

// The catalogue's families and units as its table declares them, in registration order; "barrel"
// joins the standard Volume family.
std::vector<TDeclaration> EngineeringDeclarations();

// The handle of the catalogue's family with exactly this description while the catalogue is
// registered; IllegalFamily otherwise.
TConvFamily EngineeringFamily(std::string_view description);

} // namespace menzar
