// The baseline of bench/startup-windows.sh: a window with nothing but the system's one-line edit
// box, styled and sized as Menzar's value box, given a text of N characters ("1" and zeros) before
// it is shown. Under Wine its start shows what the edit control alone costs for a long text.
//
//   bare_edit_window.exe N      its title is "Bare edit"

#include <windows.h>

#include <cstdlib>
#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const int length = __argc > 1 ? std::atoi(__argv[1]) : 1;
    const std::wstring text = L"1" + std::wstring(static_cast<std::size_t>(length - 1), L'0');
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcW(window, message, wParam, lParam);
    };
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareEdit";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"BareEdit", L"Bare edit", WS_OVERLAPPEDWINDOW, 304, 198, 440, 429,
                                nullptr, nullptr, instance, nullptr);
    HWND edit =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 215,
                        40, 185, 21, window, nullptr, instance, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextW(edit, text.c_str());
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetFocus(edit);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
