#pragma once
// The command line of menzar-search: [--idle-exit=SECONDS] [--copy-time-limit=SECONDS], each at
// most once, in any order, each 1 to 3600.

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace menzar {

struct TServiceOptions {
    // The service ends after this long without a call.
    std::chrono::seconds IdleExit{60};
    // A clipboard helper still running after this long is ended.
    std::chrono::seconds CopyTimeLimit{5};
};

inline constexpr std::string_view ServiceUsage =
    "Usage: menzar-search [--idle-exit=SECONDS] [--copy-time-limit=SECONDS]\n";

// The options of the arguments (the program's name left out); nothing for any other argument,
// a repeated option or a number of seconds out of range.
std::optional<TServiceOptions> ReadServiceOptions(const std::vector<std::string_view>& arguments);

} // namespace menzar
