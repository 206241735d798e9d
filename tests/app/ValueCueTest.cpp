// Which value texts get the not-a-number cue: those the converter reads as 0 without a message.

#include "app/ValueCue.h"

#include <gtest/gtest.h>

namespace menzar {
namespace {

TEST(ValueCueTest, OnlyTextThatIsNoNumberGetsTheCue) {
    const struct {
        const char* text;
        bool number;
    } rows[] = {
        {"1", true},    {" 42", true},     {"-.5", true},
        {"1e-3", true}, {"1e400", true}, // too large for a double: the lines say so
        {"", false},    {"abc", false},    {"2,5", false},
        {"- 1", false}, {"1e4933", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ReadsAsNumber(row.text), row.number) << row.text;
}

} // namespace
} // namespace menzar
