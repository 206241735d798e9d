// Values of megabytes in the window: pasting 5 MB into the value box until the results hold the new
// lines and the window is painted; typing onto the end of such a value; showing a window whose
// saved value text is 4 MB until it is painted; clicking a result line of such a window, which
// shows and copies the sentence; and closing a window that holds a 5 MB value, which saves it. Runs
// on Qt's offscreen platform.

#include "bench/GuiBenchSession.h"

#include "app/SettingsStore.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListView>

#include <utility>

namespace menzar {
namespace {

constexpr std::size_t PastedBytes = 5'000'000;
constexpr std::size_t SavedBytes = 4'000'000;

// A number of that many digits: one, then zeros.
std::string HugeNumber(std::size_t digits) {
    std::string text(digits, '0');
    text.front() = '1';
    return text;
}

void SaveValue(const std::string& value) {
    SettingsStore(SettingsKeyPath(BenchProgramPath())).WriteText("Settings", "ConvValue", value);
}

void PasteHugeValue(benchmark::State& state) {
    SaveValue("1");
    const std::unique_ptr<TForm1> form = ShownWindow();
    auto& value = *form->findChild<QLineEdit*>(QStringLiteral("ConvValue"));
    value.setFocus();
    const QString pasted = QString::fromStdString(HugeNumber(PastedBytes));
    for (auto _ : state) {
        state.PauseTiming();
        value.setText(QStringLiteral("1"));
        QGuiApplication::clipboard()->setText(pasted);
        value.selectAll();
        state.ResumeTiming();
        QTest::keyClick(&value, Qt::Key_V, Qt::ControlModifier);
        form->repaint();
    }
    if (value.text().size() != pasted.size()) state.SkipWithError("the paste was cut short");
}

// One digit typed onto the end of a 5 MB value, or taken back, until the results are recomputed.
void TypeOntoHugeValue(benchmark::State& state) {
    SaveValue(HugeNumber(PastedBytes));
    const std::unique_ptr<TForm1> form = ShownWindow();
    auto& value = *form->findChild<QLineEdit*>(QStringLiteral("ConvValue"));
    value.setFocus();
    value.end(false);
    bool backspace = false;
    for (auto _ : state) {
        QTest::keyClick(&value, backspace ? Qt::Key_Backspace : Qt::Key_5);
        form->repaint();
        backspace = !backspace;
    }
}

void StartWithHugeSavedValue(benchmark::State& state) {
    SaveValue(HugeNumber(SavedBytes));
    for (auto _ : state)
        benchmark::DoNotOptimize(ShownWindow());
}

void ClickResultOfHugeValue(benchmark::State& state) {
    SaveValue("0." + HugeNumber(SavedBytes));
    const std::unique_ptr<TForm1> form = ShownWindow();
    auto& results = *form->findChild<QListView*>(QStringLiteral("ConvResults"));
    // The first and the second line by turns, so that each click makes a new sentence.
    int row = 0;
    for (auto _ : state) {
        QTest::mouseClick(results.viewport(), Qt::LeftButton, {},
                          results.visualRect(results.model()->index(row, 0)).center());
        form->repaint();
        row = 1 - row;
    }
    state.counters["sentence"] = QGuiApplication::clipboard()->text().size();
}

void CloseWithHugeValue(benchmark::State& state) {
    SaveValue(HugeNumber(PastedBytes));
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<TForm1> form = ShownWindow();
        state.ResumeTiming();
        if (!form->close()) state.SkipWithError("the window did not close");
    }
}

} // namespace
} // namespace menzar

int main(int argc, char* argv[]) {
    const menzar::TGuiBenchSession session(argc, argv);
    using TBenchmark = void (*)(benchmark::State&);
    const std::pair<const char*, TBenchmark> benchmarks[] = {
        {"BM_PasteHugeValue", menzar::PasteHugeValue},
        {"BM_TypeOntoHugeValue", menzar::TypeOntoHugeValue},
        {"BM_StartWithHugeSavedValue", menzar::StartWithHugeSavedValue},
        {"BM_CloseWithHugeValue", menzar::CloseWithHugeValue},
        {"BM_ClickResultOfHugeValue", menzar::ClickResultOfHugeValue}};
    for (const auto& [name, run] : benchmarks)
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->Iterations(3);
    return menzar::TGuiBenchSession::Run(argc, argv);
}
