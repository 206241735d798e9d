#pragma once
// Where the running program's file is.

#include <string>

namespace menzar {

// The running program's full path, as the system names it (bytes, whatever their encoding);
// empty when the system cannot tell.
std::string RunningProgramPath();

} // namespace menzar
