// Typing into the value box with the Volume family shown: one key press, until the results list
// holds the new lines, and the same with the list repainted. Runs on Qt's offscreen platform.

#include "app/ProcessModules.h"
#include "window/qt/MenzarUnit.h"
#include "window/qt/MenzarUnitFamilyBox.h"
#include "window/qt/MenzarUnitListBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace menzar {
namespace {

// The shown window: Volume, its first unit as base, value "1".
class TVolumeWindow {
public:
    TVolumeWindow()
        : form_(QCoreApplication::applicationFilePath().toStdString(),
                [this](const QString& text) { errors_ << text; }) {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_) || !errors_.isEmpty())
            throw std::runtime_error("the window did not start: " +
                                     errors_.join(' ').toStdString());
        auto& families = *form_.findChild<TFamilyBox*>(QStringLiteral("ConvFamilies"));
        families.setCurrentIndex(families.findText(QStringLiteral("Volume")));
        value_ = form_.findChild<QLineEdit*>(QStringLiteral("ConvValue"));
        results_ = form_.findChild<TListBox*>(QStringLiteral("ConvResults"));
        value_->setFocus();
        value_->end(false);
    }

    // One key: a digit onto the value, or the digit taken back, so the text stays short.
    void Type(bool backspace) {
        QTest::keyClick(value_, backspace ? Qt::Key_Backspace : Qt::Key_5);
    }

    TListBox& Results() const { return *results_; }

private:
    QStringList errors_;
    TForm1 form_;
    QLineEdit* value_ = nullptr;
    TListBox* results_ = nullptr;
};

// Each iteration is one key press; with repaint, the results list is also painted afresh.
void TypeOneCharacter(benchmark::State& state, TVolumeWindow& window, bool repaint) {
    bool backspace = false;
    for (auto _ : state) {
        window.Type(backspace);
        backspace = !backspace;
        if (repaint) window.Results().viewport()->repaint();
        benchmark::DoNotOptimize(window.Results().Text(0));
    }
    state.counters["lines"] = window.Results().Count();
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
    menzar::TVolumeWindow window;
    for (const bool repaint : {false, true})
        benchmark::RegisterBenchmark(repaint ? "BM_TypeOneCharacterAndRepaint"
                                             : "BM_TypeOneCharacter",
                                     [&window, repaint](benchmark::State& state) {
                                         menzar::TypeOneCharacter(state, window, repaint);
                                     });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
