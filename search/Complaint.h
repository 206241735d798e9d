#pragma once
// The service's one way of telling about a problem that no caller is told of: a line on standard
// error, which the session's journal keeps for services the bus starts.

#include <string_view>

namespace menzar {

// Writes "menzar-search: MESSAGE" on standard error.
void Complain(std::string_view message);

} // namespace menzar
