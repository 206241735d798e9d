/*
 * Reads the arguments against a table that pairs each prefix with the field it sets, so a further
 * option takes a field and a row. Reading stops at the first argument that does not fit. The
 * caller thus gets either a whole set of options, with defaults for those not given, or nothing.
 */
#include "search/ServiceOptions.h"

#include <array>
#include <charconv>

namespace menzar {
namespace {

constexpr int LongestSeconds = 3600;

struct TOption {
    std::string_view Prefix;
    std::chrono::seconds TServiceOptions::*Field;
};
constexpr std::array<TOption, 2> Options{{
    {"--idle-exit=", &TServiceOptions::IdleExit},
    {"--copy-time-limit=", &TServiceOptions::CopyTimeLimit},
}};

// "1" to "3600", digits only.
std::optional<std::chrono::seconds> Seconds(std::string_view digits) {
    int seconds = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // Comparing the end refuses "60s", where the number stops early; "-5" parses and fails the
    // range; an empty text or a number beyond int is an error of from_chars.
    if (error != std::errc() || end != digits.data() + digits.size() || seconds < 1 ||
        seconds > LongestSeconds)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

} // namespace

std::optional<TServiceOptions> ReadServiceOptions(const std::vector<std::string_view>& arguments) {
    TServiceOptions options;
    std::array<bool, Options.size()> given{};
    for (const std::string_view argument : arguments) {
        std::size_t i = 0;
        while (i < Options.size() && !argument.starts_with(Options[i].Prefix))
            ++i;
        if (i == Options.size() || given[i]) return std::nullopt;
        const std::optional<std::chrono::seconds> seconds =
            Seconds(argument.substr(Options[i].Prefix.size()));
        if (!seconds) return std::nullopt;
        options.*Options[i].Field = *seconds;
        given[i] = true;
    }
    return options;
}

} // namespace menzar
