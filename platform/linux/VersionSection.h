#pragma once
// Where Linux keeps a program's version block (platform/VersionBlock.h): a named section of its
// ELF file. Everything read from a file is bounds-checked; a file that is not a 64-bit
// little-endian ELF file with a fitting version section has no version information.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace menzar {

// The ELF section that holds a program's version block.
inline constexpr std::string_view VersionSectionName = ".menzar_version";

// A larger section is not taken for a version block, so no file makes the reader allocate
// without bound (a real block is below 64 KiB).
inline constexpr std::uint32_t MaxVersionBlockSize = 1u << 20;

// The version block of an ELF image held in memory, found by the same rules as in a file.
std::optional<std::span<const std::byte>> FindVersionBlock(std::span<const std::byte> image);

} // namespace menzar
