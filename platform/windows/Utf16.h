#pragma once
// The one conversion between the program's UTF-8 texts and the UTF-16 texts of the Win32 API.
// Both directions keep every code unit, embedded zeros included. A lone surrogate of UTF-16 text,
// which the system's own conversion drops or replaces, is kept as its three-byte pattern
// ("\xed\xb0\x80" for U+DC00): never lost, and named in messages as bytes that are not UTF-8.
// Ill-formed UTF-8 becomes U+FFFD.

#include <string>
#include <string_view>

namespace menzar {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

} // namespace menzar
