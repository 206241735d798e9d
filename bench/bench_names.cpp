// The name index as Find and the desktop search use it: a search per keystroke, a lookup of a
// name, a query read and resolved against the registered catalogues, and a hostile 1 MB text.

#include "app/ConversionModules.h"
#include "names/NameIndex.h"
#include "names/Query.h"
#include "names/UnitResolver.h"

#include <benchmark/benchmark.h>

#include <string>

namespace menzar {
namespace {

void BM_SearchAsTyped(benchmark::State& state) {
    const std::string_view typed[] = {"p", "ps", "psi", "k", "kw", "kwh", "sq f", "°"};
    for (auto _ : state)
        for (const std::string_view text : typed)
            benchmark::DoNotOptimize(SearchNames(text, 10));
}
BENCHMARK(BM_SearchAsTyped);

void BM_UnitsCalled(benchmark::State& state) {
    const std::string_view names[] = {"ft", "Meters", "sq ft", "°F", "N·m", "xyzzy"};
    for (auto _ : state)
        for (const std::string_view name : names)
            benchmark::DoNotOptimize(UnitsCalled(name));
}
BENCHMARK(BM_UnitsCalled);

void BM_ReadAndResolveQuery(benchmark::State& state) {
    const TConversionModules modules;
    for (auto _ : state) {
        const TQueryText query = ReadQuery("98.6°F in °C");
        benchmark::DoNotOptimize(ResolveUnits(query.From, query.To, std::nullopt));
    }
}
BENCHMARK(BM_ReadAndResolveQuery);

void BM_HostileMegabyte(benchmark::State& state) {
    const std::string text(1 << 20, 'm');
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadQuery(text));
        benchmark::DoNotOptimize(UnitsCalled(text));
        benchmark::DoNotOptimize(SearchNames(text, 10));
    }
}
BENCHMARK(BM_HostileMegabyte);

} // namespace
} // namespace menzar
