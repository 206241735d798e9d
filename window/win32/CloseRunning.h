#pragma once
// The uninstaller's request to the running program: every Menzar window started from this same
// program file is asked to close as its close button asks (its settings saved as at any close),
// and the request waits for those processes to end, since a file in use cannot be removed.

#include <chrono>

namespace menzar {

// The window program's option for it ("menzar.exe --close-running"), which the installer runs
// before it removes the program's files.
inline constexpr wchar_t CloseRunningOption[] = L"--close-running";

// Whether every window of this program file has closed and its process ended within `limit`.
// A window that stays (an error box is waiting for the user) makes it false, so the uninstaller
// stops instead of reporting a clean removal that was not.
bool CloseRunningWindows(std::chrono::milliseconds limit);

} // namespace menzar
