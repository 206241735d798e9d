#pragma once
// What every window benchmark starts with: Qt's offscreen platform, a home and settings folder of
// its own (so the user's are neither read nor changed), the application and the process's modules,
// and the window shown as the program shows it.

#include "app/ProcessModules.h"
#include "window/qt/MenzarUnit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace menzar {

// The running benchmark program's full path: the window's settings key and title come from it.
inline std::string BenchProgramPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

// A window shown and painted; a window that shows an error box stops the benchmark.
inline std::unique_ptr<TForm1> ShownWindow() {
    auto errors = std::make_shared<QStringList>();
    auto form = std::make_unique<TForm1>(BenchProgramPath(),
                                         [errors](const QString& text) { *errors << text; });
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()) || !errors->isEmpty())
        throw std::runtime_error("the window did not start: " + errors->join(' ').toStdString());
    form->repaint();
    return form;
}

class TGuiBenchSession {
public:
    TGuiBenchSession(int& argc, char** argv) : application_(argc, argv) {}

    // Runs the registered benchmarks; the program's exit status.
    static int Run(int& argc, char** argv) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

private:
    // Set before the application exists, which reads them.
    struct TOffscreenHome {
        TOffscreenHome() {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            setenv("HOME", home.path().toLocal8Bit().constData(), 1);
            setenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit().constData(), 1);
        }
        const QTemporaryDir home;
    };

    const TOffscreenHome home_;
    QApplication application_;
    const TProcessModules modules_;
};

} // namespace menzar
