#pragma once
// A window's or control's whole text, of any length.

#include <windows.h>

#include <string>

namespace menzar {

std::wstring WindowText(HWND window);

} // namespace menzar
