#pragma once
// The engineering catalogue: thirteen families of heating, ventilation and refrigeration
// quantities, all factor types, plus "barrel" in the standard Volume family. Registered last of
// the catalogues (it needs the standard Volume family) and unregistered first.

namespace menzar {

// Registers the thirteen families with their types, and "barrel" into VolumeFamily(), in the
// order of the catalogue's table. Run once, after the standard and euro catalogues.
void RegisterEngineeringCatalogue();

// Unregisters the thirteen families in the order they were registered. "barrel" stays with Volume
// and goes when the standard catalogue unregisters that family.
void UnregisterEngineeringCatalogue();

} // namespace menzar
