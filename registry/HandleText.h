#pragma once
// The text that stands for a handle that names no record: "[$0000002A]".

#include <cstdint>
#include <string>

namespace menzar {

std::string UnknownHandleText(std::uint16_t handle);

} // namespace menzar
