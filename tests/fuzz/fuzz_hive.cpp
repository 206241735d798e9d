// Arbitrary bytes as a hive file: parsing ends in a content, never in a crash, and whatever was
// read is written back (where it fits in a hive file) so that it reads completely, as the same
// content.

#include "platform/linux/HiveText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const menzar::ParsedHive parsed =
        menzar::ParseHive(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string text = menzar::FormatHive(parsed.content);
    if (text.size() > menzar::kMaxHiveFileBytes) return 0;
    const menzar::ParsedHive again = menzar::ParseHive(text);
    if (!again.complete || again.content != parsed.content) std::abort();
    return 0;
}
