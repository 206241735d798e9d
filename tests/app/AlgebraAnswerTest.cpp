// Compound conversions answered by the unit algebra against NIST SP 811, appendix B: each result
// agrees with the factor printed there to its last digit (within half a unit of it).

#include "app/AlgebraAnswer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

// Results in several units: whole units but the last, the last rounded to the digits and carried
// into the unit before when it rounds up to a whole of it; the sign before the whole.
TEST(AlgebraAnswer, MixedResults) {
    const struct {
        const char* value;
        const char* from;
        const char* to;
        int digits;
        const char* sentence;
    } rows[] = {
        {"1.8", "m", "ft+in", 6, "1.8 m = 5 ft 10.8661 in"},
        {"1.8", "m", "ft;in", 6, "1.8 m = 5 ft 10.8661 in"},
        {"1.8", "m", " ft ; in ", 6, "1.8 m = 5 ft 10.8661 in"},
        {"-1.8", "m", "ft+in", 6, "-1.8 m = -5 ft 10.8661 in"},
        {"1.8", "m", "ft+in", 3, "1.8 m = 5 ft 10.9 in"},
        {"0.3", "m", "ft+in", 6, "0.3 m = 0 ft 11.811 in"},
        {"1.8288", "m", "ft+in", 6, "1.8288 m = 6 ft 0 in"},
        {"1.8287999", "m", "ft+in", 6, "1.8287999 m = 6 ft 0 in"}, // 71.9999961 in carries
        {"-1.8287999", "m", "ft+in", 6, "-1.8287999 m = -6 ft 0 in"},
        {"1.8287", "m", "ft+in", 6, "1.8287 m = 5 ft 11.9961 in"},
        {"3599.9999999", "s", "h+min+s", 6, "3599.9999999 s = 1 h 0 min 0 s"}, // carries twice
        {"5400", "s", "h+min", 6, "5400 s = 1 h 30 min"},
        {"1", "kg", "lb+oz", 6, "1 kg = 2 lb 3.27396 oz"},
        {"100", "kg", "st+lb", 6, "100 kg = 15 st 10.4623 lb"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_EQ(
            AnswerByAlgebra(row.value, std::stod(row.value), row.from, row.to, row.digits).Sentence,
            row.sentence);
    }
    const TAlgebraAnswer answer = AnswerByAlgebra("1.8", 1.8, "m", "ft+in", 6);
    EXPECT_EQ(answer.Results.front().Unit, "ft+in");
    EXPECT_EQ(answer.Results.front().Value, 70.86614173228347); // the amount in the last unit
}

// Amounts are summed and converted exactly and rounded once; the sentence writes them as typed.
TEST(AlgebraAnswer, Amounts) {
    const struct {
        const char* amount;
        const char* to;
        const char* sentence;
    } rows[] = {
        {"5 ft 10 in", "ft+in", "5 ft 10 in = 5 ft 10 in"},
        {"1/3 ft", "ft+in", "1/3 ft = 0 ft 4 in"},
        {"-5 ft 10 in", "ft+in", "-5 ft 10 in = -5 ft 10 in"},
        {"1 h 30 min", "ks", "1 h 30 min = 5.4 ks"},
        {"1 1/2 cup", "mL", "1 1/2 cup = 354.882 mL"},
        {"\u2212"
         "40 \u00B0C",
         "\u00B0F", "-40 \u00B0C = -40 \u00B0F"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        EXPECT_EQ(AnswerByAlgebra(*ReadAmount(row.amount), row.to, 6).Sentence, row.sentence);
    }
    // One third of a foot in inches is 4 exactly; through the double 0.333… it would not be.
    EXPECT_EQ(AnswerByAlgebra(*ReadAmount("1/3 ft"), "in", 18).Results.front().Value, 4.0);
}

TEST(AlgebraAnswer, MixedErrors) {
    const struct {
        const char* amount;
        const char* to;
        const char* message;
    } rows[] = {
        {"1 m", "ft+s", "cannot convert m (length) to s (time)"},
        {"1 m", "s+ft", "cannot convert m (length) to s (time)"},
        {"5 ft 30 min", "s", "'5 ft 30 min' mixes ft (length) and min (time)"},
    };
    for (const auto& row : rows) {
        try {
            AnswerByAlgebra(*ReadAmount(row.amount), row.to, 6);
            ADD_FAILURE() << row.message;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
    }
}

} // namespace
} // namespace menzar
