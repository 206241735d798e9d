#include "names/TextCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace menzar {
namespace {

// The cursor as a reader sees it, its position included.
class TProbe : public TTextCursor {
public:
    using TTextCursor::TTextCursor;
    std::size_t Position() const { return position_; }
};

using TSteps = std::vector<std::pair<std::size_t, char32_t>>;

// Each character where it starts, a stray byte as 0 on a byte of its own.
TEST(TextCursor, StepsACharacterAtATime) {
    const struct {
        std::string text;
        TSteps steps;
    } rows[] = {
        {"", {}},
        {"m", {{0, U'm'}}},
        {"m²/s", {{0, U'm'}, {1, U'²'}, {3, U'/'}, {4, U's'}}},
        {"−40", {{0, U'−'}, {3, U'4'}, {4, U'0'}}},
        {"a\xFF\xC2z", {{0, U'a'}, {1, 0}, {2, 0}, {3, U'z'}}}, // stray, then truncated
        {"\xF0\x9F\x98\x80.", {{0, U'\U0001F600'}, {4, U'.'}}},
    };
    for (const auto& row : rows) {
        TProbe cursor(row.text);
        TSteps steps;
        for (; !cursor.AtEnd(); cursor.Next())
            steps.emplace_back(cursor.Position(), cursor.Peek());
        EXPECT_EQ(steps, row.steps) << row.text;
        EXPECT_EQ(cursor.Position(), row.text.size()) << row.text;
        EXPECT_EQ(cursor.Peek(), 0) << row.text;
        EXPECT_EQ(cursor.PeekAt(row.text.size() + 3), 0) << row.text;
    }
}

TEST(TextCursor, SkipsBlanks) {
    const struct {
        const char* text;
        bool skipped;
        std::size_t position;
    } rows[] = {
        {"", false, 0},     {"ft", false, 0},       {" ft", true, 1}, {" \t \tft", true, 4},
        {"   ", true, 3},   {"\u00A0ft", false, 0}, // a no-break space is no blank
        {"\nft", false, 0},
    };
    for (const auto& row : rows) {
        TProbe cursor(row.text);
        EXPECT_EQ(cursor.SkipBlanks(), row.skipped) << row.text;
        EXPECT_EQ(cursor.Position(), row.position) << row.text;
    }
}

} // namespace
} // namespace menzar
