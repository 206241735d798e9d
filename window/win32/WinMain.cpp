// Menzar on Windows: the process's start-up, its one window and event loop, and its shut-down.

#include "app/ProcessModules.h"
#include "platform/ProgramFile.h"
#include "window/win32/MenzarUnit.h"
#include "window/win32/MenzarUnitErrorBox.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <exception>
#include <optional>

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

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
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
