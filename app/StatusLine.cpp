#include "app/StatusLine.h"

namespace menzar {
namespace {

constexpr std::string_view Ellipsis = "\u2026";

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The UTF-16 code units of the character that the UTF-8 byte `lead` starts: two for one beyond
// the basic plane (a four-byte sequence), one for any other; none for a byte inside a character.
std::size_t UnitsStartedBy(char lead) {
    if (IsContinuation(lead)) return 0;
    return static_cast<unsigned char>(lead) >= 0xF0 ? 2 : 1;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char byte : text)
        units += UnitsStartedBy(byte);
    return units;
}

// The bytes of the longest start of `text` with at most `units` code units.
std::size_t StartBytes(std::string_view text, std::size_t units) {
    std::size_t taken = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        taken += UnitsStartedBy(text[end]);
        if (taken > units) break;
    }
    return end;
}

// The first byte of the longest end of `text` with at most `units` code units.
std::size_t EndStart(std::string_view text, std::size_t units) {
    std::size_t taken = 0;
    std::size_t start = text.size();
    for (std::size_t i = text.size(); i > 0; --i) {
        const std::size_t character = UnitsStartedBy(text[i - 1]);
        if (character == 0) continue;
        taken += character;
        if (taken > units) break;
        start = i - 1;
    }
    return start;
}

} // namespace

std::string ShownInStatusLine(std::string_view sentence) {
    if (Utf16Length(sentence) <= LongestWholeLine) return std::string(sentence);
    return std::string(sentence.substr(0, StartBytes(sentence, HugeTextEnd)))
        .append(Ellipsis)
        .append(sentence.substr(EndStart(sentence, HugeTextEnd)));
}

} // namespace menzar
