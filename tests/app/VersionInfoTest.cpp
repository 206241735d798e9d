/*
 * Checks how a program's title, version strings and build flags are read from the version block in
 * its ELF file. Most tests take the resource from Program(), change one part of it, have ElfFile
 * write it into a temporary folder and read that file back through VersionTitle or TVerInfoRes.
 * The first two read the running test program itself, directly or as a copy, so it must be built
 * with a version block.
 */
#include "app/VersionInfo.h"
#include "tests/platform/VersionFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <typeindex>
#include <typeinfo>

namespace menzar::versionblock {
namespace {

// The failure test catches const Exception&, so an error kind outside that hierarchy would slip
// past its handler.
static_assert(std::is_base_of_v<Exception, EVerInfoError>);
static_assert(std::is_base_of_v<Exception, ENoVerInfoError>);
static_assert(std::is_base_of_v<Exception, eNoFixeVerInfo>);

// Returns a fresh resource on each call, so a change made for one row can't leak into the next.
TResource Program() {
    return ProgramResource("Menzar", {1, 1, 1, 0});
}

// The file name is the same on each call, so within one folder a file has to be read before the
// next is made.
std::string ElfFile(const TTempDir& dir, const TResource& resource) {
    return dir.Write("program", ElfWithSection(VersionBlock(resource)));
}

// The test program carries the block generated from the project's version.
TEST(VersionInfo, TitleOfThisProgram) {
    // The literal has to follow the project's version, here and in the next test.
    EXPECT_EQ(VersionTitle("/proc/self/exe"), "Menzar 1.1.1.0");
    const TVerInfoRes reader("/proc/self/exe");
    EXPECT_EQ(reader.VersionString(2), "1.1.1.0");
    EXPECT_TRUE(reader.BuildFlags().empty());
}

// A path is bytes: a folder and a name that are no UTF-8 are read as they are.
TEST(VersionInfo, TitleOfAProgramWhosePathIsNoUtf8) {
    const TTempDir dir;
    const std::string folder = dir.Path("bad\xff\xfe");
    std::filesystem::create_directory(folder);
    // The literal is split because a hex escape takes in every hex digit that follows, and "a" is
    // one.
    const std::string program = folder + "/menz\xe9" + "ar"; // the byte 0xE9, then "ar"
    std::filesystem::copy_file("/proc/self/exe", program);
    EXPECT_EQ(VersionTitle(program), "Menzar 1.1.1.0");
}

TEST(VersionInfo, TitleFromTheFirstTranslationAndTheFixedRecord) {
    const auto with = [](std::function<void(TResource&)> change) {
        TResource resource = Program();
        change(resource);
        return resource;
    };
    const struct {
        const char* what;
        TResource resource;
        const char* title;
    } rows[] = {
        {"the program's own", Program(), "Menzar 1.1.1.0"},
        {"string table of another code page",
         with([](TResource& r) { r.StringTable = "040904B0"; }), " 1.1.1.0"},
        {"no strings", with([](TResource& r) { r.Strings.clear(); }), " 1.1.1.0"},
        {"version from the fixed record, not the string", with([](TResource& r) {
             r.FixedInfo = FixedFileInfo({65535, 0, 10, 7}, 0x3F, 0);
         }),
         "Menzar 65535.0.10.7"},
        {"language below 0x1000 keeps its leading zero", with([](TResource& r) {
             // The table name is the low word, then the high word, as four hex digits each:
             // 0x04E40407 gives 0407 and 04E4. Without padding, the name would be 40704E4 and
             // match nothing.
             r.StringTable = "040704E4";
             r.Translations = {0x04E40407};
         }),
         "Menzar 1.1.1.0"},
        {"hexadecimal letters", with([](TResource& r) {
             r.StringTable = "0C0A04B0";
             r.Translations = {0x04B00C0A};
         }),
         "Menzar 1.1.1.0"},
        {"only the first translation", with([](TResource& r) {
             // The first entry leads to 040904E4, which has no table. The second would match
             // 040704B0 but isn't tried, so the name stays empty and the title starts with the
             // space.
             r.StringTable = "040704B0";
             r.Translations = {0x04E40409, 0x04B00407};
         }),
         " 1.1.1.0"},
    };
    const TTempDir dir;
    for (const auto& row : rows)
        EXPECT_EQ(VersionTitle(ElfFile(dir, row.resource)), row.title) << row.what;
}

TEST(VersionInfo, VersionStringsByIndex) {
    // The order here is the index order VersionString must keep. Each text names its own key, so
    // two swapped indexes would show.
    const char* const names[] = {
        "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
        "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};
    TResource resource = Program();
    resource.Strings.clear();
    for (const char* name : names)
        resource.Strings.emplace_back(name, std::string("text of ") + name);
    const TTempDir dir;
    const TVerInfoRes reader(ElfFile(dir, resource));
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(reader.VersionString(index), std::string("text of ") + names[index]);
    EXPECT_EQ(reader.ProductNameText(), "text of ProductName");
    EXPECT_EQ(reader.VersionString(-1), "");
    EXPECT_EQ(reader.VersionString(10), "");
}

// A flag counts when its mask bit is set too: 0x3F with mask 0x0A leaves 0x02 and 0x08, the first
// two texts. The bits in 0x14 have no text, and Debug comes last although its bit is the lowest.
TEST(VersionInfo, BuildFlagsAreTheFlagsWithinTheMask) {
    const struct {
        std::uint32_t flags;
        std::uint32_t mask;
        std::vector<std::string> texts;
    } rows[] = {
        {0x3F, 0x3F, {"Pre-release", "Private build", "Special build", "Debug"}},
        {0x3F, 0, {}},
        {0x14, 0xFFFFFFFF, {}},
        {0x21, 0x3F, {"Special build", "Debug"}},
        {0x3F, 0x0A, {"Pre-release", "Private build"}},
    };
    const TTempDir dir;
    for (const auto& row : rows) {
        TResource resource = Program();
        // FixedFileInfo takes the mask before the flags, the reverse of the row's order.
        resource.FixedInfo = FixedFileInfo({1, 1, 1, 0}, row.mask, row.flags);
        EXPECT_EQ(TVerInfoRes(ElfFile(dir, resource)).BuildFlags(), row.texts)
            << std::hex << row.flags << " " << row.mask;
    }
}

TEST(VersionInfo, FailuresCarryTheirKindAndMessage) {
    const TTempDir dir;
    // Gives back a maker that writes the file when called, since all these rows share one file
    // name. The change is captured by value because the parameter is gone by then.
    const auto elf = [&dir](std::function<void(TResource&)> change) {
        return [&dir, change] {
            TResource resource = Program();
            change(resource);
            return ElfFile(dir, resource);
        };
    };
    const std::type_index noInfo = typeid(ENoVerInfoError);
    const std::type_index infoError = typeid(EVerInfoError);
    const std::type_index noFixed = typeid(eNoFixeVerInfo);
    const struct {
        const char* what;
        std::function<std::string()> makeFile;
        std::type_index kind;
        const char* message;
    } rows[] = {
        {"text file", [&] { return dir.Write("text", std::string("Menzar")); }, noInfo,
         "No Version Info Available."},
        {"directory", [&] { return dir.Path(""); }, noInfo, "No Version Info Available."},
        {"missing file", [&] { return dir.Path("missing"); }, noInfo, "No Version Info Available."},
        {"truncated ELF file",
         [&] {
             // The start of the file is kept, so it still begins like an ELF file.
             const TBytes elf = ElfWithSection(VersionBlock(Program()));
             return dir.Write("cut", TBytes(elf.begin(), elf.end() - 100));
         },
         noInfo, "No Version Info Available."},
        {"no translation list", elf([](TResource& r) { r.Translations.clear(); }), infoError,
         "No language info."},
        {"empty translation list",
         [&] {
             // Built by hand to have a Translation node that is present but holds no bytes.
             TBytes block;
             AppendNode(block, {"VS_VERSION_INFO",
                                FixedFileInfo({1, 1, 1, 0}, 0x3F, 0),
                                {{"VarFileInfo", TBytes{}, {{"Translation", TBytes{}, {}}}}}});
             return dir.Write("empty-list", ElfWithSection(block));
         },
         infoError, "No language info."},
        {"damaged block",
         [&] { return dir.Write("garbage", ElfWithSection(TBytes(64, std::byte{0xEE}))); },
         infoError, "No language info."},
        {"no fixed record", elf([](TResource& r) { r.FixedInfo.clear(); }), noFixed,
         "No fixed file info"},
        {"fixed record shorter than 52 bytes", elf([](TResource& r) { r.FixedInfo.resize(48); }),
         noFixed, "No fixed file info"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            TVerInfoRes reader(row.makeFile());
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // typeid of the reference gives the thrown object's own type, so a base or sibling
            // kind fails the row.
            EXPECT_EQ(std::type_index(typeid(e)), row.kind);
            EXPECT_EQ(e.Message(), row.message);
        }
    }
}

} // namespace
} // namespace menzar::versionblock
