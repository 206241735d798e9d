#include "app/ProcessModules.h"

#include "app/DataFolder.h"

namespace menzar {

TProcessModules::TProcessModules() {
    // It has no shut-down step.
    PrepareDataFolder();
}

} // namespace menzar
