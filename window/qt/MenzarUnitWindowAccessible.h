#pragma once
// What assistive technology reads of the converter window itself and of its tool bar. Qt reads a
// plain top-level widget as a filler inside the application; this reading makes it the
// application's frame, named by its title, as screen readers announce a window. The tool bar,
// a plain widget too, is read as a tool bar.

namespace menzar {

// Makes every converter window and tool bar read as above; installed once, before the first window
// is read.
void InstallWindowAccessible();

} // namespace menzar
