#pragma once
// Version blocks: a program's version information in the Windows binary layout (VS_VERSIONINFO:
// nodes of wLength, wValueLength, wType, a zero-terminated UTF-16LE key, the value and the
// children, each part 32-bit aligned), stored in a named ELF section of the executable.
// These are the three version functions the program relies on: the size query, the block read and
// the value query. Everything read from a file or a block is bounds-checked; a file that is not a
// 64-bit little-endian ELF file with a fitting version section has no version information.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace menzar {

// The ELF section that holds a program's version block.
inline constexpr std::string_view VersionSectionName = ".menzar_version";

// A larger section is not taken for a version block, so no file makes the reader allocate
// without bound (a real block is below 64 KiB).
inline constexpr std::uint32_t MaxVersionBlockSize = 1u << 20;

// VS_FIXEDFILEINFO, the root's value: thirteen little-endian DWORDs in this order.
enum class TFixedField : std::size_t {
    Signature,
    StrucVersion,
    FileVersionMS,
    FileVersionLS,
    ProductVersionMS,
    ProductVersionLS,
    FileFlagsMask,
    FileFlags,
    FileOS,
    FileType,
    FileSubtype,
    FileDateMS,
    FileDateLS,
};
inline constexpr std::size_t FixedFileInfoSize = 52;
inline constexpr std::uint32_t FixedFileInfoSignature = 0xFEEF04BD;
inline constexpr std::uint32_t FixedFileInfoStrucVersion = 0x00010000;

// The size in bytes of the file's version block; 0 when the file has none (also when it cannot be
// opened, is not a regular file or is damaged). handle receives 0; it is only passed on.
std::uint32_t GetFileVersionInfoSize(const std::string& fileName, std::uint32_t& handle);

// Reads the file's version block into data (sized by GetFileVersionInfoSize); bytes beyond the
// block are zeroed. False when the file no longer has a block or reading it fails.
bool GetFileVersionInfo(const std::string& fileName, std::uint32_t handle,
                        std::span<std::byte> data);

// The version block of an ELF image held in memory, found by the same rules as in a file.
std::optional<std::span<const std::byte>> FindVersionBlock(std::span<const std::byte> image);

// The value of the node at path in block: "\" the root (the fixed record),
// "\VarFileInfo\Translation" the language and code-page pairs,
// "\StringFileInfo\<lang><codepage>\<name>" a string (its UTF-16LE code units). Keys compare
// ignoring ASCII case. Nothing when a key is missing or the block is damaged on the way.
std::optional<std::span<const std::byte>> VerQueryValue(std::span<const std::byte> block,
                                                        std::string_view path);

// The text value at path as UTF-8, up to its terminating zero (unpaired surrogates become U+FFFD).
std::optional<std::string> VerQueryText(std::span<const std::byte> block, std::string_view path);

// The index-th little-endian DWORD of bytes, which must hold it.
std::uint32_t ReadDWord(std::span<const std::byte> bytes, std::size_t index);

// One field of a fixed record of at least FixedFileInfoSize bytes.
inline std::uint32_t FixedField(std::span<const std::byte> fixedInfo, TFixedField field) {
    return ReadDWord(fixedInfo, static_cast<std::size_t>(field));
}

} // namespace menzar
