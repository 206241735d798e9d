#include "names/NameKey.h"

#include "platform/Utf8.h"

#include <optional>

namespace menzar {
namespace {

// What a code point becomes in a key: its ASCII spelling, nothing for a separator, or itself
// (no value).
std::optional<std::string_view> Spelling(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'*':
    case U'-':
    case U'.':
    case U'\u00B7': // middle dot
    case U'\u22C5': // dot operator
        return "";
    case U'\u00B2':
        return "2";
    case U'\u00B3':
        return "3";
    case U'\u00B5': // micro sign
    case U'\u03BC': // Greek small letter mu
        return "u";
    case U'\u00B0':
        return "deg";
    default:
        return std::nullopt;
    }
}

} // namespace

std::string NameKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    while (!name.empty()) {
        const TUtf8Sequence sequence = ReadUtf8Sequence(name);
        const std::size_t length = sequence.Length == 0 ? 1 : sequence.Length;
        const std::optional<std::string_view> spelling =
            sequence.Length == 0 ? std::nullopt : Spelling(sequence.CodePoint);
        key += spelling ? *spelling : name.substr(0, length);
        name.remove_prefix(length);
    }
    return key;
}

} // namespace menzar
