#include "platform/linux/RegistryHive.h"

#include "tests/platform/TempHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menzar {
namespace {

using namespace std::string_literals;
using test::FileBytes;
using test::Mode;
using test::WriteFileBytes;

const std::string kHeader = "Windows Registry Editor Version 5.00\n\n";

ino_t Inode(const test::fs::path& file) {
    struct stat st {};
    stat(file.c_str(), &st);
    return st.st_ino;
}

TEST(HiveText, IsTheLayoutOfRegistryExports) {
    HiveContent content;
    content.Set("Software\\Korvane\\menzar\\Settings",
                {"ConvFamily", RegKind::Dword, DwordData(3)});
    content.Set("Software\\Korvane\\menzar\\Settings", {"ConvValue", RegKind::Sz, "1\0"s});
    content.AddKey("\\Software\\\\Korvane\\menzar\\Form1\\");
    EXPECT_EQ(FormatHive(content), kHeader +
                                       "[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Settings]\n"
                                       "\"ConvFamily\"=dword:00000003\n"
                                       "\"ConvValue\"=\"1\"\n"
                                       "\n"
                                       "[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Form1]\n"
                                       "\n");
}

TEST(HiveText, EveryValueRoundTripsInItsDocumentedForm) {
    struct Row {
        RegValue value;
        std::string line;
    };
    const std::vector<Row> rows = {
        {{"Text", RegKind::Sz, "1\0"s}, R"("Text"="1")"},
        {{"Empty", RegKind::Sz, "\0"s}, R"("Empty"="")"},
        {{"Quotes", RegKind::Sz, "say \"hi\" in C:\\dir\\\0"s},
         R"("Quotes"="say \"hi\" in C:\\dir\\")"},
        {{"Utf8", RegKind::Sz,
          "10 m\xC2\xB2 at 20 \xC2\xB0"
          "C\0"s},
         "\"Utf8\"=\"10 m\xC2\xB2 at 20 \xC2\xB0"
         "C\""},
        {{"NotUtf8", RegKind::Sz, "\xFF\xFE\0"s}, "\"NotUtf8\"=\"\xFF\xFE\""},
        {{"Newline", RegKind::Sz, "a\nb\0"s}, R"("Newline"=hex(1):61,0a,62,00)"},
        {{"CrTabDel", RegKind::Sz, "\r\t\x7F\0"s}, R"("CrTabDel"=hex(1):0d,09,7f,00)"},
        {{"NoZero", RegKind::Sz, ""}, R"("NoZero"=hex(1):)"},
        {{"InnerZero", RegKind::Sz, "a\0b\0"s}, R"("InnerZero"=hex(1):61,00,62,00)"},
        {{"Expand", RegKind::ExpandSz, "%HOME%\0"s}, R"("Expand"=hex(2):25,48,4f,4d,45,25,00)"},
        {{"Negative", RegKind::Dword, DwordData(static_cast<std::uint32_t>(-4))},
         R"("Negative"=dword:fffffffc)"},
        {{"ShortDword", RegKind::Dword, "\x01\x02"s}, R"("ShortDword"=hex(4):01,02)"},
        {{"Binary", RegKind::Binary, "\x00\xFF"s}, R"("Binary"=hex:00,ff)"},
        {{"None", RegKind::None, ""}, R"("None"=hex(0):)"},
        {{"Qword", static_cast<RegKind>(11), "\x01\0\0\0\0\0\0\x80"s},
         R"("Qword"=hex(b):01,00,00,00,00,00,00,80)"},
        {{"", RegKind::Sz, "default\0"s}, R"(@="default")"},
        {{"@", RegKind::Sz, "at\0"s}, R"("@"="at")"},
        {{"Na\"me\\", RegKind::Dword, DwordData(1)}, R"("Na\"me\\"=dword:00000001)"},
    };
    for (const Row& row : rows) {
        HiveContent content;
        content.Set("K", row.value);
        const std::string text = FormatHive(content);
        EXPECT_EQ(text, kHeader + "[HKEY_CURRENT_USER\\K]\n" + row.line + "\n\n") << row.line;
        EXPECT_EQ(ParseHive(text), content) << row.line;
    }
}

TEST(HiveText, ReadsWhatRegistryExportsHold) {
    const auto parsed = ParseHive("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                                  "\r\n"
                                  "; written by hand\r\n"
                                  "[hkey_current_user\\Software\\Korvane]  \r\n"
                                  "\"A\" = DWORD:a\r\n"
                                  "\"B\"=HEX(2):41,\\\r\n"
                                  "  42 , 00\r\n"
                                  "@=\"d\"\r\n"
                                  "\r\n"
                                  "[HKEY_CURRENT_USER\\SOFTWARE\\korvane]\r\n"
                                  "\"a\"=\"later\"\r\n");
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->Keys().size(), 1u);
    EXPECT_EQ(parsed->Keys()[0].path, "Software\\Korvane");
    const std::vector<RegValue> values = {{"A", RegKind::Sz, "later\0"s},
                                          {"B", RegKind::ExpandSz, "AB\0"s},
                                          {"", RegKind::Sz, "d\0"s}};
    EXPECT_EQ(parsed->Keys()[0].values, values);
    EXPECT_NE(parsed->Find("SOFTWARE\\KORVANE", "b"), nullptr);
    EXPECT_EQ(parsed->Find("Software\\Korvane", "C"), nullptr);
    EXPECT_EQ(parsed->Find("Software", "A"), nullptr);

    EXPECT_EQ(ParseHive("REGEDIT4\n[HKEY_CURRENT_USER]\n\"x\"=\"1\"\n")->Keys()[0].path, "");
    EXPECT_EQ(ParseHive(""), HiveContent());
}

TEST(HiveText, MalformedTextIsUnparsable) {
    const std::string key = kHeader + "[HKEY_CURRENT_USER\\Software]\n";
    const std::vector<std::string> texts = {
        "not a hive\n",
        "\n" + kHeader,
        "Windows Registry Editor Version 4.00\n",
        kHeader + "\"a\"=\"1\"\n",
        kHeader + "[HKEY_LOCAL_MACHINE\\Software]\n",
        kHeader + "[HKEY_CURRENT_USERS\\Software]\n",
        kHeader + "[-HKEY_CURRENT_USER\\Software]\n",
        kHeader + "[HKEY_CURRENT_USER\\Software\n",
        kHeader + "[HKEY_CURRENT_USER\\a\tb]\n",
        kHeader + "[HKEY_CURRENT_USER\\" + std::string(256, 'k') + "]\n",
        key + "\"a\"=dword:123456789\n",
        key + "\"a\"=dword:\n",
        key + "\"a\"=dword:12g\n",
        key + "\"a\"=\"open\n",
        key + "\"a\"=\"C:\\Tools\"\n",
        key + "\"a\"=\"x\" y\n",
        key + "\"a\"=hex:1,\n",
        key + "\"a\"=hex:1,,2\n",
        key + "\"a\"=hex:100\n",
        key + "\"a\"=hex(:00\n",
        key + "\"a\"=hex(2:00\n",
        key + "\"a\"=hex(123456789):00\n",
        key + "\"a\"=hex:00,\\\n",
        key + "\"a\"=-\n",
        key + "\"a\"\n",
        key + "a=\"1\"\n",
        key + "\"a\tb\"=\"1\"\n",
        key + "\"" + std::string(16384, 'n') + "\"=\"1\"\n",
        key + "\"a\"=\"" + std::string(kMaxHiveFileBytes, 'x') + "\"\n",
    };
    for (const std::string& text : texts)
        EXPECT_FALSE(ParseHive(text).has_value()) << text.substr(0, 120);
}

TEST(HiveContentNames, MatchIgnoringCaseAndKeepTheirFirstSpelling) {
    HiveContent content;
    EXPECT_TRUE(content.AddKey("Software\\Korvane"));
    EXPECT_FALSE(content.AddKey("SOFTWARE\\korvane\\"));
    EXPECT_TRUE(content.Set("software\\KORVANE", {"Left", RegKind::Dword, DwordData(1)}));
    EXPECT_TRUE(content.Set("Software\\Korvane", {"LEFT", RegKind::Sz, "2\0"s}));
    EXPECT_FALSE(content.Set("Software\\Korvane", {"left", RegKind::Sz, "2\0"s}));
    ASSERT_EQ(content.Keys().size(), 1u);
    EXPECT_EQ(content.Keys()[0].path, "Software\\Korvane");
    EXPECT_EQ(content.Keys()[0].values, (std::vector<RegValue>{{"Left", RegKind::Sz, "2\0"s}}));
    EXPECT_THROW(content.AddKey("a\nb"), EHiveError);
    EXPECT_THROW(content.Set("k", {"a\nb", RegKind::Sz, "\0"s}), EHiveError);
}

class HiveFile : public ::testing::Test {
protected:
    test::TempHome temp;
    const test::fs::path folder = temp.Root() / "config" / "Korvane";
    const test::fs::path file = folder / "registry.reg";
    const RegistryHive hive{file};

    void Put(const std::string& name, std::uint32_t value) const {
        hive.Update([&](HiveContent& content) {
            return content.Set("Software\\Korvane", {name, RegKind::Dword, DwordData(value)});
        });
    }
    const RegValue* Get(const HiveContent& content, const std::string& name) const {
        return content.Find("Software\\Korvane", name);
    }
};

TEST_F(HiveFile, AMissingFileReadsEmptyAndReadingCreatesNothing) {
    EXPECT_EQ(hive.Read(), HiveContent());
    EXPECT_FALSE(test::fs::exists(temp.Root() / "config"));
}

TEST_F(HiveFile, UpdatesReplaceAPrivateFileInAPrivateFolder) {
    Put("A", 1);
    Put("B", 2);
    EXPECT_EQ(Mode(temp.Root() / "config"), 0700u);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.tmp"));
    const HiveContent content = hive.Read();
    ASSERT_NE(Get(content, "A"), nullptr);
    EXPECT_EQ(*Get(content, "B"), (RegValue{"B", RegKind::Dword, DwordData(2)}));
    EXPECT_EQ(ParseHive(FileBytes(file)), content);

    // A change that changes nothing does not write.
    const ino_t inode = Inode(file);
    hive.Update([](HiveContent&) { return false; });
    EXPECT_EQ(Inode(file), inode);
}

TEST_F(HiveFile, AnUnparsableFileIsKeptAsBadAndTheHiveStartsEmpty) {
    struct Row {
        std::string bytes;
        bool throughUpdate;
    };
    const std::vector<Row> rows = {
        {"garbage\n\x01\x02", false},
        {kHeader + "[HKEY_CURRENT_USER\\x]\n\"a\"=hex:00,", true},
        {kHeader + std::string(kMaxHiveFileBytes, ';'), false},
    };
    for (const Row& row : rows) {
        test::fs::create_directories(folder);
        WriteFileBytes(file, row.bytes);
        if (row.throughUpdate) {
            Put("Fresh", 7);
            EXPECT_EQ(hive.Read().Keys().size(), 1u);
        } else {
            EXPECT_EQ(hive.Read(), HiveContent());
            EXPECT_FALSE(test::fs::exists(file));
        }
        EXPECT_EQ(FileBytes(folder / "registry.reg.bad"), row.bytes);
    }
}

TEST_F(HiveFile, AFailedWriteLeavesTheOldFileAsItWas) {
    Put("Kept", 1);
    const std::string before = FileBytes(file);
    {
        const test::ReadOnlyFolder readOnly(folder);
        EXPECT_THROW(Put("New", 2), EHiveError);
    }
    {
        const test::FullDisk full;
        EXPECT_THROW(Put("New", 2), EHiveError);
    }
    EXPECT_THROW(hive.Update([](HiveContent& content) {
        return content.Set("k", {"Huge", RegKind::Binary, std::string(kMaxHiveFileBytes / 3, 'x')});
    }),
                 EHiveError);
    EXPECT_THROW(hive.Update([](HiveContent& content) { return content.AddKey("a\tb"); }),
                 EHiveError);
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.tmp"));
    EXPECT_NE(Get(hive.Read(), "Kept"), nullptr);
}

TEST_F(HiveFile, AFileThatCannotBeReadIsAnErrorNotAnEmptyHive) {
    test::fs::create_directories(file);
    EXPECT_THROW(hive.Read(), EHiveError);
    EXPECT_THROW(Put("A", 1), EHiveError);
    EXPECT_TRUE(test::fs::is_directory(file));
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.bad"));
}

TEST(HivePlace, FollowsTheEnvironment) {
    const test::ScopedEnv home("HOME", "/home/u");
    struct Row {
        std::optional<std::string> configHome;
        std::string hive;
    };
    const std::vector<Row> rows = {
        {std::nullopt, "/home/u/.config/Korvane/registry.reg"},
        {"", "/home/u/.config/Korvane/registry.reg"},
        {"relative/config", "/home/u/.config/Korvane/registry.reg"},
        {"/etc/xdg-user", "/etc/xdg-user/Korvane/registry.reg"},
    };
    for (const Row& row : rows) {
        const test::ScopedEnv config("XDG_CONFIG_HOME", row.configHome);
        EXPECT_EQ(RegistryHive::UserHivePath(), test::fs::path(row.hive));
    }
}

} // namespace
} // namespace menzar
