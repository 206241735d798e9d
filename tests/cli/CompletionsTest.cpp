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

Offers Fish(const TLine& line) {
    Offers offers;
    const std::string out =
        Output({"/usr/bin/fish", "--no-config", "-c", "source $argv[1]; complete -C $argv[2]",
                Folder + "/menzar-convert.fish", line.Text()});
    for (const std::string& word : LinesOf(out))
        offers.insert(word.substr(0, word.find('\t')));
    return offers;
}

// zsh starts its completion system once for all the lines: a few seconds.
std::vector<Offers> Zsh(const std::vector<TLine>& lines) {
    Words args{"/usr/bin/zsh", "-f", std::string(MENZAR_TEST_DATA_DIR) + "/ZshCompletions.zsh",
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

class CompletionsTest : public testing::CataloguesTest {
protected:
    void SetUp() override {
        CataloguesTest::SetUp();
        RegisterEverydayCatalogue();
    }

    // Each shell's offers for each line, beside what the line should offer.
    void ExpectOffers(const std::vector<std::pair<TLine, Offers>>& rows) {
        std::vector<TLine> lines;
        for (const auto& row : rows)
            lines.push_back(row.first);
        const std::vector<Offers> zsh = Zsh(lines);
        ASSERT_EQ(zsh.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& [line, expected] = rows[i];
            EXPECT_EQ(Bash(line), expected) << "bash: " << line.Text();
            EXPECT_EQ(zsh[i], expected) << "zsh: " << line.Text();
            EXPECT_EQ(Fish(line), expected) << "fish: " << line.Text();
        }
    }
};

// The declared names: every unit's description and names, the everyday units' too.
Offers DeclaredNames() {
    Offers names;
    for (const TIndexedUnit& unit : IndexedUnits()) {
        names.insert(std::string(unit.Unit.Unit));
        for (const TAlias& alias : unit.Aliases)
            names.insert(std::string(alias.Text));
    }
    return names;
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
        {{{"6", ""}}, DeclaredNames()},
        {{{"--json", "1", ""}}, DeclaredNames()},
    });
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
