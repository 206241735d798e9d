// A query with units built from others, answered by the unit algebra from exact definitions:
// read, split, resolved against the families, reduced, converted and written. The goal is under
// 20 µs a query.

#include "app/AlgebraAnswer.h"
#include "app/ConversionModules.h"
#include "names/Query.h"

#include <benchmark/benchmark.h>

namespace menzar {
namespace {

void BM_CompoundQuery(benchmark::State& state) {
    const TConversionModules modules;
    const char* const queries[] = {"1 g/cm³ in lb/ft³", "60 rpm in rad/s", "3 N/mm² ksi",
                                   "2 W/(m·°C) in BTU/(h·ft·°F)"};
    for (auto _ : state)
        for (const char* query : queries)
            benchmark::DoNotOptimize(AnswerOutsideFamilies(WithNamesApart(ReadQuery(query)), 6));
    state.SetItemsProcessed(static_cast<long>(state.iterations() * std::size(queries)));
}
BENCHMARK(BM_CompoundQuery);

} // namespace
} // namespace menzar
