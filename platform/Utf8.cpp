/*
 * Decodes and encodes UTF-8 and joins UTF-16 surrogate pairs. ReadUtf8Sequence makes the validity
 * checks for reading; FirstNonUtf8Byte and DecodeUtf8 walk a text by the lengths it returns, one
 * stopping at length 0, the other substituting. For writing, AppendUtf8 replaces invalid values
 * and leaves the bits to AppendUtf8Pattern.
 */
#include "platform/Utf8.h"

#include <cstddef>

namespace menzar {
namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The lead byte of a multi-byte sequence: its marker bits, the sequence's length and the smallest
// code point it may carry (a smaller one is overlong).
struct TLead {
    unsigned char Mask;
    unsigned char Marker;
    std::size_t Length;
    char32_t Smallest;
};
constexpr TLead Leads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

} // namespace

TUtf8Sequence ReadUtf8Sequence(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) return {first, 1};
    for (const TLead& lead : Leads) {
        // Bytes 0x80 to 0xBF and from 0xF8 up match no row and end in the empty result.
        if ((first & lead.Mask) != lead.Marker) continue;
        if (text.size() < lead.Length) return {};
        // Keeps the payload bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        char32_t c = first & static_cast<unsigned char>(~lead.Mask);
        for (std::size_t i = 1; i < lead.Length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80) return {};
            c = (c << 6) | (next & 0x3F);
        }
        // C0 80 gives 0, below 0x80, so it is overlong; F4 90 80 80 gives 0x110000, out of range.
        if (c < lead.Smallest || c > 0x10FFFF || IsSurrogate(c)) return {};
        return {c, lead.Length};
    }
    return {};
}

std::size_t FirstNonUtf8Byte(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = ReadUtf8Sequence(text.substr(at)).Length;
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const TUtf8Sequence sequence = ReadUtf8Sequence(text);
        codePoints.push_back(sequence.Length != 0 ? sequence.CodePoint : ReplacementCharacter);
        // At least one byte goes each time, so the loop ends; a truncated E2 82 gives two
        // replacements.
        text.remove_prefix(sequence.Length != 0 ? sequence.Length : 1);
    }
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t c) {
    AppendUtf8Pattern(text, c > 0x10FFFF || IsSurrogate(c) ? ReplacementCharacter : c);
}

void AppendUtf8Pattern(std::string& text, char32_t c) {
    const auto byte = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Surrogates pass through here: 0xDC80 becomes ED B2 80.
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

TUtf16Value ReadUtf16Value(char32_t first, char32_t next) {
    if (first >= 0xD800 && first <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
        return {0x10000 + ((first - 0xD800) << 10) + (next - 0xDC00), 2};
    return {first, 1};
}

} // namespace menzar
