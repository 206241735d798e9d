/*
 * Utf16 leaves decoding to the system, while Utf8 walks the units itself so that lone surrogates
 * survive.
 */
#include "platform/windows/Utf16.h"

#include "platform/Utf8.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace menzar {
namespace {

// The system call takes an int, and a negative length would have another meaning.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
    return static_cast<int>(size);
}

} // namespace

std::wstring Utf16(std::string_view utf8) {
    // The system rejects a zero length as an error.
    if (utf8.empty()) return {};
    const int length = Length(utf8.size());
    // The first call only counts the units, the second fills them in.
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), units);
    return out;
}

std::string Utf8(std::wstring_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size();) {
        const TUtf16Value value = ReadUtf16Value(utf16[i], i + 1 < utf16.size() ? utf16[i + 1] : 0);
        AppendUtf8Pattern(out, value.Value);
        i += value.Units;
    }
    return out;
}

} // namespace menzar
