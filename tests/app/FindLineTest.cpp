/*
 * Drives the find line's model as a window would, with typed text, keys, clicks and focus changes,
 * and checks what it lists, selects and reports back. The model works on a real converter logic
 * over the shipped catalogues, so applied matches show up there as well as in the notifications. A
 * recording view keeps the notifications in order, which lets the tests tell a close that hands
 * the focus back from one that does not. Most expectations therefore compare the whole record, so
 * a notification too many fails a test just as a missing one does.
 */
#include "app/FindLine.h"

#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace menzar {
namespace {

using Lines = std::vector<std::string>;

// What the line told its window, one entry a notification but for redrawing.
class TRecordingView final : public IFindLineView {
public:
    void FindLineOpened() override { Told.push_back("opened"); }
    // Redraws are only counted, so that the expected records need not list them.
    void FindLineChanged() override { ++Changes; }
    void FindLineClosed(bool focusBack) override {
        Told.push_back(focusBack ? "closed, focus back" : "closed");
    }
    void FindApplied(const std::optional<std::string>& sentence) override {
        Told.push_back("applied " + sentence.value_or("without a sentence"));
    }

    Lines Told;
    int Changes = 0;
};

// The shipped catalogues in a fresh registry, the converter started as at the first start.
class FindLineTest : public testing::CataloguesTest {
protected:
    // The catalogues come first, because the converter's start fills its lists from the registered
    // families.
    void SetUp() override {
        CataloguesTest::SetUp();
        logic.Starting({});
    }

    // The line opened and the text typed into it, as the window reports them.
    void Type(const std::string& typed) {
        line.Open();
        line.SetTyped(typed);
        // Drops the "opened" entry, so that a test's record begins with what it does after typing.
        view.Told.clear();
    }

    TNoView converterView;
    // Declared after the view it is built on and before the line that uses it; members are
    // constructed in this order.
    TConverterLogic logic{converterView};
    TRecordingView view;
    TFindLineModel line{logic, view};
};

TEST_F(FindLineTest, KeysMoveTheSelectionWithinTheMatchesApplyAndClose) {
    using enum TFindKey;
    const struct {
        const char* typed;
        std::initializer_list<TFindKey> keys;
        // The row selected after the last key, also where that key closed the line; -1 when there
        // is no match.
        int selected;
        Lines told;
    } rows[] = {
        {"ft", {}, 0, {}},
        {"ft", {Down, Down, Up}, 1, {}},
        {"ft", {Up}, 0, {}},    // the first line is the first
        {"psi", {Down}, 0, {}}, // the only line is the last
        {"s", {Down, Down, Down, Down, Down, Down, Down, Down, Down}, 7, {}}, // eight at the most
        {"xyzzy", {Down}, -1, {}},  // the message is no line to select
        {"xyzzy", {Enter}, -1, {}}, // nor to apply
        {"ft", {Escape}, 0, {"closed, focus back"}},
        {"6 ft in m", {Enter}, 0, {"closed, focus back", "applied 6 Feet = 1.8288 Meters"}},
        {"psi", {Enter}, 0, {"closed, focus back", "applied without a sentence"}},
        {"1 g/cm³ in lb/ft³",
         {Down, Enter},
         1,
         {"closed, focus back", "applied 1 g/cm³ = 62.428 lb/ft³"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        Type(row.typed);
        // An open line takes the key even when it has nothing to do, such as Up on the first row
        // or Enter on the message.
        for (const TFindKey key : row.keys)
            EXPECT_TRUE(line.Key(key));
        EXPECT_EQ(line.SelectedRow(), row.selected);
        EXPECT_EQ(view.Told, row.told);
        // Closes the line where the row's keys left it open; after Escape or an applied match it
        // does nothing.
        line.FocusLeft();
    }
}

TEST_F(FindLineTest, ListsAtMostEightMatchesOrSaysThatNoneMatched) {
    const struct {
        const char* typed;
        bool moreUnits;
        Lines lines;
    } rows[] = {
        {"", false, {}},
        {"6", false, {}},       // a VALUE alone is no query yet
        {"6 ft to", false, {}}, // nor is a TO still to come
        {"psi", false, {"psi \u2014 Pressure"}},
        {"xyzzy", false, {"No unit found"}},
        {"60 mph in km/h", false, {"No unit found: More units (Alt+U) knows mph \u2014 Velocity"}},
        {"60 mph in km/h", true, {"mph \u2014 Velocity"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // Set before typing, as the same query gives the hint or the match depending on it.
        logic.SetMoreUnits(row.moreUnits);
        Type(row.typed);
        EXPECT_EQ(line.Lines(), row.lines);
        // 17 for each line and 4 once for the whole list: one line gives 21, and an empty list
        // takes no height at all.
        EXPECT_EQ(line.ListHeight(17, 4), row.lines.empty() ? 0 : 21);
    }
    Type("s");
    EXPECT_EQ(line.Lines().size(), 8u);
    EXPECT_EQ(line.ListHeight(17, 4), 8 * 17 + 4);
}

TEST_F(FindLineTest, OpeningAgainEmptiesTheQueryButKeepsWhereTheFocusGoesBack) {
    line.Open();
    line.SetTyped("ft");
    line.Open();
    EXPECT_EQ(line.Typed(), "");
    EXPECT_EQ(line.Lines(), Lines{});
    EXPECT_TRUE(line.Key(TFindKey::Escape));
    // The second Open is not reported, since the line was open already.
    EXPECT_EQ(view.Told, (Lines{"opened", "closed, focus back"}));
    EXPECT_FALSE(line.IsOpen());
    // A closed line refuses the key, so the caller can tell that it was not used.
    EXPECT_FALSE(line.Key(TFindKey::Escape));
}

TEST_F(FindLineTest, AnotherControlTakingTheFocusClosesTheLineOnce) {
    Type("ft");
    line.FocusLeft();
    line.FocusLeft();
    line.SetTyped("psi");
    // One entry for both calls, and without the focus going back, since another control has it by
    // now.
    EXPECT_EQ(view.Told, Lines{"closed"});
    EXPECT_EQ(logic.Families()[logic.SelectedFamily()].Text, "Area");
}

TEST_F(FindLineTest, AClickSelectsAMatchAndADoubleClickAppliesIt) {
    Type("6 ft in m");
    ASSERT_GE(line.Lines().size(), 3u);
    // Opening and typing cause redraws of their own, so only the difference from here is compared.
    const int changes = view.Changes;
    line.Select(2);
    EXPECT_EQ(line.SelectedRow(), 2);
    line.Select(-1);
    EXPECT_EQ(line.SelectedRow(), 2);
    EXPECT_EQ(view.Changes, changes + 2); // the window shows the selection again after each
    // Applies the row it is given, not the selected row 2.
    line.Choose(0);
    EXPECT_EQ(view.Told, (Lines{"closed, focus back", "applied 6 Feet = 1.8288 Meters"}));
    EXPECT_EQ(logic.ValueText(), "6");

    Type("xyzzy");
    // The message stands in the list at row 0, but can be neither selected nor applied.
    line.Select(0);
    line.Choose(0);
    EXPECT_EQ(line.SelectedRow(), -1);
    EXPECT_EQ(view.Told, Lines{});
}

TEST_F(FindLineTest, AQueryIsAppliedAsEnterAppliesItsBestMatchWithoutTheLine) {
    line.ApplyQuery("350 °F C");
    line.ApplyQuery("xyzzy");
    // One entry for two queries: the one without a match reports nothing, and no close is reported
    // for a line that was never opened. (350 - 32) * 5 / 9 gives the 176.667.
    EXPECT_EQ(view.Told, Lines{"applied 350 Fahrenheit = 176.667 Celsius"});
    EXPECT_EQ(logic.Types()[logic.SelectedType()].Text, "Fahrenheit");
    EXPECT_FALSE(line.IsOpen());
}

} // namespace
} // namespace menzar
