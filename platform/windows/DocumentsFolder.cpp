#include "platform/DocumentsFolder.h"

#include "platform/windows/Utf16.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <memory>

namespace menzar {
namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::optional<std::string> DocumentsFolder() {
    PWSTR path = nullptr;
    const HRESULT result =
        SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path);
    // The shell's buffer is ours to free, also when it reports failure.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(path, &CoTaskMemFree);
    if (FAILED(result) || path == nullptr) return std::nullopt;
    return Utf8(path);
}

bool CreatePrivateFolders(const std::string& folder) {
    const std::wstring path = Utf16(folder);
    // Each parent in turn; those that exist (drives and shares among them) refuse quietly.
    for (std::size_t end = path.find_first_of(L"\\/", 1); end != std::wstring::npos;
         end = path.find_first_of(L"\\/", end + 1))
        CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
    CreateDirectoryW(path.c_str(), nullptr);
    return IsFolder(path);
}

} // namespace menzar
