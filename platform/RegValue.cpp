/*
 * Packs a number into four bytes and back by shifts, whatever the machine's byte order.
 */
#include "platform/Registry.h"

namespace menzar {

std::string DwordData(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

std::uint32_t DwordValue(std::string_view fourBytes) {
    std::uint32_t value = 0;
    // Through unsigned char, since a negative char would sign-extend into the higher bytes.
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(fourBytes[i])) << (8 * i);
    return value;
}

} // namespace menzar
