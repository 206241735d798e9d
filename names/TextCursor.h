#pragma once
// A reading position in a UTF-8 text, moved a character at a time: the cursor the amount reader
// (names/AmountReading.h) and the unit-expression reader (names/UnitExpression.h) stand on. A byte
// that begins no character reads as character 0 and is stepped over alone, so every text ends.

#include <cstddef>
#include <string_view>

namespace menzar {

// Whether the character separates words: a space or a tab.
bool IsBlank(char32_t c);

// A reader derives from it and moves position_ itself where it has looked ahead.
class TTextCursor {
public:
    explicit TTextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    // The character at the byte position; 0 at the end or at a byte that begins no character.
    char32_t PeekAt(std::size_t position) const;
    char32_t Peek() const { return PeekAt(position_); }
    // The byte position after the character at `position`: at least one byte on.
    std::size_t After(std::size_t position) const;
    void Next() { position_ = After(position_); }
    // Steps over blanks; whether there were any.
    bool SkipBlanks();

protected:
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace menzar
