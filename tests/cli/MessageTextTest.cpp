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

// Names up to MaxQuotedBytes are quoted whole; a longer one is cut where a character ends.
TEST(MessageText, LongNamesAreQuotedByTheirStart) {
    const std::string a62(62, 'a');
    const struct {
        std::string name;
        std::string quoted;
    } rows[] = {
        {"", "''"},
        {"Meterz", "'Meterz'"},
        {a62 + "bc", "'" + a62 + "bc'"},
        {a62 + "bcd", "'" + a62 + "bc...'"},
        {a62 + "é" + "d", "'" + a62 + "é...'"},         // the character ends at byte 64
        {a62 + "bé", "'" + a62 + "b...'"},              // it would end at byte 65
        {a62 + "b\xff" + "d", "'" + a62 + "b\xff...'"}, // a byte that begins no character
        {a62 + "\xF0\x9F\x8C\xA1", "'" + a62 + "...'"},
        {std::string(1 << 20, 'x'), "'" + std::string(64, 'x') + "...'"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Quoted(row.name), row.quoted) << row.name.substr(0, 80);
}

} // namespace
} // namespace menzar
