#include "cli/MessageText.h"

#include <gtest/gtest.h>

#include <string>

namespace menzar {
namespace {

// Bytes that begin no UTF-8 sequence are written as "\xNN"; the rest stays as it is.
TEST(MessageText, BytesThatAreNotUtf8AreEscaped) {
    const struct {
        std::string text;
        std::string escaped;
    } rows[] = {
        {"", ""},
        {"unknown unit 'm³'", "unknown unit 'm³'"},
        {"m\xff", "m\\xff"},
        {"\x80z\xC2", "\\x80z\\xc2"},
        {"\xE2\x82z", "\\xe2\\x82z"},
        {"\xC0\xAF", "\\xc0\\xaf"},
        {std::string("a\0\x1f\\", 4), std::string("a\0\x1f\\", 4)},
        {"\xF0\x9F\x8C\xA1", "\xF0\x9F\x8C\xA1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(EscapedText(row.text), row.escaped) << row.escaped;
}

} // namespace
} // namespace menzar
