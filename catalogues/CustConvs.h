#pragma once
// The engineering catalogue: thirteen families of heating, ventilation and refrigeration
// quantities, all factor types, plus "barrel" in the standard Volume family. Registered last of
// the catalogues (it needs the standard Volume family) and unregistered first.

#include "registry/ConvUtils.h"

namespace menzar {

// Registers the thirteen families with their types, and "barrel" into VolumeFamily(), in the
// order of the catalogue's table. Run once, after the standard and euro catalogues.
void RegisterEngineeringCatalogue();

// Unregisters the thirteen families in the order they were registered. "barrel" stays with Volume
// and goes when the standard catalogue unregisters that family.
void UnregisterEngineeringCatalogue();

// Handles of the families that the everyday catalogue adds units to: valid while this catalogue
// is registered, IllegalFamily before and after.
TConvFamily VolumeFlowFamily();
TConvFamily HeatFlowRateFamily();
TConvFamily PowerFamily();
TConvFamily PressureFamily();
TConvFamily VelocityFamily();
TConvFamily EnergyFamily();

} // namespace menzar
