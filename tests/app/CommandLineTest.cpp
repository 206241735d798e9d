/*
 * Runs command lines through AnswerCommandLine and compares exit status, both output streams and
 * the query for the window. The Answer helper supplies string streams in place of the real ones
 * and gathers everything in a TAnswer, so no window or process is started. An empty status means
 * that the window is to open; a number means that the program is done and ends with it. The
 * display is passed in as a flag, and the rule that sets this flag from environment variables is
 * tested at the end through a lookup function.
 */
#include "app/CommandLine.h"
#include "platform/ProgramFile.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace menzar {
namespace {

// The answer to a command line, with what went to each stream.
struct TAnswer {
    // Empty when the command line leaves the program to start its window, otherwise the exit
    // status.
    std::optional<int> status;
    std::string out;
    std::string err;
    // Empty when no query was given, which differs from a query that is an empty text.
    std::optional<std::string> find;
};

// This test program carries the project's version block, as the window program does.
TAnswer Answer(std::vector<const char*> arguments, bool hasDisplay = true,
               const std::string& programPath = RunningProgramPath()) {
    // The arguments do not include the program's name: an empty list is a start without arguments.
    std::ostringstream out;
    std::ostringstream err;
    std::optional<std::string> find;
    const std::optional<int> status =
        AnswerCommandLine(arguments, hasDisplay, programPath, out, err, &find);
    // The order must follow the fields of TAnswer; out and err are both strings, so swapping them
    // would still compile.
    return {status, out.str(), err.str(), find};
}

TEST(CommandLine, NoArgumentsWithADisplayStartTheWindow) {
    const TAnswer answer = Answer({});
    EXPECT_EQ(answer.status, std::nullopt);
    EXPECT_EQ(answer.out + answer.err, "");
}

TEST(CommandLine, VersionIsTheTitleOfTheProgramsOwnBlockAndNeedsNoDisplay) {
    const TAnswer answer = Answer({"--version"}, false);
    EXPECT_EQ(answer.status, ExitDone);
    EXPECT_EQ(answer.out, "Menzar 1.1.1.0\n");
    EXPECT_EQ(answer.err, "");
}

TEST(CommandLine, VersionOfAFileWithoutBlockFailsWithTheReadersMessage) {
    // This path can be opened but has no content, so the version reader finds no block and its
    // message is passed on behind the program's name.
    const TAnswer answer = Answer({"--version"}, true, "/dev/null");
    EXPECT_EQ(answer.status, ExitFailure);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "menzar: No Version Info Available.\n");
}

TEST(CommandLine, HelpPrintsTheUsageAndNeedsNoDisplay) {
    for (const char* help : {"--help", "-h"}) {
        // Help wins over a version option given before it, and the output begins with the usage,
        // not the version.
        const TAnswer answer = Answer({"--version", help}, false);
        EXPECT_EQ(answer.status, ExitDone) << help;
        EXPECT_TRUE(answer.out.starts_with("Usage: menzar [--help | --version]\n")) << answer.out;
        EXPECT_NE(answer.out.find("menzar-convert"), std::string::npos);
        EXPECT_EQ(answer.err, "");
    }
}

TEST(CommandLine, AnythingElseIsAUsageErrorWithTheUsageOnStandardError) {
    // One wrong argument spoils the whole line, even after a valid --help, and nothing goes to
    // standard output. An argument that starts with a dash is called an unknown option, "--"
    // included; others, among them the empty one, are unexpected arguments.
    const struct {
        std::vector<const char*> arguments;
        std::string firstLine;
    } rows[] = {
        {{"--verbose"}, "menzar: unknown option '--verbose'\n"},
        {{"--help", "-x"}, "menzar: unknown option '-x'\n"},
        {{"--version", "--"}, "menzar: unknown option '--'\n"},
        {{"notes.txt"}, "menzar: unexpected argument 'notes.txt'\n"},
        {{""}, "menzar: unexpected argument ''\n"},
    };
    // Taken from the help output, so the errors are held to the very same text without repeating
    // it here.
    const std::string usage = Answer({"--help"}).out;
    for (const auto& row : rows) {
        const TAnswer answer = Answer(row.arguments, false);
        EXPECT_EQ(answer.status, ExitUsage) << row.firstLine;
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, row.firstLine + usage);
    }
}

TEST(CommandLine, FindStartsTheWindowWithTheLastQuery) {
    // The option takes the next argument as its query whatever it looks like, so "--version" there
    // is a query and prints no version. When the option is repeated the last one counts, and
    // "--find=" gives an empty query instead of none.
    const struct {
        std::vector<const char*> arguments;
        std::optional<std::string> find;
    } rows[] = {
        {{}, std::nullopt},
        {{"--find", "6 ft in m"}, "6 ft in m"},
        {{"--find=350 °F C"}, "350 °F C"},
        {{"--find", "--version"}, "--version"},
        {{"--find", "1 m", "--find="}, ""},
    };
    for (const auto& row : rows) {
        const TAnswer answer = Answer(row.arguments);
        EXPECT_EQ(answer.status, std::nullopt) << answer.err;
        EXPECT_EQ(answer.find, row.find) << row.arguments.size();
    }
    // With nothing after it the option is a usage error, answered like the others by one line and
    // the usage.
    const TAnswer missing = Answer({"--find"});
    EXPECT_EQ(missing.status, ExitUsage);
    EXPECT_EQ(missing.err, "menzar: option '--find' needs a QUERY\n" + Answer({"--help"}).out);
}

TEST(CommandLine, WithoutADisplayTheProgramSaysSoInOneLine) {
    // The same empty command line that opens the window with a display ends in a failure without
    // one.
    const TAnswer answer = Answer({}, false);
    EXPECT_EQ(answer.status, ExitFailure);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "menzar: no graphical display; use menzar-convert on a terminal\n");
}

TEST(CommandLine, ADisplayIsAnyOfTheThreeVariablesSetAndNotEmpty) {
    const struct {
        std::map<std::string, std::string> environment;
        bool hasDisplay;
    } rows[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, false},
        {{{"HOME", "/root"}, {"XDG_SESSION_TYPE", "x11"}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
    };
    for (const auto& row : rows) {
        // Answers as getenv does, with null for a variable that is not set. The pointer leads into
        // the row's map, which outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = row.environment.find(name);
            return found == row.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(HasGraphicalDisplay(lookup), row.hasDisplay) << row.environment.size();
    }
}

} // namespace
} // namespace menzar
