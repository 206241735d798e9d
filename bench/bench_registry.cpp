// The registry's read path beside its floor: a conversion between two factor types does two
// look-ups under the type lock and one extended multiply and divide. And the growth of
// registration with the size of a family: each registration checks for a duplicate description.

#include "bench/SyntheticFamily.h"
#include "catalogues/StdConvs.h"

#include <benchmark/benchmark.h>

namespace menzar {
namespace {

// The standard catalogue in a fresh registry for the length of one run.
class StandardRegistry {
public:
    StandardRegistry() {
        StartConversionRegistry();
        RegisterStandardCatalogue();
    }
    ~StandardRegistry() {
        UnregisterStandardCatalogue();
        StopConversionRegistry();
    }
    StandardRegistry(const StandardRegistry&) = delete;
    StandardRegistry& operator=(const StandardRegistry&) = delete;
};

TConvType Type(TConvFamily family, std::string_view description) {
    TConvType type = IllegalType;
    FindType(family, description, type);
    return type;
}

void BM_ConvertValueFeetToInches(benchmark::State& state) {
    StandardRegistry registry;
    const TConvType feet = Type(DistanceFamily(), "Feet");
    const TConvType inches = Type(DistanceFamily(), "Inches");
    double value = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        double result = ConvertValue(value, feet, inches);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ConvertValueFeetToInches);

// The floor: the same multiply and divide in long double, nothing else.
void BM_LongDoubleMultiplyDivide(benchmark::State& state) {
    double value = 1;
    double factor = 0.3048;
    double divisor = 0.0254;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(factor);
        benchmark::DoNotOptimize(divisor);
        long double result = static_cast<long double>(value) * factor / divisor;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LongDoubleMultiplyDivide);

// The last Volume type, by description in another case: a scan past every Distance and Area type
// and a locale comparison with each Volume type.
void BM_FindTypeLastVolumeType(benchmark::State& state) {
    StandardRegistry registry;
    const TConvFamily volume = VolumeFamily();
    for (auto _ : state) {
        TConvType type = IllegalType;
        benchmark::DoNotOptimize(FindType(volume, "ukbushels", type));
        benchmark::DoNotOptimize(type);
    }
}
BENCHMARK(BM_FindTypeLastVolumeType);

// One family of n units registered into a fresh registry.
void BM_RegisterSyntheticFamily(benchmark::State& state) {
    const std::vector<std::string> names =
        SyntheticUnitNames(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        StartConversionRegistry();
        benchmark::DoNotOptimize(RegisterSyntheticFamily(names));
        state.PauseTiming();
        StopConversionRegistry();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterSyntheticFamily)->Apply(SyntheticSizes);

} // namespace
} // namespace menzar
