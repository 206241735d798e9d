// Turning the everyday catalogue on and off over the three start-up catalogues, as a "More units"
// switch does. Handles are never reused, so one run is held to a number of rounds that stays
// below the registry's 65 535 type handles.

#include "catalogues/CustConvs.h"
#include "catalogues/EuroConv.h"
#include "catalogues/EverydayConvs.h"
#include "catalogues/StdConvs.h"

#include <benchmark/benchmark.h>

namespace menzar {
namespace {

void BM_EverydayCatalogueOnAndOff(benchmark::State& state) {
    StartConversionRegistry();
    RegisterStandardCatalogue();
    RegisterEuroCatalogue();
    RegisterEngineeringCatalogue();
    for (auto _ : state) {
        RegisterEverydayCatalogue();
        UnregisterEverydayCatalogue();
    }
    UnregisterEngineeringCatalogue();
    UnregisterEuroCatalogue();
    UnregisterStandardCatalogue();
    StopConversionRegistry();
}
BENCHMARK(BM_EverydayCatalogueOnAndOff)->Iterations(1000);

} // namespace
} // namespace menzar
