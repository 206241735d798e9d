#include "platform/DocumentsFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <memory>
#include <system_error>

namespace menzar {

std::optional<std::filesystem::path> DocumentsFolder() {
    PWSTR path = nullptr;
    const HRESULT result =
        SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path);
    // The shell's buffer is ours to free, also when it reports failure.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(path, &CoTaskMemFree);
    if (FAILED(result) || path == nullptr) return std::nullopt;
    return std::filesystem::path(path);
}

bool CreatePrivateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

} // namespace menzar
