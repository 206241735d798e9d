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
        std::vector<std::string> args;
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
        test::RunProgram(MENZAR_CONVERT_PROGRAM, c.args, test::TOutput::Console, screen.Handle());
        EXPECT_EQ(screen.Rows(static_cast<int>(c.rows.size())), c.rows) << c.args[0];
    }
}

} // namespace
} // namespace menzar
