// Menzar: the process's start-up, its one window and event loop, and its shut-down.

#include "app/CommandLine.h"
#include "app/ProcessModules.h"
#include "platform/ProgramFile.h"
#include "window/qt/MenzarUnit.h"
#include "window/qt/MenzarUnitErrorBox.h"

#include <QApplication>

#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <span>
#include <string>

int main(int argc, char* argv[]) {
    // Answered before the toolkit starts, which would abort without a display.
    std::optional<std::string> find;
    if (const std::optional<int> status = menzar::AnswerCommandLine(
            std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)),
            menzar::HasGraphicalDisplay(std::getenv), menzar::RunningProgramPath(), std::cout,
            std::cerr, &find))
        return *status;

    // The toolkit sees the program's name alone. Every other argument is Menzar's own, and a
    // query given to --find is text to search for: Qt would act on "-stylesheet=FILE", "-style"
    // or "-reverse" in it.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    // Qt adopts the user's locale for the C library as well; numbers are read and written by the
    // program's own number text, and no C-library number conversion may follow another mark.
    std::setlocale(LC_NUMERIC, "C");

    std::optional<menzar::TProcessModules> modules;
    try {
        modules.emplace();
    } catch (const std::exception& error) {
        menzar::CriticalErrorBox(nullptr)(
            QString::fromStdString(menzar::ErrorBoxText(error.what())));
        return EXIT_FAILURE;
    }

    QApplication::setApplicationName(menzar::ApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvane.Menzar"));

    // Declared after the modules, so the window is gone before they end.
    // The path as the system names it: the title, the settings key and the data folder all come
    // from these bytes, whatever their encoding.
    menzar::TForm1 form(menzar::RunningProgramPath());
    form.show();
    if (find) form.ApplyQuery(*find);
    return QApplication::exec();
}
