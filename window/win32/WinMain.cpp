// Menzar on Windows: the process's start-up, its one window and event loop, and its shut-down.

#include "app/CommandLine.h"
#include "app/ProcessModules.h"
#include "platform/ProgramFile.h"
#include "platform/StandardStreams.h"
#include "platform/windows/Utf16.h"
#include "window/win32/CloseRunning.h"
#include "window/win32/MenzarUnit.h"
#include "window/win32/MenzarUnitErrorBox.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <chrono>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// COM on the window's thread, for the shell and the accessibility properties; it ends after the
// window has gone.
class TComApartment {
public:
    TComApartment()
        : started_(SUCCEEDED(
              CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~TComApartment() {
        if (started_) CoUninitialize();
    }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    const bool started_;
};

// How long the uninstaller's close request waits for the windows to end.
constexpr std::chrono::seconds CloseRunningLimit{30};

// A windowed program has no console: the command line's answer (help, version, a usage error)
// is shown in a message box.
void ShowCommandLineAnswer(const std::string& out, const std::string& err, int status) {
    std::string text = status == menzar::ExitDone ? out : err;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    MessageBoxW(nullptr, menzar::Utf16(text).c_str(), L"Menzar",
                MB_OK | (status == menzar::ExitDone ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::vector<std::string> arguments;
    try {
        arguments = menzar::CommandArguments(0, nullptr);
    } catch (const std::exception& error) {
        menzar::ShowErrorBox(nullptr, error);
        return EXIT_FAILURE;
    }
    if (arguments.size() == 1 && arguments.front() == menzar::Utf8(menzar::CloseRunningOption))
        return menzar::CloseRunningWindows(CloseRunningLimit) ? menzar::ExitDone
                                                              : menzar::ExitFailure;
    std::vector<const char*> words;
    for (const std::string& argument : arguments)
        words.push_back(argument.c_str());
    std::optional<std::string> find;
    std::ostringstream out;
    std::ostringstream err;
    if (const std::optional<int> status =
            menzar::AnswerCommandLine(words, true, menzar::RunningProgramPath(), out, err, &find)) {
        ShowCommandLineAnswer(out.str(), err.str(), *status);
        return *status;
    }

    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    const TComApartment com;

    std::optional<menzar::TProcessModules> modules;
    try {
        modules.emplace();
    } catch (const std::exception& error) {
        menzar::ShowErrorBox(nullptr, error);
        return EXIT_FAILURE;
    }

    try {
        // Declared after the modules, so the window is gone before they end.
        menzar::TForm1 form(menzar::RunningProgramPath());
        form.Show();
        if (find) form.ApplyQuery(*find);
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (form.PreTranslateMessage(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return static_cast<int>(message.wParam);
    } catch (const std::exception& error) {
        menzar::ShowErrorBox(nullptr, error);
        return EXIT_FAILURE;
    }
}
