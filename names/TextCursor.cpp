/*
 * Decodes a UTF-8 text one character at a time from byte positions, so that looking ahead leaves
 * the cursor where it stands.
 */
#include "names/TextCursor.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace menzar {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

char32_t TTextCursor::PeekAt(std::size_t position) const {
    return position < text_.size() ? ReadUtf8Sequence(text_.substr(position)).CodePoint : 0;
}

std::size_t TTextCursor::After(std::size_t position) const {
    return position + std::max<std::size_t>(1, ReadUtf8Sequence(text_.substr(position)).Length);
}

// Needs no test for the end: Peek gives 0 there, which is no blank.
bool TTextCursor::SkipBlanks() {
    const std::size_t start = position_;
    while (IsBlank(Peek()))
        Next();
    return position_ != start;
}

} // namespace menzar
