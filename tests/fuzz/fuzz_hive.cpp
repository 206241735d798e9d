// Arbitrary bytes as a hive file: parsing ends in a content or in "unparsable", never in a crash,
// and whatever parses is written back so that it parses to the same content.

#include "platform/linux/RegistryHive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto content =
        menzar::ParseHive(std::string_view(reinterpret_cast<const char*>(data), size));
    if (content && menzar::ParseHive(menzar::FormatHive(*content)) != content) std::abort();
    return 0;
}
