/*
 * Drives TConverterLogic as a window would and checks the lists, result lines, sentences and saved
 * values it gives back. A step has two parts: a Select call reports a position, then a Change or
 * Click call makes the logic act on it. Changes come back through a view that only counts
 * notifications. Starting has to come first, since it fills the lists from the conversion
 * registry, which is shared state: the fixtures set it up, and a test that adds families or units
 * there affects every logic that uses it. The last fixture registers a small family of its own to
 * place a failure at a chosen line.
 */
#include "app/ConverterLogic.h"

#include "platform/Exception.h"
#include "registry/ConvUtils.h"
#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace menzar {
namespace {

using Lines = std::vector<std::string>;

// Counts the notifications, so a test sees which elements the logic changed.
class RecordingView final : public IConverterView {
public:
    // Each call only counts. Assigning {} to the view sets the counters back to zero, which tests
    // do after Starting to see just the effects of the later steps.
    void FamiliesChanged() override { ++families; }
    void TypesChanged() override { ++types; }
    void ValueTextChanged() override { ++valueText; }
    void ResultsChanged() override { ++results; }

    int families = 0;
    int types = 0;
    int valueText = 0;
    int results = 0;
};

// Drops the handles, so lists can be compared by what the user reads.
Lines Texts(const std::vector<TListEntry>& list) {
    Lines texts;
    for (const TListEntry& entry : list)
        texts.push_back(entry.Text);
    return texts;
}

// Gives -1 for a text that is not in the list, the same value that stands for no selection, so a
// mistyped name unselects instead of failing on the spot.
int PositionOf(const std::vector<TListEntry>& list, std::string_view text) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const TListEntry& entry) { return entry.Text == text; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The same for result lines, which are plain strings; the whole line has to match, number and
// unit.
int PositionOf(const Lines& lines, std::string_view line) {
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// The three shipped catalogues in a fresh registry, as the program holds them while its window is
// up.
class ConverterLogicTest : public testing::CataloguesTest {
protected:
    // The user picks the family and then the base type by their texts, as the window reports.
    void Pick(std::string_view family, std::string_view base) {
        // The family has to be applied before the base type is looked up: ConvFamiliesChange
        // replaces the type list in which the second position is searched.
        logic.SelectFamily(PositionOf(logic.Families(), family));
        logic.ConvFamiliesChange();
        logic.SelectType(PositionOf(logic.Types(), base));
        logic.ConvTypesClick();
    }

    std::optional<std::string> Click(std::string_view line) {
        // A line that is not shown gives the position -1, and the click then yields no sentence.
        logic.SelectResult(PositionOf(logic.Results(), line));
        return logic.ConvResultsClick();
    }

    // Declared before the logic, because members are built in this order and the logic is given a
    // reference to the view.
    RecordingView view;
    TConverterLogic logic{view};
};

TEST_F(ConverterLogicTest, FamiliesAreListedByDescriptionWhateverTheirRegistrationOrder) {
    logic.Starting({});
    // Saved positions used in other tests count in this order: 0 is Area, 3 is Distance and 19,
    // the last, is Volume Flow.
    EXPECT_EQ(Texts(logic.Families()),
              (Lines{"Area",          "Conductance",     "Density",     "Distance",
                     "Energy",        "Enthalpy",        "Euro",        "Heat Flow Rate",
                     "Mass",          "Mass Flow",       "Power",       "Pressure",
                     "Specific Heat", "Specific Volume", "Temperature", "Thermal Conductivity",
                     "Time",          "Velocity",        "Volume",      "Volume Flow"}));
    for (const TListEntry& entry : logic.Families())
        EXPECT_EQ(FamilyDescription(entry.Handle), entry.Text);
}

// An empty saved state leads to the first family, its first type and the value 1. The results have
// a line for each type, in the order of the type list and including the base itself. Numbers are
// shown with six significant digits and a three-digit exponent.
TEST_F(ConverterLogicTest, FirstStartShowsAreaWithBaseAcres) {
    logic.Starting({});
    EXPECT_EQ(logic.SelectedFamily(), 0);
    EXPECT_EQ(logic.SelectedType(), 0);
    EXPECT_EQ(logic.Types()[0].Text, "Acres");
    EXPECT_EQ(logic.ValueText(), "1");
    EXPECT_EQ(logic.Results(),
              (Lines{"1 Acres", "40.4686 Ares", "4046.86 Centares", "0.404686 Hectares",
                     "4.04686E007 SquareCentimeters", "40.4686 SquareDecameters",
                     "404686 SquareDecimeters", "43560 SquareFeet", "0.404686 SquareHectometers",
                     "6.27264E006 SquareInches", "0.00404686 SquareKilometers",
                     "4046.86 SquareMeters", "0.0015625 SquareMiles",
                     "4.04686E009 SquareMillimeters", "160 SquareRods", "4840 SquareYards"}));
    // A new list of results starts with no line selected.
    EXPECT_EQ(logic.SelectedResult(), -1);
    EXPECT_EQ(Click("43560 SquareFeet"), "1 Acres = 43560 SquareFeet");
}

TEST_F(ConverterLogicTest, DistanceFromMetersKeepsTheTypeListOrder) {
    logic.Starting({});
    Pick("Distance", "Meters");
    const Lines& results = logic.Results();
    ASSERT_EQ(results.size(), logic.Types().size());
    // Only some of the lines are named, but with the first and the last of the list among them;
    // what counts is their order relative to each other.
    const Lines expected{"1E010 Angstroms", "3.28084 Feet",     "39.3701 Inches", "1 Meters",
                         "1E006 Microns",   "1000 Millimeters", "1.09361 Yards"};
    std::vector<int> positions;
    for (const std::string& line : expected)
        positions.push_back(PositionOf(results, line));
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(positions.back(), static_cast<int>(results.size()) - 1);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()))
        << ::testing::PrintToString(positions);
    // The sort check lets equal positions pass, such as two missing lines both at -1, so the
    // positions must also be distinct.
    EXPECT_EQ(std::set<int>(positions.begin(), positions.end()).size(), expected.size());
}

TEST_F(ConverterLogicTest, LowerCaseBarrelSortsAmongVolumeTypesIgnoringCase) {
    logic.Starting({});
    Pick("Volume", "AcreFeet");
    const Lines types = Texts(logic.Types());
    ASSERT_EQ(types.size(), 49u);
    EXPECT_EQ(Lines(types.begin(), types.begin() + 4),
              (Lines{"AcreFeet", "AcreInches", "barrel", "CentiLiters"}));
    EXPECT_EQ(logic.Results()[2], "7757.75 barrel") << "1 AcreFeet in barrels of 0.159 m³";
}

// A text that is no number counts as zero, the decimal comma of "1,5" included, as only the point
// is read. The sentence still shows what was typed, giving "abc Acres = 0 Ares".
TEST_F(ConverterLogicTest, UnreadableValueConvertsAsZeroAndTheSentenceKeepsItsText) {
    logic.Starting({});
    for (const std::string text : {"abc", "", "1,5"}) {
        SCOPED_TRACE(text);
        logic.SetValueText(text);
        ASSERT_EQ(logic.Results().size(), 16u);
        EXPECT_EQ(logic.Results()[0], "0 Acres");
        EXPECT_EQ(Click("0 Ares"), text + " Acres = 0 Ares");
    }
}

// Unlike an unreadable text, a number that is too large is a failure and not a zero. An acre is
// 4046.86 square metres, so 1e308 acres can be read but no longer fits once converted. The failure
// line then stands alone, without lines from an earlier value.
TEST_F(ConverterLogicTest, FailureOfTheFirstConversionLeavesOnlyTheFailureLine) {
    const struct {
        std::string_view family;
        std::string_view base;
        std::string value;
    } rows[] = {
        {"Area", "Acres", "1e400"},  // beyond a double when read
        {"Area", "Acres", "1e308"},  // overflows into the base unit
        {"Time", "JulianDate", "1"}, // no date-time before year 1
    };
    logic.Starting({});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value + " " + std::string(row.base));
        Pick(row.family, row.base);
        logic.SetValueText(row.value);
        EXPECT_EQ(logic.Results(), Lines{"Cannot parse value"});
    }
}

// Goes through every base of every family with the value 1. The failing ones are collected by name
// and compared at the end, so one run names all unexpected failures instead of stopping at the
// first.
TEST_F(ConverterLogicTest, EveryBaseConvertsTheValueOneExceptJulianDate) {
    logic.Starting({});
    std::set<std::string> failing;
    for (int position = 0; position < static_cast<int>(logic.Families().size()); ++position) {
        logic.SelectFamily(position);
        logic.ConvFamiliesChange();
        const std::string& family = logic.Families()[position].Text;
        for (int base = 0; base < static_cast<int>(logic.Types().size()); ++base) {
            logic.SelectType(base);
            logic.ConvTypesClick();
            const Lines& results = logic.Results();
            if (PositionOf(results, "Cannot parse value") >= 0)
                failing.insert(family + "/" + logic.Types()[base].Text);
            else
                EXPECT_EQ(results.size(), logic.Types().size()) << logic.Types()[base].Text;
        }
    }
    EXPECT_EQ(failing, std::set<std::string>{"Time/JulianDate"});
}

// Day zero of DateTime is day 15018 of the modified count, so day 1 becomes 1 - 15018 = -15017.
// Negative dates are thus valid results, in contrast to the JulianDate base, which fails for the
// value 1.
TEST_F(ConverterLogicTest, ModifiedJulianDateBaseComputesEveryTimeLine) {
    logic.Starting({});
    Pick("Time", "ModifiedJulianDate");
    const Lines& results = logic.Results();
    ASSERT_EQ(results.size(), 15u);
    EXPECT_EQ(PositionOf(results, "-15017 DateTime"), PositionOf(logic.Types(), "DateTime"));
    EXPECT_EQ(PositionOf(results, "1 ModifiedJulianDate"),
              PositionOf(logic.Types(), "ModifiedJulianDate"));
}

TEST_F(ConverterLogicTest, SavedPositionNamingNoFamilySelectsNone) {
    // The catalogues give 20 families at positions 0 to 19, so 20 is the first position past the
    // end. Such a position selects nothing, and it is saved again as -1, not as the number that
    // was read.
    for (const int saved : {-1, 20, 1000}) {
        SCOPED_TRACE(saved);
        RecordingView fresh;
        TConverterLogic starting{fresh};
        starting.Starting({saved, "1"});
        EXPECT_EQ(starting.SelectedFamily(), -1);
        EXPECT_TRUE(starting.Types().empty());
        EXPECT_EQ(starting.SelectedType(), -1);
        EXPECT_EQ(starting.Results(), Lines{"No base type"});
        EXPECT_EQ(starting.Saving().ConvFamily, -1);
    }
    logic.Starting({19, "1"});
    EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Volume Flow");
}

// While the user types in the family box its text may match no entry, which is reported as -1. The
// old types and results then stay in place, and the view is not told to redraw them.
TEST_F(ConverterLogicTest, FamilyChangeWithoutSelectedFamilyKeepsTypesAndResults) {
    logic.Starting({});
    const Lines types = Texts(logic.Types());
    const Lines results = logic.Results();
    view = {};
    logic.SelectFamily(-1);
    logic.ConvFamiliesChange();
    EXPECT_EQ(Texts(logic.Types()), types);
    EXPECT_EQ(logic.Results(), results);
    EXPECT_EQ(view.types + view.results, 0);
}

TEST_F(ConverterLogicTest, ClickGivesNoSentenceWithoutBaseTypeOrResultLine) {
    logic.Starting({-1, "1"});
    // The line exists and is selected here, so it is the missing base type that prevents a
    // sentence.
    EXPECT_EQ(Click("No base type"), std::nullopt);

    logic.SelectFamily(0);
    logic.ConvFamiliesChange();
    // The family change made new results and with them cleared the selection left by the click
    // above.
    EXPECT_EQ(logic.ConvResultsClick(), std::nullopt) << "no result line selected";
    // The result lines stay as they were, so the line is found; without a base type there is still
    // nothing to name on the left of the sentence.
    logic.SelectType(-1);
    EXPECT_EQ(Click("40.4686 Ares"), std::nullopt) << "no base type selected";
}

// The blanks around the number come back unchanged: the text is saved, not the value read from it.
TEST_F(ConverterLogicTest, SavingGivesTheFamilyPositionAndTheTextAsTyped) {
    logic.Starting({3, " 2.5 "});
    EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Distance");
    const TSavedValues saved = logic.Saving();
    EXPECT_EQ(saved.ConvFamily, 3);
    EXPECT_EQ(saved.ConvValue, " 2.5 ");
}

// Setting the text it already has does nothing. The total of 1 at the end also shows that a typed
// text is not sent back to the view, where it could disturb the typing, and that Select calls
// alone recompute nothing.
TEST_F(ConverterLogicTest, OnlyARealTextChangeRecomputes) {
    logic.Starting({});
    view = {};
    logic.SetValueText("1");
    EXPECT_EQ(view.results, 0);
    logic.SetValueText("2");
    EXPECT_EQ(view.results, 1);
    EXPECT_EQ(logic.Results()[0], "2 Acres");
    logic.SelectResult(1);
    logic.SelectType(1);
    logic.SelectFamily(1);
    EXPECT_EQ(view.families + view.types + view.valueText + view.results, 1)
        << "selections the window reports are not echoed back";
}

TEST_F(ConverterLogicTest, StartingNotifiesEveryElementItChanges) {
    logic.Starting({0, "2"});
    EXPECT_EQ(view.valueText, 1);
    EXPECT_EQ(view.families, 1);
    EXPECT_EQ(view.types, 1);
    EXPECT_EQ(view.results, 2) << "once from the value text, once from the family";
}

// The base type is saved by name, unlike the family, which is saved by position. Case does not
// matter, and the list's own spelling is saved the next time. A name that is unknown, empty or
// from another family falls back to the first type.
TEST_F(ConverterLogicTest, TheSavedBaseTypeIsSelectedWhenItIsOneOfTheRestoredFamily) {
    struct Row {
        TSavedValues saved;
        std::string base;  // selected after Starting
        std::string first; // result line
    };
    const std::vector<Row> rows = {
        {{3, "1", "Meters"}, "Meters", "1E010 Angstroms"},
        {{3, "1", "meters"}, "Meters", "1E010 Angstroms"},
        {{3, "1", "Acres"}, "Angstroms", "1 Angstroms"},
        {{3, "1", "No such unit"}, "Angstroms", "1 Angstroms"},
        {{3, "1", ""}, "Angstroms", "1 Angstroms"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.saved.ConvType);
        RecordingView fresh;
        TConverterLogic starting{fresh};
        starting.Starting(row.saved);
        EXPECT_EQ(starting.Types()[starting.SelectedType()].Text, row.base);
        EXPECT_EQ(starting.Results()[0], row.first);
        EXPECT_EQ(starting.Saving().ConvType, row.base);
    }
    // Without a family there is no type list to look in, so the saved name is dropped.
    logic.Starting({-1, "1", "Meters"});
    EXPECT_EQ(logic.SelectedType(), -1);
    EXPECT_EQ(logic.Saving().ConvType, "");
}

TEST_F(ConverterLogicTest, AHalfTypedFamilySavesTheFamilyTheListsShow) {
    logic.Starting({3, "1"});
    Pick("Pressure", "Bar");
    // The family box holds a text that names no entry.
    logic.SelectFamily(-1);
    logic.ConvFamiliesChange();
    const TSavedValues saved = logic.Saving();
    // The selection is -1 at this point, yet the position saved is that of the family whose types
    // are on show, so a restart brings back what the user last saw.
    EXPECT_EQ(saved.ConvFamily, PositionOf(logic.Families(), "Pressure"));
    EXPECT_EQ(saved.ConvType, "Bar");
}

TEST_F(ConverterLogicTest, MoreUnitsJoinTheirFamiliesAndGoAgainKeepingTheChoice) {
    logic.Starting({});
    const Lines documented = Texts(logic.Families());
    Pick("Pressure", "Bar");
    logic.SetValueText("2");
    const Lines pressure = Texts(logic.Types());
    const Lines results = logic.Results();

    // Switching units on rebuilds the lists and shifts positions, so family and base must be found
    // again by what they are and not by where they stood.
    logic.SetMoreUnits(true);
    EXPECT_TRUE(logic.MoreUnits());
    EXPECT_NE(PositionOf(logic.Families(), "Force"), -1);
    EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Pressure");
    EXPECT_EQ(logic.Types()[logic.SelectedType()].Text, "Bar");
    // Types and results run in parallel, so a position in one serves for the other: 2 bar are 2000
    // hPa.
    EXPECT_EQ(logic.Results()[PositionOf(logic.Types(), "hPa")], "2000 hPa");
    EXPECT_EQ(logic.Results().size(), logic.Types().size());

    // Switching off has to undo the change completely, down to the same result lines for the value
    // 2.
    logic.SetMoreUnits(false);
    EXPECT_EQ(Texts(logic.Families()), documented);
    EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Pressure");
    EXPECT_EQ(Texts(logic.Types()), pressure);
    EXPECT_EQ(logic.Types()[logic.SelectedType()].Text, "Bar");
    EXPECT_EQ(logic.Results(), results);
}

TEST_F(ConverterLogicTest, MoreUnitsKeepTheFamilyShownBesideAHalfTypedNameAndSayTheListChanged) {
    logic.Starting({});
    Pick("Pressure", "Bar");
    // From here no family is selected, though the lists still show Pressure.
    logic.SelectFamily(-1);
    logic.ConvFamiliesChange();
    // The counter has been running since Starting, so only its increase counts.
    const int families = view.families;
    logic.SetMoreUnits(true);
    EXPECT_EQ(view.families, families + 1);
    // The rebuilt list selects the family on show again, replacing the unmatched text in the box.
    EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Pressure");
    EXPECT_EQ(logic.Types()[logic.SelectedType()].Text, "Bar");
}

TEST_F(ConverterLogicTest, ChoicesThatGoWithTheMoreUnitsFallBackAsAStartDoes) {
    struct Row {
        std::string family, base;           // picked with the more units on
        std::string shownFamily, shownBase; // with them off again
        std::string first;                  // result line
    };
    // If only the base type goes, its family stays and shows its first type: hPa gives way to Atm.
    // If the whole family goes, as Force does, the choice returns to the first family and its
    // first type.
    const std::vector<Row> rows = {
        {"Pressure", "hPa", "Pressure", "Atm", "1 Atm"},
        {"Force", "kN", "Area", "Acres", "1 Acres"},
        {"Velocity", "mph", "Velocity", "fpm", "1 fpm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        // Starting anew puts back the default choice, so a row does not depend on the one before
        // it.
        logic.Starting({});
        logic.SetMoreUnits(true);
        Pick(row.family, row.base);
        logic.SetMoreUnits(false);
        EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, row.shownFamily);
        EXPECT_EQ(logic.Types()[logic.SelectedType()].Text, row.shownBase);
        EXPECT_EQ(logic.Results()[0], row.first);
    }
}

// With the additional families in the list the positions are different, so a saved position has
// meaning only together with the MoreUnits flag. Starting must switch the units on before it looks
// the position up, or it would select another family.
TEST_F(ConverterLogicTest, TheSavedPositionNamesAFamilyOfTheMoreUnitsWhenSavedWithThem) {
    logic.Starting({0, "1", "", true});
    Pick("Torque", "N·m");
    const TSavedValues saved = logic.Saving();
    EXPECT_TRUE(saved.MoreUnits);
    // The registry is shared by both objects; taking the units out here leaves it to the restarted
    // logic to bring them in from the saved flag.
    logic.SetMoreUnits(false);

    RecordingView fresh;
    TConverterLogic restarted{fresh};
    restarted.Starting(saved);
    EXPECT_EQ(restarted.Families()[restarted.SelectedFamily()].Text, "Torque");
    EXPECT_EQ(restarted.Types()[restarted.SelectedType()].Text, "N·m");
}

TEST_F(ConverterLogicTest, MoreUnitsAsTheyAreChangeNothing) {
    logic.Starting({});
    for (const bool on : {false, true}) {
        // This first call brings about the state, changed or not; the second one repeats it and
        // must notify nobody.
        logic.SetMoreUnits(on);
        const RecordingView before = view;
        logic.SetMoreUnits(on);
        EXPECT_EQ(view.families + view.types + view.results,
                  before.families + before.types + before.results);
    }
}

// A family of this test's own in which the k-th type of the sorted list raises when converted into.
double Identity(double value) {
    return value;
}
// Used for the direction out of the common unit, with Identity for the way in, so such a type
// fails when it is a target and not when a value in it is read.
double Raises(double) {
    throw Exception("conversion failed");
}

class ConverterFailureTest : public ::testing::Test {
protected:
    // Stopping first clears what an earlier test may have left, so the family registered below is
    // the only one and gets selected by Starting.
    void SetUp() override {
        FixNumberMarks();
        StopConversionRegistry();
        StartConversionRegistry();
    }
    void TearDown() override { StopConversionRegistry(); }
};

TEST_F(ConverterFailureTest, FailureAtTheKthTypeKeepsTheLinesBeforeIt) {
    // Type number i has the factor i + 1, so 1 A is 1/3 = 0.333333 C. These are the lines without
    // a failure.
    const Lines computed{"1 A", "0.5 B", "0.333333 C", "0.25 D", "0.2 E"};
    const std::string_view descriptions[] = {"A", "B", "C", "D", "E"};
    // At k = 1 the base type itself raises, as the list includes a conversion of the base into
    // itself; the failure line is then the only one.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const TConvFamily family = RegisterFamily("Fixture");
        // Registered last to first: the list order comes from the descriptions.
        for (int i = 4; i >= 0; --i) {
            if (i == k - 1)
                RegisterFormulaType(family, descriptions[i], Identity, Raises);
            else
                RegisterFactorType(family, descriptions[i], i + 1);
        }
        RecordingView view;
        TConverterLogic logic{view};
        logic.Starting({});
        // For k = 3 this leaves "1 A" and "0.5 B", followed by the failure line. D and E would
        // convert, but the computation ends at the first failure.
        Lines expected(computed.begin(), computed.begin() + (k - 1));
        expected.push_back("Cannot parse value");
        EXPECT_EQ(logic.Results(), expected);
        // The next round registers the same family name and descriptions again, so these have to
        // go first.
        UnregisterFamily(family);
    }
}

} // namespace
} // namespace menzar
