/*
 * Checks the conversions between UTF-8 and little-endian UTF-16, both held as bytes in strings.
 * Well-formed text must convert both ways, and bytes that are not UTF-8 must survive the trip as
 * lone surrogates. Surrogates that carry no such byte are tested in one direction only. The last
 * test runs the round trip over many short byte strings.
 */
#include "platform/linux/Utf16Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace menzar {
namespace {

using namespace std::string_literals;

// Each UTF-16 unit takes two bytes, low byte first. Literals with a zero byte need the s suffix,
// or the string would end there.
struct Row {
    std::string utf16le;
    std::string utf8;
};

TEST(Utf16Text, TextConvertsBothWays) {
    // The rows sit where the UTF-8 length changes: U+07FF takes two bytes and U+0800 three, U+FFFF
    // three and U+10000 four, the last as the pair D800 DC00.
    const std::vector<Row> rows = {
        {"", ""},
        {"A\0"s, "A"},
        {"\0\0"s, "\0"s},
        {"\xE9\0"s, "\xC3\xA9"},
        {"\xFF\x07", "\xDF\xBF"},
        {"\x00\x08"s, "\xE0\xA0\x80"},
        {"\xAC\x20", "\xE2\x82\xAC"},
        {"\xFF\xFF", "\xEF\xBF\xBF"},
        {"\x00\xD8\x00\xDC"s, "\xF0\x90\x80\x80"},
        {"\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        {"\xFF\xDB\xFF\xDF", "\xF4\x8F\xBF\xBF"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utf16LeToUtf8(row.utf16le), row.utf8) << row.utf8;
        EXPECT_EQ(Utf8ToUtf16Le(row.utf8), row.utf16le) << row.utf8;
    }
}

TEST(Utf16Text, BytesThatAreNotUtf8TravelAsLoneSurrogates) {
    // A stray byte b becomes the unit DC00 + b, so C3 gives DCC3, stored as C3 DC. Literals are
    // split before "A" because a hex escape would take it as another digit.
    const std::vector<Row> rows = {
        {"\xFF\xDC", "\xFF"},
        {"\xC3\xDC", "\xC3"},
        {"\xC3\xDC"
         "A\0"s,
         "\xC3"
         "A"},
        {"\xC0\xDC\x80\xDC", "\xC0\x80"},                         // overlong
        {"\xE0\xDC\x9F\xDC\xBF\xDC", "\xE0\x9F\xBF"},             // overlong
        {"\xED\xDC\xA0\xDC\x80\xDC", "\xED\xA0\x80"},             // a surrogate
        {"\xED\xDC\xBF\xDC\xBF\xDC", "\xED\xBF\xBF"},             // the last surrogate
        {"\xF4\xDC\x90\xDC\x80\xDC\x80\xDC", "\xF4\x90\x80\x80"}, // past U+10FFFF
        {"\xF0\xDC\x9F\xDC\x98\xDC", "\xF0\x9F\x98"},             // cut short
        {"\x80\xDC\xAC\x20", "\x80\xE2\x82\xAC"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utf8ToUtf16Le(row.utf8), row.utf16le) << row.utf8;
        EXPECT_EQ(Utf16LeToUtf8(row.utf16le), row.utf8) << row.utf8;
    }
}

TEST(Utf16Text, OtherLoneSurrogatesReadAsTheirUtf8Pattern) {
    // These do not convert back: ED A0 80 would become three units, as above. In the row with two
    // high surrogates only the second pairs with DE00, so the first stands alone.
    const std::vector<Row> rows = {
        {"\x00\xD8"s, "\xED\xA0\x80"},
        {"\x00\xD8"
         "A\0"s,
         "\xED\xA0\x80"
         "A"},
        {"\x00\xDC"s, "\xED\xB0\x80"},
        {"\x7F\xDC", "\xED\xB1\xBF"},
        {"\x00\xDD"s, "\xED\xB4\x80"},
        {"\x3D\xD8\x3D\xD8\x00\xDE"s, "\xED\xA0\xBD\xF0\x9F\x98\x80"},
        {"A\0B"s, "A"}, // half a unit at the end
    };
    for (const Row& row : rows)
        EXPECT_EQ(Utf16LeToUtf8(row.utf16le), row.utf8) << row.utf8;
}

TEST(Utf16Text, AnyBytesComeBackAsThey) {
    std::vector<std::string> samples;
    for (int first = 0; first < 256; ++first) {
        samples.push_back(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 256; ++second)
            samples.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
    // Longer ones from the bytes where well-formed and broken sequences begin and end.
    const std::string edges =
        "\x00\x41\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC2\xDF\xE0\xED\xEF\xF0\xF4\xF5\xFF"s;
    // A fixed seed repeats the same samples on each run, so a failure can be reproduced.
    std::mt19937 random(8);
    std::uniform_int_distribution<std::size_t> length(3, 12), pick(0, edges.size() - 1);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes(length(random), '\0');
        for (char& c : bytes)
            c = edges[pick(random)];
        samples.push_back(bytes);
    }
    for (const std::string& bytes : samples)
        ASSERT_EQ(Utf16LeToUtf8(Utf8ToUtf16Le(bytes)), bytes);
}

} // namespace
} // namespace menzar
