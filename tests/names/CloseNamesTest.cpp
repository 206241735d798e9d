#include "names/CloseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menzar {
namespace {

using Names = std::vector<std::string>;

TEST(CloseNames, NearestFirst) {
    const Names units{"Meters",      "Decameters", "Megameters", "Feet", "Liters",
                      "Millimeters", "Tons",       "Tons",       "kW",   "m³/s",
                      "m³/hr",       "Acres",      "Ares",       "Hands"};
    const struct {
        const char* name;
        Names close;
    } rows[] = {
        {"Meterz", {"Meters"}},       // one replacement, within a third of six
        {"METERZ", {"Meters"}},       // case is ignored
        {"Metres", {"Meters"}},       // a swap of neighbours is one edit
        {"Meter", {"Meters"}},        // one insertion
        {"Mters", {"Meters"}},        // "Liters" is two edits away
        {"Cares", {"Acres", "Ares"}}, // equally near ones in CompareText order
        {"Ares", {"Ares", "Acres"}},  // the name itself would be nearest
        {"Acre", {"Acres"}},
        {"Teet", {"Feet"}},
        {"tns", {"Tons"}},  // same texts are offered once
        {"m3/s", {"m³/s"}}, // "³" is one character: one replacement
        {"Ands", {"Hands"}},
        {"Meters2", {"Meters"}},
        {"Dekameterz", {"Decameters", "Megameters"}},
        {"xyzzy", {}},
        {"k", {"kW"}}, // at least one edit even for a short name
        {"", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CloseNames(row.name, units), row.close) << row.name;
}

TEST(CloseNames, AtMostThree) {
    EXPECT_EQ(CloseNames("abcd", Names{"abcd4", "abcd3", "abcd2", "abcd1"}),
              (Names{"abcd1", "abcd2", "abcd3"}));
}

TEST(CloseNames, AThirdOfTheLength) {
    const Names candidates{"abcdefghi"};
    EXPECT_EQ(CloseNames("abcdefXYZ", candidates), candidates); // 3 edits for 9 characters
    EXPECT_EQ(CloseNames("abcdeWXYZ", candidates), Names{});    // 4 edits
    EXPECT_EQ(CloseNames("abcdefgh", candidates), candidates);  // 1 edit for 8 characters
}

// A longer name gets no search: it would take time in the square of its length.
TEST(CloseNames, SixtyFourBytesAtMost) {
    const std::string longest(MaxHintedNameBytes, 'm');
    const Names candidates{longest.substr(1), longest + "x"};
    EXPECT_EQ(CloseNames(longest, candidates), candidates);
    EXPECT_EQ(CloseNames(longest + "m", candidates), Names{});
}

} // namespace
} // namespace menzar
