#pragma once
// The modules that live as long as the program's window: the conversion modules, then the data
// folder, started in that order before the window exists and ended in the reverse order after it
// has closed.

#include "app/ConversionModules.h"

namespace menzar {

class TProcessModules {
public:
    // Starts every module in order. A failure (PrepareDataFolder's "Could not find My Documents
    // folder location.") propagates after the modules already started have been ended.
    TProcessModules();

private:
    TConversionModules conversion_;
};

} // namespace menzar
