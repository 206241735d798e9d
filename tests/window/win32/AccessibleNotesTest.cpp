// The accessibility notes in the window's own process: the service and the libraries it loads
// start when asked, once the window has been drawn, not with the first note.

#include "window/win32/MenzarUnitAccessible.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>

namespace menzar {
namespace {

TEST(AccessibleNotesTest, TheServiceIsLoadedWhenStartedNotWithTheFirstNote) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    HWND control = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(control, nullptr);
    {
        TAccessibleNotes notes;
        notes.Name(control, L"Find unit");
        notes.Describe(control, L"Not a number: converted as 0");
        notes.Describe(control, L"");
        EXPECT_EQ(GetModuleHandleW(L"oleacc.dll"), nullptr);
        notes.Start();
        EXPECT_NE(GetModuleHandleW(L"oleacc.dll"), nullptr);
        notes.Name(control, L"Found units");
    }
    DestroyWindow(control);
    CoUninitialize();
}

} // namespace
} // namespace menzar
