#include "cli/JsonText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace menzar {
namespace {

TEST(JsonText, StringsAreEscapedAndStayUtf8) {
    const struct {
        std::string text;
        std::string literal;
    } rows[] = {
        {"", R"("")"},
        {"1 Acres = 43560 SquareFeet", R"("1 Acres = 43560 SquareFeet")"},
        {"say \"m\"", R"("say \"m\"")"},
        {"a\\b", R"("a\\b")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {" \x7f", "\" \x7f\""},
        {"W/m²K", "\"W/m²K\""},
        {"Btu·in/h·ft²°F", "\"Btu·in/h·ft²°F\""},
        {"\xF0\x9F\x8C\xA1", "\"\xF0\x9F\x8C\xA1\""}, // four bytes, beyond the 16-bit plane
        // Not UTF-8: a stray continuation byte, a cut sequence, an overlong "/", a surrogate,
        // a lead byte above the last code point; each byte that begins no sequence is one U+FFFD.
        {"a\x80z", "\"a\uFFFDz\""},
        {"m\xC2", "\"m\uFFFD\""},
        {"\xE2\x82z", "\"\uFFFD\uFFFDz\""},
        {"\xC0\xAF", "\"\uFFFD\uFFFD\""},
        {"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""},
        {"\xF5\x80\x80\x80", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(JsonString(row.text), row.literal) << row.literal;
}

TEST(JsonText, ObjectsKeepTheOrderOfTheirMembers) {
    EXPECT_EQ(TJsonObject().Text(), "{}");
    EXPECT_EQ(TJsonObject().Add("lines", std::vector<std::string>{}).Text(), R"({"lines":[]})");
    EXPECT_EQ(
        TJsonObject()
            .Add("family", "Volume Flow")
            .Add("base", "m³/s")
            .Add("lines", std::vector<std::string>{"2119 cfm", "3600 m³/hr"})
            .Add("value", "1")
            .Text(),
        R"({"family":"Volume Flow","base":"m³/s","lines":["2119 cfm","3600 m³/hr"],"value":"1"})");
}

// The shortest text that reads back as the same double; JSON has no infinities or NaNs.
TEST(JsonText, NumbersReadBackAsTheSameDouble) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {43560, "43560"},
        {0.1, "0.1"},
        {40.468564224000005, "40.468564224000005"},
        {-0.0, "-0"},
        {1e300, "1e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(JsonNumber(row.value), row.text);
}

TEST(JsonText, ObjectsHoldNumbersNullsAndObjects) {
    TJsonObject inner;
    inner.Add("value", 1.5).AddNull("unit");
    EXPECT_EQ(TJsonObject().Add("result", inner).Add("results", {inner, TJsonObject()}).Text(),
              R"({"result":{"value":1.5,"unit":null},"results":[{"value":1.5,"unit":null},{}]})");
}

} // namespace
} // namespace menzar
