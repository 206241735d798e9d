// What closing the window costs in the settings file: the placement saved through its own store,
// then "ConvFamily" and "ConvValue" through a second one, each store made durable as it closes.
// The hive lives in a fresh home folder on the disk that holds the temporary folder.

#include "app/SettingsStore.h"
#include "tests/platform/TempHome.h"

#include <benchmark/benchmark.h>

namespace menzar {
namespace {

const std::string kKey = "Software\\Korvane\\menzar";

// A window whose placement is set by the benchmark.
class BenchWindow : public IPlacementWindow {
public:
    int left = 304, top = 198, width = 620, height = 440;

    std::string Name() const override { return "Form1"; }
    int Left() const override { return left; }
    void SetLeft(int v) override { left = v; }
    int Top() const override { return top; }
    void SetTop(int v) override { top = v; }
    int Width() const override { return width; }
    void SetWidth(int v) override { width = v; }
    int Height() const override { return height; }
    void SetHeight(int v) override { height = v; }
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    WindowState State() const override { return WindowState::Normal; }
    void SetState(WindowState) override {}
};

void Close(const BenchWindow& window, int family, const std::string& value) {
    SavePlacement(window, kKey);
    const SettingsStore store(kKey);
    store.WriteInt("Settings", "ConvFamily", family);
    store.WriteText("Settings", "ConvValue", value);
}

// Each close saves a moved window and another family and value, so every entry changes.
void BM_CloseAfterChanges(benchmark::State& state) {
    const test::TempHome home;
    BenchWindow window;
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
    const BenchWindow window;
    Close(window, 3, "1");
    for (auto _ : state)
        Close(window, 3, "1");
}
BENCHMARK(BM_CloseUnchanged)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace menzar
