// Compound conversions answered by the unit algebra against NIST SP 811, appendix B: each result
// agrees with the factor printed there to its last digit (within half a unit of it).

#include "app/AlgebraAnswer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace menzar {
namespace {

// Half a unit in the last digit of a factor as NIST prints it ("1.601846E+01": 5e-6).
double HalfLastDigit(const std::string& printed) {
    const std::size_t point = printed.find('.');
    const std::size_t e = printed.find('E');
    const int decimals = static_cast<int>(e - point - 1);
    return 0.5 * std::pow(10.0, std::stoi(printed.substr(e + 1)) - decimals);
}

TEST(AlgebraAnswer, NistCompoundFactors) {
    const struct {
        const char* from;
        const char* to;
        std::string nist;
    } rows[] = {
        {"lb/ft³", "kg/m³", "1.601846E+01"},
        {"lbf/in²", "Pa", "6.894757E+03"},
        {"kip/in²", "Pa", "6.894757E+06"},
        {"lbf/ft²", "Pa", "4.788026E+01"},
        {"Btu/(h·ft²·°F)", "W/(m²·K)", "5.678263E+00"},
        {"Btu·in/(h·ft²·°F)", "W/(m·K)", "1.442279E-01"},
        {"Btu/lb", "J/kg", "2.326E+03"},
        {"Btu/(lb·°F)", "J/(kg·K)", "4.1868E+03"},
        {"ft/s²", "m/s²", "3.048E-01"},
        {"kgf/cm²", "Pa", "9.80665E+04"},
        {"lbf·ft", "N·m", "1.355818E+00"},
        {"gal/min", "m³/s", "6.309020E-05"},
        {"ft³/min", "m³/s", "4.719474E-04"},
        {"lb/(ft·s)", "Pa·s", "1.488164E+00"},
        {"mi/h", "km/h", "1.609344E+00"},
        {"hp", "W", "7.456999E+02"},
        {"eV", "J", "1.602177E-19"},
        {"cP", "Pa·s", "1.0E-03"},
        {"cSt", "m²/s", "1.0E-06"},
        {"dyn/cm²", "Pa", "1.0E-01"},
        {"erg/s", "W", "1.0E-07"},
        {"Gs", "T", "1.0E-04"},
        {"kW·h", "J", "3.6E+06"},
        {"cal/(g·°C)", "J/(kg·K)", "4.1868E+03"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " in " + row.to);
        const TAlgebraAnswer answer = AnswerByAlgebra("1", 1, row.from, row.to, 6);
        ASSERT_EQ(answer.Results.size(), 1u);
        EXPECT_NEAR(answer.Results.front().Value, std::stod(row.nist), HalfLastDigit(row.nist));
    }
}

} // namespace
} // namespace menzar
