/*
 * Builds one version block, wraps it in small ELF images and checks that the readers return
 * exactly its bytes or refuse. The first three tests go through files in a temporary folder,
 * asking for the block's size and, in two of them, copying it out as well. The other three query
 * blocks in memory by path. ProgramBlock is the shared input; tests that need a changed block
 * alter a copy, so no test depends on the order of the others.
 */
#include "platform/VersionBlock.h"
#include "platform/linux/VersionSection.h"
#include "tests/platform/VersionFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace menzar::versionblock {
namespace {

const TBytes ProgramBlock = VersionBlock(ProgramResource("Menzar", {1, 1, 1, 0}));

std::uint32_t BlockSize(const std::string& path) {
    // Starts at 1 so that the check for 0 proves the call wrote the handle.
    std::uint32_t handle = 1;
    const std::uint32_t size = GetFileVersionInfoSize(path, handle);
    EXPECT_EQ(handle, 0u);
    return size;
}

TEST(VersionBlock, ReadsTheBlockFromTheVersionSection) {
    const TBytes image = ElfWithSection(ProgramBlock);
    const std::optional<std::span<const std::byte>> inMemory = FindVersionBlock(image);
    ASSERT_TRUE(inMemory);
    EXPECT_TRUE(std::ranges::equal(*inMemory, ProgramBlock));

    const TTempDir dir;
    const std::string path = dir.Write("program", image);
    ASSERT_EQ(BlockSize(path), ProgramBlock.size());
    // Eight bytes longer than the block and filled with 0x55: the zero found in the last byte can
    // then only come from the call, which clears the buffer beyond the block.
    TBytes data(ProgramBlock.size() + 8, std::byte{0x55});
    ASSERT_TRUE(GetFileVersionInfo(path, 0, data));
    EXPECT_TRUE(std::equal(ProgramBlock.begin(), ProgramBlock.end(), data.begin()));
    EXPECT_EQ(data.back(), std::byte{0});
}

TEST(VersionBlock, TakesSectionsUpToTheSizeLimit) {
    const TTempDir dir;
    TBytes largest = ProgramBlock;
    // Pads the block with zeros to exactly the limit, which is still accepted; the single byte
    // added below is the first size to be refused, reported as 0.
    largest.resize(MaxVersionBlockSize);
    EXPECT_EQ(BlockSize(dir.Write("largest", ElfWithSection(largest))), MaxVersionBlockSize);
    largest.push_back(std::byte{0});
    EXPECT_EQ(BlockSize(dir.Write("too-large", ElfWithSection(largest))), 0u);
}

TEST(VersionBlock, FilesWithoutAFittingSectionHaveNoBlock) {
    const TTempDir dir;
    const TBytes good = ElfWithSection(ProgramBlock);
    // The section is captured by value: the rows pass temporaries that are gone by the time the
    // loop calls makeFile.
    const auto elf = [&dir](const TElfSection& section) {
        return [&dir, section] { return dir.Write("elf", ElfWithSection(ProgramBlock, section)); };
    };
    // Patches a fresh copy of the good image for each row, so a row differs from a readable file
    // in one field only.
    const auto damaged = [&](std::size_t offset, std::uint64_t value, std::size_t width) {
        return [&dir, &good, offset, value, width] {
            TBytes bytes = good;
            PutLe(bytes, offset, value, width);
            return dir.Write("damaged", bytes);
        };
    };
    const auto cut = [&](std::size_t length) {
        return [&dir, &good, length] {
            return dir.Write("cut", TBytes(good.begin(), good.begin() + length));
        };
    };
    // Serves as an offset and as a size just out of range: a table at fileSize starts where the
    // file ends, and a section of fileSize bytes overruns because its content starts after the ELF
    // header.
    const std::uint64_t fileSize = good.size();
    // The largest values aim at wrapping sums: an offset of ~0 - 4 plus the block's size wraps to
    // that size less 5, which a plain "offset + size <= file size" check would accept. The names
    // index 3 is the first one invalid in a table of three headers.
    const struct {
        const char* what;
        std::function<std::string()> makeFile;
    } rows[] = {
        {"missing file", [&] { return dir.Path("missing"); }},
        {"directory", [&] { return dir.Path(""); }},
        {"empty file", [&] { return dir.Write("empty", std::string()); }},
        {"text file", [&] { return dir.Write("text", std::string("Menzar 1.1.1.0\n")); }},
        {"pipe",
         [&] {
             const std::string path = dir.Path("pipe");
             ::mkfifo(path.c_str(), 0600);
             return path;
         }},
        {"cut in the ELF header", cut(40)},
        {"cut in the section headers", cut(good.size() - 1)},
        {"32-bit ELF", damaged(ElfClassOffset, 1, 1)},
        {"big-endian ELF", damaged(ElfDataOffset, 2, 1)},
        {"section table beyond the file", damaged(ElfSectionTableOffset, fileSize, 8)},
        {"section table offset overflowing", damaged(ElfSectionTableOffset, ~0ull, 8)},
        {"short section headers", damaged(ElfSectionEntrySizeOffset, 32, 2)},
        {"more sections than the file holds", damaged(ElfSectionCountOffset, 0xFFFF, 2)},
        {"names section index out of range", damaged(ElfSectionNamesIndexOffset, 3, 2)},
        {"shorter name", elf({.Name = ".menzar_versio"})},
        {"longer name", elf({.Name = ".menzar_version2"})},
        {"section without file contents", elf({.Type = 8 /* SHT_NOBITS */})},
        {"empty section", elf({.ClaimedSize = 0})},
        {"section running past the end", elf({.ClaimedSize = fileSize})},
        {"huge claimed size", elf({.ClaimedSize = 1ull << 63})},
        {"huge claimed offset", elf({.ClaimedOffset = ~0ull - 4})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = row.makeFile();
        EXPECT_EQ(BlockSize(path), 0u);
        // Large enough for the whole block, so a refusal cannot be put down to a short buffer.
        TBytes data(ProgramBlock.size());
        EXPECT_FALSE(GetFileVersionInfo(path, 0, data));
    }
}

TEST(VersionBlock, AnswersTheQueryPathsIgnoringKeyCase) {
    const std::optional<std::span<const std::byte>> fixed = VerQueryValue(ProgramBlock, "\\");
    ASSERT_TRUE(fixed);
    ASSERT_EQ(fixed->size(), FixedFileInfoSize);
    EXPECT_EQ(FixedField(*fixed, TFixedField::Signature), FixedFileInfoSignature);
    // Two 16-bit parts to a field, the earlier one in the high half: 1.1 gives 0x00010001 and 1.0
    // gives 0x00010000.
    EXPECT_EQ(FixedField(*fixed, TFixedField::FileVersionMS), 0x00010001u);
    EXPECT_EQ(FixedField(*fixed, TFixedField::FileVersionLS), 0x00010000u);

    for (const char* path : {"\\VarFileInfo\\Translation", "\\varfileinfo\\TRANSLATION"}) {
        const std::optional<std::span<const std::byte>> list = VerQueryValue(ProgramBlock, path);
        ASSERT_TRUE(list) << path;
        ASSERT_EQ(list->size(), 4u);
        // The low half is 0x0409 and the high half 0x04E4, whereas the string table's key writes
        // them the other way round, as 040904E4.
        EXPECT_EQ(ReadDWord(*list, 0), 0x04E40409u);
    }

    // nullopt stands for "no such entry", which an empty text would not show. ProductNam guards
    // against a key matching by its beginning alone.
    const struct {
        const char* path;
        std::optional<std::string> text;
    } rows[] = {
        {"\\StringFileInfo\\040904E4\\ProductName", "Menzar"},
        {"\\stringfileinfo\\040904e4\\PRODUCTNAME", "Menzar"},
        {"\\StringFileInfo\\040904E4\\FileVersion", "1.1.1.0"},
        {"\\StringFileInfo\\040904E4\\CompanyName", std::nullopt},
        {"\\StringFileInfo\\040904B0\\ProductName", std::nullopt},
        {"\\StringFileInfo\\040904E4\\ProductNam", std::nullopt},
        {"\\Nothing", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VerQueryText(ProgramBlock, row.path), row.text) << row.path;
}

TEST(VersionBlock, TextsAreUtf8UpToTheirZero) {
    TResource resource = ProgramResource("Menzar", {1, 1, 1, 0});
    resource.Strings = {
        {"Comments", "m² m³ N·m °C \xF0\x9F\x98\x80"},
        {"InternalName", "\xED\xA0\x80x"}, // an unpaired surrogate, as UTF-16 allows
    };
    const TBytes block = VersionBlock(resource);
    EXPECT_EQ(VerQueryText(block, "\\StringFileInfo\\040904E4\\Comments"),
              "m² m³ N·m °C \xF0\x9F\x98\x80");
    // The lone surrogate comes out as U+FFFD (EF BF BD) and the x after it survives, so one bad
    // unit does not end the text.
    EXPECT_EQ(VerQueryText(block, "\\StringFileInfo\\040904E4\\InternalName"), "\xEF\xBF\xBDx");
}

TEST(VersionBlock, DamagedBlocksAnswerNothing) {
    const char* const paths[] = {"\\", "\\VarFileInfo\\Translation",
                                 "\\StringFileInfo\\040904E4\\ProductName"};
    // Tries every proper prefix, the empty one included. Even "\\", whose value lies near the
    // front, must fail when only the last byte is missing, so the root's stated length has to fit
    // the bytes given.
    for (std::size_t length = 0; length < ProgramBlock.size(); ++length) {
        const TBytes cut(ProgramBlock.begin(), ProgramBlock.begin() + length);
        for (const char* path : paths)
            EXPECT_FALSE(VerQueryValue(cut, path)) << length << " " << path;
    }

    // The first child (StringFileInfo) follows the root's header, key and 52-byte value.
    constexpr std::size_t firstChild = 40 + FixedFileInfoSize;
    // Each row overwrites one 16-bit field: a node's length at its offset 0, its value's length at
    // offset 2. A root length of 20 leaves 14 bytes after the 6-byte header, ending inside the key
    // after seven characters. A child length of 0 would keep a walk that advances by it on the
    // same spot.
    const struct {
        const char* what;
        std::size_t offset;
        std::uint16_t value;
        const char* path;
    } rows[] = {
        {"root longer than the block", 0, 0xFFFF, "\\"},
        {"root value beyond the root", 2, 0xFFFF, "\\"},
        {"child longer than its parent", firstChild, 0xFFFF, "\\VarFileInfo\\Translation"},
        {"child shorter than a header", firstChild, 0, "\\VarFileInfo\\Translation"},
        {"key without its zero", 0, 20, "\\"},
    };
    for (const auto& row : rows) {
        TBytes block = ProgramBlock;
        PutLe(block, row.offset, row.value, 2);
        EXPECT_FALSE(VerQueryValue(block, row.path)) << row.what;
    }
}

} // namespace
} // namespace menzar::versionblock
