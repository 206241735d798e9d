// Arbitrary bytes as an ELF image, as a version block, and as the version section of an ELF file:
// the search, every query and the reader must end in a value, nothing, the empty text or one of the
// reader's own errors, reading only within the bytes they were given.

#include "app/VersionInfo.h"
#include "platform/VersionBlock.h"
#include "platform/linux/VersionSection.h"
#include "tests/platform/VersionFixture.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace menzar;

bool Inside(std::span<const std::byte> part, std::span<const std::byte> whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void Query(std::span<const std::byte> block) {
    for (const char* path : {"\\", "", "\\\\", "\\VarFileInfo\\Translation",
                             "\\StringFileInfo\\040904E4\\ProductName", "\\a\\b\\c\\d\\e"}) {
        const auto value = VerQueryValue(block, path);
        if (value && !Inside(*value, block)) __builtin_trap();
        VerQueryText(block, path);
    }
}

void ReadTitle(const std::string& path) {
    try {
        const TVerInfoRes reader(path);
        for (int index = -1; index <= 10; ++index)
            reader.VersionString(index);
        reader.FileVersionText();
        if (reader.BuildFlags().size() > 4) __builtin_trap();
    } catch (const ENoVerInfoError&) {
    } catch (const EVerInfoError&) {
    } catch (const eNoFixeVerInfo&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const versionblock::TTempDir dir;
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);

    if (const auto block = FindVersionBlock(bytes)) {
        if (!Inside(*block, bytes) || block->empty() || block->size() > MaxVersionBlockSize)
            __builtin_trap();
        Query(*block);
    }
    Query(bytes);
    ReadTitle(dir.Write("program", versionblock::ElfWithSection({bytes.begin(), bytes.end()})));
    return 0;
}
