// menzar.exe driven from another process, as a user would: its window found by class, its
// controls by their numbers, clicks and typing sent to them, the clipboard and the registry read.
// The program runs as a copy of its own name, so its settings live under a key of their own.

#include "app/StatusLine.h"
#include "platform/ProgramFile.h"
#include "platform/windows/Utf16.h"
#include "tests/window/win32/RunningProgram.h"
#include "window/win32/MenzarUnitResources.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <tlhelp32.h>

#include <array>
#include <chrono>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace menzar {
namespace {

namespace fs = std::filesystem;
using test::TRunningProgram;
using test::WaitFor;
using namespace std::chrono_literals;

std::wstring Text(HWND window) {
    wchar_t text[512] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

// A text of any length.
std::wstring WholeText(HWND window) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring ListText(HWND list, int index) {
    wchar_t text[512] = {};
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

// Clicks the line of a list box that reads `text`; false when it holds none.
bool ClickLine(HWND list, const wchar_t* text) {
    const auto line = static_cast<int>(SendMessageW(
        list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
    if (line < 0) return false;
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    return true;
}

std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// A registry value's kind and its bytes; none when it is missing.
std::optional<std::pair<DWORD, std::string>> RegistryValue(const std::wstring& key,
                                                           const wchar_t* name) {
    DWORD kind = 0;
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_ANY, &kind, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::string bytes(size, '\0');
    RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_ANY, &kind, bytes.data(), &size);
    return std::pair{kind, bytes};
}

// The control that has the keyboard focus in the window's thread.
HWND FocusedControl(HWND form) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info);
    return info.hwndFocus;
}

class MainWindowTest : public ::testing::Test {
protected:
    const std::wstring name = L"menzar-window-test-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring key = L"Software\\Korvane\\" + name;
    fs::path folder = fs::temp_directory_path() / name;
    fs::path program = folder / (name + L".exe");

    void SetUp() override {
        const std::string self = RunningProgramPath();
        const fs::path built =
            fs::path(Utf16(self.substr(0, self.find_last_of("\\/") + 1) + MENZAR_PROGRAM_FILE));
        fs::create_directories(folder);
        fs::copy_file(built, program, fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

TEST_F(MainWindowTest, ShowsConvertsCopiesSavesAndRestores) {
    int distancePosition = -1;
    {
        TRunningProgram run(program);
        ASSERT_NE(run.Form(), nullptr);
        EXPECT_EQ(Text(run.Form()), L"Menzar 1.1.1.0");

        // The first start: Area, its first unit as the base, a line per unit.
        EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Area");
        const HWND types = run.Control(IDC_CONVTYPES);
        EXPECT_EQ(ListText(types, static_cast<int>(SendMessageW(types, LB_GETCURSEL, 0, 0))),
                  L"Acres");
        const HWND results = run.Control(IDC_CONVRESULTS);
        EXPECT_EQ(SendMessageW(results, LB_GETCOUNT, 0, 0), 16);
        EXPECT_EQ(Text(run.Control(IDC_CONVVALUE)), L"1");

        // At the designed size the resize rule has laid the controls out already.
        RECT client{};
        GetClientRect(run.Form(), &client);
        const auto bounds = [&](int id) {
            RECT r{};
            GetWindowRect(run.Control(id), &r);
            MapWindowPoints(nullptr, run.Form(), reinterpret_cast<POINT*>(&r), 2);
            return std::array<LONG, 4>{r.left, r.top, r.right - r.left, r.bottom - r.top};
        };
        const LONG listHeight = client.bottom - 94;
        EXPECT_EQ(bounds(IDC_CONVTYPES), (std::array<LONG, 4>{8, 72, 200, listHeight}));
        EXPECT_EQ(bounds(IDC_CONVRESULTS), (std::array<LONG, 4>{215, 72, 210, listHeight}));
        EXPECT_EQ(bounds(IDC_CONVVALUE), (std::array<LONG, 4>{215, 40, 185, 21}));
        EXPECT_EQ(bounds(IDC_CONVVALUEINCDEC), (std::array<LONG, 4>{405, 40, 16, 21}));
        EXPECT_EQ(bounds(IDC_CONVFAMILIES)[2], 200);
        EXPECT_EQ(bounds(IDC_STATUSBAR1),
                  (std::array<LONG, 4>{0, client.bottom - 19, client.right, 19}));

        // The focus starts in the type list; Tab goes on to the value box and the family box
        // (its edit field), skipping the results, and back.
        EXPECT_EQ(FocusedControl(run.Form()), types);
        const HWND familyEdit =
            FindWindowExW(run.Control(IDC_CONVFAMILIES), nullptr, L"Edit", nullptr);
        ASSERT_NE(familyEdit, nullptr);
        for (const HWND next : {run.Control(IDC_CONVVALUE), familyEdit, types}) {
            PostMessageW(FocusedControl(run.Form()), WM_KEYDOWN, VK_TAB, 1);
            EXPECT_TRUE(WaitFor([&] { return FocusedControl(run.Form()) == next; }))
                << GetDlgCtrlID(FocusedControl(run.Form()));
        }

        // A click on a result line: the sentence in the status bar and on the clipboard.
        ASSERT_TRUE(ClickLine(results, L"43560 SquareFeet"));
        const std::wstring sentence = L"1 Acres = 43560 SquareFeet";
        EXPECT_TRUE(WaitFor([&] { return Text(run.Control(IDC_STATUSBAR1)) == sentence; }));
        // The program may still hold the clipboard open while it writes.
        EXPECT_TRUE(WaitFor([&] { return ClipboardText() == sentence; }));
        // Clicked again, the line already selected copies the sentence again (the list box reports
        // every click on a line as a selection change).
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
        ASSERT_TRUE(ClickLine(results, L"43560 SquareFeet"));
        EXPECT_TRUE(WaitFor([&] { return ClipboardText() == sentence; }));

        // Typing "dis" into the family box completes to Distance and selects it; the box shows the
        // entry's own text.
        SendMessageW(familyEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        for (const wchar_t c : std::wstring(L"dis"))
            SendMessageW(familyEdit, WM_CHAR, c, 1);
        EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Distance");
        // Backspace removes the completed tail without completing again; typing on completes.
        SendMessageW(familyEdit, WM_CHAR, VK_BACK, 1);
        EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Dis");
        SendMessageW(familyEdit, WM_CHAR, L't', 1);
        EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Distance");
        EXPECT_TRUE(WaitFor([&] { return ListText(types, 0) == L"Angstroms"; }))
            << Utf8(ListText(types, 0));
        distancePosition = static_cast<int>(
            SendMessageW(run.Control(IDC_CONVFAMILIES), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(L"Distance")));
        EXPECT_GE(distancePosition, 0);

        // The spinner steps from the value in the box to the next whole number, which
        // recomputes the results, and stops at its ends; its own position follows.
        const struct {
            const wchar_t* before;
            WPARAM key;
            const wchar_t* after;
        } steps[] = {
            {L"4", VK_UP, L"5"},      {L"2.5", VK_UP, L"3"},       {L"2.5", VK_DOWN, L"2"},
            {L"abc", VK_DOWN, L"-1"}, {L"32000", VK_UP, L"32000"}, {L"-32000", VK_DOWN, L"-32000"},
        };
        for (const auto& step : steps) {
            SendMessageW(run.Control(IDC_CONVVALUE), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(step.before));
            SendMessageW(run.Control(IDC_CONVVALUE), WM_KEYDOWN, step.key, 1);
            EXPECT_EQ(Text(run.Control(IDC_CONVVALUE)), step.after) << Utf8(step.before);
            EXPECT_EQ(SendMessageW(run.Control(IDC_CONVVALUEINCDEC), UDM_GETPOS32, 0, 0),
                      std::stoi(step.after))
                << Utf8(step.before);
            EXPECT_EQ(ListText(results, 0).substr(0, std::wcslen(step.after) + 1),
                      std::wstring(step.after) + L" ");
        }

        // The box keeps text of any length: typing goes on beyond the system's 30 000 characters.
        const std::wstring longText = L"1" + std::wstring(29999, L'0');
        SendMessageW(run.Control(IDC_CONVVALUE), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(longText.c_str()));
        SendMessageW(run.Control(IDC_CONVVALUE), EM_SETSEL, 30000, 30000);
        SendMessageW(run.Control(IDC_CONVVALUE), WM_CHAR, L'5', 1);
        EXPECT_EQ(SendMessageW(run.Control(IDC_CONVVALUE), WM_GETTEXTLENGTH, 0, 0), 30001);
        SendMessageW(run.Control(IDC_CONVVALUE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"5"));

        EXPECT_EQ(run.Close(), 0u);
    }

    // Closing saved the two values with their kinds.
    const auto family = RegistryValue(key + L"\\Settings", L"ConvFamily");
    ASSERT_TRUE(family);
    EXPECT_EQ(family->first, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(family->second, std::string(reinterpret_cast<const char*>(&distancePosition), 4));
    const auto value = RegistryValue(key + L"\\Settings", L"ConvValue");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->first, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(value->second, std::string("5\0\0\0", 4));
    const auto left = RegistryValue(key + L"\\Form1", L"Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->first, static_cast<DWORD>(REG_DWORD));

    // The next start restores them, and the window's bounds.
    TRunningProgram again(program);
    ASSERT_NE(again.Form(), nullptr);
    EXPECT_EQ(Text(again.Control(IDC_CONVFAMILIES)), L"Distance");
    EXPECT_EQ(Text(again.Control(IDC_CONVVALUE)), L"5");
    RECT bounds{};
    GetWindowRect(again.Form(), &bounds);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bounds.left), 4), left->second);
    EXPECT_EQ(again.Close(), 0u);
}

// The sentence of a huge value: the status bar shows it by its two ends, as laying it out whole
// would take seconds; the clipboard gets it whole.
TEST_F(MainWindowTest, AHugeValuesSentenceIsShownByItsEndsAndCopiedWhole) {
    TRunningProgram run(program);
    ASSERT_NE(run.Form(), nullptr);
    const std::wstring value = std::wstring(LongestWholeLine, L'0') + L'1';
    SendMessageW(run.Control(IDC_CONVVALUE), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(value.c_str()));
    ASSERT_TRUE(ClickLine(run.Control(IDC_CONVRESULTS), L"43560 SquareFeet"));
    const std::wstring sentence = value + L" Acres = 43560 SquareFeet";
    EXPECT_TRUE(WaitFor([&] { return ClipboardText() == sentence; }));
    EXPECT_TRUE(WaitFor([&] {
        return WholeText(run.Control(IDC_STATUSBAR1)) ==
               sentence.substr(0, HugeTextEnd) + L'\u2026' +
                   sentence.substr(sentence.size() - HugeTextEnd);
    })) << WholeText(run.Control(IDC_STATUSBAR1)).size();
    EXPECT_EQ(run.Close(), 0u);
}

// The check button "More units" by its key (Alt+U sends its command as key accelerators do,
// notification 1): the everyday families join the list and go again, the family
// shown stays, and the setting brings them back at the next start.
TEST_F(MainWindowTest, MoreUnitsJoinTheFamilyListAndComeBackAtTheNextStart) {
    const auto checked = [](TRunningProgram& run) {
        return SendMessageW(run.Control(IDC_TOOLBAR1), TB_ISBUTTONCHECKED, IDC_TOOLBUTTON2, 0) != 0;
    };
    const auto families = [](TRunningProgram& run) {
        return SendMessageW(run.Control(IDC_CONVFAMILIES), CB_GETCOUNT, 0, 0);
    };
    const auto moreUnits = [&] { return RegistryValue(key + L"\\Settings", L"MoreUnits"); };
    {
        TRunningProgram run(program);
        ASSERT_NE(run.Form(), nullptr);
        EXPECT_FALSE(checked(run));
        EXPECT_EQ(families(run), 20);
        PostMessageW(run.Form(), WM_COMMAND, MAKEWPARAM(IDC_TOOLBUTTON2, 1), 0);
        EXPECT_TRUE(WaitFor([&] { return families(run) == 24; })) << families(run);
        EXPECT_TRUE(checked(run));
        EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Area");
        EXPECT_EQ(run.Close(), 0u);
    }
    EXPECT_EQ(moreUnits(), (std::pair<DWORD, std::string>{REG_DWORD, std::string("\1\0\0\0", 4)}));

    TRunningProgram again(program);
    ASSERT_NE(again.Form(), nullptr);
    EXPECT_TRUE(checked(again));
    EXPECT_EQ(families(again), 24);
    PostMessageW(again.Form(), WM_COMMAND, MAKEWPARAM(IDC_TOOLBUTTON2, 1), 0);
    EXPECT_TRUE(WaitFor([&] { return families(again) == 20; })) << families(again);
    EXPECT_FALSE(checked(again));
    EXPECT_EQ(again.Close(), 0u);
    EXPECT_EQ(moreUnits(), (std::pair<DWORD, std::string>{REG_DWORD, std::string(4, '\0')}));
}

// An error escaping the show sequence is shown in the error box, and the program goes on.
TEST_F(MainWindowTest, ASettingsFailureIsShownInTheErrorBoxAndItsDefaultsAreNeverSaved) {
    HKEY settings = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (key + L"\\Settings").c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &settings, nullptr),
              ERROR_SUCCESS);
    const DWORD number = 5;
    RegSetValueExW(settings, L"ConvValue", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof number);
    RegCloseKey(settings);

    TRunningProgram run(program);
    const HWND box = run.WaitForWindow(L"#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(box), L"Menzar");
    // The message ends in a quote, which sorts below the full stop: none is appended.
    EXPECT_EQ(Text(GetDlgItem(box, 0xFFFF)), L"Invalid data type for 'ConvValue'");
    PostMessageW(box, WM_COMMAND, IDOK, 0);

    // The steps after the failure did not run: the family list stays empty.
    ASSERT_NE(run.Form(), nullptr);
    EXPECT_EQ(Text(run.Form()), L"Menzar 1.1.1.0");
    EXPECT_EQ(SendMessageW(run.Control(IDC_CONVFAMILIES), CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(run.Close(), 0u);

    // The placement was restored, so it is saved; the two values were never read, so the saved
    // ones stay as they were.
    EXPECT_TRUE(RegistryValue(key + L"\\Form1", L"Left"));
    EXPECT_EQ(RegistryValue(key + L"\\Settings", L"ConvValue"),
              (std::pair<DWORD, std::string>{REG_DWORD, std::string("\x05\0\0\0", 4)}));
    EXPECT_FALSE(RegistryValue(key + L"\\Settings", L"ConvFamily"));
}

// The colour the user sees at a point of a control (client coordinates).
COLORREF ColourAt(HWND control, POINT at) {
    ClientToScreen(control, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Whether the process of a window has loaded the library.
bool HasLoaded(HWND window, const wchar_t* library) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    bool found = false;
    for (BOOL more = Module32FirstW(snapshot, &module); more && !found;
         more = Module32NextW(snapshot, &module))
        found = _wcsicmp(module.szModule, library) == 0;
    CloseHandle(snapshot);
    return found;
}

// Text that is not a number is converted as 0, as before; the box is tinted and its tooltip says
// why. A number takes the cue away. (Wine's accessibility library serves no accessible object of
// another process, so the accessible description is not read here; that the window has started
// the service that takes it is.)
TEST_F(MainWindowTest, TextThatIsNotANumberIsTintedAndExplained) {
    TRunningProgram run(program);
    ASSERT_NE(run.Form(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return HasLoaded(run.Form(), L"oleacc.dll"); }));
    const HWND box = run.Control(IDC_CONVVALUE);
    RECT inside{};
    GetClientRect(box, &inside);
    const POINT blank{inside.right - 4, inside.bottom / 2}; // right of a short text
    const COLORREF warning = RGB(255, 236, 190);
    const struct {
        const wchar_t* text;
        bool cue;
    } rows[] = {{L"abc", true}, {L"5", false}, {L"", true}, {L"1e400", false}, {L"2,5", true}};
    for (const auto& row : rows) {
        SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(row.text));
        EXPECT_TRUE(WaitFor([&] { return (ColourAt(box, blank) == warning) == row.cue; }))
            << Utf8(row.text) << " " << std::hex << ColourAt(box, blank);
    }
    EXPECT_EQ(ListText(run.Control(IDC_CONVRESULTS), 0), L"0 Acres");

    // The mouse resting on the box shows the tooltip.
    POINT centre{inside.right / 2, inside.bottom / 2};
    ClientToScreen(box, &centre);
    SetForegroundWindow(run.Form());
    SetCursorPos(centre.x, centre.y);
    PostMessageW(box, WM_MOUSEMOVE, 0, MAKELPARAM(inside.right / 2, inside.bottom / 2));
    const HWND tip = run.WaitForWindow(TOOLTIPS_CLASSW);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Text(tip), L"Not a number: converted as 0");
    EXPECT_EQ(run.Close(), 0u);
}

INPUT Key(WORD key, wchar_t character, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = character;
    input.ki.dwFlags = flags;
    return input;
}

// Keys pressed together, as the keyboard sends them to the window in the foreground.
void Press(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(Key(key, 0, 0));
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        inputs.push_back(Key(*key, 0, KEYEVENTF_KEYUP));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Type(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t c : text)
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}})
            inputs.push_back(Key(0, c, KEYEVENTF_UNICODE | up));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Ctrl+F opens the find line over the window; Up and Down choose a listed unit, Enter applies
// it (with the query's value and target), Esc leaves everything as it was.
// A windowed program has no console: help, the version and usage errors come in a message box,
// and --find opens the window with the query applied as the find line applies it.
TEST_F(MainWindowTest, AnswersItsCommandLine) {
    const struct {
        const wchar_t* arguments;
        std::wstring text; // the box's text, or its first line
        DWORD exitCode;
    } rows[] = {
        {L"--version", L"Menzar 1.1.1.0", 0},
        {L"--help", L"Usage: menzar [--help | --version]", 0},
        {L"--bogus", L"menzar: unknown option '--bogus'", 2},
        {L"--find", L"menzar: option '--find' needs a QUERY", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Utf8(row.arguments));
        TRunningProgram run(program, std::nullopt, row.arguments);
        const HWND box = run.WaitForWindow(L"#32770");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Text(box), L"Menzar");
        const std::wstring text = Text(GetDlgItem(box, 0xFFFF));
        EXPECT_EQ(text.substr(0, text.find_first_of(L"\r\n")), row.text);
        EXPECT_EQ(run.WaitForWindow(L"TForm1", 0ms), nullptr);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(run.ExitCode(10s), row.exitCode);
    }

    TRunningProgram run(program, std::nullopt, L"--find \"6 ft in m\"");
    ASSERT_NE(run.Form(), nullptr);
    EXPECT_TRUE(
        WaitFor([&] { return Text(run.Control(IDC_STATUSBAR1)) == L"6 Feet = 1.8288 Meters"; }));
    EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Distance");
    EXPECT_EQ(Text(run.Control(IDC_CONVVALUE)), L"6");
    EXPECT_EQ(run.Close(), 0u);
}

// Ctrl+F, then the query typed into the line, emptied by the key.
void Find(TRunningProgram& run, std::wstring_view typed) {
    const HWND query = run.Control(IDC_FINDQUERY);
    Press({VK_CONTROL, 'F'});
    EXPECT_TRUE(
        WaitFor([&] { return FocusedControl(run.Form()) == query && Text(query).empty(); }));
    Type(typed);
    EXPECT_TRUE(WaitFor([&] { return Text(query) == typed; })) << Utf8(Text(query));
}

TEST_F(MainWindowTest, CtrlFFindsAUnitAndAppliesIt) {
    TRunningProgram run(program);
    ASSERT_NE(run.Form(), nullptr);
    SetForegroundWindow(run.Form());
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == run.Form(); }));
    const HWND types = run.Control(IDC_CONVTYPES);
    const HWND query = run.Control(IDC_FINDQUERY);
    const HWND matches = run.Control(IDC_FINDMATCHES);
    const auto state = [&] {
        return std::array<std::wstring, 3>{
            Text(run.Control(IDC_CONVFAMILIES)),
            ListText(types, static_cast<int>(SendMessageW(types, LB_GETCURSEL, 0, 0))),
            Text(run.Control(IDC_CONVVALUE))};
    };
    const auto designed = [&] {
        std::vector<std::array<LONG, 4>> bounds;
        for (const int id : {IDC_TOOLBAR1, IDC_CONVFAMILIES, IDC_CONVVALUE, IDC_CONVVALUEINCDEC,
                             IDC_CONVTYPES, IDC_CONVRESULTS, IDC_STATUSBAR1}) {
            RECT r{};
            GetWindowRect(run.Control(id), &r);
            bounds.push_back({r.left, r.top, r.right, r.bottom});
        }
        return bounds;
    };
    const auto before = state();
    EXPECT_EQ(before, (std::array<std::wstring, 3>{L"Area", L"Acres", L"1"}));
    const auto placed = designed();

    // Up and Down choose a line; Esc closes, the focus returns to where it was, nothing else
    // changed.
    Press({VK_TAB});
    const HWND value = run.Control(IDC_CONVVALUE);
    ASSERT_TRUE(WaitFor([&] { return FocusedControl(run.Form()) == value; }));
    Find(run, L"6 s");
    EXPECT_TRUE(IsWindowVisible(matches));
    EXPECT_EQ(designed(), placed);
    for (const WORD key : {VK_DOWN, VK_DOWN, VK_UP})
        Press({key});
    EXPECT_TRUE(WaitFor([&] { return SendMessageW(matches, LB_GETCURSEL, 0, 0) == 1; }));
    Press({VK_ESCAPE});
    EXPECT_TRUE(WaitFor([&] { return FocusedControl(run.Form()) == value; }));
    EXPECT_FALSE(IsWindowVisible(query));
    EXPECT_EQ(state(), before);

    Find(run, L"psi");
    EXPECT_EQ(ListText(matches, 0), L"psi — Pressure");
    EXPECT_EQ(SendMessageW(matches, LB_GETCOUNT, 0, 0), 1);
    for (const WORD key : {VK_DOWN, VK_UP}) // the first line is the last
        Press({key});
    Press({VK_RETURN});
    EXPECT_TRUE(WaitFor([&] { return Text(run.Control(IDC_CONVFAMILIES)) == L"Pressure"; }));
    EXPECT_EQ(state(), (std::array<std::wstring, 3>{L"Pressure", L"psi", L"1"}));
    EXPECT_FALSE(IsWindowVisible(query));

    // A target selects its result line, shows its sentence and copies it.
    Find(run, L"6 ft in m");
    Press({VK_RETURN});
    const std::wstring sentence = L"6 Feet = 1.8288 Meters";
    EXPECT_TRUE(WaitFor([&] { return Text(run.Control(IDC_STATUSBAR1)) == sentence; }));
    EXPECT_TRUE(WaitFor([&] { return ClipboardText() == sentence; }));
    EXPECT_EQ(state(), (std::array<std::wstring, 3>{L"Distance", L"Feet", L"6"}));
    const HWND results = run.Control(IDC_CONVRESULTS);
    EXPECT_EQ(ListText(results, static_cast<int>(SendMessageW(results, LB_GETCURSEL, 0, 0))),
              L"1.8288 Meters");
    EXPECT_EQ(run.Close(), 0u);
}

// A click as the mouse sends it to a control, at a point of its client area.
void Click(HWND control, POINT at, bool twice = false) {
    const LPARAM point = MAKELPARAM(at.x, at.y);
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP})
        PostMessageW(control, message, MK_LBUTTON, point);
    if (!twice) return;
    for (const UINT message : {WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        PostMessageW(control, message, MK_LBUTTON, point);
}

POINT LineCentre(HWND list, int line) {
    RECT r{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&r));
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Ctrl+F again keeps where the focus goes back; a click on another control closes the line; a
// double click applies a line; the line spans the window, its list as high as its lines.
TEST_F(MainWindowTest, FindLineFocusClicksAndSize) {
    TRunningProgram run(program);
    ASSERT_NE(run.Form(), nullptr);
    SetForegroundWindow(run.Form());
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == run.Form(); }));
    const HWND query = run.Control(IDC_FINDQUERY);
    const HWND matches = run.Control(IDC_FINDMATCHES);
    const HWND value = run.Control(IDC_CONVVALUE);
    const HWND types = run.Control(IDC_CONVTYPES);
    const auto bounds = [&](HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, run.Form(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    };

    Press({VK_TAB});
    ASSERT_TRUE(WaitFor([&] { return FocusedControl(run.Form()) == value; }));
    Find(run, L"ft");
    Find(run, L"psi");
    EXPECT_EQ(SendMessageW(matches, LB_GETCOUNT, 0, 0), 1);
    const auto lineHeight = static_cast<LONG>(SendMessageW(matches, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(bounds(matches).bottom - bounds(matches).top, lineHeight + 4);
    Press({VK_ESCAPE});
    EXPECT_TRUE(WaitFor([&] { return FocusedControl(run.Form()) == value; }));
    EXPECT_FALSE(IsWindowVisible(query));

    RECT outer{};
    GetWindowRect(run.Form(), &outer);
    SetWindowPos(run.Form(), nullptr, 0, 0, outer.right - outer.left + 120,
                 outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
    Find(run, L"xyzzy");
    EXPECT_EQ(ListText(matches, 0), L"No unit found");
    EXPECT_EQ(SendMessageW(matches, LB_GETCURSEL, 0, 0), LB_ERR);
    RECT client{};
    GetClientRect(run.Form(), &client);
    EXPECT_EQ(bounds(query).left, 8);
    EXPECT_EQ(bounds(query).right, client.right - 8);
    EXPECT_EQ(bounds(matches).right, client.right - 8);
    Click(types, LineCentre(types, 2));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(query); }));
    EXPECT_EQ(FocusedControl(run.Form()), types);

    Find(run, L"6 ft in m");
    Click(matches, LineCentre(matches, 0), true);
    const std::wstring sentence = L"6 Feet = 1.8288 Meters";
    EXPECT_TRUE(WaitFor([&] { return Text(run.Control(IDC_STATUSBAR1)) == sentence; }));
    EXPECT_FALSE(IsWindowVisible(query));
    EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Distance");
    EXPECT_EQ(run.Close(), 0u);
}

// Keys that select or move in the family box's text leave the family as it is, and so the base
// unit the user chose (Wine's edit field reports Ctrl+A as a change of its text).
TEST_F(MainWindowTest, SelectingTheFamilyTextKeepsTheBaseUnit) {
    TRunningProgram run(program);
    ASSERT_NE(run.Form(), nullptr);
    SetForegroundWindow(run.Form());
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == run.Form(); }));
    const HWND types = run.Control(IDC_CONVTYPES);
    const HWND results = run.Control(IDC_CONVRESULTS);
    const HWND familyEdit = FindWindowExW(run.Control(IDC_CONVFAMILIES), nullptr, L"Edit", nullptr);
    Press({VK_DOWN});
    ASSERT_TRUE(WaitFor([&] { return ListText(results, 1).starts_with(L"1 "); }))
        << Utf8(ListText(results, 1));
    const std::wstring chosen = ListText(types, 1);
    for (const WORD key : {VK_TAB, VK_TAB})
        Press({key});
    ASSERT_TRUE(WaitFor([&] { return FocusedControl(run.Form()) == familyEdit; }));
    const auto length = static_cast<DWORD>(Text(familyEdit).size());
    const auto selection = [&] {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(familyEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return std::pair{start, end};
    };
    // Tab selected the whole text; each row changes the selection the row before left, so that
    // its keys have been handled once the selection shows.
    const struct {
        std::initializer_list<WORD> keys;
        std::pair<DWORD, DWORD> selected; // the text's selection after the keys
    } rows[] = {{{VK_HOME}, {0, 0}},          {{VK_CONTROL, 'A'}, {0, length}},
                {{VK_END}, {length, length}}, {{VK_CONTROL, 'A'}, {0, length}},
                {{VK_END}, {length, length}}, {{VK_SHIFT, VK_HOME}, {0, length}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "keys from " << *row.keys.begin() << " to " << row.keys.end()[-1]);
        Press(row.keys);
        EXPECT_TRUE(WaitFor([&] { return selection() == row.selected; }));
        EXPECT_EQ(Text(run.Control(IDC_CONVFAMILIES)), L"Area");
        EXPECT_EQ(ListText(types, static_cast<int>(SendMessageW(types, LB_GETCURSEL, 0, 0))),
                  chosen);
        EXPECT_TRUE(ListText(results, 1).starts_with(L"1 ")) << Utf8(ListText(results, 1));
    }
    EXPECT_EQ(run.Close(), 0u);
}

// Help opens the page in the working folder, else the one beside the program; when no program
// can open it, the box says so. Opening is the shell's: an association of the test's own copies
// the page it is given.
class HelpTest : public MainWindowTest {
protected:
    const std::wstring classes = L"Software\\Classes\\";
    const std::wstring opened = (folder / L"opened.htm").wstring();
    std::wstring previous;

    void SetUp() override {
        MainWindowTest::SetUp();
        wchar_t kind[256] = {};
        DWORD size = sizeof kind;
        RegGetValueW(HKEY_CLASSES_ROOT, L".htm", nullptr, RRF_RT_REG_SZ, nullptr, kind, &size);
        previous = kind;
        Associate(L"MenzarTest.copy");
        const std::wstring command = L"cmd.exe /c copy \"%1\" \"" + opened + L"\"";
        RegSetKeyValueW(HKEY_CLASSES_ROOT, L"MenzarTest.copy\\shell\\open\\command", nullptr,
                        REG_SZ, command.c_str(),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    }
    void TearDown() override {
        Associate(previous);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L"MenzarTest.copy");
        MainWindowTest::TearDown();
    }
    static void Associate(const std::wstring& kind) {
        RegSetKeyValueW(HKEY_CLASSES_ROOT, L".htm", nullptr, REG_SZ, kind.c_str(),
                        static_cast<DWORD>((kind.size() + 1) * sizeof(wchar_t)));
    }
    void WritePage(const fs::path& at, const std::string& text) {
        fs::create_directories(at / L"Help");
        std::ofstream(at / L"Help" / L"index.htm") << text;
    }
    std::string Opened() {
        std::ifstream in{fs::path(opened)};
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void ClickHelp(TRunningProgram& run) {
        PostMessageW(run.Form(), WM_COMMAND, MAKEWPARAM(IDC_TOOLBUTTON1, 0), 0);
    }
};

TEST_F(HelpTest, TheWorkingFoldersPageElseTheOneBesideTheProgram) {
    const fs::path elsewhere = folder / L"elsewhere";
    WritePage(folder, "beside");
    WritePage(elsewhere, "working");
    {
        TRunningProgram run(program, elsewhere);
        ASSERT_NE(run.Form(), nullptr);
        ClickHelp(run);
        EXPECT_TRUE(WaitFor([&] { return Opened() == "working"; })) << Opened();
        EXPECT_EQ(run.Close(), 0u);
    }
    fs::remove_all(elsewhere / L"Help");
    fs::remove(opened);
    TRunningProgram run(program, elsewhere);
    ASSERT_NE(run.Form(), nullptr);
    ClickHelp(run);
    EXPECT_TRUE(WaitFor([&] { return Opened() == "beside"; })) << Opened();
    EXPECT_EQ(run.Close(), 0u);
}

TEST_F(HelpTest, WhenNoProgramOpensThePageTheBoxSaysSo) {
    WritePage(folder, "beside");
    Associate(L"MenzarTest.nothing");
    TRunningProgram run(program);
    ASSERT_NE(run.Form(), nullptr);
    ClickHelp(run);
    const HWND box = run.WaitForWindow(L"#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(box), L"Menzar");
    EXPECT_EQ(Text(GetDlgItem(box, 0xFFFF)), L"No program could open the help page " +
                                                 (folder / L"Help\\index.htm").wstring() + L".");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(run.Close(), 0u);
}

// Without a page anywhere there is nothing to open, and the program says nothing.
TEST_F(HelpTest, WithoutAPageNothingHappens) {
    TRunningProgram run(program);
    ASSERT_NE(run.Form(), nullptr);
    ClickHelp(run);
    EXPECT_EQ(run.WaitForWindow(L"#32770", 2s), nullptr);
    EXPECT_FALSE(fs::exists(opened));
    EXPECT_EQ(run.Close(), 0u);
}

} // namespace
} // namespace menzar
