#pragma once
// A fresh registry holding one family of many factor units, for reading how the cost of
// registration, a family change and a recompute grows with the size of a family. The units are
// registered in a scrambled order, so that registration order and description order differ as in
// the catalogues; their names are plain ASCII, which the root order decides without ICU, or carry
// a "µ", which only ICU's collator decides.

#include "registry/ConvUtils.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace menzar {

// The unit names, in registration order: "Unit 123 meters" or "Unit 123 µm".
inline std::vector<std::string> SyntheticUnitNames(int count, bool ascii) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i)
        names.push_back("Unit " + std::to_string(i * 7919 % count) + (ascii ? " meters" : " µm"));
    return names;
}

// Registers a family of those units in the running registry.
inline TConvFamily RegisterSyntheticFamily(const std::vector<std::string>& names,
                                           const std::string& description = "Synthetic") {
    const TConvFamily family = RegisterFamily(description);
    double factor = 1;
    for (const std::string& name : names)
        RegisterFactorType(family, name, factor *= 1.0001);
    return family;
}

// The arguments of a growth benchmark: units 100, 1 000, 10 000; ASCII names or not.
inline void SyntheticSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"units", "ascii"})->ArgsProduct({{100, 1000, 10000}, {1, 0}});
    b->Unit(benchmark::kMillisecond);
}

// A registry holding only the synthetic family for the length of one benchmark run.
class SyntheticRegistry {
public:
    explicit SyntheticRegistry(const benchmark::State& state) {
        StopConversionRegistry();
        StartConversionRegistry();
        family = RegisterSyntheticFamily(
            SyntheticUnitNames(static_cast<int>(state.range(0)), state.range(1) != 0));
    }
    ~SyntheticRegistry() { StopConversionRegistry(); }
    SyntheticRegistry(const SyntheticRegistry&) = delete;
    SyntheticRegistry& operator=(const SyntheticRegistry&) = delete;

    TConvFamily family;
};

} // namespace menzar
