/*
 * Shows an exception's text in a modal box and returns once the user has closed it.
 */
#include "window/win32/MenzarUnitErrorBox.h"

#include "platform/windows/Utf16.h"

namespace menzar {

void ShowErrorBox(HWND owner, const std::exception& error) {
    MessageBoxW(owner, Utf16(ErrorBoxText(error)).c_str(), Utf16(ApplicationTitle).c_str(),
                MB_OK | MB_ICONERROR);
}

} // namespace menzar
