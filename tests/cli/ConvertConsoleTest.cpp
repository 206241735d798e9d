// menzar-convert in a Windows console, as a user types it there: arguments beyond ASCII reach it
// and its lines show their own characters (m³, °F, ·), whatever the console's code page.

#include "platform/windows/Utf16.h"
#include "tests/cli/ProgramRun.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace menzar {
namespace {

using Args = std::vector<std::string>;
using test::TSink;

std::string Described(TSink sink) {
    switch (sink) {
    case TSink::Pipe:
        return "pipe";
    case TSink::File:
        return "file";
    case TSink::Console:
        return "console";
    default:
        return "refused";
    }
}

// A console screen of its own that the program writes on; its rows read back as the user sees
// them.
class TConsoleScreen {
public:
    TConsoleScreen() {
        // Wine gives a program started without a terminal a console no one can write on: the
        // test leaves it for a new one.
        FreeConsole();
        AllocConsole();
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
    }
    ~TConsoleScreen() { CloseHandle(screen_); }
    TConsoleScreen(const TConsoleScreen&) = delete;
    TConsoleScreen& operator=(const TConsoleScreen&) = delete;

    HANDLE Handle() const { return screen_; }

    // The first `count` rows, without their trailing blanks.
    std::vector<std::string> Rows(int count) const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen_, &info);
        std::vector<std::string> rows;
        for (SHORT y = 0; y < count; ++y) {
            std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(screen_, row.data(), static_cast<DWORD>(row.size()),
                                        COORD{0, y}, &read);
            row.erase(row.find_last_not_of(L' ') + 1);
            rows.push_back(Utf8(row));
        }
        return rows;
    }

private:
    HANDLE screen_ = INVALID_HANDLE_VALUE;
};

TEST(ConvertConsoleTest, TheConsoleShowsTheUnitsOwnCharacters) {
    const struct {
        Args args;
        std::vector<std::string> rows;
    } cases[] = {
        {{"1", "m3/s", "m³/hr"}, {"1 m³/s = 3600 m³/hr", ""}},
        {{"-40", "celsius", "fahrenheit"}, {"-40 Celsius = -40 Fahrenheit", ""}},
        {{"--list", "Thermal Conductivity"}, {"Btu·ft/h·ft²°F", "Btu·in/h·ft²°F", "W/mK", ""}},
        {{"1", "m³/s", "Meters"}, {"menzar-convert: no family has both 'm³/s' and 'Meters'", ""}},
    };
    for (const auto& c : cases) {
        const TConsoleScreen screen;
        ASSERT_NE(screen.Handle(), INVALID_HANDLE_VALUE);
        test::RunProgram(
            MENZAR_CONVERT_PROGRAM, c.args,
            {.out = TSink::Console, .err = TSink::Console, .console = screen.Handle()});
        EXPECT_EQ(screen.Rows(static_cast<int>(c.rows.size())), c.rows) << c.args[0];
    }
}

// One stream on the console and the other redirected: each is written as its own handle needs,
// UTF-16 to the console and UTF-8 bytes to the file or pipe.
TEST(ConvertConsoleTest, EachStreamIsWrittenAsItsOwnHandleNeeds) {
    const Args sentence = {"1", "m3/s", "m³/hr"};
    const Args failure = {"1", "m³/s", "Meters"};
    const std::string sentenceText = "1 m³/s = 3600 m³/hr";
    const std::string failureText = "menzar-convert: no family has both 'm³/s' and 'Meters'";
    const struct {
        TSink out;
        TSink err;
        Args args;
        std::string outText; // what the file or pipe holds
        std::string errText;
        std::string row; // the console's first row
    } cases[] = {
        {TSink::Console, TSink::File, sentence, "", "", sentenceText},
        {TSink::Console, TSink::File, failure, "", failureText + "\n", ""},
        {TSink::Console, TSink::Pipe, failure, "", failureText + "\n", ""},
        {TSink::File, TSink::Console, sentence, sentenceText + "\n", "", ""},
        {TSink::File, TSink::Console, failure, "", "", failureText},
        {TSink::Pipe, TSink::Console, failure, "", "", failureText},
    };
    for (const auto& c : cases) {
        const TConsoleScreen screen;
        ASSERT_NE(screen.Handle(), INVALID_HANDLE_VALUE);
        const test::TRun run =
            test::RunProgram(MENZAR_CONVERT_PROGRAM, c.args,
                             {.out = c.out, .err = c.err, .console = screen.Handle()});
        const std::string what = Described(c.out) + " " + Described(c.err) + " " + c.args[1];
        EXPECT_EQ(run.out, c.outText) << what;
        EXPECT_EQ(run.err, c.errText) << what;
        EXPECT_EQ(screen.Rows(1), std::vector<std::string>{c.row}) << what;
    }
}

} // namespace
} // namespace menzar
