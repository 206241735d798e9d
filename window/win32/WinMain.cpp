// Menzar on Windows: the process's start-up, its one window and event loop, and its shut-down.

#include "app/ProcessModules.h"
#include "platform/ProgramFile.h"
#include "window/win32/MenzarUnit.h"
#include "window/win32/MenzarUnitErrorBox.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <optional>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);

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
