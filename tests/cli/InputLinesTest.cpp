// Batch mode's input lines: split at "\n" whatever the pieces the input comes in, capped at
// MaxLineBytes, and judged as blank, comment or text before they are read as queries.

#include "cli/InputLines.h"
#include "cli/CommandError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace menzar {
namespace {

using namespace std::string_literals;

// The lines of the input when it comes in pieces of `piece` bytes.
std::vector<TInputLine> LinesOf(const std::string& input, std::size_t piece) {
    std::size_t done = 0;
    // The reading callback hands over the smallest of the piece size, the buffer's room and what
    // is left, so at the end of the input it returns 0.
    TInputLines lines([&](std::span<char> buffer) {
        const std::size_t count = std::min({piece, buffer.size(), input.size() - done});
        std::copy_n(input.data() + done, count, buffer.data());
        done += count;
        return count;
    });
    std::vector<TInputLine> read;
    for (TInputLine line; lines.Next(line);)
        read.push_back(line);
    return read;
}

// With `tooLong` false by default, an expected line that fits the cap is written as its text
// alone.
struct Line {
    std::string text;
    bool tooLong = false;
};

void ExpectLines(const std::string& input, const std::vector<Line>& expected) {
    // Pieces of one byte put the "\r" and "\n" of a line end into separate reads, and pieces of
    // three move the breaks elsewhere.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
        const std::vector<TInputLine> lines = LinesOf(input, piece);
        // A wrong count stops here, before `expected[i]` could be read past its end.
        ASSERT_EQ(lines.size(), expected.size()) << piece;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].Text, expected[i].text) << "line " << i << ", pieces of " << piece;
            EXPECT_EQ(lines[i].TooLong, expected[i].tooLong) << "line " << i;
        }
    }
}

TEST(InputLines, SplitAtLineEnds) {
    // Empty input has no lines, whereas a lone "\n" ends one empty line.
    ExpectLines("", {});
    ExpectLines("\n", {{""}});
    ExpectLines("6 ft to m", {{"6 ft to m"}});
    ExpectLines("6 ft to m\n1 kg lb\n", {{"6 ft to m"}, {"1 kg lb"}});
    // Only the one "\r" right before "\n" belongs to the line end: "b\r\r\n" keeps its first "\r",
    // and "c\r" keeps its own because no "\n" follows.
    ExpectLines("a\r\nb\r\r\n\r\nc\r", {{"a"}, {"b\r"}, {""}, {"c\r"}});
    // The `s` suffix keeps the bytes after a NUL, where a plain literal would be cut.
    ExpectLines("6\0ft in m\n\0\n1 kg lb"s, {{"6\0ft in m"s}, {"\0"s}, {"1 kg lb"}});
    ExpectLines("\n\n", {{""}, {""}});
}

TEST(InputLines, LinesLongerThanTheCapKeepTheirStartOnly) {
    const std::string longest(MaxLineBytes, 'x');
    const std::string tooLong = longest + "y";
    ExpectLines(longest + "\n1 kg lb", {{longest}, {"1 kg lb"}});
    // The "\r" of a line end does not count towards the cap, although it is byte MaxLineBytes + 1
    // of the input.
    ExpectLines(longest + "\r\n", {{longest}});
    ExpectLines(longest, {{longest}});
    ExpectLines(tooLong + "\n1 kg lb\n", {{tooLong, true}, {"1 kg lb"}});
    // Here the first "\r" is text and takes the line one byte over the cap.
    ExpectLines(longest + "\r\r\n", {{longest + "\r", true}});
    ExpectLines(tooLong, {{tooLong, true}});
    // Of the 3 * MaxLineBytes bytes the first MaxLineBytes + 1 are kept and the others dropped up
    // to "\n", so "m" still comes out as a line of its own.
    const std::vector<TInputLine> far = LinesOf(std::string(3 * MaxLineBytes, 'z') + "\nm", 4096);
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[0].Text, std::string(MaxLineBytes + 1, 'z'));
    EXPECT_TRUE(far[0].TooLong);
    EXPECT_EQ(far[1].Text, "m");
}

TEST(InputLines, BlankLinesAndCommentsAskNothing) {
    // The first byte that is neither space nor tab decides, so a comment over the cap is still a
    // comment. A cut line of spaces is not blank, as its dropped rest may hold text.
    const struct {
        Line line;
        bool asksNothing;
    } rows[] = {
        {{""}, true},
        {{" \t "}, true},
        {{"# the conversions of the test rig"}, true},
        {{"\t # indented"}, true},
        {{"#" + std::string(MaxLineBytes, 'x'), true}, true},
        {{std::string(MaxLineBytes + 1, ' '), true}, false},
        {{"6 ft to m # a note"}, false},
        {{"\r"}, false},
        {{"\v"}, false},
        {{"\0"s}, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsBlankOrComment({row.line.text, row.line.tooLong}), row.asksNothing)
            << row.line.text.substr(0, 40);
}

TEST(InputLines, ALineThatIsNoTextIsAnError) {
    // Bytes are counted from 1, and the earliest bad one is named: "°" takes two bytes, so the
    // "\xC2" after it is byte 3.
    const struct {
        Line line;
        const char* message; // none: the line is text
    } rows[] = {
        {{"6 ft to m"}, nullptr},
        {{"98.6 °F in °C"}, nullptr},
        {{"\xF4\x8F\xBF\xBF"}, nullptr},
        {{std::string(MaxLineBytes, 'x')}, nullptr},
        {{std::string(MaxLineBytes + 1, 'x'), true}, "line too long"},
        {{"6\0ft in m"s}, "NUL at byte 2"},
        {{"\0"s}, "NUL at byte 1"},
        {{"1 m\xff to m"}, "not UTF-8 at byte 4"},
        {{"°\xC2"}, "not UTF-8 at byte 3"},
        {{"\xED\xB0\x80"}, "not UTF-8 at byte 1"}, // a surrogate
        {{"m\xC0\xAF\0"s}, "not UTF-8 at byte 2"}, // overlong, before the NUL
        {{"m\0\xff"s}, "NUL at byte 2"},
    };
    for (const auto& row : rows) {
        const TInputLine line{row.line.text, row.line.tooLong};
        if (row.message == nullptr) {
            EXPECT_NO_THROW(CheckLineText(line)) << row.line.text.substr(0, 40);
            continue;
        }
        try {
            CheckLineText(line);
            // Reached only when no error was thrown for a line that needs one.
            ADD_FAILURE() << row.line.text.substr(0, 40);
        } catch (const ECommandError& error) {
            EXPECT_STREQ(error.what(), row.message) << row.line.text.substr(0, 40);
        }
    }
}

} // namespace
} // namespace menzar
