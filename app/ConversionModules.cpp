/*
 * Ties the lifetime of the conversion registry and its catalogues to one object, whose members
 * start them in turn and stop them in reverse.
 */
#include "app/ConversionModules.h"

#include "catalogues/CustConvs.h"
#include "catalogues/EuroConv.h"
#include "catalogues/EverydayConvs.h"
#include "catalogues/StdConvs.h"
#include "numtext/NumberText.h"
#include "registry/ConvUtils.h"

namespace menzar {

TConversionModules::TModule::TModule(void (*start)(), void (*stop)()) : stop_(stop) {
    // If start throws, this object never counts as constructed, so its stop step does not run;
    // members built earlier are destroyed as usual.
    start();
}

TConversionModules::TModule::~TModule() {
    stop_();
}

TConversionModules::TConversionModules()
    : registry_(StartConversionRegistry, StopConversionRegistry),
      standard_(RegisterStandardCatalogue, UnregisterStandardCatalogue),
      euro_(RegisterEuroCatalogue, UnregisterEuroCatalogue),
      engineering_(RegisterEngineeringCatalogue, UnregisterEngineeringCatalogue),
      everyday_([] {}, UnregisterEverydayCatalogue) {
    FixNumberMarks(); // it has no shut-down step
}

} // namespace menzar
