/*
 * Finds the top-level windows of the converter's class that other processes run from this same
 * program file, posts WM_CLOSE to them and waits for those processes to end. EnumWindows carries
 * one TSearch through the callback, which collects the process handles; the wait then goes through
 * them.
 */
#include "window/win32/CloseRunning.h"

#include "window/win32/MenzarUnit.h"

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace menzar {
namespace {

using THandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)>;

std::wstring ImagePath(HANDLE process) {
    std::wstring path(32768, L'\0');
    DWORD size = static_cast<DWORD>(path.size());
    if (!QueryFullProcessImageNameW(process, 0, path.data(), &size)) return {};
    path.resize(size);
    return path;
}

bool SameFile(const std::wstring& a, const std::wstring& b) {
    // Compares the files themselves, so two spellings of one path match; the error_code form makes
    // a failure count as a different file instead of throwing.
    std::error_code error;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error);
}

struct TSearch {
    std::wstring Program;
    DWORD Self = 0;
    std::vector<THandle> Processes;
};

BOOL CALLBACK AskToClose(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<TSearch*>(context);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wstring_view(className) != TForm1::WindowClassName) return TRUE;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    if (id == search.Self) return TRUE;
    // Opened before the close is posted, so the process can still be waited for if it ends at
    // once.
    THandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id),
                    &CloseHandle);
    if (process == nullptr || !SameFile(ImagePath(process.get()), search.Program)) return TRUE;
    PostMessageW(window, WM_CLOSE, 0, 0);
    search.Processes.push_back(std::move(process));
    return TRUE;
}

} // namespace

bool CloseRunningWindows(std::chrono::milliseconds limit) {
    TSearch search{ImagePath(GetCurrentProcess()), GetCurrentProcessId(), {}};
    EnumWindows(&AskToClose, reinterpret_cast<LPARAM>(&search));
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(limit.count());
    // All waits share one deadline: with a limit of 5000 ms, a first process that takes 3000
    // leaves 2000 for the next.
    for (const THandle& process : search.Processes) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < end ? static_cast<DWORD>(end - now) : 0;
        if (WaitForSingleObject(process.get(), left) != WAIT_OBJECT_0) return false;
    }
    return true;
}

} // namespace menzar
