#include "app/ProcessModules.h"

#include "app/SettingsStore.h"
#include "catalogues/CustConvs.h"
#include "catalogues/EuroConv.h"
#include "catalogues/StdConvs.h"
#include "numtext/NumberText.h"
#include "registry/ConvUtils.h"

namespace menzar {

TProcessModules::TStartedModule::TStartedModule(void (*start)(), void (*stop)()) : stop_(stop) {
    start();
}

TProcessModules::TStartedModule::~TStartedModule() {
    stop_();
}

TProcessModules::TProcessModules()
    : registry_(StartConversionRegistry, StopConversionRegistry),
      standard_(RegisterStandardCatalogue, UnregisterStandardCatalogue),
      euro_(RegisterEuroCatalogue, UnregisterEuroCatalogue),
      engineering_(RegisterEngineeringCatalogue, UnregisterEngineeringCatalogue) {
    // Neither has a shut-down step.
    FixNumberMarks();
    PrepareDataFolder();
}

} // namespace menzar
