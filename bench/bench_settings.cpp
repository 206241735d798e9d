// What closing the window costs in the settings file: the placement saved through its own store,
// then "ConvFamily" and "ConvValue" through a second one, each store made durable as it closes.
// The hive lives in a fresh home folder on the disk that holds the temporary folder.

#include "app/SettingsStore.h"
#include "tests/app/PlainWindow.h"
#include "tests/platform/TempHome.h"

#include <benchmark/benchmark.h>

namespace menzar {
namespace {

const std::string kKey = "Software\\Korvane\\menzar";

// The designed placement of the window at the size a user has given it.
test::TPlainWindow MovedWindow() {
    return {304, 198, 620, 440};
}

void Close(const IPlacementWindow& window, int family, const std::string& value) {
    SavePlacement(window, kKey);
    const SettingsStore store(kKey);
    store.WriteInt("Settings", "ConvFamily", family);
    store.WriteText("Settings", "ConvValue", value);
}

// Each close saves a moved window and another family and value, so every entry changes.
void BM_CloseAfterChanges(benchmark::State& state) {
    const test::TempHome home;
    test::TPlainWindow window = MovedWindow();
    int round = 0;
    for (auto _ : state) {
        ++round;
        window.left = 300 + round % 2;
        window.top = 200 + round % 2;
        window.width = 620 + round % 2;
        window.height = 440 + round % 2;
        Close(window, round % 2, round % 2 == 0 ? "1" : "2.5");
    }
}
BENCHMARK(BM_CloseAfterChanges)->Unit(benchmark::kMillisecond);

// The same placement and values as the last close: nothing needs writing.
void BM_CloseUnchanged(benchmark::State& state) {
    const test::TempHome home;
    const test::TPlainWindow window = MovedWindow();
    Close(window, 3, "1");
    for (auto _ : state)
        Close(window, 3, "1");
}
BENCHMARK(BM_CloseUnchanged)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace menzar
