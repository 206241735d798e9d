// The shell completions of menzar-convert, driven through each shell's own completion machinery:
// bash calls the function `complete -p` names after sourcing the file, zsh's completion system
// runs on a pseudo-terminal with compadd's additions captured, and fish answers `complete -C`.
// What each offers is compared with the program's own lists: the option table and its value
// ranges, the families of --more --list, and the declared names of the name index.

#include "cli/CommandLine.h"
#include "cli/NameLookup.h"
#include "names/NameIndex.h"
#include "tests/catalogues/CatalogueTesting.h"
#include "tests/cli/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace menzar {
namespace {

using Words = std::vector<std::string>;
using Offers = std::set<std::string>;

const std::string Folder = MENZAR_COMPLETIONS_DIR;

Words LinesOf(const std::string& text) {
    Words lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Output(const Words& args) {
    const test::TRun run = test::RunProgram(args.front(), {args.begin() + 1, args.end()});
    EXPECT_EQ(run.status, 0) << args.front() << ": " << run.err;
    return run.out;
}

// A typed line: the words before the cursor as typed, the last one the word being completed.
struct TLine {
    Words words;
    std::string Text() const {
        std::string text = "menzar-convert";
        for (const std::string& word : words)
            text += " " + word;
        return text;
    }
};

// The word the shell puts on the command line for a candidate, with bash's backslashes taken off.
std::string Unescaped(const std::string& word) {
    std::string plain;
    for (std::size_t i = 0; i < word.size(); ++i)
        plain += word[i] == '\\' && i + 1 < word.size() ? word[++i] : word[i];
    return plain;
}

Offers Bash(const TLine& line) {
    Words args{"/bin/bash",
               "--norc",
               "-c",
               "source \"$1\"; shift\n"
               "spec=$(complete -p menzar-convert); spec=${spec#*-F }\n"
               "COMP_WORDS=(menzar-convert \"$@\"); COMP_CWORD=$#\n"
               "COMP_LINE=${COMP_WORDS[*]}; COMP_POINT=${#COMP_LINE}\n"
               "\"${spec%% *}\" menzar-convert \"${COMP_WORDS[COMP_CWORD]}\" "
               "\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
               "printf '%s\\n' \"${COMPREPLY[@]}\"",
               "bash",
               Folder + "/menzar-convert"};
    args.insert(args.end(), line.words.begin(), line.words.end());
    Offers offers;
    for (const std::string& word : LinesOf(Output(args)))
        if (!word.empty()) offers.insert(Unescaped(word));
    return offers;
}

// fish's candidates with the descriptions it shows beside them.
std::map<std::string, std::string> FishShown(const TLine& line) {
    std::map<std::string, std::string> shown;
    const std::string out =
        Output({"/usr/bin/fish", "--no-config", "-c", "source $argv[1]; complete -C $argv[2]",
                Folder + "/menzar-convert.fish", line.Text()});
    for (const std::string& word : LinesOf(out)) {
        const std::size_t tab = word.find('\t');
        shown[word.substr(0, tab)] = tab == std::string::npos ? "" : word.substr(tab + 1);
    }
    return shown;
}

Offers Fish(const TLine& line) {
    Offers offers;
    for (const auto& [word, description] : FishShown(line))
        offers.insert(word);
    return offers;
}

// zsh starts its completion system once for all the lines: a few seconds. A terminal that never
// shows a marker ends the driver rather than the test's wait.
std::vector<Offers> Zsh(const std::vector<TLine>& lines) {
    Words args{"/usr/bin/timeout",
               "300",
               "/usr/bin/zsh",
               "-f",
               std::string(MENZAR_TEST_DATA_DIR) + "/ZshCompletions.zsh",
               Folder};
    for (const TLine& line : lines)
        args.push_back(line.Text());
    std::vector<Offers> offers(1);
    for (const std::string& word : LinesOf(Output(args))) {
        if (word == "--end--")
            offers.emplace_back();
        else if (!word.empty())
            offers.back().insert(word);
    }
    offers.pop_back();
    return offers;
}

// What a line should offer. fish matches a word with capitals only in its own case, so it offers a
// name that matches in any case with the word's own start ("Fathom" for "F").
struct TExpected {
    TExpected(Offers all) : offers(all), fish(std::move(all)) {}
    TExpected(Offers all, Offers asFish) : offers(std::move(all)), fish(std::move(asFish)) {}
    Offers offers;
    Offers fish;
};

class CompletionsTest : public testing::CataloguesTest {
protected:
    void SetUp() override {
        CataloguesTest::SetUp();
        RegisterEverydayCatalogue();
    }

    // Each shell's offers for each line, beside what the line should offer.
    void ExpectOffers(const std::vector<std::pair<TLine, TExpected>>& rows) {
        std::vector<TLine> lines;
        for (const auto& row : rows)
            lines.push_back(row.first);
        const std::vector<Offers> zsh = Zsh(lines);
        ASSERT_EQ(zsh.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& [line, expected] = rows[i];
            EXPECT_EQ(Bash(line), expected.offers) << "bash: " << line.Text();
            EXPECT_EQ(zsh[i], expected.offers) << "zsh: " << line.Text();
            EXPECT_EQ(Fish(line), expected.fish) << "fish: " << line.Text();
        }
    }
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// Each declared name of each unit, as the table says it matches.
template <typename Visit> void ForEachName(Visit visit) {
    for (const TIndexedUnit& unit : IndexedUnits()) {
        visit(unit.Unit, TAlias{unit.Unit.Unit, false}); // a description, as FindType finds it
        for (const TAlias& alias : unit.Aliases)
            visit(unit.Unit, alias);
    }
}

bool Begins(const TAlias& name, std::string_view typed) {
    return name.CaseSensitive ? name.Text.starts_with(typed)
                              : Lower(name.Text).starts_with(Lower(typed));
}

// The families whose units `from` names.
std::set<std::string_view> FamiliesOf(std::string_view from) {
    std::set<std::string_view> families;
    ForEachName([&](const TUnitName& unit, const TAlias& name) {
        if (Begins(name, from) && name.Text.size() == from.size()) families.insert(unit.Family);
    });
    return families;
}

// The declared names that begin with `typed`, of units of `families` when there are any.
TExpected NamesBeginning(std::string_view typed, const std::set<std::string_view>& families = {}) {
    const bool capitals = Lower(typed) != typed;
    Offers names, fish;
    ForEachName([&](const TUnitName& unit, const TAlias& name) {
        if (!Begins(name, typed) || !(families.empty() || families.contains(unit.Family))) return;
        names.insert(std::string(name.Text));
        fish.insert(capitals && !name.CaseSensitive
                        ? std::string(typed) + std::string(name.Text.substr(typed.size()))
                        : std::string(name.Text));
    });
    return {names, fish};
}

Offers OptionNames(bool withShort) {
    Offers names;
    for (const TOptionInfo& option : CommandOptions()) {
        names.insert(std::string(option.Name));
        if (withShort && !option.Short.empty()) names.insert(std::string(option.Short));
    }
    return names;
}

TEST_F(CompletionsTest, EveryValueTheProgramAcceptsAndNoneItRefuses) {
    Offers digits;
    for (int n = MinDigits; n <= MaxDigits; ++n)
        digits.insert(std::to_string(n));
    const Words listed = LinesOf(Output({MENZAR_CONVERT_PROGRAM, "--more", "--list"}));
    const Offers families(listed.begin(), listed.end());
    ExpectOffers({
        {{{"--digits", ""}}, digits},
        {{{"--family", ""}}, families},
        {{{"--list", ""}}, families},
        {{{"--json", "--list", ""}}, families},
        {{{"-"}}, OptionNames(true)},
        {{{"--"}}, OptionNames(false)},
        {{{"6", ""}}, NamesBeginning("")},
        {{{"--json", "1", ""}}, NamesBeginning("")},
    });
}

// A name matches in any case unless the table says its case tells units apart; after FROM, alone
// or with a connecting word, only the units of FROM's families are offered.
TEST_F(CompletionsTest, NamesMatchAsTheTableSaysAndFollowFrom) {
    const auto feet = FamiliesOf("ft");
    ASSERT_EQ(feet, std::set<std::string_view>{"Distance"});
    const auto tons = FamiliesOf("Tons");
    ASSERT_EQ(tons.size(), 2u);
    ExpectOffers({
        {{{"6", "f"}}, NamesBeginning("f")},
        {{{"6", "F"}}, NamesBeginning("F")},
        {{{"6", "m"}}, NamesBeginning("m")},
        {{{"6", "M"}}, NamesBeginning("M")},
        {{{"6", "ft", ""}}, NamesBeginning("", feet)},
        {{{"6", "ft", "to", ""}}, NamesBeginning("", feet)},
        {{{"ft", "in", "k"}}, NamesBeginning("k", feet)},
        {{{"6ft", "M"}}, NamesBeginning("M", feet)},
        {{{"--digits", "3", "6", "FEET", "into", "y"}}, NamesBeginning("y", feet)},
        {{{"6", "in", ""}}, NamesBeginning("", FamiliesOf("in"))}, // the inch
        {{{"1", "Tons", "t"}}, NamesBeginning("t", tons)},
        {{{"--family", "Mass", "6", "xyzzy", ""}}, NamesBeginning("")},
    });
    EXPECT_NE(NamesBeginning("f").offers.count("Feet"), 0u);
    EXPECT_NE(NamesBeginning("f").offers.count("Fahrenheit"), 0u);
    EXPECT_EQ(NamesBeginning("m").offers.count("Mm"), 0u); // megameters: a symbol of its own case
}

// fish shows each unit name's families beside it, in the table's order.
TEST_F(CompletionsTest, FishShowsTheFamiliesOfEachName) {
    const std::map<std::string, std::string> shown = FishShown({{"1", "Tons", "t"}});
    EXPECT_EQ(shown.at("Tons"), "Mass, Heat Flow Rate");
    EXPECT_EQ(shown.at("tonne"), "Mass");
    EXPECT_EQ(shown.at("tons of refrigeration"), "Heat Flow Rate");
    EXPECT_EQ(FishShown({{"6", "mph"}}).at("mph"), "Velocity");
}

// The lists the completions are compared with hold only what the program takes.
TEST_F(CompletionsTest, TheProgramTakesEveryOfferedValue) {
    for (const TOptionInfo& option : CommandOptions()) {
        for (const std::string_view name : {option.Name, option.Short}) {
            if (name.empty()) continue;
            std::vector<std::string_view> args{name};
            if (option.Value == TOptionValue::Family) args.push_back("Area");
            if (option.Value == TOptionValue::Digits) args.push_back("7");
            try {
                ParseCommandLine(args);
            } catch (const EUsageError& error) { // taken, but it asks for a conversion
                EXPECT_STREQ(error.what(), "missing VALUE and FROM") << name;
            }
        }
    }
    for (int n = MinDigits - 1; n <= MaxDigits + 1; ++n) {
        const std::string digits = std::to_string(n);
        const std::string_view args[] = {"--digits", digits, "1", "m"};
        const bool taken = n >= MinDigits && n <= MaxDigits;
        if (taken)
            EXPECT_NO_THROW(ParseCommandLine(args)) << n;
        else
            EXPECT_THROW(ParseCommandLine(args), EUsageError) << n;
    }
    for (const TIndexedUnit& unit : IndexedUnits()) {
        const TConvFamily family = testing::FamilyNamed(unit.Unit.Family);
        const TConvType type = testing::TypeNamed(unit.Unit.Family, unit.Unit.Unit);
        EXPECT_EQ(UnitsNamed(unit.Unit.Unit, std::nullopt, family).From, type) << unit.Unit.Unit;
        for (const TAlias& alias : unit.Aliases)
            EXPECT_EQ(UnitsNamed(alias.Text, std::nullopt, family).From, type) << alias.Text;
    }
}

} // namespace
} // namespace menzar
