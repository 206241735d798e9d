#pragma once
// The error box for errors that escape a handler of the window, and the one catch point that
// shows them: no exception may cross the system's window procedures.

#include "app/ErrorText.h"

#include <windows.h>

#include <exception>

namespace menzar {

// A box with an OK button, titled "Menzar", holding ErrorBoxText(error); owned by `owner` (none: a
// box of its own).
void ShowErrorBox(HWND owner, const std::exception& error);

// Runs handler; an error it raises is shown in the error box. True when it ran to its end.
template <typename Handler> bool RunGuarded(HWND owner, Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(owner, error);
        return false;
    }
}

} // namespace menzar
