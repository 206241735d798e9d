// The window's lists as a family grows: a family of 100, 1 000 and 10 000 factor units is chosen
// in the family box, and a key typed into the value box, each until the lists hold the new lines
// and have laid them out; the key also with the results painted, as the next frame shows them.
// The counter "of_budget" is the time over its budget: 20 ms for a family change, one frame
// (16 ms) for a key. Runs on Qt's offscreen platform.

#include "app/ProcessModules.h"
#include "bench/SyntheticFamily.h"
#include "window/qt/MenzarUnit.h"
#include "window/qt/MenzarUnitFamilyBox.h"
#include "window/qt/MenzarUnitListBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace menzar {
namespace {

constexpr double FamilyChangeBudget = 0.020;
constexpr double FrameBudget = 0.016;

QString SyntheticDescription(std::int64_t units) {
    return QStringLiteral("Synthetic %1").arg(units);
}

// The shown window, with the synthetic families registered before it starts.
class TSyntheticWindow {
public:
    TSyntheticWindow()
        : form_(QCoreApplication::applicationFilePath().toStdString(),
                [this](const QString& text) { errors_ << text; }) {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_) || !errors_.isEmpty())
            throw std::runtime_error("the window did not start: " +
                                     errors_.join(' ').toStdString());
        families_ = form_.findChild<TFamilyBox*>(QStringLiteral("ConvFamilies"));
        value_ = form_.findChild<QLineEdit*>(QStringLiteral("ConvValue"));
        results_ = form_.findChild<TListBox*>(QStringLiteral("ConvResults"));
    }

    // The family chosen as the user does, and everything the window does before its next frame.
    void ChooseFamily(const QString& description) {
        families_->setCurrentIndex(families_->findText(description));
        QCoreApplication::processEvents();
    }

    // One key: a digit onto the value, or the digit taken back, so the text stays short.
    void Type(bool backspace, bool paint) {
        QTest::keyClick(value_, backspace ? Qt::Key_Backspace : Qt::Key_5);
        QCoreApplication::processEvents();
        if (paint) results_->viewport()->repaint();
    }

    void FocusValue() {
        value_->setFocus();
        value_->end(false);
    }

    const TListBox& Results() const { return *results_; }

private:
    QStringList errors_;
    TForm1 form_;
    TFamilyBox* families_ = nullptr;
    QLineEdit* value_ = nullptr;
    TListBox* results_ = nullptr;
};

using Clock = std::chrono::steady_clock;

// The timed part's mean over its budget, and the lines it ended with.
void Finish(benchmark::State& state, Clock::duration timed, double budget,
            const TSyntheticWindow& window) {
    state.counters["of_budget"] = benchmark::Counter(
        std::chrono::duration<double>(timed).count() / budget, benchmark::Counter::kAvgIterations);
    state.counters["lines"] = window.Results().Count();
}

// From a small family to the synthetic one.
void ChangeFamily(benchmark::State& state, TSyntheticWindow& window) {
    const QString synthetic = SyntheticDescription(state.range(0));
    Clock::duration timed{};
    for (auto _ : state) {
        state.PauseTiming();
        window.ChooseFamily(QStringLiteral("Area"));
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        window.ChooseFamily(synthetic);
        timed += Clock::now() - start;
    }
    Finish(state, timed, FamilyChangeBudget, window);
}

void TypeOneCharacter(benchmark::State& state, TSyntheticWindow& window, bool paint) {
    window.ChooseFamily(SyntheticDescription(state.range(0)));
    window.FocusValue();
    bool backspace = false;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        window.Type(backspace, paint);
        backspace = !backspace;
    }
    Finish(state, Clock::now() - start, FrameBudget, window);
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
    const std::int64_t sizes[] = {100, 1000, 10000};
    for (const std::int64_t units : sizes)
        menzar::RegisterSyntheticFamily(menzar::SyntheticUnitNames(static_cast<int>(units), true),
                                        menzar::SyntheticDescription(units).toStdString());
    menzar::TSyntheticWindow window;

    const auto add = [](const char* name, auto run) {
        benchmark::RegisterBenchmark(name, run)
            ->ArgName("units")
            ->Arg(100)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    add("BM_ChangeFamily",
        [&window](benchmark::State& state) { menzar::ChangeFamily(state, window); });
    add("BM_TypeOneCharacter",
        [&window](benchmark::State& state) { menzar::TypeOneCharacter(state, window, false); });
    add("BM_TypeOneCharacterAndPaint",
        [&window](benchmark::State& state) { menzar::TypeOneCharacter(state, window, true); });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
