// Typing into the value box with the Volume family shown: one key press, until the results list
// holds the new lines, and the same with the list repainted. Runs on Qt's offscreen platform.

#include "bench/GuiBenchSession.h"

#include "window/qt/MenzarUnitFamilyBox.h"
#include "window/qt/MenzarUnitListBox.h"

#include <QLineEdit>

namespace menzar {
namespace {

// The shown window: Volume, its first unit as base, value "1".
class TVolumeWindow {
public:
    TVolumeWindow() : form_(ShownWindow()) {
        auto& families = *form_->findChild<TFamilyBox*>(QStringLiteral("ConvFamilies"));
        families.setCurrentIndex(families.findText(QStringLiteral("Volume")));
        value_ = form_->findChild<QLineEdit*>(QStringLiteral("ConvValue"));
        results_ = form_->findChild<TListBox*>(QStringLiteral("ConvResults"));
        value_->setFocus();
        value_->end(false);
    }

    // One key: a digit onto the value, or the digit taken back, so the text stays short.
    void Type(bool backspace) {
        QTest::keyClick(value_, backspace ? Qt::Key_Backspace : Qt::Key_5);
    }

    TListBox& Results() const { return *results_; }

private:
    std::unique_ptr<TForm1> form_;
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
    const menzar::TGuiBenchSession session(argc, argv);
    menzar::TVolumeWindow window;
    for (const bool repaint : {false, true})
        benchmark::RegisterBenchmark(repaint ? "BM_TypeOneCharacterAndRepaint"
                                             : "BM_TypeOneCharacter",
                                     [&window, repaint](benchmark::State& state) {
                                         menzar::TypeOneCharacter(state, window, repaint);
                                     });
    return menzar::TGuiBenchSession::Run(argc, argv);
}
