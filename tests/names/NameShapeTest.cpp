// Names as written against names run together: the blanks, dots and dashes of a text must be the
// name's own; and the split of a query's FROM at the blank that leaves two units of one dimension.

#include "names/NameShape.h"
#include "names/Query.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace menzar {
namespace {

TEST(NameShape, NamesAsWritten) {
    const struct {
        const char* text;
        bool name;
    } rows[] = {
        {"sq ft", true},      {"N m", true},      {"Nm", true},     {"N·m", true},   {"N*m", true},
        {"fl oz", true},      {"L/100 km", true}, {"mpg US", true}, {"ms", true},    {"ftm", true},
        {"SquareFeet", true}, {"m s", false},     {"m·s", false},   {"ft m", false}, {"k m", false},
        {"sqft", true},       {"s q ft", false},  {"kW-h", false},  {"zzz", false},  {"", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsNameAsWritten(row.text), row.name) << row.text;
}

TEST(NameShape, TwoUnitsSideBySideSplit) {
    const struct {
        const char* from;
        const char* splitFrom;
        std::optional<std::string> splitTo;
    } rows[] = {
        {"ft m", "ft", "m"},
        {"m in", "m", "in"},
        {"sq ft sq m", "sq ft", "sq m"},
        {"N m ft lbf", "N m", "ft lbf"},
        {"kg m/s2 lbf", "kg m/s2", "lbf"},
        {"W/(m K) Btu/(h ft °F)", "W/(m K)", "Btu/(h ft °F)"},
        {"USD EUR", "USD", "EUR"}, // names the algebra reads not
        {"rpm Hz", "rpm", "Hz"},   // rates one revolution apart
        {"°F C", "°F", "C"},       // temperature points
        {"m s", "m s", std::nullopt},
        {"kg m/s2", "kg m/s2", std::nullopt},
        {"k m", "k m", std::nullopt},
        {"W/(m K)", "W/(m K)", std::nullopt}, // no split inside parentheses
        {"fl oz", "fl oz", std::nullopt},
    };
    for (const auto& row : rows) {
        const TQueryText query =
            WithNamesApart({std::nullopt, row.from, std::nullopt, std::nullopt});
        EXPECT_EQ(query.From, row.splitFrom) << row.from;
        EXPECT_EQ(query.To, row.splitTo) << row.from;
    }
}

TEST(NameShape, TwoSplitsAreReportedBoth) {
    try {
        WithNamesApart({std::nullopt, "m (m/m) m", std::nullopt, std::nullopt});
        ADD_FAILURE();
    } catch (const EQueryError& error) {
        EXPECT_EQ(error.Message(),
                  "'m (m/m) m' reads two ways: 'm' to '(m/m) m', or 'm (m/m)' to 'm'; "
                  "write 'to' between the units");
    }
}

} // namespace
} // namespace menzar
