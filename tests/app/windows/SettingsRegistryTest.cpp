// The settings store on the user's registry itself. Every test works under a key of its own,
// named after this process, and removes it again: a user's real settings are never touched.

#include "app/SettingsStore.h"

#include "app/DataFolder.h"
#include "app/SavedPlacement.h"
#include "platform/DocumentsFolder.h"
#include "platform/windows/Utf16.h"
#include "tests/app/PlainWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace menzar {
namespace {

using namespace std::string_literals;

// A value as the registry holds it: its kind and its bytes.
struct TStored {
    // The REG_ type code, such as REG_DWORD or REG_SZ.
    DWORD kind;
    // The raw data. A text keeps its UTF-16 terminator here, so the text "1" takes four bytes.
    std::string bytes;
};

// Two ways lead to the same key. Tests use the store as the program does, while Plant and Stored
// go straight to the registry functions, so what is written can be checked apart from what the
// store reads back.
class SettingsRegistryTest : public ::testing::Test {
protected:
    // The process number keeps test programs that run at the same time apart. Tests within one
    // process share the name, so each has to leave the key removed for the next.
    const std::string key =
        "Software\\Korvane\\menzar-test-" + std::to_string(GetCurrentProcessId());
    std::optional<SettingsStore> store;

    void SetUp() override { store.emplace(key); }
    void TearDown() override {
        // The store is destroyed first, so it no longer exists when its key is deleted.
        store.reset();
        // Deletes the sections below the key as well. The result is not checked, so a test that
        // never wrote anything ends like the others.
        RegDeleteTreeW(HKEY_CURRENT_USER, Utf16(key).c_str());
    }

    std::wstring SectionPath(const std::string& section) const {
        return Utf16(key + "\\" + section);
    }

    // Stores a value of any kind, as a user editing the registry could.
    void Plant(const std::string& section, const std::string& entry, DWORD kind,
               const std::string& bytes) const {
        // A failed ASSERT in here leaves only this helper; the calling test runs on, marked as
        // failed.
        HKEY handle = nullptr;
        // Opens the section if it exists and otherwise creates it with its missing parents, so one
        // test can plant several entries in a row.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        // The byte count is passed as it is, with no terminator added, which lets a test plant
        // cut-off or oversized data. The status is kept until the handle is closed, because
        // ASSERT_EQ may return.
        const LSTATUS status = RegSetValueExW(handle, Utf16(entry).c_str(), 0, kind,
                                              reinterpret_cast<const BYTE*>(bytes.data()),
                                              static_cast<DWORD>(bytes.size()));
        RegCloseKey(handle);
        ASSERT_EQ(status, ERROR_SUCCESS);
    }
    // The cast keeps the bit pattern of a negative number: -4 is stored as FFFFFFFC in
    // hexadecimal.
    void PlantDword(const std::string& section, const std::string& entry, int value) const {
        Plant(section, entry, REG_DWORD, DwordData(static_cast<std::uint32_t>(value)));
    }
    void PlantText(const std::string& section, const std::string& entry, DWORD kind,
                   const std::wstring& text) const {
        // The size counts the terminator, so "300" is planted as four units, eight bytes.
        Plant(section, entry, kind,
              std::string(reinterpret_cast<const char*>(text.c_str()),
                          (text.size() + 1) * sizeof(wchar_t)));
    }

    // Reads in two calls, first the size and then the data. An entry that cannot be read gives no
    // value, and RRF_NOEXPAND hands over texts with percent signs as they are stored.
    std::optional<TStored> Stored(const std::string& section, const std::string& entry) const {
        DWORD kind = 0;
        DWORD size = 0;
        const std::wstring name = Utf16(entry);
        if (RegGetValueW(HKEY_CURRENT_USER, SectionPath(section).c_str(), name.c_str(),
                         RRF_RT_ANY | RRF_NOEXPAND, &kind, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        std::string bytes(size, '\0');
        RegGetValueW(HKEY_CURRENT_USER, SectionPath(section).c_str(), name.c_str(),
                     RRF_RT_ANY | RRF_NOEXPAND, &kind, bytes.data(), &size);
        // The size asked for first may include room for a terminator, so the buffer is cut to the
        // count the second call reports.
        bytes.resize(size);
        return TStored{kind, bytes};
    }

    static std::string Utf16Bytes(const std::wstring& text) {
        return std::string(reinterpret_cast<const char*>(text.c_str()),
                           (text.size() + 1) * sizeof(wchar_t));
    }

    // Catches registry failures only; an exception of another type goes on to the test framework
    // and fails the test. The text returned without a failure equals none of the expected
    // messages.
    static std::string MessageOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const ERegistryException& e) {
            return e.Message();
        }
        return "no failure";
    }
};

// A window that keeps what is applied to it.
class TestWindow : public test::TPlainWindow {
public:
    // Left, top, width and height, the numbers the first-run test expects in the registry.
    TestWindow() : TPlainWindow(100, 50, 400, 300) {}
};

const TScreenArea kScreen{1920, 1080, {0, 0, 1920, 1040}};

// A drive colon ends the folder part just as a backslash does, and only the last extension is
// dropped: "D:my.tool.exe" gives "my.tool".
TEST(SettingsKey, IsNamedAfterTheExecutable) {
    EXPECT_EQ(SettingsKeyPath("C:\\Tools\\Menzar.exe"), "Software\\Korvane\\Menzar");
    EXPECT_EQ(SettingsKeyPath("D:my.tool.exe"), "Software\\Korvane\\my.tool");
    EXPECT_EQ(SettingsKeyPath(""), "Software\\Korvane\\test_settings_registry");
}

TEST_F(SettingsRegistryTest, FirstRunReadsDefaultsThenWritesEveryKind) {
    // Nothing exists under the key yet, so each read has to return the default it was given.
    EXPECT_EQ(store->ReadInt("Settings", "ConvFamily", 0), 0);
    EXPECT_EQ(store->ReadText("Settings", "ConvValue", "1"), "1");
    EXPECT_TRUE(store->ReadFlag("Form1", "Visible", true));

    TestWindow window;
    // The placement functions take the key path, not the store, yet their entries are to land
    // beside the store's own.
    SavePlacement(window, key);
    store->WriteInt("Settings", "ConvFamily", -1);
    store->WriteText("Settings", "ConvValue", "12.5");

    const auto dword = [](int v) {
        return TStored{REG_DWORD, DwordData(static_cast<std::uint32_t>(v))};
    };
    // Visible is expected as text although the other placement entries are numbers, and -1 as the
    // DWORD FFFFFFFF.
    const std::vector<std::tuple<std::string, std::string, TStored>> expected = {
        {"Form1", "Left", dword(100)},
        {"Form1", "Top", dword(50)},
        {"Form1", "Width", dword(400)},
        {"Form1", "Height", dword(300)},
        {"Form1", "Visible", {REG_SZ, Utf16Bytes(L"1")}},
        {"Form1", "WinState", dword(0)},
        {"Settings", "ConvFamily", dword(-1)},
        {"Settings", "ConvValue", {REG_SZ, Utf16Bytes(L"12.5")}},
    };
    for (const auto& [section, entry, value] : expected) {
        SCOPED_TRACE(entry);
        const std::optional<TStored> stored = Stored(section, entry);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->kind, value.kind);
        EXPECT_EQ(stored->bytes, value.bytes);
    }
    // The same DWORD has to come back signed, as -1 and not as 4294967295.
    EXPECT_EQ(store->ReadInt("Settings", "ConvFamily", 0), -1);
    EXPECT_EQ(store->ReadText("Settings", "ConvValue", "1"), "12.5");
}

TEST_F(SettingsRegistryTest, RestoringKeepsTheWindowOnTheScreen) {
    // A left above 1920 - 100 = 1820 becomes 1920 - 200 = 1720, and a top above 1080 - 100 = 980
    // becomes 880; exactly 1820 and 980 stay. Negative positions become 0. The limits count from
    // the full height of 1080, not from the 1040 of the area.
    const struct {
        int left, top, expectedLeft, expectedTop;
    } rows[] = {
        {-4, -1, 0, 0},
        {5000, 2000, 1720, 880},
        {1820, 980, 1820, 980},
        {1821, 981, 1720, 880},
    };
    for (const auto& row : rows) {
        PlantDword("Form1", "Left", row.left);
        PlantDword("Form1", "Top", row.top);
        TestWindow window;
        RestorePlacement(window, false, true, kScreen, key);
        EXPECT_EQ(window.left, row.expectedLeft) << row.left;
        EXPECT_EQ(window.top, row.expectedTop) << row.top;
    }
}

TEST_F(SettingsRegistryTest, RestoreAppliesSizeVisibilityAndState) {
    PlantDword("Form1", "Width", 640);
    PlantDword("Form1", "Height", 480);
    PlantText("Form1", "Visible", REG_SZ, L"0");
    PlantDword("Form1", "WinState", 2);
    TestWindow window;
    RestorePlacement(window, true, true, kScreen, key);
    EXPECT_EQ(window.width, 640);
    EXPECT_EQ(window.height, 480);
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(window.state, WindowState::Maximized);
}

TEST_F(SettingsRegistryTest, IntegersStoredAsTextReadAsTextAndStayText) {
    // A "$" or "0x" marks hexadecimal: $12C is 256 + 32 + 12 = 300. Leading blanks and a sign are
    // accepted, and "abc" is no number, so the default 7 comes back.
    const struct {
        const wchar_t* text;
        int expected;
    } rows[] = {{L"300", 300}, {L"$12C", 300}, {L"  -0x10", -16}, {L"abc", 7}, {L"", 7}};
    for (const auto& row : rows) {
        PlantText("Form1", "Left", REG_SZ, row.text);
        EXPECT_EQ(store->ReadInt("Form1", "Left", 7), row.expected) << Utf8(row.text);
    }
    // The loop has left a text entry behind, and the write has to keep that kind rather than turn
    // it into a DWORD.
    store->WriteInt("Form1", "Left", -25);
    const std::optional<TStored> stored = Stored("Form1", "Left");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->kind, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(stored->bytes, Utf16Bytes(L"-25"));
}

TEST_F(SettingsRegistryTest, TextsKeepEveryCharacterAndTheEmptyText) {
    // The last character of the third text lies beyond the first 65536 code points, so it needs
    // two UTF-16 units and shows that pairs survive both directions.
    for (const std::string& text : {"m³/s · 25 °C"s, ""s, "Ärger ✓ 𝄞"s}) {
        store->WriteText("Settings", "ConvValue", text);
        EXPECT_EQ(store->ReadText("Settings", "ConvValue", "1"), text);
        EXPECT_EQ(Stored("Settings", "ConvValue")->bytes, Utf16Bytes(Utf16(text)));
    }
    PlantText("Settings", "ConvValue", REG_EXPAND_SZ, L"%USERPROFILE%");
    EXPECT_EQ(store->ReadText("Settings", "ConvValue", "1"), "%USERPROFILE%");
    // A text without its terminator, as another program may write it.
    Plant("Settings", "ConvValue", REG_SZ,
          std::string("4\0"
                      "2",
                      3));
    // The three bytes are one whole UTF-16 unit for "4" and half of another, which is dropped. The
    // literal is split in two because "\02" would be read as a single octal escape.
    EXPECT_EQ(store->ReadText("Settings", "ConvValue", "1"), "4");
}

TEST_F(SettingsRegistryTest, EntriesOfTheWrongKindOrSizeFailWithTheirMessage) {
    PlantDword("Settings", "ConvValue", 5);
    EXPECT_EQ(MessageOf([&] { store->ReadText("Settings", "ConvValue", "1"); }),
              "Invalid data type for 'ConvValue'");
    // Eight bytes exceed the four of an integer, so fetching the data already fails. The four
    // bytes planted below do fit, and there the kind is what gets refused.
    Plant("Form1", "Height", REG_BINARY, "12345678");
    EXPECT_EQ(MessageOf([&] { store->ReadInt("Form1", "Height", 0); }),
              "Failed to get data for 'Height'");
    Plant("Form1", "Width", REG_BINARY, "1234");
    EXPECT_EQ(MessageOf([&] { store->ReadInt("Form1", "Width", 0); }),
              "Invalid data type for 'Width'");
    // A write replaces an entry of another kind by a REG_DWORD.
    store->WriteInt("Form1", "Width", 9);
    EXPECT_EQ(Stored("Form1", "Width")->kind, static_cast<DWORD>(REG_DWORD));
}

TEST_F(SettingsRegistryTest, WritesTheRegistryRefusesFailWithTheirMessage) {
    // The registry takes key names of up to 255 characters and value names of up to 16383.
    const std::string longSection(300, 'S');
    EXPECT_EQ(MessageOf([&] { store->WriteInt(longSection, "Left", 1); }),
              "Failed to create key " + longSection);
    // "Settings" is a valid section name, so the key is created and the failure comes from the
    // later step, setting the value.
    const std::string longEntry(17000, 'E');
    EXPECT_EQ(MessageOf([&] { store->WriteText("Settings", longEntry, "1"); }),
              "Failed to set data for '" + longEntry + "'");
}

TEST_F(SettingsRegistryTest, TheDataFolderIsMadeInTheDocumentsFolder) {
    PrepareDataFolder();
    const std::optional<std::string> documents = DocumentsFolder();
    ASSERT_TRUE(documents);
    // The folder carries the test program's name without its extension, and the path ends in a
    // backslash.
    const std::string folder = *documents + "\\Korvane\\test_settings_registry\\";
    EXPECT_EQ(DataFolder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(Utf16(folder)));
}

TEST(CreatePrivateFolders, MakesEveryMissingParent) {
    const std::wstring root = std::filesystem::temp_directory_path().wstring() + L"menzar-" +
                              std::to_wstring(GetCurrentProcessId());
    // Mixes both separators on purpose. Four folders are missing at this point: the root, a, b and
    // c.
    const std::string deep = Utf8(root) + "\\a\\b/c";
    EXPECT_TRUE(CreatePrivateFolders(deep));
    EXPECT_TRUE(std::filesystem::is_directory(Utf16(deep)));
    EXPECT_TRUE(CreatePrivateFolders(deep)); // already there
    const std::string file = Utf8(root) + "\\file";
    // An empty file now stands where a parent folder would be needed, so nothing can be made below
    // it. The handle is closed at once because the file was opened without sharing, which would
    // block its removal at the end.
    CloseHandle(
        CreateFileW(Utf16(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    EXPECT_FALSE(CreatePrivateFolders(file + "\\below"));
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace menzar
