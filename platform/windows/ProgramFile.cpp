#include "platform/ProgramFile.h"

#include "platform/windows/Utf16.h"

#include <windows.h>

namespace menzar {

std::string RunningProgramPath() {
    // A path longer than the buffer is cut and reported with the full size: grow until it fits.
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return Utf8(path);
        }
        if (path.size() >= 32768) return {}; // beyond the longest path the system has
        path.resize(path.size() * 2);
    }
}

} // namespace menzar
