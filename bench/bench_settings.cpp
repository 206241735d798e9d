// What showing and closing the window cost in the settings file. The window's show reads the
// placement and the saved values through one batched store (one reading of the file), its close
// writes them through another (one locked change, one flush of the file and its folder). Beside
// them, the same entries through a direct store each, one reading or one change per entry, as the
// store's plain operations make them. The hive lives in a fresh home folder on the disk that
// holds the temporary folder.

#include "app/SavedPlacement.h"
#include "app/SettingsStore.h"
#include "tests/app/PlainWindow.h"
#include "tests/platform/TempHome.h"

#include <benchmark/benchmark.h>

namespace menzar {
namespace {

const std::string kKey = "Software\\Korvane\\menzar";
const TScreenArea kScreen{1920, 1080, {0, 0, 1920, 1040}};

// The designed placement of the window at the size a user has given it.
test::TPlainWindow MovedWindow() {
    return {304, 198, 620, 440};
}

void Save(const IPlacementWindow& window, int family, const std::string& value,
          SettingsStore& store) {
    SavePlacement(window, store);
    store.WriteInt("Settings", "ConvFamily", family);
    store.WriteText("Settings", "ConvValue", value);
    store.WriteText("Settings", "ConvType", "Acres");
}

void BatchedClose(const IPlacementWindow& window, int family, const std::string& value) {
    SettingsStore store(kKey, SettingsStore::Mode::Batched);
    Save(window, family, value, store);
    store.Commit();
}

void DirectClose(const IPlacementWindow& window, int family, const std::string& value) {
    SettingsStore store(kKey);
    Save(window, family, value, store);
}

template <void (*close)(const IPlacementWindow&, int, const std::string&)>
void CloseAfterChanges(benchmark::State& state) {
    const test::TempHome home;
    test::TPlainWindow window = MovedWindow();
    int round = 0;
    // Each close saves a moved window and another family and value, so every entry changes.
    for (auto _ : state) {
        ++round;
        window.left = 300 + round % 2;
        window.top = 200 + round % 2;
        window.width = 620 + round % 2;
        window.height = 440 + round % 2;
        close(window, round % 2, round % 2 == 0 ? "1" : "2.5");
    }
}
BENCHMARK(CloseAfterChanges<BatchedClose>)
    ->Name("BM_CloseAfterChanges")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CloseAfterChanges<DirectClose>)
    ->Name("BM_CloseAfterChanges_EachEntryAlone")
    ->Unit(benchmark::kMillisecond);

// The same placement and values as the last close: nothing needs writing.
template <void (*close)(const IPlacementWindow&, int, const std::string&)>
void CloseUnchanged(benchmark::State& state) {
    const test::TempHome home;
    const test::TPlainWindow window = MovedWindow();
    close(window, 3, "1");
    for (auto _ : state)
        close(window, 3, "1");
}
BENCHMARK(CloseUnchanged<BatchedClose>)->Name("BM_CloseUnchanged")->Unit(benchmark::kMillisecond);
BENCHMARK(CloseUnchanged<DirectClose>)
    ->Name("BM_CloseUnchanged_EachEntryAlone")
    ->Unit(benchmark::kMillisecond);

// The show's reads: the placement, then the saved values.
template <SettingsStore::Mode mode> void ShowReads(benchmark::State& state) {
    const test::TempHome home;
    BatchedClose(MovedWindow(), 3, "1");
    for (auto _ : state) {
        test::TPlainWindow window = MovedWindow();
        const SettingsStore store(kKey, mode);
        RestorePlacement(window, false, true, kScreen, store);
        benchmark::DoNotOptimize(store.ReadInt("Settings", "ConvFamily", 0));
        benchmark::DoNotOptimize(store.ReadText("Settings", "ConvValue", "1"));
        benchmark::DoNotOptimize(store.ReadText("Settings", "ConvType", ""));
    }
}
BENCHMARK(ShowReads<SettingsStore::Mode::Batched>)
    ->Name("BM_ShowReads")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowReads<SettingsStore::Mode::Direct>)
    ->Name("BM_ShowReads_EachEntryAlone")
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace menzar
