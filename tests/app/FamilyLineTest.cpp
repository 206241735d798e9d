#include "app/FamilyLine.h"

#include "app/ConverterLogic.h"
#include "registry/ConvUtils.h"
#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace menzar {
namespace {

class FamilyLineTest : public testing::CataloguesTest {};

// Every unit of every family, the everyday ones' included, as base and as target, with values
// that fail on some lines of a family and not on others: the one line is the line the family's
// list shows at the target, or the list's last line where it ends before the target.
TEST_F(FamilyLineTest, IsTheLineTheFamilysListShows) {
    RegisterEverydayCatalogue();
    const struct {
        std::string value;
        int digits;
    } rows[] = {
        {"1", 6},       {"0", 6},      {"-0", 6},    {"-40", 6},      {"6.02e23", 18},
        {"1e-320", 6},  {"-1e308", 6}, {"1e308", 1}, {"-1.7e308", 6}, {"1e400", 6},
        {"not one", 6}, {"", 6},       {"2,5", 6},   {"-273.15", 18}, {"1e-300", 3},
    };
    TNoView view;
    TConverterLogic logic(view);
    logic.Starting({-1, "1"});
    int lines = 0;
    int failedEarlier = 0; // lines the list ended before, after lines it showed
    for (const auto& row : rows) {
        logic.SetDigits(row.digits);
        logic.SetValueText(row.value);
        for (std::size_t family = 0; family < logic.Families().size(); ++family) {
            logic.SelectFamily(static_cast<int>(family));
            logic.ConvFamiliesChange();
            const std::vector<TListEntry> types = logic.Types();
            for (std::size_t base = 0; base < types.size(); ++base) {
                logic.SelectType(static_cast<int>(base));
                logic.ConvTypesClick();
                const std::vector<std::string>& results = logic.Results();
                for (std::size_t target = 0; target < types.size(); ++target) {
                    const std::string& shown = results[std::min(target, results.size() - 1)];
                    ASSERT_EQ(
                        FamilyLine(row.value, types[base].Handle, types[target].Handle, row.digits),
                        shown)
                        << row.value << " " << types[base].Text << " in " << types[target].Text;
                    ++lines;
                    failedEarlier += shown == CannotParseValue && results.size() > 1;
                }
            }
        }
    }
    EXPECT_GT(lines, 50000);
    EXPECT_GT(failedEarlier, 1000);
}

TEST_F(FamilyLineTest, EndsWhereTheListEnds) {
    const auto type = [](std::string_view family, std::string_view description) {
        TConvFamily f = IllegalFamily;
        TConvType t = 0;
        EXPECT_TRUE(FindFamily(family, f) && FindType(f, description, t)) << description;
        return t;
    };
    const TConvType celsius = type("Temperature", "Celsius");
    const TConvType kelvin = type("Temperature", "Kelvin");
    // Fahrenheit, listed before Kelvin, overflows.
    EXPECT_EQ(FamilyLine("-1e308", celsius, kelvin, 6), CannotParseValue);
    EXPECT_EQ(FamilyLine("-1e308", celsius, celsius, 6), "-1E308 Celsius");
    EXPECT_EQ(FamilyLine("1e400", celsius, celsius, 6), CannotParseValue);
    EXPECT_EQ(FamilyLine("-40", celsius, kelvin, 6), "233.15 Kelvin");
}

} // namespace
} // namespace menzar
