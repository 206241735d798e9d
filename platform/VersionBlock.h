#pragma once
// Version blocks: a program's version information in the Windows binary layout (VS_VERSIONINFO:
// nodes of wLength, wValueLength, wType, a zero-terminated UTF-16LE key, the value and the
// children, each part 32-bit aligned). These are the three version functions the program relies
// on: the size query, the block read and the value query. On Windows they are the system's own
// (the VERSIONINFO resource); on Linux the block lives in an ELF section of the executable
// (platform/linux/VersionSection.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace menzar {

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
// opened, is not a regular file or is damaged). handle receives the value to pass on to
// GetFileVersionInfo. File names are UTF-8.
std::uint32_t GetFileVersionInfoSize(const std::string& fileName, std::uint32_t& handle);

// Reads the file's version block into data (sized by GetFileVersionInfoSize). False when the file
// no longer has a block or reading it fails.
bool GetFileVersionInfo(const std::string& fileName, std::uint32_t handle,
                        std::span<std::byte> data);

// The binary value of the node at path in a block read by GetFileVersionInfo: "\" the root (the
// fixed record), "\VarFileInfo\Translation" the language and code-page pairs. Keys compare
// ignoring ASCII case. Nothing when a key is missing or the block is damaged on the way.
std::optional<std::span<const std::byte>> VerQueryValue(std::span<const std::byte> block,
                                                        std::string_view path);

// The text value at path ("\StringFileInfo\<lang><codepage>\<name>") as UTF-8, up to its
// terminating zero (unpaired surrogates become U+FFFD). Nothing as for VerQueryValue.
std::optional<std::string> VerQueryText(std::span<const std::byte> block, std::string_view path);

// The index-th little-endian DWORD of bytes, which must hold it.
inline std::uint32_t ReadDWord(std::span<const std::byte> bytes, std::size_t index) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::to_integer<std::uint32_t>(bytes[4 * index + i]) << (8 * i);
    return value;
}

// One field of a fixed record of at least FixedFileInfoSize bytes.
inline std::uint32_t FixedField(std::span<const std::byte> fixedInfo, TFixedField field) {
    return ReadDWord(fixedInfo, static_cast<std::size_t>(field));
}

} // namespace menzar
