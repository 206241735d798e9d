#include "platform/VersionBlock.h"

#include "platform/Utf8.h"
#include "platform/linux/VersionSection.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

std::uint16_t Le16(const std::byte* p) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(p[0]) |
                                      std::to_integer<unsigned>(p[1]) << 8);
}

std::uint32_t Le32(const std::byte* p) {
    return static_cast<std::uint32_t>(Le16(p)) | static_cast<std::uint32_t>(Le16(p + 2)) << 16;
}

std::uint64_t Le64(const std::byte* p) {
    return static_cast<std::uint64_t>(Le32(p)) | static_cast<std::uint64_t>(Le32(p + 4)) << 32;
}

// True when [offset, offset + length) lies within [0, total); written so that nothing overflows.
bool Within(std::uint64_t offset, std::uint64_t length, std::uint64_t total) {
    return offset <= total && length <= total - offset;
}

// A file opened for reading. Non-blocking, so that a pipe's path cannot stall the reader.
class TReadOnlyFile {
public:
    explicit TReadOnlyFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
    ~TReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    TReadOnlyFile(const TReadOnlyFile&) = delete;
    TReadOnlyFile& operator=(const TReadOnlyFile&) = delete;

    // The size of a regular file; nothing for anything else or when the file did not open.
    std::optional<std::uint64_t> RegularSize() const {
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size);
    }

    // Fills out from offset; false unless every byte was read.
    bool ReadAt(std::uint64_t offset, std::span<std::byte> out) const {
        while (!out.empty()) {
            const ssize_t n = ::pread(fd_, out.data(), out.size(), static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            out = out.subspan(static_cast<std::size_t>(n));
            offset += static_cast<std::uint64_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

// An ELF image held in memory, read like a file.
class TMemoryImage {
public:
    explicit TMemoryImage(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool ReadAt(std::uint64_t offset, std::span<std::byte> out) const {
        if (!Within(offset, out.size(), bytes_.size())) return false;
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
        return true;
    }

private:
    std::span<const std::byte> bytes_;
};

// ELF64 header and section header layout: the fields the search needs.
constexpr std::size_t ElfHeaderSize = 64;
constexpr std::size_t SectionHeaderSize = 64;
constexpr std::uint32_t SectionTypeNoBits = 8;

struct TSection {
    std::uint32_t NameOffset;
    std::uint32_t Type;
    std::uint64_t Offset;
    std::uint64_t Size;
};

struct TBlockLocation {
    std::uint64_t Offset;
    std::uint32_t Size;
};

// Where the version section lies in an image of imageSize bytes (a file or memory), when it is a
// 64-bit little-endian ELF image with one that lies within the image and is neither empty nor
// beyond MaxVersionBlockSize.
template <typename Image>
std::optional<TBlockLocation> FindVersionSection(const Image& image, std::uint64_t imageSize) {
    std::array<std::byte, ElfHeaderSize> elf{};
    if (!Within(0, elf.size(), imageSize) || !image.ReadAt(0, elf)) return std::nullopt;
    constexpr std::array<unsigned char, 6> ident{0x7F, 'E', 'L', 'F', 2 /* 64-bit */, 1 /* LE */};
    if (std::memcmp(elf.data(), ident.data(), ident.size()) != 0) return std::nullopt;
    const std::uint64_t tableOffset = Le64(&elf[0x28]);
    const std::uint16_t entrySize = Le16(&elf[0x3A]);
    const std::uint16_t count = Le16(&elf[0x3C]);
    const std::uint16_t namesIndex = Le16(&elf[0x3E]);
    if (entrySize < SectionHeaderSize || namesIndex >= count ||
        !Within(tableOffset, std::uint64_t{count} * entrySize, imageSize))
        return std::nullopt;

    const auto section = [&](std::uint16_t index) -> std::optional<TSection> {
        std::array<std::byte, SectionHeaderSize> h{};
        if (!image.ReadAt(tableOffset + std::uint64_t{index} * entrySize, h)) return std::nullopt;
        return TSection{Le32(&h[0x00]), Le32(&h[0x04]), Le64(&h[0x18]), Le64(&h[0x20])};
    };
    const std::optional<TSection> names = section(namesIndex);
    if (!names || !Within(names->Offset, names->Size, imageSize)) return std::nullopt;

    // The wanted name with its terminating zero; a longer name differs in that last byte.
    std::array<std::byte, VersionSectionName.size() + 1> wanted{};
    std::memcpy(wanted.data(), VersionSectionName.data(), VersionSectionName.size());
    std::array<std::byte, wanted.size()> name{};
    for (std::uint16_t index = 1; index < count; ++index) {
        const std::optional<TSection> s = section(index);
        if (!s) return std::nullopt;
        if (!Within(s->NameOffset, name.size(), names->Size) ||
            !image.ReadAt(names->Offset + s->NameOffset, name) || name != wanted)
            continue;
        if (s->Type == SectionTypeNoBits || s->Size == 0 || s->Size > MaxVersionBlockSize ||
            !Within(s->Offset, s->Size, imageSize))
            return std::nullopt;
        return TBlockLocation{s->Offset, static_cast<std::uint32_t>(s->Size)};
    }
    return std::nullopt;
}

// The same for a file: only a regular file is an image.
std::optional<TBlockLocation> FindVersionSection(const TReadOnlyFile& file) {
    const std::optional<std::uint64_t> size = file.RegularSize();
    return size ? FindVersionSection(file, *size) : std::nullopt;
}

// One node of a block, as offsets into the block: [Begin, End) is the whole node.
struct TNode {
    std::size_t Begin;
    std::size_t KeyEnd; // the key's UTF-16 units lie in [Begin + 6, KeyEnd)
    std::size_t ValueBegin;
    std::size_t ValueEnd;
    std::size_t ChildrenBegin;
    std::size_t End;
};

constexpr std::size_t NodeHeaderSize = 6;
constexpr std::uint16_t TextNode = 1;

std::size_t Align4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// The node at offset, which must lie within [offset, limit); nothing when it does not fit.
std::optional<TNode> ParseNode(std::span<const std::byte> block, std::size_t offset,
                               std::size_t limit) {
    if (limit - offset < NodeHeaderSize) return std::nullopt;
    const std::uint16_t length = Le16(&block[offset]);
    const std::uint16_t valueLength = Le16(&block[offset + 2]);
    const std::uint16_t type = Le16(&block[offset + 4]);
    if (length < NodeHeaderSize || length > limit - offset) return std::nullopt;
    TNode node{offset, offset + NodeHeaderSize, 0, 0, 0, offset + length};
    while (true) {
        if (node.End - node.KeyEnd < 2) return std::nullopt;
        if (Le16(&block[node.KeyEnd]) == 0) break;
        node.KeyEnd += 2;
    }
    node.ValueBegin = std::min(Align4(node.KeyEnd + 2), node.End);
    const std::size_t room = node.End - node.ValueBegin;
    // Text lengths count UTF-16 units; a text running past its node is cut there, as it is read
    // only up to its terminating zero anyway.
    std::size_t valueSize = valueLength;
    if (type == TextNode)
        valueSize = std::min<std::size_t>(2 * valueSize, room);
    else if (valueSize > room)
        return std::nullopt;
    node.ValueEnd = node.ValueBegin + valueSize;
    node.ChildrenBegin = std::min(Align4(node.ValueEnd), node.End);
    return node;
}

// UTF-16LE units up to the first zero unit (or the end), as UTF-8; an unpaired surrogate becomes
// U+FFFD.
std::string Utf16ToUtf8(std::span<const std::byte> units) {
    std::string out;
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        const std::uint32_t u = Le16(&units[i]);
        if (u == 0) break;
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < units.size() && Le16(&units[i + 2]) >= 0xDC00 &&
            Le16(&units[i + 2]) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (Le16(&units[i + 2]) - 0xDC00));
            i += 2;
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

bool SameKey(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

// The child of parent whose key is key; nothing when there is none or a child is damaged.
std::optional<TNode> FindChild(std::span<const std::byte> block, const TNode& parent,
                               std::string_view key) {
    for (std::size_t offset = parent.ChildrenBegin; offset < parent.End;) {
        const std::optional<TNode> child = ParseNode(block, offset, parent.End);
        if (!child) return std::nullopt;
        const std::span<const std::byte> childKey = block.subspan(
            child->Begin + NodeHeaderSize, child->KeyEnd - child->Begin - NodeHeaderSize);
        if (SameKey(Utf16ToUtf8(childKey), key)) return child;
        offset = Align4(child->End);
    }
    return std::nullopt;
}

} // namespace

std::uint32_t GetFileVersionInfoSize(const std::string& fileName, std::uint32_t& handle) {
    handle = 0;
    const std::optional<TBlockLocation> location = FindVersionSection(TReadOnlyFile(fileName));
    return location ? location->Size : 0;
}

bool GetFileVersionInfo(const std::string& fileName, std::uint32_t /*handle*/,
                        std::span<std::byte> data) {
    const TReadOnlyFile file(fileName);
    const std::optional<TBlockLocation> location = FindVersionSection(file);
    std::ranges::fill(data, std::byte{0});
    return location && file.ReadAt(location->Offset,
                                   data.first(std::min<std::size_t>(data.size(), location->Size)));
}

std::optional<std::span<const std::byte>> FindVersionBlock(std::span<const std::byte> image) {
    const std::optional<TBlockLocation> location =
        FindVersionSection(TMemoryImage(image), image.size());
    if (!location) return std::nullopt;
    return image.subspan(location->Offset, location->Size);
}

std::optional<std::span<const std::byte>> VerQueryValue(std::span<const std::byte> block,
                                                        std::string_view path) {
    std::optional<TNode> node = ParseNode(block, 0, block.size());
    while (node && !path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view key = path.substr(0, separator);
        path =
            separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
        if (!key.empty()) node = FindChild(block, *node, key);
    }
    if (!node) return std::nullopt;
    return block.subspan(node->ValueBegin, node->ValueEnd - node->ValueBegin);
}

std::optional<std::string> VerQueryText(std::span<const std::byte> block, std::string_view path) {
    const std::optional<std::span<const std::byte>> value = VerQueryValue(block, path);
    if (!value) return std::nullopt;
    return Utf16ToUtf8(*value);
}

} // namespace menzar
