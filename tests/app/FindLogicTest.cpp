#include "app/FindLogic.h"

#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace menzar {
namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const std::vector<TFindMatch>& matches) {
    Lines lines;
    for (const TFindMatch& match : matches)
        lines.push_back(match.Line());
    return lines;
}

// The shipped catalogues in a fresh registry, the converter started as at the first start.
class FindLogicTest : public testing::CataloguesTest {
protected:
    void SetUp() override {
        CataloguesTest::SetUp();
        logic.Starting({});
    }

    TNoView view;
    TConverterLogic logic{view};
};

TEST_F(FindLogicTest, ListsTheUnitsTheQuerysFromNamesWithTheirFamilies) {
    const struct {
        const char* typed;
        Lines first;
    } rows[] = {
        {"psi", {"psi \u2014 Pressure"}},
        {"6 ft in m", {"Feet \u2014 Distance"}},
        {"6 ft", {"Feet \u2014 Distance"}},
        {"5'10\" in m", {"Feet \u2014 Distance"}},
        {"1 1/2 ft", {"Feet \u2014 Distance"}},
        // No family's list shows these: the unit algebra's answers come first.
        // Under an answer, the units whose family's list shows a rounded trade value.
        {"1 g/cm³ in lb/ft³",
         {"1 g/cm³ = 62.428 lb/ft³", "lb/ft³ in its family's list: the catalogue's rounded value"}},
        {"1 eV J", {"1 eV = 1.60218E-019 J"}},
        {"g/cm³", {"1 g/cm³ = 1000 kg/m³", "1 g/cm³ = 62.428 lb/ft³"}},
        {"6 ft to psi", {"Feet \u2014 Distance"}}, // dimensions that do not meet
        {"1e400 g/cm³ in lb/ft³", {}},             // a VALUE beyond the doubles
        {"6", {}},
        {"", {}},
        {"xyzzy", {}},
    };
    for (const auto& row : rows) {
        const Lines lines = LinesOf(FindMatches(row.typed, 50));
        const Lines first(lines.begin(), lines.begin() + std::min(lines.size(), row.first.size()));
        EXPECT_EQ(first, row.first) << row.typed;
    }
    EXPECT_EQ(FindMatches("s", 3).size(), 3u);
}

TEST_F(FindLogicTest, ApplyingSelectsTheFamilyAndBaseSetsTheValueAndClicksTheTarget) {
    const struct {
        const char* typed;
        const char* value; // the value text after applying
        const char* firstLine;
        std::optional<std::string> sentence;
    } rows[] = {
        {"ft", "1", "3.048E009 Angstroms", std::nullopt},
        {"6 ft", "6", "1.8288E010 Angstroms", std::nullopt},
        {"6 ft in m", "6", "1.8288E010 Angstroms", "6 Feet = 1.8288 Meters"},
        {"6ft to Yards", "6", "1.8288E010 Angstroms", "6 Feet = 2 Yards"},
        // A half-typed name: the unit chosen from the list stands for it.
        {"6 fe to m", "6", "1.8288E010 Angstroms", "6 Feet = 1.8288 Meters"},
        {"2 f in Yards", "2", "6.096E009 Angstroms", "2 Feet = 0.666667 Yards"},
        {"6 ft to psi", "6", "1.8288E010 Angstroms", std::nullopt}, // no unit of Distance
        {"1e400 ft to m", "1e400", "Cannot parse value", std::nullopt},
        // An amount gives the value box its decimal value in its first unit, in 15 digits.
        {"5'10\" in m", "5.83333333333333", "1.778E010 Angstroms",
         "5.83333333333333 Feet = 1.778 Meters"},
        {"5 ft 10 in", "5.83333333333333", "1.778E010 Angstroms", std::nullopt},
        {"1 1/2 ft", "1.5", "4.572E009 Angstroms", std::nullopt},
        {"-\u00BD ft to m", "-0.5", "-1.524E009 Angstroms", "-0.5 Feet = -0.1524 Meters"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        logic.SetValueText("1");
        EXPECT_EQ(ApplyFind(logic, {"Distance", "Feet"}, row.typed), row.sentence);
        EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Distance");
        EXPECT_EQ(logic.Types()[logic.SelectedType()].Text, "Feet");
        EXPECT_EQ(logic.ValueText(), row.value);
        EXPECT_EQ(logic.Results().front(), row.firstLine);
    }
}

TEST_F(FindLogicTest, ApplyingAnAnswerOfTheAlgebraChangesNothingAndGivesItsSentence) {
    const std::vector<TFindMatch> matches = FindMatches("2 rpm in rad/s", 1);
    ASSERT_EQ(LinesOf(matches), Lines{"2 rpm = 0.20944 rad/s"});
    const std::vector<std::string> before = logic.Results();
    EXPECT_EQ(ApplyFind(logic, matches.front(), "2 rpm in rad/s"), "2 rpm = 0.20944 rad/s");
    EXPECT_EQ(logic.Results(), before);
    EXPECT_EQ(logic.ValueText(), "1");
    // Choosing the note under an answer chooses the answer.
    const std::vector<TFindMatch> noted = FindMatches("1 g/cm³ in lb/ft³", 2);
    ASSERT_EQ(noted.size(), 2u);
    EXPECT_EQ(ApplyFind(logic, noted[1], "1 g/cm³ in lb/ft³"), "1 g/cm³ = 62.428 lb/ft³");
}

TEST_F(FindLogicTest, AUnitNoLongerRegisteredChangesNothing) {
    EXPECT_EQ(ApplyFind(logic, {"Force", "Newtons"}, "2 N"), std::nullopt);
    EXPECT_EQ(logic.ValueText(), "1");
}

TEST_F(FindLogicTest, AFamilyNoLongerRegisteredKeepsTheSelectedFamilyAndBase) {
    ApplyFind(logic, {"Distance", "Feet"}, "ft");
    EXPECT_EQ(ApplyFind(logic, {"Force", "Newtons"}, "2 N"), std::nullopt);
    EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Distance");
    EXPECT_EQ(logic.Types()[logic.SelectedType()].Text, "Feet");
}

// A window's side: what each control shows selected after its last notification.
class TMirroringView final : public IConverterView {
public:
    void Watch(const TConverterLogic& logic) { logic_ = &logic; }
    void FamiliesChanged() override {
        shown[0] = Selected(logic_->Families(), logic_->SelectedFamily(), &TListEntry::Text);
    }
    void TypesChanged() override {
        shown[1] = Selected(logic_->Types(), logic_->SelectedType(), &TListEntry::Text);
    }
    void ValueTextChanged() override { shown[2] = logic_->ValueText(); }
    void ResultsChanged() override {
        shown[3] = Selected(logic_->Results(), logic_->SelectedResult(), std::identity());
    }
    Lines shown = Lines(4);

private:
    template <typename List, typename Text>
    static std::string Selected(const List& list, int selected, Text text) {
        return selected < 0 ? "(none)" : std::invoke(text, list[selected]);
    }

    const TConverterLogic* logic_ = nullptr;
};

// The selections and the value are set as the user's input is, which the logic does not echo:
// applying tells the view, so that every control shows what was applied, also when nothing could
// be applied.
TEST_F(FindLogicTest, ApplyingTellsTheViewWhatItShowsAfterwards) {
    TMirroringView view;
    TConverterLogic mirrored{view};
    view.Watch(mirrored);
    mirrored.Starting({});
    EXPECT_EQ(ApplyFind(mirrored, {"Distance", "Feet"}, "6 ft in m"), "6 Feet = 1.8288 Meters");
    const Lines applied{"Distance", "Feet", "6", "1.8288 Meters"};
    EXPECT_EQ(view.shown, applied);
    view.shown = Lines(4);
    EXPECT_EQ(ApplyFind(mirrored, {"Force", "Newtons"}, "2 N"), std::nullopt);
    EXPECT_EQ(view.shown, applied);
}

} // namespace
} // namespace menzar
