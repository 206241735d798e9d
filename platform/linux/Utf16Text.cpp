/*
 * Converts between UTF-16LE bytes and UTF-8, each way in one pass. Utf8ToUtf16Le escapes a byte it
 * cannot decode as a unit that Utf16LeToUtf8 tests for before it decodes normally.
 */
#include "platform/linux/Utf16Text.h"

#include "platform/Utf8.h"

#include <cstdint>

namespace menzar {
namespace {

constexpr char32_t kEscapeBase = 0xDC00;

void AppendUnit(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

} // namespace

std::string Utf16LeToUtf8(std::string_view units) {
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(units[i]) |
                                     static_cast<unsigned char>(units[i + 1]) << 8);
    };
    std::string out;
    out.reserve(units.size());
    const std::size_t end = units.size() & ~std::size_t{1};
    for (std::size_t i = 0; i < end;) {
        const char32_t unit = unitAt(i);
        // Zero stands for a missing next unit; it is no low surrogate, so a high one at the end
        // stays lone.
        const TUtf16Value value = ReadUtf16Value(unit, i + 2 < end ? unitAt(i + 2) : 0);
        // Bytes below 0x80 are well-formed alone and need no escape: 0xDCE9 gives the byte 0xE9,
        // but 0xDC41 its pattern.
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF)
            out += static_cast<char>(unit - kEscapeBase);
        else
            AppendUtf8Pattern(out, value.Value);
        i += 2 * value.Units;
    }
    return out;
}

std::string Utf8ToUtf16Le(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    while (!bytes.empty()) {
        const auto [c, length] = ReadUtf8Sequence(bytes);
        // Only one byte is escaped, so decoding resumes at the very next one.
        if (length == 0) {
            AppendUnit(out, kEscapeBase + static_cast<unsigned char>(bytes.front()));
            bytes.remove_prefix(1);
            continue;
        }
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200: units 0xD83D 0xDE00.
            AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, c);
        }
        bytes.remove_prefix(length);
    }
    return out;
}

} // namespace menzar
