/*
 * Turns names and message texts into what a terminal can show, measuring characters with
 * ReadUtf8Sequence, whose length of 0 marks a byte that begins no sequence.
 */
#include "cli/MessageText.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace menzar {
namespace {

// The length of the sequence the text begins with: 1 for a byte that begins none.
std::size_t CharacterLength(std::string_view text) {
    return std::max<std::size_t>(ReadUtf8Sequence(text).Length, 1);
}

} // namespace

std::string EscapedText(std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = ReadUtf8Sequence(text).Length;
        if (length == 0) {
            // The unsigned byte keeps the shift within the 16 digits: 0xE9 gives indexes 14 and 9,
            // so "\xe9".
            const auto byte = static_cast<unsigned char>(text.front());
            escaped.append("\\x").append(1, HexDigits[byte >> 4]).append(1, HexDigits[byte & 0xF]);
            text.remove_prefix(1);
        } else {
            escaped.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return escaped;
}

std::string Quoted(std::string_view name) {
    if (name.size() <= MaxQuotedBytes) return "'" + std::string(name) + "'";
    std::size_t kept = 0;
    // kept trails next by one character, so a two-byte character after 63 ASCII bytes is dropped
    // whole and 63 bytes stay.
    for (std::size_t next = 0; next <= MaxQuotedBytes; next += CharacterLength(name.substr(next)))
        kept = next;
    return "'" + std::string(name.substr(0, kept)) + "...'";
}

} // namespace menzar
