// Values of megabytes in the window: pasting 5 MB into the value box until the results hold the new
// lines and the window is painted, and showing a window whose saved value text is 4 MB until it is
// painted. Runs on Qt's offscreen platform.

#include "app/ProcessModules.h"
#include "app/SettingsStore.h"
#include "window/qt/MenzarUnit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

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

std::string ProgramPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

// A window shown and painted; a failing show sequence stops the benchmark.
std::unique_ptr<TForm1> PaintedWindow() {
    auto errors = std::make_shared<QStringList>();
    auto form =
        std::make_unique<TForm1>(ProgramPath(), [errors](const QString& text) { *errors << text; });
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()) || !errors->isEmpty())
        throw std::runtime_error("the window did not start: " + errors->join(' ').toStdString());
    form->repaint();
    return form;
}

void PasteHugeValue(benchmark::State& state) {
    SettingsStore(SettingsKeyPath(ProgramPath())).WriteText("Settings", "ConvValue", "1");
    const std::unique_ptr<TForm1> form = PaintedWindow();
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

void StartWithHugeSavedValue(benchmark::State& state) {
    SettingsStore(SettingsKeyPath(ProgramPath()))
        .WriteText("Settings", "ConvValue", HugeNumber(SavedBytes));
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintedWindow());
}

} // namespace
} // namespace menzar

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data folder of its own, so the user's are neither read nor changed.
    const QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);
    const menzar::TProcessModules modules;
    benchmark::RegisterBenchmark("BM_PasteHugeValue", menzar::PasteHugeValue)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_StartWithHugeSavedValue", menzar::StartWithHugeSavedValue)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
