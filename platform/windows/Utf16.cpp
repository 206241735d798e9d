#include "platform/windows/Utf16.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace menzar {
namespace {

int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
    return static_cast<int>(size);
}

} // namespace

std::wstring Utf16(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int length = Length(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), units);
    return out;
}

std::string Utf8(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int length = Length(utf16.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, out.data(), bytes, nullptr, nullptr);
    return out;
}

} // namespace menzar
