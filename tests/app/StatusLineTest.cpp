// What the status line shows of a sentence: the sentence itself, or a huge one by its two ends.

#include "app/StatusLine.h"

#include <gtest/gtest.h>

#include <string>

namespace menzar {
namespace {

// `count` copies of a character.
std::string Repeated(std::string_view character, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += character;
    return text;
}

const std::string Dots = "\u2026";

TEST(StatusLineTest, AHugeSentenceIsShownByItsEndsAndALongestOneWhole) {
    const std::string longest = "1" + Repeated("0", LongestWholeLine - 2) + "9";
    const std::string start = Repeated("1", HugeTextEnd);
    const std::string end = Repeated("9", HugeTextEnd);
    const struct {
        std::string sentence;
        std::string shown;
    } rows[] = {
        {"6 Feet = 1.8288 Meters", "6 Feet = 1.8288 Meters"},
        {"", ""},
        {longest, longest},
        {start + "0" + end, start + "0" + end}, // short: nothing taken out
        {start + Repeated("0", LongestWholeLine) + end, start + Dots + end},
        {start + "5" + Repeated("0", LongestWholeLine) + "5" + end, start + Dots + end},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ShownInStatusLine(row.sentence), row.shown) << row.sentence.size();
}

// Lengths count as the toolkits count them, in UTF-16 code units: "°" is one and "𝄞" (beyond the
// basic plane) two, however many bytes each takes; no character is split at an end.
TEST(StatusLineTest, LengthsAreCountedInUtf16CodeUnitsAndNoCharacterIsSplit) {
    const std::string degrees = Repeated("°", LongestWholeLine);
    EXPECT_EQ(ShownInStatusLine(degrees), degrees);
    const std::string clefs = Repeated("\U0001D11E", LongestWholeLine / 2);
    EXPECT_EQ(ShownInStatusLine(clefs), clefs);
    EXPECT_EQ(ShownInStatusLine(clefs + "x"), Repeated("\U0001D11E", HugeTextEnd / 2) + Dots +
                                                  Repeated("\U0001D11E", HugeTextEnd / 2 - 1) +
                                                  "x");
    // One code unit short of a clef: it stays out rather than half in.
    const std::string odd = "x" + clefs;
    EXPECT_EQ(ShownInStatusLine(odd), "x" + Repeated("\U0001D11E", HugeTextEnd / 2 - 1) + Dots +
                                          Repeated("\U0001D11E", HugeTextEnd / 2));
    EXPECT_EQ(ShownInStatusLine(Repeated("°", LongestWholeLine + 1)),
              Repeated("°", HugeTextEnd) + Dots + Repeated("°", HugeTextEnd));
}

} // namespace
} // namespace menzar
