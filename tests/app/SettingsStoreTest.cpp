/*
 * Checks how settings and window placements are kept in the registry hive file, and where the data
 * folder is made. Values are planted in the hive directly or written through the store, then read
 * back the other way, so the format on disk is tested apart from the store's own view of it.
 * Placements pass between the hive and a window that logs each change, which makes the order of
 * restoring visible. Failures are provoked with read-only folders, a full disk and damaged files,
 * and are compared by the exact message they raise.
 */
#include "app/SettingsStore.h"

#include "app/DataFolder.h"
#include "app/SavedPlacement.h"
#include "platform/linux/RegistryHive.h"
#include "tests/platform/TempHome.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace menzar {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

const std::string kKey = "Software\\Korvane\\menzar";
// A 1920 x 1080 screen with a panel of 40 pixels at its bottom.
const TScreenArea kScreen{1920, 1080, {0, 0, 1920, 1040}};

// A window that records every change made to it, in order.
class RecordingWindow : public IPlacementWindow {
public:
    // The starting placement shows up wherever an entry is missing: a width of 400 or a top of 50
    // in an expected result means that it was not changed.
    TBounds bounds{100, 50, 400, 300};
    bool visible = true;
    WindowState state = WindowState::Normal;
    int titleBar = 20;
    std::vector<std::string> changes;

    std::string Name() const override { return "Form1"; }
    TBounds Bounds() const override { return bounds; }
    void SetBounds(const TBounds& v) override {
        // Stored before it is logged, so that Bounds() already gives the new values when the next
        // part of a placement is applied.
        bounds = v;
        Record("Bounds", std::to_string(v.Left) + "," + std::to_string(v.Top) + " " +
                             std::to_string(v.Width) + "x" + std::to_string(v.Height));
    }
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { Record("Visible", std::to_string(visible = v)); }
    WindowState State() const override { return state; }
    void SetState(WindowState v) override {
        Record("State", std::to_string(static_cast<int>(state = v)));
    }
    int TitleBarHeight() const override { return titleBar; }

private:
    void Record(const std::string& what, const std::string& value) {
        changes.push_back(what + "=" + value);
    }
};

class SettingsStoreTest : public ::testing::Test {
protected:
    // Declared before store, which creates its key in this temporary home when it is constructed.
    test::TempHome temp;
    SettingsStore store{kKey};

    // Stores a value as it is, of any kind, as a user editing the registry could.
    void Plant(const std::string& section, const RegValue& value) const {
        RegistryHive(temp.Hive()).Update([&](HiveContent& content) {
            return content.Set(kKey + "\\" + section, value);
        });
    }
    void PlantDword(const std::string& section, const std::string& entry, int value) const {
        // Negative numbers are stored by their bit pattern: -4 becomes FFFFFFFC.
        Plant(section, {entry, RegKind::Dword, DwordData(static_cast<std::uint32_t>(value))});
    }
    // Reads the file anew and bypasses the store, so it sees only what was really saved. The
    // pointer found leads into content, which ends with this call, so the value is returned as a
    // copy.
    std::optional<RegValue> Stored(const std::string& section, const std::string& entry) const {
        const HiveContent content = RegistryHive(temp.Hive()).Read();
        const RegValue* value = content.Find(kKey + "\\" + section, entry);
        return value ? std::optional<RegValue>(*value) : std::nullopt;
    }
    std::string MessageOf(const std::function<void()>& operation) const {
        return FailureOf(operation).Message();
    }
    // Only a registry failure is caught, and anything else leaves the test as an error. An
    // operation that succeeds gives the message "no failure", so that success can stand in a list
    // of expected messages.
    static ERegistryException FailureOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const ERegistryException& e) {
            return e;
        }
        return ERegistryException("no failure");
    }
};

TEST(SettingsKey, IsNamedAfterTheExecutable) {
    // The name starts after the last slash, backslash or drive colon and ends before its last dot.
    // "my.tool.exe" therefore keeps "my.tool", a dot in a folder's name has no effect, and
    // ".hidden" leaves nothing.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"C:\\Tools\\Menzar.exe", "Menzar"},
        {"my.tool.exe", "my.tool"},
        {"/usr/bin/menzar", "menzar"},
        {"/opt/my.app/run", "run"},
        {"D:Other.exe", "Other"},
        {"menzar", "menzar"},
        {"/a/b.c/.hidden", ""},
        {"", ""},
    };
    for (const auto& [path, base] : names)
        EXPECT_EQ(ExeBaseName(path), base) << path;
    EXPECT_EQ(SettingsKeyPath("C:\\Tools\\Menzar.exe"), "Software\\Korvane\\Menzar");
    EXPECT_EQ(SettingsKeyPath("/usr/local/bin/menzar"), kKey);
    // A path without a name still gives a usable key, under the same name that the data folder
    // tests expect.
    EXPECT_EQ(SettingsKeyPath(""), "Software\\Korvane\\test_settings_store");
    // A key name holds no control character.
    EXPECT_EQ(SettingsKeyPath("/opt/a\tb\n\x7F\x1F c.exe"), "Software\\Korvane\\a_b___ c");
}

// The newline becomes an underscore in the key. Each control character is replaced by one
// underscore, so the tab in "a\tb" gives "a_b", while an ordinary space stays.
TEST_F(SettingsStoreTest, AProgramNamedWithControlCharactersSavesItsSettings) {
    SettingsStore named(SettingsKeyPath("/opt/new\nline"));
    named.WriteInt("Settings", "ConvFamily", 4);
    EXPECT_EQ(named.ReadInt("Settings", "ConvFamily", 0), 4);
}

TEST_F(SettingsStoreTest, ABatchedStoreReadsOnceAndWritesAtItsCommit) {
    PlantDword("Settings", "ConvFamily", 3);
    SettingsStore batch(kKey, SettingsStore::Mode::Batched);
    EXPECT_EQ(batch.ReadInt("Settings", "ConvFamily", 0), 3);
    // Changed behind the batch's back, after its first read.
    PlantDword("Settings", "ConvFamily", 4);
    EXPECT_EQ(batch.ReadInt("Settings", "ConvFamily", 0), 3) << "answered from its one reading";
    batch.WriteInt("Settings", "ConvFamily", 5);
    batch.WriteText("Settings", "ConvValue", "x");
    EXPECT_EQ(Stored("Settings", "ConvFamily")->data, DwordData(4)) << "held until the commit";
    // The commit overwrites the 4 planted in the meantime with the 5 held, and afterwards nothing
    // is held any more.
    batch.Commit();
    EXPECT_EQ(Stored("Settings", "ConvFamily")->data, DwordData(5));
    EXPECT_EQ(Stored("Settings", "ConvValue")->data, "x\0"s);
    EXPECT_TRUE(batch.Held().empty());

    // A failed commit is named after the first entry it changes, and makes nothing of it.
    SettingsStore failing(kKey, SettingsStore::Mode::Batched);
    // ConvFamily is already 5 in the file, so this write changes nothing, and the failure below is
    // named after ConvValue, the first entry that differs.
    failing.WriteInt("Settings", "ConvFamily", 5);
    failing.WriteText("Settings", "ConvValue", "y");
    const test::ReadOnlyFolder readOnly(temp.ConfigFolder());
    // The detail names a .tmp file beside the hive: a save writes there first, so a folder that
    // refuses new files stops it while the hive is still whole.
    const ERegistryException failure = FailureOf([&] { failing.Commit(); });
    EXPECT_EQ(failure.Message(), "Failed to set data for 'ConvValue'");
    EXPECT_EQ(failure.Detail(), temp.Hive().string() + ".tmp: Permission denied");
    EXPECT_EQ(Stored("Settings", "ConvValue")->data, "x\0"s);
}

TEST_F(SettingsStoreTest, FirstRunReadsDefaultsThenCreatesEveryEntryWithItsKind) {
    struct Row {
        bool readVisible;
        std::vector<std::string> changes;
    };
    // Left, Top, Width and Height are applied one at a time, which gives four changes of the
    // bounds even when each keeps the window's own value. Visible is touched only when it is asked
    // for.
    const std::vector<Row> rows = {
        {false,
         {"Bounds=100,50 400x300", "Bounds=100,50 400x300", "Bounds=100,50 400x300",
          "Bounds=100,50 400x300", "State=0"}},
        // A missing "Visible" reads as false: the shown window is hidden.
        {true,
         {"Bounds=100,50 400x300", "Bounds=100,50 400x300", "Bounds=100,50 400x300",
          "Bounds=100,50 400x300", "Visible=0", "State=0"}},
    };
    for (const Row& row : rows) {
        RecordingWindow window;
        RestorePlacement(window, row.readVisible, true, kScreen, kKey);
        EXPECT_EQ(window.changes, row.changes);
    }
    RecordingWindow window;
    EXPECT_EQ(store.ReadInt("Settings", "ConvFamily", 0), 0);
    EXPECT_EQ(store.ReadText("Settings", "ConvValue", "1"), "1");

    // The window saved here is a new one and still visible, unlike the one hidden by the second
    // row above.
    SavePlacement(window, kKey);
    store.WriteInt("Settings", "ConvFamily", 3);
    store.WriteText("Settings", "ConvValue", "1");

    // From here on the file itself is examined. The flag is stored as the text "1", while the
    // numbers are stored as dwords.
    const HiveContent hive = RegistryHive(temp.Hive()).Read();
    EXPECT_TRUE(hive.HasKey(kKey));
    const auto dword = [](const char* name, int v) {
        return RegValue{name, RegKind::Dword, DwordData(static_cast<std::uint32_t>(v))};
    };
    ASSERT_TRUE(hive.HasKey(kKey + "\\Form1"));
    // The keys are taken by their position, Form1 at 1 and Settings at 2, so the order of the keys
    // is fixed here along with the order of the entries.
    EXPECT_EQ(hive.Keys()[1].values, (std::vector<RegValue>{dword("Left", 100),
                                                            dword("Top", 50),
                                                            dword("Width", 400),
                                                            dword("Height", 300),
                                                            {"Visible", RegKind::Sz, "1\0"s},
                                                            dword("WinState", 0)}));
    EXPECT_EQ(hive.Keys()[2].values,
              (std::vector<RegValue>{dword("ConvFamily", 3), {"ConvValue", RegKind::Sz, "1\0"s}}));
}

TEST_F(SettingsStoreTest, RestoringKeepsTheWindowOnTheScreen) {
    struct Row {
        int left, top, expectedLeft, expectedTop;
    };
    // A left edge up to 1920 - 100 = 1820 is kept, and one beyond it moves to 1920 - 200 = 1720.
    // The top works the same way with the full height of 1080: 980 stays and 981 becomes 880.
    // Negative positions become 0. The extreme integers check that the arithmetic does not wrap
    // around.
    const std::vector<Row> rows = {
        {-4, -1, 0, 0}, {5000, 2000, 1720, 880},    {1820, 980, 1820, 980}, {1821, 981, 1720, 880},
        {0, 0, 0, 0},   {INT_MIN, INT_MAX, 0, 880},
    };
    for (const Row& row : rows) {
        PlantDword("Form1", "Left", row.left);
        PlantDword("Form1", "Top", row.top);
        RecordingWindow window;
        RestorePlacement(window, false, true, kScreen, kKey);
        EXPECT_EQ(window.bounds.Left, row.expectedLeft) << row.left;
        EXPECT_EQ(window.bounds.Top, row.expectedTop) << row.top;
        // No width was planted, so the window keeps its own.
        EXPECT_EQ(window.bounds.Width, 400);
    }
}

TEST_F(SettingsStoreTest, RestoredSizesStayWithinTheAvailableAreaAndTheMinimum) {
    struct Row {
        std::int32_t width, height;
        int expectedWidth, expectedHeight;
    };
    // Width and height are held between 300 and the available area, which is 1040 high and not
    // 1080 because of the panel. The limits themselves are kept, and a value one past them is
    // pulled back: 299 gives 300 and 1041 gives 1040.
    const std::vector<Row> rows = {
        {440, 429, 440, 429},         {100000, 100000, 1920, 1040},
        {INT_MIN, INT_MIN, 300, 300}, // dword:80000000
        {INT_MAX, -1, 1920, 300},     {0, 299, 300, 300},
        {300, 1040, 300, 1040},       {1921, 1041, 1920, 1040},
    };
    for (const Row& row : rows) {
        PlantDword("Form1", "Width", row.width);
        PlantDword("Form1", "Height", row.height);
        RecordingWindow window;
        RestorePlacement(window, false, true, kScreen, kKey);
        EXPECT_EQ(window.bounds.Width, row.expectedWidth) << row.width;
        EXPECT_EQ(window.bounds.Height, row.expectedHeight) << row.height;
    }
    // A screen smaller than the minimum still gets the minimum.
    RecordingWindow window;
    // Here the two limits contradict each other, 250 x 200 available against a minimum of 300, and
    // the minimum wins.
    RestorePlacement(window, false, true, {250, 200, {0, 0, 250, 200}}, kKey);
    EXPECT_EQ(window.bounds.Width, 300);
    EXPECT_EQ(window.bounds.Height, 300);
}

TEST_F(SettingsStoreTest, TheWholeTitleBarStaysOnTheScreen) {
    struct Row {
        int screenHeight, titleBar, top, expectedTop;
    };
    // On a screen 1080 high, 980 is within reach, but a title bar of 120 must end at the bottom
    // edge, so the top goes up to 1080 - 120 = 960. On a screen 150 high, 60 is past 150 - 100 =
    // 50, and the result of 150 - 200 = -50 is raised to 0.
    const std::vector<Row> rows = {
        {1080, 20, 980, 980},  // within reach already
        {1080, 120, 980, 960}, // a title bar taller than the reach
        {150, 20, 60, 0},      // 150 - 200 would put it above the screen
        {1080, 0, -1, 0},
    };
    for (const Row& row : rows) {
        PlantDword("Form1", "Top", row.top);
        RecordingWindow window;
        window.titleBar = row.titleBar;
        RestorePlacement(window, false, false,
                         {1920, row.screenHeight, {0, 0, 1920, row.screenHeight}}, kKey);
        EXPECT_EQ(window.bounds.Top, row.expectedTop) << row.top;
    }
}

TEST_F(SettingsStoreTest, RestoreReadsAndAppliesInItsOrder) {
    PlantDword("Form1", "Left", -4);
    PlantDword("Form1", "Top", 2000);
    PlantDword("Form1", "Width", 640);
    PlantDword("Form1", "Height", 480);
    Plant("Form1", {"Visible", RegKind::Sz, "0\0"s});
    PlantDword("Form1", "WinState", 2);
    struct Row {
        bool readVisible, readSize;
        std::vector<std::string> changes;
    };
    // Each entry is applied before the next takes effect, so the window passes through mixtures of
    // old and new values: the left edge alone at first, then the top, then the width. -4 and 2000
    // are already corrected to 0 and 880 when applied. Visibility follows the size, and the state
    // comes last.
    const std::vector<Row> rows = {
        {false,
         true,
         {"Bounds=0,50 400x300", "Bounds=0,880 400x300", "Bounds=0,880 640x300",
          "Bounds=0,880 640x480", "State=2"}},
        {true,
         true,
         {"Bounds=0,50 400x300", "Bounds=0,880 400x300", "Bounds=0,880 640x300",
          "Bounds=0,880 640x480", "Visible=0", "State=2"}},
        {true, false, {"Bounds=0,50 400x300", "Bounds=0,880 400x300", "Visible=0", "State=2"}},
    };
    for (const Row& row : rows) {
        RecordingWindow window;
        RestorePlacement(window, row.readVisible, row.readSize, kScreen, kKey);
        EXPECT_EQ(window.changes, row.changes);
    }

    // A failure ends the restore; what was applied stays.
    Plant("Form1", {"Height", RegKind::Binary, "12345678"});
    RecordingWindow window;
    // Height is now eight bytes of binary data, which cannot be read as a number. Left, Top and
    // Width were applied before it, while Visible and WinState are never reached.
    EXPECT_EQ(MessageOf([&] { RestorePlacement(window, true, true, kScreen, kKey); }),
              "Failed to get data for 'Height'");
    EXPECT_EQ(window.changes,
              (std::vector<std::string>{"Bounds=0,50 400x300", "Bounds=0,880 400x300",
                                        "Bounds=0,880 640x300"}));
}

// A window saved minimized starts normal: on a desktop without a panel it could not be found.
TEST_F(SettingsStoreTest, OnlyAMaximizedWindowStartsInAnotherStateThanNormal) {
    // The stored numbers are those of WindowState, where 1 is minimized and 2 is maximized.
    // Numbers outside the three states are taken as normal too.
    const std::vector<std::pair<int, WindowState>> rows = {
        {0, WindowState::Normal}, {1, WindowState::Normal},  {2, WindowState::Maximized},
        {3, WindowState::Normal}, {-1, WindowState::Normal},
    };
    for (const auto& [stored, applied] : rows) {
        PlantDword("Form1", "WinState", stored);
        RecordingWindow window;
        // Starts maximized, so the rows that expect Normal pass only if the restore really sets
        // it.
        window.state = WindowState::Maximized;
        RestorePlacement(window, false, false, kScreen, kKey);
        EXPECT_EQ(window.state, applied) << stored;
    }
}

TEST_F(SettingsStoreTest, SaveWritesTheCurrentPlacementInItsOrder) {
    RecordingWindow window;
    // Saving corrects nothing: the position off the screen, and further down the minimized state
    // as 1, are stored as they are. The limits are applied when a placement is restored.
    window.bounds.Left = -8;
    window.visible = false;
    window.state = WindowState::Minimized;
    SavePlacement(window, kKey);
    const HiveContent hive = RegistryHive(temp.Hive()).Read();
    std::vector<std::string> names;
    // Form1 is the key created last, so it stands at the end.
    for (const RegValue& value : hive.Keys().back().values)
        names.push_back(value.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Left", "Top", "Width", "Height", "Visible", "WinState"}));
    EXPECT_EQ(store.ReadInt("Form1", "Left", 0), -8);
    EXPECT_EQ(Stored("Form1", "Visible")->data, "0\0"s);
    EXPECT_EQ(store.ReadInt("Form1", "WinState", 0), 1);
    // Saving only reads the window and makes no change to it.
    EXPECT_TRUE(window.changes.empty());
}

TEST_F(SettingsStoreTest, IntegerTextReadsAsDocumented) {
    // Blanks may come first, then one sign, then decimal digits, or hexadecimal ones after "$" or
    // "0x": $12C is 256 + 32 + 12 = 300. Hexadecimal numbers may fill all 32 bits and are taken as
    // a bit pattern, so $FFFFFFFF is -1, while a decimal 2147483648 is out of range. Leading zeros
    // do not count against the size. Whatever follows the digits, even a blank, makes the text no
    // integer, and digits outside ASCII are not accepted.
    const std::vector<std::pair<std::string, int>> rows = {
        {"300", 300},
        {"  -17", -17},
        {"\t+5", 5},
        {"$12C", 300},
        {"$12c", 300},
        {"0x12C", 300},
        {"0X12c", 300},
        {"-$1", -1},
        {"0012", 12},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$7FFFFFFF", INT_MAX},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"0x00000000FFFFFFFF", -1},
        {"-0", 0},
        // Not integers that fit in 32 bits: the default.
        {"abc", 42},
        {"", 42},
        {"2147483648", 42},
        {"-2147483649", 42},
        {"$100000000", 42},
        {"99999999999999999999999", 42},
        {"12 ", 42},
        {"1 2", 42},
        {"$", 42},
        {"0x", 42},
        {"x12", 42},
        {"$-1", 42},
        {"--1", 42},
        {"+-1", 42},
        {"1e3", 42},
        {"3.0", 42},
        {"\xD9\xA3", 42},
    };
    for (const auto& [text, expected] : rows) {
        Plant("Settings", {"ConvFamily", RegKind::Sz, text + '\0'});
        EXPECT_EQ(store.ReadInt("Settings", "ConvFamily", 42), expected) << '"' << text << '"';
    }
    // The text ends at the first zero byte.
    Plant("Settings", {"ConvFamily", RegKind::Sz,
                       "12\0"
                       "34\0"s});
    // The literal above is written in two pieces because "\034" in one piece would be a single
    // octal escape and not a zero byte followed by "34".
    EXPECT_EQ(store.ReadInt("Settings", "ConvFamily", 42), 12);
}

// An integer entry that is already text keeps that kind when it is written, so a hive edited by
// hand does not change its form. The new number is stored as decimal text with its closing zero
// byte.
TEST_F(SettingsStoreTest, AnIntegerStoredAsTextStaysText) {
    Plant("Form1", {"Left", RegKind::Sz, "300\0"s});
    EXPECT_EQ(store.ReadInt("Form1", "Left", 0), 300);
    store.WriteInt("Form1", "Left", 301);
    EXPECT_EQ(Stored("Form1", "Left"), (RegValue{"Left", RegKind::Sz, "301\0"s}));
    store.WriteInt("Form1", "Left", -5);
    EXPECT_EQ(Stored("Form1", "Left")->data, "-5\0"s);

    // Any other kind is replaced by a REG_DWORD.
    Plant("Form1", {"Top", RegKind::ExpandSz, "7\0"s});
    store.WriteInt("Form1", "Top", 7);
    EXPECT_EQ(Stored("Form1", "Top"), (RegValue{"Top", RegKind::Dword, DwordData(7)}));
}

TEST_F(SettingsStoreTest, EntriesOfTheWrongKindOrSizeFailWithTheirMessage) {
    struct Row {
        RegValue stored;
        std::function<void(const SettingsStore&)> read;
        std::string message;
    };
    const auto readInt = [](const SettingsStore& s) { s.ReadInt("Settings", "ConvFamily", 0); };
    const auto readText = [](const SettingsStore& s) { s.ReadText("Settings", "ConvValue", "1"); };
    const auto readFlag = [](const SettingsStore& s) {
        s.ReadFlag("Settings", "ConvFamily", false);
    };
    // For a number, text of kind Sz is parsed whatever its length. Data of another kind fails as
    // "Failed to get data" when it is longer than the four bytes of an integer, and as "Invalid
    // data type" when it fits: ExpandSz "12" takes three bytes with its zero, "12345" takes six. A
    // dword must have exactly four bytes, so both two and five fail to be got.
    const std::vector<Row> rows = {
        {{"ConvValue", RegKind::Dword, DwordData(5)},
         readText,
         "Invalid data type for 'ConvValue'"},
        {{"ConvValue", RegKind::Binary, "1\0"s}, readText, "Invalid data type for 'ConvValue'"},
        {{"ConvFamily", RegKind::ExpandSz, "12\0"s}, readInt, "Invalid data type for 'ConvFamily'"},
        {{"ConvFamily", RegKind::Binary, "1234"}, readFlag, "Invalid data type for 'ConvFamily'"},
        {{"ConvFamily", RegKind::ExpandSz, "12345\0"s},
         readInt,
         "Failed to get data for 'ConvFamily'"},
        {{"ConvFamily", RegKind::Dword, "12345"}, readInt, "Failed to get data for 'ConvFamily'"},
        {{"ConvFamily", RegKind::Dword, "12"}, readInt, "Failed to get data for 'ConvFamily'"},
    };
    for (const Row& row : rows) {
        Plant("Settings", row.stored);
        // The rows come one after another in the same two entries, so each planted value replaces
        // the one before it.
        const ERegistryException failure = FailureOf([&] { row.read(store); });
        EXPECT_EQ(failure.Message(), row.message);
        // The store's own judgement of an entry has no system reason to add.
        EXPECT_EQ(failure.Detail(), "");
    }
}

TEST_F(SettingsStoreTest, ReadsAcceptTheKindsOfTheirTable) {
    // The variable in the text is not expanded: the text comes back as it is stored.
    Plant("Settings", {"ConvValue", RegKind::ExpandSz, "%HOME%\0"s});
    EXPECT_EQ(store.ReadText("Settings", "ConvValue", "1"), "%HOME%");
    // A dword without data reads as empty text, though one with data is refused by the test above.
    Plant("Settings", {"ConvValue", RegKind::Dword, ""});
    EXPECT_EQ(store.ReadText("Settings", "ConvValue", "1"), "");
    // Text without its closing zero byte is read to the end of its data.
    Plant("Settings", {"ConvValue", RegKind::Sz, "no zero"});
    EXPECT_EQ(store.ReadText("Settings", "ConvValue", "1"), "no zero");
    PlantDword("Settings", "ConvFamily", -1);
    // The bit pattern FFFFFFFF comes back as -1, and as a flag any such value other than 0 is
    // true.
    EXPECT_EQ(store.ReadInt("Settings", "ConvFamily", 0), -1);
    EXPECT_TRUE(store.ReadFlag("Settings", "ConvFamily", false));
    Plant("Form1", {"Visible", RegKind::Sz, "0\0"s});
    EXPECT_FALSE(store.ReadFlag("Form1", "Visible", true));
    // A missing entry and a missing section both give the default that was passed, whichever way
    // it stands.
    EXPECT_TRUE(store.ReadFlag("Form1", "Missing", true));
    EXPECT_FALSE(store.ReadFlag("Missing", "Visible", false));
}

TEST_F(SettingsStoreTest, TextsRoundTripByteForByte) {
    // The hive is a text file with quoted values, so quotes, backslashes and line ends are the
    // characters that could break it. One text imitates a key header and an entry and must not be
    // taken for them, and another is not valid UTF-8.
    const std::vector<std::string> texts = {
        "",
        "1",
        "  padded  ",
        "say \"hi\"",
        "C:\\Tools\\",
        "\\\"",
        "two\nlines",
        "crlf\r\nend\r",
        "tab\there",
        "10 m\xC2\xB2 at 20 \xC2\xB0"
        "C \xC2\xB7 \xE2\x82\xAC",
        "\xFF\xFE not UTF-8",
        "[HKEY_CURRENT_USER\\x]\n\"a\"=\"b\"",
        std::string(100000, 'w'),
    };
    for (const std::string& text : texts) {
        store.WriteText("Settings", "ConvValue", text);
        EXPECT_EQ(store.ReadText("Settings", "ConvValue", "1"), text) << text.substr(0, 40);
        // The file holds the text with exactly one zero byte added, even when the text is empty.
        EXPECT_EQ(Stored("Settings", "ConvValue")->data, text + '\0');
    }
    // Such a copy is made when a hive has lines that cannot be read, so its absence shows that
    // every text was written in a readable form.
    EXPECT_FALSE(fs::exists(temp.Hive().string() + ".bad"));
}

TEST_F(SettingsStoreTest, NamesMatchIgnoringCaseAndKeepTheirSpelling) {
    store.WriteInt("Settings", "ConvFamily", 4);
    // Must find the entry written above and replace its value instead of adding a second one. The
    // spelling of the first write stays.
    store.WriteInt("SETTINGS", "convfamily", 5);
    EXPECT_EQ(store.ReadInt("settings", "CONVFAMILY", 0), 5);
    // The path of the program's own key is matched without regard to case as well.
    EXPECT_EQ(SettingsStore("SOFTWARE\\korvane\\MENZAR").ReadInt("Settings", "ConvFamily", 0), 5);
    EXPECT_EQ(Stored("Settings", "ConvFamily")->name, "ConvFamily");
}

TEST_F(SettingsStoreTest, AnotherExecutableHasItsOwnKey) {
    store.WriteInt("Settings", "ConvFamily", 7);
    store.WriteText("Settings", "ConvValue", "2.5");
    const SettingsStore other(SettingsKeyPath("C:\\Tools\\Other.exe"));
    EXPECT_EQ(other.KeyPath(), "Software\\Korvane\\Other");
    EXPECT_EQ(other.ReadInt("Settings", "ConvFamily", 0), 0);
    EXPECT_EQ(other.ReadText("Settings", "ConvValue", "1"), "1");
    // Constructing the store was enough to create its key, as nothing has been written through it.
    EXPECT_TRUE(RegistryHive(temp.Hive()).Read().HasKey("Software\\Korvane\\Other"));
}

TEST_F(SettingsStoreTest, AnUnwritableHiveRaisesTheMessagesAndKeepsTheOldFile) {
    store.WriteInt("Settings", "ConvFamily", 3);
    const std::string before = test::FileBytes(temp.Hive());
    // Each message tells which step failed. Settings already exists, so its writes fail at the
    // entry, while Form1 would have to be created first and fails there. Constructing a store
    // raises nothing even when its key cannot be made.
    const auto attempt = [&] {
        return std::vector<std::string>{
            MessageOf([&] { store.WriteInt("Settings", "ConvFamily", 4); }),
            MessageOf([&] { store.WriteText("Settings", "ConvValue", "x"); }),
            MessageOf([&] { store.WriteFlag("Form1", "Visible", true); }),
            MessageOf([&] { SettingsStore("Software\\Korvane\\Other"); }),
        };
    };
    const std::vector<std::string> expected = {
        "Failed to set data for 'ConvFamily'",
        "Failed to set data for 'ConvValue'",
        "Failed to create key Form1",
        "no failure",
    };
    {
        // Ends with its block, so the folder is writable again and the next block tests the full
        // disk alone.
        const test::ReadOnlyFolder readOnly(temp.ConfigFolder());
        EXPECT_EQ(attempt(), expected);
    }
    {
        const test::FullDisk full;
        EXPECT_EQ(attempt(), expected);
    }
    EXPECT_EQ(test::FileBytes(temp.Hive()), before);
    // The store does not remember a value it failed to save: it still answers 3 and not 4.
    EXPECT_EQ(store.ReadInt("Settings", "ConvFamily", 0), 3);

    // The registry's reason comes along as the detail, naming the settings file and the cause.
    const test::ReadOnlyFolder readOnly(temp.ConfigFolder());
    const ERegistryException failure =
        FailureOf([&] { store.WriteInt("Settings", "ConvFamily", 4); });
    EXPECT_EQ(failure.Message(), "Failed to set data for 'ConvFamily'");
    EXPECT_NE(failure.Detail().find(temp.ConfigFolder().string()), std::string::npos)
        << failure.Detail();
    EXPECT_NE(failure.Detail().find(std::strerror(EACCES)), std::string::npos) << failure.Detail();
}

TEST_F(SettingsStoreTest, AHiveThatCannotBeReadFailsTheRead) {
    fs::remove(temp.Hive());
    fs::create_symlink("registry.reg", temp.Hive());
    // Opening the store does not raise here; the failure comes with the first use. The read names
    // the entry, but the write stops earlier, at the key of its section, and so names the section.
    SettingsStore blocked(kKey);
    EXPECT_EQ(MessageOf([&] { blocked.ReadInt("Settings", "ConvFamily", 0); }),
              "Failed to get data for 'ConvFamily'");
    EXPECT_EQ(MessageOf([&] { blocked.WriteInt("Settings", "ConvFamily", 0); }),
              "Failed to create key Settings");
}

TEST_F(SettingsStoreTest, AnUnreadableLineCostsThatLineOnlyAndTheOriginalIsKept) {
    fs::create_directories(temp.ConfigFolder());
    const std::string edited = "Windows Registry Editor Version 5.00\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Settings]\n"
                               "\"ConvFamily\"=dword:00000003\n"
                               "\"Broken\"=-\n"
                               "\"ConvValue\"=\"42\"\n";
    const std::string notAHive = "{\"not\": \"a hive\"}";
    struct Row {
        std::string file, backup;
        int family;
        std::string value;
    };
    // In the first file only the line of "Broken" cannot be read, so the entries before and after
    // it keep their values. The second is no hive at all and gives the defaults. The rows share
    // one folder and depend on their order: the second copy becomes .bad.1 because .bad is already
    // taken, and the first copy is not overwritten.
    const std::vector<Row> rows = {
        {edited, ".bad", 3, "42"},
        {notAHive, ".bad.1", 0, "1"},
    };
    for (const Row& row : rows) {
        test::WriteFileBytes(temp.Hive(), row.file);
        EXPECT_EQ(store.ReadInt("Settings", "ConvFamily", 0), row.family);
        EXPECT_EQ(store.ReadText("Settings", "ConvValue", "1"), row.value);
        // A save must not lose what could be read: the family is the same afterwards, and the
        // damaged file is still there byte for byte under its backup name.
        store.WriteText("Settings", "ConvValue", "9");
        EXPECT_EQ(store.ReadText("Settings", "ConvValue", "1"), "9");
        EXPECT_EQ(store.ReadInt("Settings", "ConvFamily", 0), row.family);
        EXPECT_EQ(test::FileBytes(temp.Hive().string() + row.backup), row.file);
    }
}

class DataFolderTest : public SettingsStoreTest {
protected:
    // Replaces the whole list of user folders, so nothing from an earlier row remains.
    void UserDirs(const std::string& text) const {
        fs::create_directories(temp.Home() / ".config");
        test::WriteFileBytes(temp.Home() / ".config" / "user-dirs.dirs", text);
    }
};

TEST_F(DataFolderTest, IsMadeInTheDocumentsFolder) {
    const std::string home = temp.Home().string();
    const std::string absolute = temp.Root().string() + "/My \"Docs\"";
    struct Row {
        std::string userDirs, dataFolder;
    };
    // The last line that sets the documents folder wins, blanks around the name and the equals
    // sign are allowed, and \" inside the quotes stands for a quote. $HOME is replaced by the home
    // folder. A relative path is ignored, and then, as with an empty list, Documents in the home
    // folder is used.
    const std::vector<Row> rows = {
        {"", home + "/Documents/Korvane/test_settings_store/"},
        {"# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n",
         home + "/Docs/Korvane/test_settings_store/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", home + "/Korvane/test_settings_store/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/A\"\n  XDG_DOCUMENTS_DIR = \"" + temp.Root().string() +
             "/My \\\"Docs\\\"\"\n",
         absolute + "/Korvane/test_settings_store/"},
        {"XDG_DOCUMENTS_DIR=\"relative\"\nXDG_DOWNLOAD_DIR=\"$HOME/Down\"\n",
         home + "/Documents/Korvane/test_settings_store/"},
    };
    for (const Row& row : rows) {
        UserDirs(row.userDirs);
        // Works the folder out anew on every call, so one process can go through all the rows.
        // DataFolder() then gives the result, with a slash at its end.
        PrepareDataFolder();
        EXPECT_EQ(DataFolder(), row.dataFolder) << row.userDirs;
        EXPECT_TRUE(fs::is_directory(row.dataFolder));
        // Only the owner may enter the folder.
        EXPECT_EQ(test::Mode(row.dataFolder), 0700u);
    }
}

TEST_F(DataFolderTest, WhatIsNoRegularFileAtTheFoldersListIsNotThere) {
    const fs::path userDirs = temp.Home() / ".config" / "user-dirs.dirs";
    // Opening a FIFO for reading would wait for a writer that never comes, and /dev/zero has no
    // end, so reading either as a list could hang the program. All three cases must act as if
    // there were no list.
    const std::vector<std::function<void()>> obstacles = {
        [&] { mkfifo(userDirs.c_str(), 0600); },
        [&] { fs::create_directories(userDirs); },
        [&] { fs::create_symlink("/dev/zero", userDirs); },
    };
    for (const auto& obstruct : obstacles) {
        // Clears the obstacle of the previous round. A symbolic link is removed itself, and what
        // it leads to is left alone.
        fs::remove_all(temp.Home() / ".config");
        fs::create_directories(temp.Home() / ".config");
        obstruct();
        PrepareDataFolder();
        EXPECT_EQ(DataFolder(), temp.Home().string() + "/Documents/Korvane/test_settings_store/");
    }
}

TEST_F(DataFolderTest, FallsBackToTheProgramsFolderWhenItCannotBeMade) {
    // With a plain file under that name, no folder can be made below it.
    test::WriteFileBytes(temp.Home() / "Documents", "a file, not a folder");
    PrepareDataFolder();
    // The link leads to the running program, and its path is cut after the last slash, since
    // DataFolder() ends in one.
    const std::string exe = fs::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(DataFolder(), exe.substr(0, exe.rfind('/') + 1));
}

} // namespace
} // namespace menzar
