#include "cli/MessageText.h"

#include "platform/Utf8.h"

namespace menzar {

std::string EscapedText(std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = ReadUtf8Sequence(text).Length;
        if (length == 0) {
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

} // namespace menzar
