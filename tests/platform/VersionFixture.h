#pragma once
// Fixture files for the version reader, built at run time: a private temporary folder, and minimal
// 64-bit little-endian ELF files that carry a given block in a named section.

#include "platform/VersionBlock.h"
#include "platform/linux/VersionSection.h"
#include "tools/VersionBlockWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace menzar::versionblock {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempDir {
public:
    TTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "menzar-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    std::string Path(const std::string& name) const { return (path_ / name).string(); }

    // Writes bytes (or text) to a new file name in the folder; its path. An earlier file of that
    // name is removed first rather than truncated, which file systems may flush at once.
    template <typename Bytes> std::string Write(const std::string& name, const Bytes& bytes) const {
        const std::string path = Path(name);
        std::filesystem::remove(path);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) throw std::runtime_error("cannot write " + path);
        return path;
    }

private:
    std::filesystem::path path_;
};

// How the one content section of an ELF fixture is described in its section header.
struct TElfSection {
    std::string Name = std::string(VersionSectionName);
    std::uint32_t Type = 1; // SHT_PROGBITS
    std::optional<std::uint64_t> ClaimedOffset = std::nullopt;
    std::optional<std::uint64_t> ClaimedSize = std::nullopt;
};

// ELF header offsets the tests damage.
inline constexpr std::size_t ElfClassOffset = 4;
inline constexpr std::size_t ElfDataOffset = 5;
inline constexpr std::size_t ElfSectionTableOffset = 0x28;
inline constexpr std::size_t ElfSectionEntrySizeOffset = 0x3A;
inline constexpr std::size_t ElfSectionCountOffset = 0x3C;
inline constexpr std::size_t ElfSectionNamesIndexOffset = 0x3E;

// Writes value as width little-endian bytes at offset of bytes.
inline void PutLe(TBytes& bytes, std::size_t offset, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<std::byte>(value >> 8 * i & 0xFF);
}

// A minimal executable image: the ELF header, the section names, content, and the section headers
// at the end (null, .shstrtab, the content section).
inline TBytes ElfWithSection(const TBytes& content, const TElfSection& section = {}) {
    constexpr std::size_t HeaderSize = 64;
    const std::string names = std::string("\0.shstrtab\0", 11) + section.Name + '\0';
    TBytes elf(HeaderSize);
    const std::size_t namesOffset = elf.size();
    for (const char c : names)
        elf.push_back(static_cast<std::byte>(c));
    PadTo4(elf);
    const std::size_t contentOffset = elf.size();
    elf.insert(elf.end(), content.begin(), content.end());
    elf.resize((elf.size() + 7) & ~std::size_t{7});
    const std::size_t tableOffset = elf.size();
    elf.resize(tableOffset + 3 * HeaderSize);

    const auto sectionHeader = [&](std::size_t index, std::uint32_t name, std::uint32_t type,
                                   std::uint64_t offset, std::uint64_t size) {
        const std::size_t at = tableOffset + index * HeaderSize;
        PutLe(elf, at + 0x00, name, 4);
        PutLe(elf, at + 0x04, type, 4);
        PutLe(elf, at + 0x18, offset, 8);
        PutLe(elf, at + 0x20, size, 8);
        PutLe(elf, at + 0x30, 1, 8); // alignment
    };
    sectionHeader(1, 1, 3 /* SHT_STRTAB */, namesOffset, names.size());
    sectionHeader(2, 11, section.Type, section.ClaimedOffset.value_or(contentOffset),
                  section.ClaimedSize.value_or(content.size()));

    const unsigned char ident[] = {0x7F, 'E', 'L', 'F', 2, 1, 1};
    for (std::size_t i = 0; i < sizeof ident; ++i)
        elf[i] = static_cast<std::byte>(ident[i]);
    PutLe(elf, 0x10, 2, 2);  // ET_EXEC
    PutLe(elf, 0x12, 62, 2); // EM_X86_64
    PutLe(elf, 0x14, 1, 4);  // EV_CURRENT
    PutLe(elf, ElfSectionTableOffset, tableOffset, 8);
    PutLe(elf, 0x34, HeaderSize, 2);
    PutLe(elf, ElfSectionEntrySizeOffset, HeaderSize, 2);
    PutLe(elf, ElfSectionCountOffset, 3, 2);
    PutLe(elf, ElfSectionNamesIndexOffset, 1, 2);
    return elf;
}

} // namespace menzar::versionblock
