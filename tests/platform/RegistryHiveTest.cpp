/*
 * Exercises the settings store in two layers: FormatHive and ParseHive turn a HiveContent into
 * registry export text and back, and RegistryHive keeps that text in a file that Update changes
 * and Read loads. The HiveText tests work on strings alone and check the parsed content together
 * with `complete`, which turns false when something in the text could not be kept. The HiveFile
 * tests share a fixture with a temporary home and change the file mainly through its Put. Failures
 * arrive as EHiveError, whose text is a path and the system's reason, and MessageOf turns them
 * into strings to compare.
 */
#include "platform/linux/RegistryHive.h"

#include "platform/LockWait.h"

#include "tests/platform/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

using namespace std::string_literals;
using test::FileBytes;
using test::Mode;
using test::WriteFileBytes;

const std::string kHeader = "Windows Registry Editor Version 5.00\n\n";

// An update puts a new file in the place of the old one, so a changed inode number shows that a
// write took place and an equal one that none did.
ino_t Inode(const test::fs::path& file) {
    struct stat st {};
    stat(file.c_str(), &st);
    return st.st_ino;
}

TEST(HiveText, IsTheLayoutOfRegistryExports) {
    HiveContent content;
    content.Set("Software\\Korvane\\menzar\\Settings",
                {"ConvFamily", RegKind::Dword, DwordData(3)});
    // Text data includes its closing zero. The s suffix is needed here: a plain literal turned
    // into a std::string would stop at that zero and lose it.
    content.Set("Software\\Korvane\\menzar\\Settings", {"ConvValue", RegKind::Sz, "1\0"s});
    // Leading, doubled and trailing backslashes drop out of the path, and a key without values
    // still gets its own section.
    content.AddKey("\\Software\\\\Korvane\\menzar\\Form1\\");
    EXPECT_EQ(FormatHive(content), kHeader +
                                       "[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Settings]\n"
                                       "\"ConvFamily\"=dword:00000003\n"
                                       "\"ConvValue\"=\"1\"\n"
                                       "\n"
                                       "[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Form1]\n"
                                       "\n");
}

// The kind alone does not settle the form. Text is quoted only if it ends in its single zero and
// holds no control characters; a newline, an inner zero or a missing closing zero sends it to
// hex(1). A Dword that is not four bytes long goes to hex(4) in the same way, so no data is lost.
TEST(HiveText, EveryValueRoundTripsInItsDocumentedForm) {
    struct Row {
        RegValue value;
        std::string line;
    };
    // Expandable text ending in a zero is written as UTF-16LE units: the four UTF-8 bytes F0 9F 98
    // 80 become the surrogate pair D83D DE00, listed as 3d,d8,00,de. The byte FF, which is not
    // UTF-8, becomes the lone unit DCFF, so reading can restore it. Without a closing zero the
    // bytes are listed as they are, as in 61,62 for "ab". The name "" is written as a bare @,
    // while a value really named @ keeps its quotes.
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
        {{"Expand", RegKind::ExpandSz, "%HOME%\0"s},
         R"("Expand"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00)"},
        {{"ExpandWide", RegKind::ExpandSz, "\xC3\x84\xF0\x9F\x98\x80\0"s},
         R"("ExpandWide"=hex(2):c4,00,3d,d8,00,de,00,00)"},
        {{"ExpandEmpty", RegKind::ExpandSz, "\0"s}, R"("ExpandEmpty"=hex(2):00,00)"},
        {{"ExpandInnerZero", RegKind::ExpandSz, "a\0b\0"s},
         R"("ExpandInnerZero"=hex(2):61,00,00,00,62,00,00,00)"},
        {{"ExpandNotUtf8", RegKind::ExpandSz, "\xFF\0"s}, R"("ExpandNotUtf8"=hex(2):ff,dc,00,00)"},
        {{"ExpandNoZero", RegKind::ExpandSz, "ab"}, R"("ExpandNoZero"=hex(2):61,62)"},
        {{"ExpandNone", RegKind::ExpandSz, ""}, R"("ExpandNone"=hex(2):)"},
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
        // Reading back must give the same kind and bytes, not just similar text; otherwise each
        // save would slowly alter values the program never touched.
        const ParsedHive parsed = ParseHive(text);
        EXPECT_TRUE(parsed.complete) << row.line;
        EXPECT_EQ(parsed.content, content) << row.line;
    }
}

TEST(HiveText, ReadsWhatRegistryExportsHold) {
    // Accepted here are a byte order mark, CRLF line ends, comments, blanks around the equals sign
    // and after a key, any case in keywords and the root name, a list continued after a backslash,
    // and zero bytes at the end.
    const ParsedHive parsed = ParseHive("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                                        "\r\n"
                                        "; written by hand\r\n"
                                        "  ;indented\r\n"
                                        "[hkey_current_user\\Software\\Korvane]  \r\n"
                                        "\"A\" = DWORD:a\r\n"
                                        "\"B\"=HEX(2):41,\\\r\n"
                                        "  42 , 00\r\n"
                                        "@=\"d\"\r\n"
                                        "\r\n"
                                        "[HKEY_CURRENT_USER\\SOFTWARE\\korvane]\r\n"
                                        "\"a\"=\"later\"\r\n"
                                        "\0\0\0"s);
    EXPECT_TRUE(parsed.complete);
    ASSERT_EQ(parsed.content.Keys().size(), 1u);
    EXPECT_EQ(parsed.content.Keys()[0].path, "Software\\Korvane");
    // The second section names the same key in another case, so its "a" overwrites "A" but keeps
    // the first spelling and position. The list 41,42,00 has three bytes, which cannot be UTF-16,
    // so it is taken as the plain text AB and a zero.
    const std::vector<RegValue> values = {{"A", RegKind::Sz, "later\0"s},
                                          {"B", RegKind::ExpandSz, "AB\0"s},
                                          {"", RegKind::Sz, "d\0"s}};
    EXPECT_EQ(parsed.content.Keys()[0].values, values);
    EXPECT_NE(parsed.content.Find("SOFTWARE\\KORVANE", "b"), nullptr);
    EXPECT_EQ(parsed.content.Find("Software\\Korvane", "C"), nullptr);
    // Adding a key does not add its parents: only the whole path "Software\Korvane" exists, so
    // looking in "Software" finds nothing.
    EXPECT_EQ(parsed.content.Find("Software", "A"), nullptr);

    // The bare root is a key with an empty path, and the older REGEDIT4 header is accepted as
    // well.
    EXPECT_EQ(ParseHive("REGEDIT4\n[HKEY_CURRENT_USER]\n\"x\"=\"1\"\n").content.Keys()[0].path, "");
    // An empty file is a complete, empty hive, not a damaged one, so it gives no cause for a
    // backup.
    EXPECT_EQ(ParseHive("").content, HiveContent());
    EXPECT_TRUE(ParseHive("").complete);
}

// A file as regedit exports it: UTF-16LE after a byte order mark.
std::string Utf16LeFile(std::u16string_view text) {
    // The two bytes are the mark FF FE; each unit then follows with its low byte first, so U+00B2
    // becomes B2 00.
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(HiveText, ARegeditExportImportsBothWays) {
    // %USERPROFILE%\Ä as regedit writes REG_EXPAND_SZ data: UTF-16LE units and a zero unit.
    const std::string expandFileBytes = "25,00,55,00,53,00,45,00,52,00,50,00,52,00,4f,00,46,00,49,"
                                        "00,4c,00,45,00,25,00,5c,00,c4,00,00,00";
    // The hex list is broken over two lines, as long lists are in exports; the writer puts it on
    // one line, which is why the expected bytes above have no break.
    const std::u16string export16 =
        u"Windows Registry Editor Version 5.00\r\n"
        u"\r\n"
        u"[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Settings]\r\n"
        u"\"ConvFamily\"=dword:00000003\r\n"
        u"\"ConvValue\"=\"1,5 m\u00B2\"\r\n"
        u"\"Path\"=hex(2):25,00,55,00,53,00,45,00,52,00,50,00,52,00,4f,00,46,00,49,00,4c,00,\\\r\n"
        u"  45,00,25,00,5c,00,c4,00,00,00\r\n"
        u"\r\n";
    const ParsedHive parsed = ParseHive(Utf16LeFile(export16));
    EXPECT_TRUE(parsed.complete);
    const std::string key = "Software\\Korvane\\menzar\\Settings";
    ASSERT_EQ(parsed.content.Keys().size(), 1u);
    // In memory all text is UTF-8: the unit 00C4 in the list becomes C3 84, and U+00B2 in the
    // quoted text becomes C2 B2.
    EXPECT_EQ(parsed.content.Keys()[0].values,
              (std::vector<RegValue>{{"ConvFamily", RegKind::Dword, DwordData(3)},
                                     {"ConvValue", RegKind::Sz, "1,5 m\xC2\xB2\0"s},
                                     {"Path", RegKind::ExpandSz, "%USERPROFILE%\\\xC3\x84\0"s}}));

    const std::string written = FormatHive(parsed.content);
    EXPECT_EQ(written, kHeader + "[HKEY_CURRENT_USER\\" + key + "]\n" +
                           "\"ConvFamily\"=dword:00000003\n"
                           "\"ConvValue\"=\"1,5 m\xC2\xB2\"\n"
                           "\"Path\"=hex(2):" +
                           expandFileBytes + "\n\n");
    const ParsedHive again = ParseHive(written);
    EXPECT_TRUE(again.complete);
    EXPECT_EQ(again.content, parsed.content);
}

// A hex(2) list is taken as UTF-16 only if its length is even and its last unit is zero; otherwise
// its bytes are the text. So 41,42,43,00 stays "ABC" and a zero, because its last unit is 0043,
// and the seven bytes of %HOME% fail on their odd length.
TEST(HiveText, ExpandableTextThisProgramWroteAsUtf8StillReads) {
    struct Row {
        std::string data;
        std::string stored;
    };
    const std::vector<Row> rows = {
        {"25,48,4f,4d,45,25,00", "%HOME%\0"s},
        {"41,42,43,00", "ABC\0"s},
        {"c3,84,00", "\xC3\x84\0"s},
        {"c3,84,41,00", "\xC3\x84"
                        "A\0"s},
        {"41,00,00", "A\0\0"s}, // odd: not UTF-16 whatever its end
        {"", ""},
    };
    for (const Row& row : rows) {
        const ParsedHive parsed =
            ParseHive(kHeader + "[HKEY_CURRENT_USER\\K]\n\"Path\"=hex(2):" + row.data + "\n");
        EXPECT_TRUE(parsed.complete) << row.data;
        const RegValue* value = parsed.content.Find("K", "Path");
        ASSERT_NE(value, nullptr) << row.data;
        EXPECT_EQ(value->data, row.stored) << row.data;
        // Writing such a value moves it to the current form, and that form must read back as the
        // same text.
        EXPECT_EQ(ParseHive(FormatHive(parsed.content)).content, parsed.content) << row.data;
    }
}

// A bad value line is skipped and its neighbours stay. A bad key line also takes the values below
// it: "b" has to be dropped, since otherwise it would land in K, a key it was never written under.
TEST(HiveText, ALineThatCannotBeReadCostsThatLineOnly) {
    struct Row {
        std::string line;
        std::vector<std::string> kept; // of "a" before the line and "b" after it
    };
    const std::vector<std::string> both = {"a", "b"};
    const std::vector<std::string> before = {"a"};
    // The limits show in the rows: nine digits are too many for a dword, 100 is too large for a
    // byte, and a value name of 16384 characters or a key name of 256 is refused. A comment after
    // a value and the deletion forms, "x"=- and [-...], count as unreadable too.
    const std::vector<Row> rows = {
        {"\"x\"=dword:123456789", both},
        {"\"x\"=dword:", both},
        {"\"x\"=dword:12g", both},
        {"\"x\"=dword:1 ; one", both},
        {"\"x\"=\"open", both},
        {"\"x\"=\"C:\\Tools\"", both},
        {"\"x\"=\"x\" y", both},
        {"\"x\"=hex:1,", both},
        {"\"x\"=hex:1,,2", both},
        {"\"x\"=hex:100", both},
        {"\"x\"=hex(:00", both},
        {"\"x\"=hex(2:00", both},
        {"\"x\"=hex(123456789):00", both},
        {"\"x\"=hex:00,\\", both},
        {"\"x\"=-", both},
        {"\"x\"", both},
        {"x=\"1\"", both},
        {"\"x\tb\"=\"1\"", both},
        {"\"" + std::string(16384, 'n') + "\"=\"1\"", both},
        {"Windows Registry Editor Version 5.00", both},
        {"\x01\x02", both},
        {"[HKEY_LOCAL_MACHINE\\Software]", before},
        {"[HKEY_CURRENT_USERS\\Software]", before},
        {"[-HKEY_CURRENT_USER\\K]", before},
        {"[HKEY_CURRENT_USER\\K", before},
        {"[HKEY_CURRENT_USER\\a\tb]", before},
        {"[HKEY_CURRENT_USER\\" + std::string(256, 'k') + "]", before},
    };
    for (const Row& row : rows) {
        const ParsedHive parsed = ParseHive(kHeader + "[HKEY_CURRENT_USER\\K]\n\"a\"=\"1\"\n" +
                                            row.line + "\n\"b\"=\"2\"\n");
        // Shortened because one row holds a name of 16384 characters, which would swamp a failure
        // message.
        const std::string shown = row.line.substr(0, 60);
        EXPECT_FALSE(parsed.complete) << shown;
        // K stays the only key, so a refused key line must not leave an empty key behind either.
        ASSERT_EQ(parsed.content.Keys().size(), 1u) << shown;
        std::vector<std::string> kept;
        for (const RegValue& value : parsed.content.Keys()[0].values)
            kept.push_back(value.name);
        EXPECT_EQ(kept, row.kept) << shown;
    }
}

TEST(HiveText, WhatIsNotAHiveFileReadsAsNothing) {
    // The third text has a valid header, but its value stands before any key and so belongs
    // nowhere. The last passes the size limit by the two bytes of its mark.
    const std::vector<std::string> texts = {
        "not a hive\n",
        "{\"a\": 1}",
        kHeader + "\"a\"=\"1\"\n",
        "\xFF\xFE" + std::string(kMaxHiveFileBytes, ' '),
    };
    for (const std::string& text : texts) {
        const ParsedHive parsed = ParseHive(text);
        EXPECT_FALSE(parsed.complete) << text.substr(0, 40);
        EXPECT_EQ(parsed.content, HiveContent()) << text.substr(0, 40);
    }
    // Half a unit at the end of a UTF-16LE file is lost; what came before is not.
    const ParsedHive half = ParseHive(Utf16LeFile(u"REGEDIT4\n[HKEY_CURRENT_USER\\K]\n") + "x");
    EXPECT_FALSE(half.complete);
    EXPECT_TRUE(half.content.HasKey("K"));
    // A header only after something else is not a header.
    const ParsedHive late = ParseHive("\n" + kHeader + "[HKEY_CURRENT_USER\\K]\n");
    EXPECT_FALSE(late.complete);
    EXPECT_TRUE(late.content.HasKey("K"));
}

// A last line without a line end may have been cut, so it counts only if it looks finished. There
// a dword needs all eight digits: dword:0000 is dropped, although the shorter DWORD:a is read when
// a line end follows it. Dropping the line is better than keeping a wrong number.
TEST(HiveText, ATextCutShortKeepsItsWholeLines) {
    const std::string start = kHeader + "[HKEY_CURRENT_USER\\K]\n\"a\"=\"1\"\n";
    // A comment line that brings the text to 8 bytes below the limit: start plus (limit - start -
    // 9) semicolons plus one newline. The line "b"="2" with its newline is exactly 8 bytes and
    // still fits, while the line with twenty x's is cut in the middle and lost.
    const std::string full = std::string(kMaxHiveFileBytes - start.size() - 9, ';') + "\n";
    struct Row {
        std::string text;
        std::vector<std::string> kept;
        bool complete;
    };
    // The first UTF-16LE row has its mark removed by substr(2) and must still be recognised. In
    // the last two a stray byte follows: after a finished line it costs nothing but `complete`,
    // while directly after the closing quote it costs that line.
    const std::vector<Row> rows = {
        {start + "\"b\"=dword:00000002", {"a", "b"}, true},
        {start + "\"b\"=\"2\"", {"a", "b"}, true},
        {start + "\"b\"=hex:01,02", {"a", "b"}, true},
        {start + "\"b\"=dword:0000", {"a"}, false},
        {start + "\"b\"=hex:01,0", {"a"}, false},
        {start + "\"b\"=hex:01,\\\n  0", {"a"}, false},
        {start + "\"b\"=\"2", {"a"}, false},
        {start + full + "\"b\"=\"" + std::string(20, 'x') + "\"\n", {"a"}, false},
        {start + full + "\"b\"=\"2\"\n\"c\"=\"3\"\n", {"a", "b"}, false},
        {Utf16LeFile(u"" + std::u16string(start.begin(), start.end()) + u"\"b\"=dword:00000002")
             .substr(2),
         {"a", "b"},
         true},
        {Utf16LeFile(u"" + std::u16string(start.begin(), start.end()) + u"\"b\"=\"2\"\n") + "x",
         {"a", "b"},
         false},
        {Utf16LeFile(u"" + std::u16string(start.begin(), start.end()) + u"\"b\"=\"2\"") + "x",
         {"a"},
         false},
    };
    for (const Row& row : rows) {
        const std::string shown =
            row.text.substr(row.text.size() - std::min<std::size_t>(row.text.size(), 30));
        const ParsedHive parsed = ParseHive(row.text);
        EXPECT_EQ(parsed.complete, row.complete) << shown;
        ASSERT_EQ(parsed.content.Keys().size(), 1u) << shown;
        std::vector<std::string> kept;
        for (const RegValue& value : parsed.content.Keys()[0].values)
            kept.push_back(value.name);
        EXPECT_EQ(kept, row.kept) << shown;
    }
}

// A dword is returned as the unsigned number stored, with no clamping to sensible window sizes:
// 000186a0 gives 100000 and ffffffff gives 4294967295. Code that wants a signed or limited value
// has to see to that itself.
TEST(HiveText, HugeAndNegativeSizesReadAsStored) {
    const ParsedHive parsed =
        ParseHive(kHeader + "[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Form1]\n"
                            "\"Width\"=dword:000186a0\n"
                            "\"Height\"=dword:80000000\n"
                            "\"Left\"=dword:ffffffff\n");
    const std::string form = "Software\\Korvane\\menzar\\Form1";
    ASSERT_TRUE(parsed.complete);
    EXPECT_EQ(DwordValue(parsed.content.Find(form, "Width")->data), 100000u);
    EXPECT_EQ(DwordValue(parsed.content.Find(form, "Height")->data), 0x80000000u);
    EXPECT_EQ(DwordValue(parsed.content.Find(form, "Left")->data), 0xFFFFFFFFu);
}

// AddKey and Set return whether the content changed. Update relies on this answer to decide
// whether to write, so a repeat in another case or with a trailing backslash must give false.
TEST(HiveContentNames, MatchIgnoringCaseAndKeepTheirFirstSpelling) {
    HiveContent content;
    EXPECT_TRUE(content.AddKey("Software\\Korvane"));
    EXPECT_FALSE(content.AddKey("SOFTWARE\\korvane\\"));
    EXPECT_TRUE(content.Set("software\\KORVANE", {"Left", RegKind::Dword, DwordData(1)}));
    // The kind and data are replaced, but the value keeps its first spelling, "Left".
    EXPECT_TRUE(content.Set("Software\\Korvane", {"LEFT", RegKind::Sz, "2\0"s}));
    EXPECT_FALSE(content.Set("Software\\Korvane", {"left", RegKind::Sz, "2\0"s}));
    ASSERT_EQ(content.Keys().size(), 1u);
    EXPECT_EQ(content.Keys()[0].path, "Software\\Korvane");
    EXPECT_EQ(content.Keys()[0].values, (std::vector<RegValue>{{"Left", RegKind::Sz, "2\0"s}}));
    // Control characters in key and value names are refused here already, since the reader rejects
    // lines that contain them and such a name could not be read back.
    EXPECT_THROW(content.AddKey("a\nb"), EHiveError);
    EXPECT_THROW(content.Set("k", {"a\nb", RegKind::Sz, "\0"s}), EHiveError);
}

// The message of the EHiveError `operation` raises.
template <typename F> std::string MessageOf(F operation) {
    try {
        operation();
    } catch (const EHiveError& error) {
        return error.Message();
    }
    // Returned instead of failing the test, so that one EXPECT_EQ can cover both outcomes, as the
    // tables of obstacles below do.
    return "no failure";
}

class HiveFile : public ::testing::Test {
protected:
    // The order of these members matters: each is initialised from the one before it, and members
    // are built in the order of their declaration.
    test::TempHome temp;
    const test::fs::path folder = temp.Root() / "config" / "Korvane";
    const test::fs::path file = folder / "registry.reg";
    const RegistryHive hive{file};

    // Set's result is passed on as the answer of the change, so putting a value that is already
    // there writes nothing.
    void Put(const std::string& name, std::uint32_t value) const {
        hive.Update([&](HiveContent& content) {
            return content.Set("Software\\Korvane", {name, RegKind::Dword, DwordData(value)});
        });
    }
    const RegValue* Get(const HiveContent& content, const std::string& name) const {
        return content.Find("Software\\Korvane", name);
    }
};

// Not even the folders are made for a read; they appear with the first change that has something
// to store.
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
    // The raw bytes are parsed as well, to show that the file itself holds what Read returned.
    EXPECT_EQ(ParseHive(FileBytes(file)).content, content);

    // A change that changes nothing does not write.
    const ino_t inode = Inode(file);
    // The inode was taken just before, so an equal number afterwards means the file was not
    // replaced, not even by an identical one.
    hive.Update([](HiveContent&) { return false; });
    EXPECT_EQ(Inode(file), inode);
}

TEST_F(HiveFile, LinesThatCannotBeReadAreKeptInNumberedBackupsOfTheOriginal) {
    const std::string good = kHeader + "[HKEY_CURRENT_USER\\Software\\Korvane]\n\"Kept\"=dword:2\n";
    // Four kinds of loss: an unreadable line, a text that is no hive at all, a file above the size
    // limit, and a key under a foreign root. In each case the backup must hold the full original
    // bytes, including what the parser dropped.
    const std::vector<std::string> originals = {
        good + "; a comment is fine, this is not:\n\"v\"=-\n",
        "garbage\n\x01\x02",
        kHeader + std::string(kMaxHiveFileBytes, ';'),
        good + "[HKEY_LOCAL_MACHINE\\Software]\n\"Other\"=dword:1\n",
    };
    // The first backup has no number and the next one is .1, so the name at index i belongs to the
    // original at index i.
    const std::vector<std::string> backups = {"registry.reg.bad", "registry.reg.bad.1",
                                              "registry.reg.bad.2", "registry.reg.bad.3"};
    test::fs::create_directories(folder);
    for (std::size_t i = 0; i < originals.size(); ++i) {
        WriteFileBytes(file, originals[i]);
        const HiveContent loaded = hive.Read();
        EXPECT_EQ(FileBytes(file), originals[i]) << "reading changes nothing";
        EXPECT_FALSE(test::fs::exists(folder / backups[i]));

        // The first change, even one that changes nothing, writes what was loaded.
        EXPECT_TRUE(hive.Update([](HiveContent&) { return false; }));
        EXPECT_EQ(ParseHive(FileBytes(file)).content, loaded);
        EXPECT_TRUE(ParseHive(FileBytes(file)).complete);
        EXPECT_EQ(Mode(file), 0600u);
        // Backups from earlier rounds are checked again each time, as a new one must take a free
        // name and never overwrite an older one.
        for (std::size_t earlier = 0; earlier <= i; ++earlier)
            EXPECT_EQ(FileBytes(folder / backups[earlier]), originals[earlier]);
        // The file now parses completely, so the same empty change writes nothing and makes no
        // further backup.
        EXPECT_FALSE(hive.Update([](HiveContent&) { return false; }));
    }
    // A backup is an ordinary hive file and can be opened as one; what was readable in it is still
    // found.
    EXPECT_EQ(*Get(RegistryHive(folder / "registry.reg.bad").Read(), "Kept"),
              (RegValue{"Kept", RegKind::Dword, DwordData(2)}));
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.bad.4"));
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.tmp"));
}

TEST_F(HiveFile, AFailedWriteLeavesTheOldFileAsItWas) {
    Put("Kept", 1);
    const std::string before = FileBytes(file);
    {
        // A new file is written beside the old one first, so a folder without write permission
        // stops the change at the .tmp file, and the message names that file.
        const test::ReadOnlyFolder readOnly(folder);
        EXPECT_EQ(MessageOf([&] { Put("New", 2); }),
                  (folder / "registry.reg.tmp").string() + ": Permission denied");
    }
    {
        // Here the data cannot be written in full. The message names the settings file instead of
        // the temporary one, and the checks below require that no .tmp file is left over.
        const test::FullDisk full;
        EXPECT_EQ(MessageOf([&] { Put("New", 2); }), file.string() + ": File too large");
    }
    // Binary data takes three characters a byte, such as "78,", so a third of the limit in bytes
    // fills the limit by itself and the header and key line push the text over it.
    EXPECT_EQ(MessageOf([&] {
                  hive.Update([](HiveContent& content) {
                      return content.Set(
                          "k", {"Huge", RegKind::Binary, std::string(kMaxHiveFileBytes / 3, 'x')});
                  });
              }),
              file.string() + ": File too large");
    // An exception thrown inside the change passes out of Update, again with the file untouched.
    EXPECT_THROW(hive.Update([](HiveContent& content) { return content.AddKey("a\tb"); }),
                 EHiveError);
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.tmp"));
    EXPECT_NE(Get(hive.Read(), "Kept"), nullptr);
}

TEST_F(HiveFile, WhatStandsInTheWayIsNamedWithTheSystemsReason) {
    struct Row {
        std::string name;           // of the thing in the way, beside the folder
        std::function<void()> make; // puts it there
        std::string reason;         // of the failure, about that thing
        bool failsReading;
    };
    const auto at = [&](const std::string& name) { return folder / name; };
    // The two obstacles that link to "victim" give different reasons. For the hive the link is
    // followed and its target is missing. For the lock the link itself is refused: on Linux,
    // opening a link with O_NOFOLLOW reports too many levels even if nothing loops.
    const std::vector<Row> rows = {
        // What is no regular file reads as no file (a FIFO is never waited on), and a change
        // leaves it in place.
        {"registry.reg", [&] { test::fs::create_directories(at("registry.reg")); },
         "Is a directory", false},
        {"registry.reg", [&] { mkfifo(at("registry.reg").c_str(), 0600); }, "Not a regular file",
         false},
        {"registry.reg", [&] { test::fs::create_symlink("/dev/null", at("registry.reg")); },
         "Not a regular file", false},
        // A link names no file: a change creates none elsewhere.
        {"registry.reg",
         [&] { test::fs::create_symlink(temp.Root() / "victim", at("registry.reg")); },
         "No such file or directory", false},
        {"registry.reg", [&] { test::fs::create_symlink("registry.reg", at("registry.reg")); },
         "Too many levels of symbolic links", true},
        {"registry.reg.lock", [&] { test::fs::create_directories(at("registry.reg.lock")); },
         "Is a directory", false},
        {"registry.reg.lock", [&] { mkfifo(at("registry.reg.lock").c_str(), 0600); },
         "Not a regular file", false},
        {"registry.reg.lock",
         [&] { test::fs::create_symlink(temp.Root() / "victim", at("registry.reg.lock")); },
         "Too many levels of symbolic links", false},
        {"registry.reg.tmp", [&] { test::fs::create_directories(at("registry.reg.tmp")); },
         "Is a directory", false},
    };
    for (const Row& row : rows) {
        // Each row starts from an empty folder, so an obstacle or lock file from the row before
        // cannot cause this row's message.
        test::fs::remove_all(folder);
        test::fs::create_directories(folder);
        row.make();
        const std::string message = (folder / row.name).string() + ": " + row.reason;
        EXPECT_EQ(MessageOf([&] { Put("A", 1); }), message);
        // Only the looping link fails a read. The other obstacles in the hive's place read as no
        // file, and those at the lock or .tmp name do not concern a reader.
        EXPECT_EQ(MessageOf([&] { hive.Read(); }), row.failsReading ? message : "no failure");
        // Nothing may be created through a dangling link, and an obstacle is not mistaken for a
        // damaged hive that would need a backup.
        EXPECT_FALSE(test::fs::exists(temp.Root() / "victim")) << row.name;
        EXPECT_FALSE(test::fs::exists(folder / "registry.reg.bad")) << row.name;
    }

    // The folder itself.
    test::fs::remove_all(folder);
    // A plain file now stands where the folder belongs. A change names the folder as the cause,
    // while a read treats it as a missing hive.
    WriteFileBytes(folder, "a file");
    EXPECT_EQ(MessageOf([&] { Put("A", 1); }), folder.string() + ": Not a directory");
    EXPECT_EQ(hive.Read(), HiveContent());
}

TEST_F(HiveFile, AChangeWaitsForTheLockOnlyAsLongAsItsBound) {
    // This also creates the lock file, which the open below needs, since it does not pass O_CREAT.
    Put("Kept", 1);
    // flock locks belong to the open file description, so this second opening conflicts with the
    // hive's own even though both are in one process.
    const int held = open((folder / "registry.reg.lock").c_str(), O_RDWR);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // A short bound keeps the test quick; when it runs out, the change fails with the reason of a
    // lock that would block.
    const RegistryHive impatient(file, std::chrono::milliseconds(50));
    EXPECT_EQ(MessageOf([&] {
                  impatient.Update([](HiveContent& content) {
                      return content.Set("Software\\Korvane", {"New", RegKind::Sz, "\0"s});
                  });
              }),
              (folder / "registry.reg.lock").string() + ": Resource temporarily unavailable");
    // Nothing to change needs no lock.
    EXPECT_FALSE(
        impatient.Update([](HiveContent& content) { return content.AddKey("Software\\Korvane"); }));
    // Closing the only descriptor releases the lock. The change that timed out must have left no
    // trace, and the next one must go through.
    close(held);
    EXPECT_EQ(Get(hive.Read(), "New"), nullptr);
    Put("New", 2);
    EXPECT_NE(Get(hive.Read(), "New"), nullptr);
}

// The wait cursor of a save is shown only for a wait the user could notice.
TEST_F(HiveFile, AWaitForTheLockIsNoticedOnceAndOnlyWhenItHappens) {
    int calls = 0;
    // Registered for as long as the object lives, so it covers both changes: the first meets a
    // free lock, the second one that is held.
    const TLockWaitNotice notice([&] { ++calls; });
    Put("Free", 1);
    EXPECT_EQ(calls, 0) << "a free lock is no wait";

    const int held = open((folder / "registry.reg.lock").c_str(), O_RDWR);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::thread release([&] {
        // Three times the noticeable wait, so the change below is sure to pass the threshold, and
        // a notice repeated at every interval would show as more than one call.
        std::this_thread::sleep_for(3 * NoticedLockWait);
        close(held);
    });
    Put("Waited", 2);
    // The thread must be joined before it goes out of scope, because destroying a joinable
    // std::thread ends the program.
    release.join();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(notice.Noticed());
    EXPECT_NE(Get(hive.Read(), "Waited"), nullptr);
}

TEST_F(HiveFile, AValueOfMegabytesIsWrittenAndReadBackWhole) {
    // A value text pasted into the value box, as closing the window saves it.
    const RegValue pasted{"ConvValue", RegKind::Sz, std::string(5'000'000, '7') + '\0'};
    hive.Update([&](HiveContent& content) { return content.Set("Software\\Korvane", pasted); });
    const HiveContent content = hive.Read();
    ASSERT_NE(Get(content, "ConvValue"), nullptr);
    EXPECT_TRUE(*Get(content, "ConvValue") == pasted);
}

TEST_F(HiveFile, AFileNearItsSizeLimitFailsTheChangeThatWouldPassIt) {
    // A file that, with "Extra", is 10 bytes short of the limit.
    const auto withBig = [](std::size_t size, bool extra) {
        HiveContent content;
        content.Set("Software\\Korvane", {"Big", RegKind::Sz, std::string(size, 'x') + '\0'});
        if (extra) content.Set("Software\\Korvane", {"Extra", RegKind::Dword, DwordData(1)});
        return content;
    };
    // Each x adds one byte, so subtracting the length of the same hive with an empty "Big" leaves
    // the number of x's that ends 10 bytes below the limit.
    const std::size_t size = kMaxHiveFileBytes - 10 - FormatHive(withBig(0, true)).size();
    const std::string big = FormatHive(withBig(size, false));
    test::fs::create_directories(folder);
    WriteFileBytes(file, big);
    // The file starts 33 bytes below the limit, and the line for "Extra" takes 23, which leaves
    // 10. The line for "Further" needs 25 and so must fail.
    EXPECT_EQ(MessageOf([&] { Put("Extra", 1); }), "no failure");
    EXPECT_EQ(MessageOf([&] { Put("Further", 1); }), file.string() + ": File too large");
    EXPECT_NE(Get(hive.Read(), "Extra"), nullptr);
    EXPECT_EQ(Get(hive.Read(), "Further"), nullptr);
}

TEST_F(HiveFile, AFileThatCannotBeReadIsAnErrorNotAnEmptyHive) {
    test::fs::create_directories(folder);
    // A link that points to itself, so opening the hive through it can never reach a file.
    test::fs::create_symlink("loop", folder / "loop");
    test::fs::create_symlink("loop", file);
    // If this read as empty, the next change would store a nearly empty hive over settings that
    // might still exist behind the link. The change must fail as well and leave the link in place.
    EXPECT_THROW(hive.Read(), EHiveError);
    EXPECT_THROW(Put("A", 1), EHiveError);
    EXPECT_TRUE(test::fs::is_symlink(file));
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.bad"));
}

TEST_F(HiveFile, ALinkedFileStaysALinkToTheReplacedFile) {
    const test::fs::path dotfiles = temp.Root() / "dotfiles";
    test::fs::create_directories(dotfiles);
    test::fs::create_directories(folder);
    // A second hive on the real path creates the file the link will point to, and later shows that
    // changes made through the link arrived there.
    const RegistryHive target(dotfiles / "registry.reg");
    target.Update([](HiveContent& content) { return content.AddKey("Software\\Korvane"); });
    // A relative target counts from the folder of the link: two levels up from config/Korvane is
    // the root of the temporary home.
    test::fs::create_symlink("../../dotfiles/registry.reg", file);
    Put("A", 1);
    Put("B", 2);
    // Renaming a new file onto the link would replace the link with a regular file and leave the
    // target outdated, so the replacement has to happen at the target. Two changes are made to
    // show that the link outlasts more than one.
    EXPECT_TRUE(test::fs::is_symlink(file));
    EXPECT_EQ(test::fs::read_symlink(file), "../../dotfiles/registry.reg");
    EXPECT_NE(Get(target.Read(), "B"), nullptr);
    EXPECT_EQ(Mode(dotfiles / "registry.reg"), 0600u);
    EXPECT_FALSE(test::fs::exists(dotfiles / "registry.reg.tmp"));
    EXPECT_FALSE(test::fs::exists(folder / "registry.reg.tmp"));
}

TEST_F(HiveFile, AReadOnlyFileIsNotReplaced) {
    Put("A", 1);
    // Renaming over a file needs write permission for its folder only, so the system would allow
    // the replacement; the hive has to respect the file's own mode itself.
    chmod(file.c_str(), 0444);
    const std::string before = FileBytes(file);
    EXPECT_EQ(MessageOf([&] { Put("A", 2); }), file.string() + ": Permission denied");
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(Mode(file), 0444u);
    // The value is stored already, so the change never gets as far as writing and the mode does
    // not matter.
    EXPECT_EQ(MessageOf([&] { Put("A", 1); }), "no failure") << "nothing to change";
}

TEST_F(HiveFile, OnlyTheTenNewestBackupsAreKept) {
    test::fs::create_directories(folder);
    // Number 0 stands for the name without a number, as in the naming of the first backup.
    const auto backup = [&](int number) {
        return folder / ("registry.reg.bad" + (number == 0 ? "" : "." + std::to_string(number)));
    };
    // Fills the numbers 0 to 999, so the damaged file below must become number 1000.
    for (int number = 0; number < 1000; ++number)
        WriteFileBytes(backup(number), "old");
    WriteFileBytes(folder / "registry.reg.bad.x", "not a backup");
    WriteFileBytes(file, "garbage\n");
    Put("A", 1);
    EXPECT_EQ(FileBytes(backup(1000)), "garbage\n");
    // Ten remain, 991 to 1000. Crossing from three digits to four matters, since sorted as text
    // ".1000" would come before ".991" and the newest would be taken for an old one.
    for (int number = 0; number <= 1000; ++number)
        EXPECT_EQ(test::fs::exists(backup(number)), number > 990) << number;
    // Its ending is no number, so it is not counted as a backup and must not be deleted.
    EXPECT_TRUE(test::fs::exists(folder / "registry.reg.bad.x"));
    EXPECT_NE(Get(hive.Read(), "A"), nullptr);
}

TEST(HivePlace, FollowsTheEnvironment) {
    const test::ScopedEnv home("HOME", "/home/u");
    struct Row {
        std::optional<std::string> configHome;
        std::string hive;
    };
    // Without a value, with an empty one or with a relative path, the place falls back to .config
    // in the home folder; an absolute path is used as given. A relative path would make the
    // settings depend on the folder the program was started in.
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
