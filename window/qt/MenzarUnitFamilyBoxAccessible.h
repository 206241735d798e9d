#pragma once
// What assistive technology reads of the family box. Qt reads an editable drop-down's current
// text as its name on Linux, so a screen reader would announce "Area" rather than what the box
// is; this reading keeps the box's own name ("Family") and gives the text as its value.

namespace menzar {

// Makes every family box read as above; installed once, before the first box is read.
void InstallFamilyBoxAccessible();

} // namespace menzar
