/*
 * Checks what the search answers to typed text: conversions with and without a target, units named
 * alone, and text that gets no answer. A query goes through SearchAnswers, and the id of an answer
 * goes back through AnswerWithId, which must rebuild the same answer from that id alone. The
 * fixture registers the everyday catalogue before each test. For conversions within a family the
 * reference is the window's own logic, driven through its selection and click handlers, and the
 * search must give its sentence or, where the window has no line, nothing.
 */
#include "app/SearchAnswers.h"

#include "app/ConversionModules.h"
#include "app/ConverterLogic.h"
#include "catalogues/EverydayConvs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace menzar {
namespace {

class SearchAnswersTest : public testing::Test {
protected:
    // Keeps the order of the answers, so comparing the result also checks their ranking. No answer
    // gives an empty list.
    static std::vector<std::string> Sentences(std::string_view query) {
        std::vector<std::string> sentences;
        for (const TSearchAnswer& answer : SearchAnswers(query))
            sentences.push_back(answer.Sentence);
        return sentences;
    }

    // Members are constructed before this body runs, so modules_ is already in place when the
    // catalogue is registered.
    SearchAnswersTest() { RegisterEverydayCatalogue(); }

    TConversionModules modules_;
};

// The window with the everyday units on, as the search service holds them: the sentence a click
// on a unit's line gives, or nothing where the window shows no line for it but "Cannot parse
// value".
class TWindow {
public:
    TWindow() { logic_.Starting({-1, "1", {}, true}); }

    // The order matters: the list of types belongs to the family, so the family's change is
    // handled before a base is selected in it. Every call sets the value, the family and the base
    // anew, so one window can be used again for any combination.
    void Show(const std::string& value, std::size_t family, std::size_t base) {
        logic_.SetValueText(value);
        logic_.SelectFamily(static_cast<int>(family));
        logic_.ConvFamiliesChange();
        logic_.SelectType(static_cast<int>(base));
        logic_.ConvTypesClick();
    }

    std::optional<std::string> Sentence(std::size_t type) {
        const std::string& line = logic_.Results().at(std::min(type, logic_.Results().size() - 1));
        if (line == CannotParseValue) return std::nullopt;
        // The click takes no argument and works on the selected line, so the selection has to come
        // first.
        logic_.SelectResult(static_cast<int>(type));
        return logic_.ConvResultsClick();
    }

    const TConverterLogic& Logic() const { return logic_; }

private:
    // Declared before logic_, which is built on it: members are constructed in the order of their
    // declaration.
    TNoView view_;
    TConverterLogic logic_{view_};
};

// Keeps "no answer" as nullopt, so that it compares equal to a window without a line and never to
// an answer whose sentence is empty.
std::optional<std::string> SentenceOf(const std::optional<TSearchAnswer>& answer) {
    return answer ? std::optional(answer->Sentence) : std::nullopt;
}

TEST_F(SearchAnswersTest, ATargetGivesOneAnswerInTheWindowsWords) {
    const std::vector<TSearchAnswer> answers = SearchAnswers("6 ft in m");
    // Ends the test here when the count is wrong, as reading answers[0] of an empty list would be
    // undefined.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Title, "1.8288 m");
    EXPECT_EQ(answers[0].Sentence, "6 Feet = 1.8288 Meters");
    EXPECT_EQ(answers[0].Description, "6 Feet = 1.8288 Meters");
    EXPECT_TRUE(answers[0].Exact);

    // The target may follow the unit directly or after "in", "to" or "->", and a unit's name may
    // itself hold a space, as "m head" does. The sentence repeats the number as typed, "1e3",
    // while the result is written to six significant digits: 60 mph is 96.56064 km/h and shows as
    // 96.5606.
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

// The title writes the unit's display symbol, or its description where it has none; only the
// description says that a currency's rate is fixed, never the sentence a copy takes.
TEST_F(SearchAnswersTest, TitlesWriteDisplaySymbolsAndOnlyDescriptionsSayFixedRate) {
    // Title and sentence can spell one unit differently, as "kJ" and "KJ" do. Currency amounts
    // show two decimals but are reckoned from the unrounded rate: 100 USD giving 113.69 EUR means
    // about 0.8796 USD to the euro, which is shown as 0.88 when one euro is converted.
    const struct {
        std::string_view Query;
        std::string Title;
        std::string Sentence;
        std::string Description;
    } rows[] = {
        {"20 °C in °F", "68 °F", "20 Celsius = 68 Fahrenheit", "20 Celsius = 68 Fahrenheit"},
        {"1 ft in m", "0.3048 m", "1 Feet = 0.3048 Meters", "1 Feet = 0.3048 Meters"},
        {"10 K in °R", "18 °R", "10 Kelvin = 18 Rankine", "10 Kelvin = 18 Rankine"},
        {"0 °C in K", "273.15 K", "0 Celsius = 273.15 Kelvin", "0 Celsius = 273.15 Kelvin"},
        {"2 kWh in kJ", "7200 kJ", "2 kWh = 7200 KJ", "2 kWh = 7200 KJ"},
        {"1 km in mi", "0.621371 mi", "1 Kilometers = 0.621371 Miles",
         "1 Kilometers = 0.621371 Miles"},
        // A unit shown without a symbol keeps its description.
        {"1 m in Hands", "9.84252 Hands", "1 Meters = 9.84252 Hands", "1 Meters = 9.84252 Hands"},
        {"1 bar in kPa", "100 kPa", "1 Bar = 100 kPa", "1 Bar = 100 kPa"},
        {"100 USD in EUR", "113.69 EUR", "100 USDollars = 113.69 EUEuro",
         "100 USDollars = 113.69 EUEuro (fixed rate)"},
        {"1 EUR in DEM", "1.96 DM", "1 EUEuro = 1.96 GermanMarks",
         "1 EUEuro = 1.96 GermanMarks (fixed rate)"},
    };
    for (const auto& row : rows) {
        const std::vector<TSearchAnswer> answers = SearchAnswers(row.Query);
        ASSERT_EQ(answers.size(), 1u) << row.Query;
        EXPECT_EQ(answers[0].Title, row.Title) << row.Query;
        EXPECT_EQ(answers[0].Sentence, row.Sentence) << row.Query;
        EXPECT_EQ(answers[0].Description, row.Description) << row.Query;
        // The id must carry enough to rebuild the whole answer, including the symbol in the title
        // and the note on the fixed rate.
        const std::optional<TSearchAnswer> again = AnswerWithId(answers[0].Id);
        ASSERT_TRUE(again.has_value()) << row.Query;
        EXPECT_EQ(again->Title, row.Title) << row.Query;
        EXPECT_EQ(again->Description, row.Description) << row.Query;
    }
}

// Without a target the unit typed is left out, the best-ranked unit of the other system leads and
// the rest follow by rank; a unit not ranked, or of neither system, takes the rank's order.
TEST_F(SearchAnswersTest, WithoutATargetTheOtherSystemLeadsThenTheRankFollows) {
    // None of these lists is longer than three answers, even in families with more units, and a
    // family with few units gives fewer. For "2 Tons" the Kilograms of the other system come
    // first, then Pounds and Grams by rank. The unit typed is named by its description, so "1 cup"
    // answers as FluidCups.
    const struct {
        std::string_view Query;
        std::vector<std::string> Expected;
    } rows[] = {
        {"20 °C", {"20 Celsius = 68 Fahrenheit", "20 Celsius = 293.15 Kelvin"}},
        {"-40 fahrenheit", {"-40 Fahrenheit = -40 Celsius", "-40 Fahrenheit = 233.15 Kelvin"}},
        {"0 K", {"0 Kelvin = -459.67 Fahrenheit", "0 Kelvin = -273.15 Celsius"}},
        {"5 kg",
         {"5 Kilograms = 11.0231 Pounds", "5 Kilograms = 5000 Grams",
          "5 Kilograms = 176.37 Ounces"}},
        {"3 feet",
         {"3 Feet = 0.9144 Meters", "3 Feet = 0.0009144 Kilometers", "3 Feet = 0.000568182 Miles"}},
        {"1 cup",
         {"1 FluidCups = 236.588 MilliLiters", "1 FluidCups = 0.236588 Liters",
          "1 FluidCups = 0.0625 FluidGallons"}},
        {"1 Meters",
         {"1 Meters = 3.28084 Feet", "1 Meters = 0.001 Kilometers",
          "1 Meters = 0.000621371 Miles"}},
        {"60 mph", {"60 mph = 96.5606 km/h", "60 mph = 26.8224 m/s", "60 mph = 52.1386 knots"}},
        {"1 Weeks", {"1 Weeks = 604800 Seconds", "1 Weeks = 10080 Minutes", "1 Weeks = 168 Hours"}},
        {"2 Tons",
         {"2 Tons = 1814.37 Kilograms", "2 Tons = 4000 Pounds", "2 Tons = 1.81437E006 Grams"}},
        {"2 kg/m³", {"2 kg/m³ = 0.124844 lb/ft³"}},
        {"1 EUEuro",
         {"1 EUEuro = 0.88 USDollars", "1 EUEuro = 0.61 BritishPounds",
          "1 EUEuro = 1.96 GermanMarks"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Sentences(row.Query), row.Expected) << row.Query;
}

// A unit named alone answers with its definition in the coherent SI unit its family holds, by the
// exact algebra, and beside it the family's line where the catalogue holds a rounded value.
TEST_F(SearchAnswersTest, AUnitNamedAloneAnswersWithItsDefinition) {
    // psi gives two answers because 6894.76 and the catalogue's 6895 differ in the digits shown,
    // while hp gives one because both values read 745.7. A temperature is converted as a reading
    // and not as a difference: 1 °F is (1 + 459.67) × 5/9 = 255.928 K. Meters and Pa are already
    // the coherent SI unit, so they have no definition to give.
    const struct {
        std::string_view Query;
        std::vector<std::string> Titles;
        std::vector<std::string> Sentences;
    } rows[] = {
        {"psi", {"6894.76 Pa", "6895 Pa"}, {"1 psi = 6894.76 Pa", "1 psi = 6895 Pa"}},
        {"ft", {"0.3048 m"}, {"1 ft = 0.3048 m"}},
        {"pounds per square inch",
         {"6894.76 Pa", "6895 Pa"},
         {"1 pounds per square inch = 6894.76 Pa", "1 psi = 6895 Pa"}},
        {"°F", {"255.928 K"}, {"1 °F = 255.928 K"}},
        // A trade value that agrees with the exact one to the digits shown.
        {"hp", {"745.7 W"}, {"1 HP = 745.7 W"}},
        {"ly",
         {"9.46073E015 m", "9.46053E015 m"},
         {"1 ly = 9.46073E015 m", "1 LightYears = 9.46053E015 Meters"}},
        {"kWh", {"3.6E006 J"}, {"1 kWh = 3.6E006 J"}},
        {"lbf·ft", {"1.35582 N·m"}, {"1 lbf·ft = 1.35582 N·m"}},
        {"Meters", {}, {}},
        {"Pa", {}, {}},
        {"USD", {}, {}},
        {"mpg", {}, {}},
        {"firefox", {}, {}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> titles;
        for (const TSearchAnswer& answer : SearchAnswers(row.Query)) {
            titles.push_back(answer.Title);
            // A unit named alone is not marked exact, unlike "6 ft in m" above, whichever of the
            // two values the answer holds.
            EXPECT_FALSE(answer.Exact) << row.Query;
        }
        EXPECT_EQ(titles, row.Titles) << row.Query;
        EXPECT_EQ(Sentences(row.Query), row.Sentences) << row.Query;
    }
    // A currency has no SI unit, so its definition is given in EUR. The fixed rate is 1.95583
    // marks to the euro, and 1 / 1.95583 = 0.511292 is written to six digits here, not to two
    // decimals. As with conversions, only the description mentions the fixed rate.
    const std::vector<TSearchAnswer> fixed = SearchAnswers("DEM");
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0].Sentence, "1 DEM = 0.511292 EUR");
    EXPECT_EQ(fixed[0].Description, "1 DEM = 0.511292 EUR (fixed rate)");
}

// The name must match to the character: a space before or after it is refused. A unit without a
// definition, such as Pa, names nothing, and neither does text that only works as a query, such as
// "6 psi".
TEST_F(SearchAnswersTest, ADefinitionsIdIsTheNameAsTyped) {
    EXPECT_EQ(SearchAnswers("psi").at(0).Id, "psi");
    EXPECT_EQ(SentenceOf(AnswerWithId("psi")), "1 psi = 6894.76 Pa");
    EXPECT_EQ(SentenceOf(AnswerWithId("°F")), "1 °F = 255.928 K");
    for (const std::string_view other : {"psi ", " psi", "Pa", "firefox", "6 psi", "psi in Pa"})
        EXPECT_FALSE(AnswerWithId(other).has_value()) << other;
}

TEST_F(SearchAnswersTest, UnitsNoFamilyHoldsAnswerByTheAlgebraWithTheirQueryAsId) {
    // The id is a query with its target spelled out, so each answer of a query without a target
    // gets an id of its own: "2 g/cm³" yields one ending in "to kg/m³" and one ending in "to
    // lb/ft³". For rpm the sentence itself says how a revolution is counted, since 60 rpm = 1 Hz
    // holds only under that reading.
    const struct {
        const char* query;
        std::vector<std::string> titles, sentences, ids;
    } rows[] = {
        {"1 g/cm³ in lb/ft³",
         {"62.428 lb/ft³"},
         {"1 g/cm³ = 62.428 lb/ft³"},
         {"1 g/cm³ to lb/ft³"}},
        {"2 g/cm³",
         {"2000 kg/m³", "124.856 lb/ft³"},
         {"2 g/cm³ = 2000 kg/m³", "2 g/cm³ = 124.856 lb/ft³"},
         {"2 g/cm³ to kg/m³", "2 g/cm³ to lb/ft³"}},
        {"60 rpm Hz",
         {"1 Hz"},
         {"60 rpm = 1 Hz (one revolution counted as one cycle)"},
         {"60 rpm to Hz"}},
    };
    for (const auto& row : rows) {
        // Names the query in every failure below, including those inside the inner loop.
        SCOPED_TRACE(row.query);
        std::vector<std::string> titles, sentences, ids;
        for (const TSearchAnswer& answer : SearchAnswers(row.query)) {
            titles.push_back(answer.Title);
            sentences.push_back(answer.Sentence);
            ids.push_back(answer.Id);
            const std::optional<TSearchAnswer> again = AnswerWithId(answer.Id);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->Sentence, answer.Sentence);
        }
        EXPECT_EQ(titles, row.titles);
        EXPECT_EQ(sentences, row.sentences);
        EXPECT_EQ(ids, row.ids);
    }
}

// Eight characters longer than the limit, though without the trailing spaces it would be an
// ordinary query. It is named here so that it outlives the string_view in the list.
TEST_F(SearchAnswersTest, TextThatIsNoConversionHasNoAnswer) {
    const std::string huge = "1 Meters" + std::string(LongestSearchQuery, ' ');
    // The bytes after "Meters" are broken UTF-8 in different ways: a sequence cut short, an
    // encoded surrogate and an overlong form. The byte FF occurs nowhere in UTF-8, and tab and 7F
    // are control characters. "1e308 Meters in Inches" parses, but its result, about 3.9e309, is
    // beyond the largest double, 1.8e308.
    for (const std::string_view query : std::initializer_list<std::string_view>{
             "",
             "firefox",
             "6",
             "Meters",
             "ft in m",
             "six Meters",
             "6 Meterz",
             "6 Meters in Kilograms",
             "6 Meters to",
             "1e400 Meters in Feet",
             "1e308 Meters in Inches",
             "1\tMeters",
             "1 Meters\x7f",
             "1 Met\xffrs",
             "1 Meters \xe2\x82",
             "1 Meters \xed\xa0\x80",
             "1 Meters \xc0\xae",
             "6Pa0", // a unit to the power 0: a number, which no id could ask for again
             "61E661E",
             "1e400 g/cm³ in lb/ft³", // beyond the doubles
             std::string_view(huge)})
        EXPECT_TRUE(SearchAnswers(query).empty()) << query;
}

TEST_F(SearchAnswersTest, AQueryOfTheLongestLengthStillAnswers) {
    // The text before the padding has 16 characters, so the query has exactly the longest length
    // allowed. The limit counts trailing spaces even though they mean nothing: one more and there
    // is no answer.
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
    // A true id is damaged in several ways: text put before or after it, its last field cut off,
    // and numbers in place of names. None may fall back to a neighbouring answer.
    const std::string id = SearchAnswers("6 Feet in Meters").at(0).Id;
    for (const std::string& other : std::initializer_list<std::string>{
             "", "|", "||", "x" + id, id + "x", id.substr(0, id.rfind('|')), "6|1|99999", "6|1|60"})
        EXPECT_FALSE(AnswerWithId(other).has_value()) << other;
}

// Every unit of every family into every other, at ordinary values and at the limits of the
// doubles: the search answers exactly where the window shows a line, with the window's sentence.
// A conversion from the base into a unit listed before the target may fail on the way ("-1e308
// Celsius" overflows into Fahrenheit), and then the window has no line for the target either.
TEST_F(SearchAnswersTest, EveryAnswerIsTheWindowsSentenceAlsoAtTheLimits) {
    // These include negative zero, the largest double with both signs, the smallest normal one,
    // the smallest subnormal, and 1e400, which no double holds.
    const std::string values[] = {"1",
                                  "-0",
                                  "1e308",
                                  "-1e308",
                                  "1.7976931348623157e308",
                                  "-1.7976931348623157e308",
                                  "2.2250738585072014e-308",
                                  "4.9e-324",
                                  "-4.9e-324",
                                  "1e400"};
    TWindow window;
    const std::vector<TListEntry>& families = window.Logic().Families();
    int answered = 0;
    int unanswered = 0;
    for (std::size_t family = 0; family < families.size(); ++family) {
        for (const std::string& value : values) {
            window.Show(value, family, 0);
            // A copy, because the Show calls in the loop below run the window's handlers again
            // while this list is still being walked.
            const std::vector<TListEntry> types = window.Logic().Types();
            for (std::size_t from = 0; from < types.size(); ++from) {
                window.Show(value, family, from);
                for (std::size_t to = 0; to < types.size(); ++to) {
                    const std::string id = value + "|" + families[family].Text + "|" +
                                           types[from].Text + "|" + types[to].Text;
                    const std::optional<std::string> expected = window.Sentence(to);
                    // Compares two optionals, so an answer where the window has no line fails just
                    // as a different sentence does. It stops at the first mismatch instead of
                    // reporting thousands.
                    ASSERT_EQ(SentenceOf(AnswerWithId(id)), expected) << id;
                    ++(expected ? answered : unanswered);
                }
            }
        }
    }
    // Both outcomes must have occurred. Otherwise the loops could pass without comparing a single
    // sentence, or without reaching a single failure.
    EXPECT_GT(answered, 0);
    EXPECT_GT(unanswered, 0);
}

TEST_F(SearchAnswersTest, AQueryAnswersAsTheWindowAlsoWhereAConversionOnTheWayFails) {
    // What counts is the order in which the window lists the units. 1e297 Meters are 1e309
    // Micromicrons, which overflows, so Millimeters, listed after them, has no answer, while
    // Kilometers, listed before, has one. Underflow is no failure: 4.9e-324 Inches become 0
    // Meters. A value that does not parse fails even into its own unit.
    const struct {
        std::string_view Query;
        std::vector<std::string> Expected;
    } rows[] = {
        {"-1e308 °C in K", {}},
        {"-1e308 °C", {}},
        {"1e308 K in °C", {"1e308 Kelvin = 1E308 Celsius"}},
        {"1e308 Meters in Kilometers", {}}, // the window's first line, Angstroms, overflows
        // Micromicrons, listed between the two, overflows.
        {"1e297 Meters in Kilometers", {"1e297 Meters = 1E294 Kilometers"}},
        {"1e297 Meters in Millimeters", {}},
        {"4.9e-324 Inches in Meters", {"4.9e-324 Inches = 0 Meters"}},
        {"1e400 Meters in Meters", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Sentences(row.Query), row.Expected) << row.Query;
}

// The fields are the number, the family, the unit converted from and the unit converted to.
// Whatever symbol was typed, the id holds the description, and without a target it names the unit
// that was chosen.
TEST_F(SearchAnswersTest, AnIdNamesTheUnitsByTheirDescriptions) {
    EXPECT_EQ(SearchAnswers("6 ft in m").at(0).Id, "6|Distance|Feet|Meters");
    EXPECT_EQ(SearchAnswers("60 mph").at(0).Id, "60|Velocity|mph|km/h");
}

TEST_F(SearchAnswersTest, OnlyAnIdInTheFormIssuedNamesAnAnswer) {
    const std::string id = "6|Distance|Feet|Meters";
    ASSERT_EQ(SentenceOf(AnswerWithId(id)), "6 Feet = 1.8288 Meters");
    // Matching is stricter than for a query: case, spaces and the number of fields must all agree,
    // and "ft" and "m", which a query understands, name nothing here. Both units must belong to
    // the family named. The last id has a number one digit over the limit.
    for (const std::string& other : std::initializer_list<std::string>{
             " 6 |Distance|Feet|Meters", " 6|Distance|Feet|Meters", "6 |Distance|Feet|Meters",
             "6|distance|Feet|Meters", "6|Distance|feet|Meters", "6|Distance|Feet|METERS",
             "6|Distance| Feet|Meters", "6|Distance|Feet|Meters ", "6|Distance|ft|m",
             "6|Distance|Feet|Meters|", "|6|Distance|Feet|Meters", "6||Distance|Feet|Meters",
             "6|Distance|Feet", "6|Mass|Feet|Meters", "6|Distance|Feet|Kilograms",
             "six|Distance|Feet|Meters", "|Distance|Feet|Meters", "6 7|Distance|Feet|Meters",
             std::string(LongestSearchQuery, '1') + "1|Distance|Feet|Meters"})
        EXPECT_FALSE(AnswerWithId(other).has_value()) << other;
    // The limit applies to the number alone, since this whole id is longer than it. The longest
    // number is 256 ones, about 1.11111E255, and it comes back in the sentence digit for digit.
    EXPECT_EQ(SentenceOf(AnswerWithId(std::string(LongestSearchQuery, '1') + "|Area|Acres|Acres")),
              std::string(LongestSearchQuery, '1') + " Acres = 1.11111E255 Acres");
}

TEST_F(SearchAnswersTest, AnIdNamesTheSameAnswerWhateverTheRegistrationOrder) {
    std::vector<TSearchAnswer> answers = SearchAnswers("60 mph");
    const std::vector<TSearchAnswer> more = SearchAnswers("2 kWh in kJ");
    answers.insert(answers.end(), more.begin(), more.end());
    // Three answers for the speed and one for the energy.
    ASSERT_EQ(answers.size(), 4u);
    // The everyday units come back with handles of their own.
    UnregisterEverydayCatalogue();
    // While the catalogue is away its ids name nothing. Once it is back they work again, as they
    // hold names and not handles.
    for (const TSearchAnswer& answer : answers)
        EXPECT_FALSE(AnswerWithId(answer.Id).has_value()) << answer.Id;
    RegisterEverydayCatalogue();
    for (const TSearchAnswer& answer : answers)
        EXPECT_EQ(SentenceOf(AnswerWithId(answer.Id)), answer.Sentence) << answer.Id;
}

} // namespace
} // namespace menzar
