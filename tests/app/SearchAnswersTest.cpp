#include "app/SearchAnswers.h"

#include "app/ConversionModules.h"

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

    TConversionModules modules_;
};

TEST_F(SearchAnswersTest, ATargetGivesOneAnswerInTheWindowsWords) {
    const std::vector<TSearchAnswer> answers = SearchAnswers("6 feet in meters");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Answer, "1.8288 Meters");
    EXPECT_EQ(answers[0].Sentence, "6 Feet = 1.8288 Meters");
}

TEST_F(SearchAnswersTest, WithoutATargetTheMostUsedUnitsAnswerInTheFamilysOrder) {
    const struct {
        std::string_view Query;
        std::vector<std::string> Expected;
    } rows[] = {
        {"6 Feet",
         {"6 Feet = 1.8288 Meters", "6 Feet = 0.0018288 Kilometers", "6 Feet = 0.00113636 Miles"}},
        {"1 Meters",
         {"1 Meters = 0.001 Kilometers", "1 Meters = 3.28084 Feet",
          "1 Meters = 0.000621371 Miles"}},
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
             "", "firefox", "6", "Meters", "six Meters", "6 Meterz", "6 Meters in Kilograms",
             "6 Meters in", "1e400 Meters in Feet", "1\tMeters", "1 Meters\x7f", "1 Meters\xc2\x85",
             "1 Met\xffrs", "1 Meters \xe2\x82", "1 Meters \xed\xa0\x80", "1 Meters \xc0\xae",
             std::string_view(huge)})
        EXPECT_TRUE(SearchAnswers(query).empty()) << query;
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
