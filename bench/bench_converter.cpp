// The converter's work per event: a whole recompute of the result lines, a family change (type
// list rebuild, sort and recompute), and the same recompute composed by hand from the registry
// and number-text calls beside two floors: the bare extended arithmetic and a plain "%.17e".

#include "app/ConverterLogic.h"
#include "app/ValueCue.h"
#include "bench/SyntheticFamily.h"
#include "catalogues/CustConvs.h"
#include "catalogues/EuroConv.h"
#include "catalogues/StdConvs.h"
#include "numtext/NumberText.h"
#include "registry/ConvUtils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {
namespace {

// The registry with the three shipped catalogues, as the program holds it while its window is up.
class Catalogues {
public:
    Catalogues() {
        StopConversionRegistry();
        StartConversionRegistry();
        RegisterStandardCatalogue();
        RegisterEuroCatalogue();
        RegisterEngineeringCatalogue();
        FixNumberMarks();
    }
    ~Catalogues() {
        UnregisterEngineeringCatalogue();
        UnregisterEuroCatalogue();
        UnregisterStandardCatalogue();
    }
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;
};

int PositionOf(const std::vector<TListEntry>& list, std::string_view text) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const TListEntry& entry) { return entry.Text == text; });
    return static_cast<int>(found - list.begin());
}

// A started converter showing the family and base type of those descriptions.
class Converter {
public:
    Converter(std::string_view family, std::string_view base) {
        logic.Starting({});
        logic.SelectFamily(PositionOf(logic.Families(), family));
        logic.ConvFamiliesChange();
        logic.SelectType(PositionOf(logic.Types(), base));
        logic.ConvTypesClick();
    }

    Catalogues catalogues;
    TNoView view;
    TConverterLogic logic{view};
};

void RecomputeResults(benchmark::State& state, std::string_view family, std::string_view base) {
    Converter converter(family, base);
    for (auto _ : state) {
        converter.logic.ConvValueChange();
        benchmark::DoNotOptimize(converter.logic.Results().data());
    }
    state.counters["lines"] = static_cast<double>(converter.logic.Results().size());
}
// The first base the window shows, and the base whose results span the widest exponents.
BENCHMARK_CAPTURE(RecomputeResults, Volume, "Volume", "AcreFeet");
BENCHMARK_CAPTURE(RecomputeResults, VolumeFromCubicMillimeters, "Volume", "CubicMillimeters");
BENCHMARK_CAPTURE(RecomputeResults, Euro, "Euro", "AustrianSchillings");

// A long value as a window starts with it: read by the not-a-number cue and recomputed (the value
// text is set once; the recompute is what a new text runs). It grows linearly with the length
// ("1" and zeros, too large for a double).
void LongValue(benchmark::State& state) {
    Converter converter("Volume", "AcreFeet");
    const std::string text = "1" + std::string(static_cast<std::size_t>(state.range(0) - 1), '0');
    converter.logic.SetValueText(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadsAsNumber(converter.logic.ValueText()));
        converter.logic.ConvValueChange();
        benchmark::DoNotOptimize(converter.logic.Results().data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LongValue)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);

void ChangeFamily(benchmark::State& state) {
    Converter converter("Volume", "AcreFeet");
    for (auto _ : state) {
        converter.logic.ConvFamiliesChange();
        benchmark::DoNotOptimize(converter.logic.Results().data());
    }
}
BENCHMARK(ChangeFamily)->Name("ChangeFamily/Volume");

// A family change and a keystroke's recompute in one family of n units: how they grow.
void SyntheticFamilyEvent(benchmark::State& state, void (TConverterLogic::*event)()) {
    const SyntheticRegistry registry(state);
    TNoView view;
    TConverterLogic logic(view);
    logic.Starting({});
    for (auto _ : state) {
        (logic.*event)();
        benchmark::DoNotOptimize(logic.Results().data());
    }
}
BENCHMARK_CAPTURE(SyntheticFamilyEvent, ChangeFamily, &TConverterLogic::ConvFamiliesChange)
    ->Apply(SyntheticSizes);
BENCHMARK_CAPTURE(SyntheticFamilyEvent, Recompute, &TConverterLogic::ConvValueChange)
    ->Apply(SyntheticSizes);

// The Volume recompute without the logic: parse, then convert and format every type, from the
// base the window shows first (AcreFeet), so the same values are formatted.
void VolumeRecomputeByHand(benchmark::State& state) {
    Catalogues catalogues;
    const TConvTypeArray types = ListTypes(VolumeFamily());
    TConvType base = IllegalType;
    FindType(VolumeFamily(), "AcreFeet", base);
    std::vector<std::string> descriptions;
    for (const TConvType type : types)
        descriptions.push_back(TypeDescription(type));
    std::vector<std::string> lines;
    for (auto _ : state) {
        lines.clear();
        const double x = ParseNumber("1", 0);
        for (std::size_t i = 0; i < types.size(); ++i)
            lines.push_back(FormatResultLine(ConvertValue(x, base, types[i]), descriptions[i]));
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(types.size());
}
BENCHMARK(VolumeRecomputeByHand);

// Floor of one factor conversion: multiply and divide in extended precision.
void LongDoubleMulDiv(benchmark::State& state) {
    double value = 1;
    long double factor = 1233.48183754752L;
    long double divisor = 0.159L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factor);
        benchmark::DoNotOptimize(divisor);
        double result = static_cast<double>(value * factor / divisor);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(LongDoubleMulDiv);

// Floor of one formatted value: the C library writing the same double with 18 significant digits.
void Snprintf17e(benchmark::State& state) {
    double value = 1233.48183754752 / 0.159;
    char buffer[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const int length = std::snprintf(buffer, sizeof buffer, "%.17e", value);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(Snprintf17e);

} // namespace
} // namespace menzar
