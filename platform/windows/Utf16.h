#pragma once
// The one conversion between the program's UTF-8 texts and the UTF-16 texts of the Win32 API.
// Both directions keep every code unit, embedded zeros included; ill-formed input becomes U+FFFD.

#include <string>
#include <string_view>

namespace menzar {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

} // namespace menzar
