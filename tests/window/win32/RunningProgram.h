#pragma once
// Test support: menzar.exe run as a user runs it, from another process: started in a working
// folder, its windows found by class, closed as the close button closes it.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace menzar::test {

using namespace std::chrono_literals;

// Polls until `done` holds, for at most `limit`.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    for (auto waited = 0ms; waited < limit; waited += 50ms) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// One run of the program: started, its window found, then closed by the user.
class TRunningProgram {
public:
    // Started in `folder`, by default the program's own (as the Start-menu shortcut starts it),
    // with the arguments as a command line writes them.
    explicit TRunningProgram(const std::filesystem::path& program,
                             std::optional<std::filesystem::path> folder = std::nullopt,
                             const std::wstring& arguments = {}) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + program.wstring() + L"\"";
        if (!arguments.empty()) commandLine += L" " + arguments;
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, folder.value_or(program.parent_path()).c_str(), &startup,
                            &process_))
            return;
    }
    ~TRunningProgram() {
        if (process_.hProcess == nullptr) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    // The converter window, once it is shown; none when it does not appear.
    HWND Form() {
        if (form_ == nullptr) form_ = WaitForWindow(L"TForm1");
        return form_;
    }
    HWND Control(int id) { return GetDlgItem(Form(), id); }

    // A shown top-level window of the program, of that class; none when none appears in time.
    HWND WaitForWindow(const wchar_t* className, std::chrono::milliseconds limit = 10s) const {
        HWND found = nullptr;
        WaitFor([&] { return (found = FindWindowOf(className)) != nullptr; }, limit);
        return found;
    }

    // Closes the window as its close button does; the program's exit code once it has ended.
    std::optional<DWORD> Close() {
        PostMessageW(Form(), WM_CLOSE, 0, 0);
        return ExitCode(10s);
    }

    // The program's exit code once it has ended, waiting at most `limit`; none while it runs.
    std::optional<DWORD> ExitCode(std::chrono::milliseconds limit = 0ms) const {
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) !=
            WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    HWND FindWindowOf(const wchar_t* className) const {
        struct TSearch {
            DWORD process;
            const wchar_t* className;
            HWND found;
        } search{process_.dwProcessId, className, nullptr};
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                auto& s = *reinterpret_cast<TSearch*>(param);
                wchar_t name[64] = {};
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                GetClassNameW(window, name, static_cast<int>(std::size(name)));
                if (owner == s.process && std::wstring(name) == s.className &&
                    IsWindowVisible(window)) {
                    s.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    PROCESS_INFORMATION process_{};
    HWND form_ = nullptr;
};

} // namespace menzar::test
