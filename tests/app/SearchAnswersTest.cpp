#include "app/SearchAnswers.h"

#include "app/ConversionModules.h"
#include "catalogues/EverydayConvs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace menzar {
namespace {

class SearchAnswersTest : public testing::Test {
protected:
    static std::vector<std::string> Sentences(std::string_view query) {
        std::vector<std::string> sentences;
        for (const TSearchAnswer& answer : SearchAnswers(query))
            sentences.push_back(answer.Sentence);
        return sentences;
    }

    SearchAnswersTest() { RegisterEverydayCatalogue(); }

    TConversionModules modules_;
};

TEST_F(SearchAnswersTest, ATargetGivesOneAnswerInTheWindowsWords) {
    const std::vector<TSearchAnswer> answers = SearchAnswers("6 ft in m");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Answer, "1.8288 Meters");
    EXPECT_EQ(answers[0].Sentence, "6 Feet = 1.8288 Meters");
    EXPECT_TRUE(answers[0].Exact);

    const struct {
        std::string_view Query;
        std::string Expected;
    } rows[] = {
        {"350 °F C", "350 Fahrenheit = 176.667 Celsius"},
        {"350 °F Celsius", "350 Fahrenheit = 176.667 Celsius"},
        {"60 mph in km/h", "60 mph = 96.5606 km/h"},
        {"-40°C to °F", "-40 Celsius = -40 Fahrenheit"},
        {"1e3 m->km", "1e3 Meters = 1 Kilometers"},
        {"2 Tons in Pounds", "2 Tons = 4000 Pounds"},
        {"3 m head in kPa", "3 m head = 29.418 kPa"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Sentences(row.Query), std::vector{row.Expected}) << row.Query;
}

TEST_F(SearchAnswersTest, WithoutATargetTheMostUsedUnitsAnswerInTheFamilysOrder) {
    const struct {
        std::string_view Query;
        std::vector<std::string> Expected;
    } rows[] = {
        {"6 ft",
         {"6 Feet = 1.8288 Meters", "6 Feet = 0.0018288 Kilometers", "6 Feet = 0.00113636 Miles"}},
        {"60 mph", {"60 mph = 26.8224 m/s", "60 mph = 96.5606 km/h", "60 mph = 52.1386 knots"}},
        {"1 Meters",
         {"1 Meters = 0.001 Kilometers", "1 Meters = 3.28084 Feet",
          "1 Meters = 0.000621371 Miles"}},
        {"1 Weeks", {"1 Weeks = 604800 Seconds", "1 Weeks = 10080 Minutes", "1 Weeks = 168 Hours"}},
        {"2 Tons",
         {"2 Tons = 1.81437E006 Grams", "2 Tons = 1814.37 Kilograms", "2 Tons = 4000 Pounds"}},
        {"-40 celsius", {"-40 Celsius = 233.15 Kelvin", "-40 Celsius = -40 Fahrenheit"}},
        {"2 kg/m³", {"2 kg/m³ = 0.124844 lb/ft³"}},
        {"1 EUEuro",
         {"1 EUEuro = 1.96 GermanMarks", "1 EUEuro = 0.88 USDollars",
          "1 EUEuro = 0.61 BritishPounds"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Sentences(row.Query), row.Expected) << row.Query;
}

TEST_F(SearchAnswersTest, TextThatIsNoConversionHasNoAnswer) {
    const std::string huge = "1 Meters" + std::string(LongestSearchQuery, ' ');
    for (const std::string_view query : std::initializer_list<std::string_view>{
             "", "firefox", "6", "Meters", "ft in m", "six Meters", "6 Meterz",
             "6 Meters in Kilograms", "6 Meters to", "1e400 Meters in Feet",
             "1e308 Meters in Inches", "1\tMeters", "1 Meters\x7f", "1 Met\xffrs",
             "1 Meters \xe2\x82", "1 Meters \xed\xa0\x80", "1 Meters \xc0\xae",
             std::string_view(huge)})
        EXPECT_TRUE(SearchAnswers(query).empty()) << query;
}

TEST_F(SearchAnswersTest, AQueryOfTheLongestLengthStillAnswers) {
    const std::string longest = "1 Meters in Feet" + std::string(LongestSearchQuery - 16, ' ');
    EXPECT_EQ(Sentences(longest), std::vector<std::string>{"1 Meters = 3.28084 Feet"});
    EXPECT_TRUE(Sentences(longest + " ").empty());
}

TEST_F(SearchAnswersTest, AnIdNamesItsAnswerAndNothingElse) {
    for (const TSearchAnswer& answer : SearchAnswers("350 Fahrenheit")) {
        const std::optional<TSearchAnswer> again = AnswerWithId(answer.Id);
        ASSERT_TRUE(again.has_value()) << answer.Id;
        EXPECT_EQ(again->Sentence, answer.Sentence);
    }
    const std::string id = SearchAnswers("6 Feet in Meters").at(0).Id;
    for (const std::string& other : std::initializer_list<std::string>{
             "", "|", "||", "x" + id, id + "x", id.substr(0, id.rfind('|')), "6|1|99999", "6|1|60"})
        EXPECT_FALSE(AnswerWithId(other).has_value()) << other;
}

} // namespace
} // namespace menzar
