// Number text against the C library's floors, measured in one program: reading a typed value
// beside strtod, and writing a result line beside snprintf's exact 18 digits.

#include "numtext/NumberText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kTypedText = "1234.5678";
constexpr double kResultValue = 0.40468564224000003;
constexpr double kExtremeValue = 1.2345678901234567e-300; // beyond the 128-bit fast path

void ParseNumberTypical(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(menzar::ParseNumber(kTypedText, 0));
}
BENCHMARK(ParseNumberTypical);

void StrtodFloor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtod(kTypedText, nullptr));
}
BENCHMARK(StrtodFloor);

void FormatResultLineTypical(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(menzar::FormatResultLine(kResultValue, "Hectares"));
}
BENCHMARK(FormatResultLineTypical);

void FormatResultLineExtreme(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(menzar::FormatResultLine(kExtremeValue, "Hectares"));
}
BENCHMARK(FormatResultLineExtreme);

void SnprintfFloor(benchmark::State& state) {
    char buffer[40];
    double value = kResultValue;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17e", value));
    }
}
BENCHMARK(SnprintfFloor);

} // namespace
