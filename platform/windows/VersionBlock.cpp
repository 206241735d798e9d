#include "platform/VersionBlock.h"

#include "platform/windows/Utf16.h"

#include <windows.h>

// The system's names for its W and A functions would rename this module's own.
#undef GetFileVersionInfoSize
#undef GetFileVersionInfo
#undef VerQueryValue

namespace menzar {
namespace {

// The system's value query. It takes the block as writable but only reads it.
bool Query(std::span<const std::byte> block, std::string_view path, void*& value, UINT& length) {
    value = nullptr;
    length = 0;
    return ::VerQueryValueW(const_cast<std::byte*>(block.data()), Utf16(path).c_str(), &value,
                            &length) &&
           value != nullptr;
}

} // namespace

std::uint32_t GetFileVersionInfoSize(const std::string& fileName, std::uint32_t& handle) {
    DWORD systemHandle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(Utf16(fileName).c_str(), &systemHandle);
    handle = systemHandle;
    return size;
}

bool GetFileVersionInfo(const std::string& fileName, std::uint32_t handle,
                        std::span<std::byte> data) {
    return ::GetFileVersionInfoW(Utf16(fileName).c_str(), handle, static_cast<DWORD>(data.size()),
                                 data.data()) != FALSE;
}

std::optional<std::span<const std::byte>> VerQueryValue(std::span<const std::byte> block,
                                                        std::string_view path) {
    void* value = nullptr;
    UINT length = 0;
    if (!Query(block, path, value, length)) return std::nullopt;
    return std::span<const std::byte>(static_cast<const std::byte*>(value), length);
}

std::optional<std::string> VerQueryText(std::span<const std::byte> block, std::string_view path) {
    void* value = nullptr;
    UINT length = 0; // in UTF-16 units, for a text
    if (!Query(block, path, value, length)) return std::nullopt;
    const std::wstring_view units(static_cast<const wchar_t*>(value), length);
    return Utf8(units.substr(0, units.find(L'\0')));
}

} // namespace menzar
