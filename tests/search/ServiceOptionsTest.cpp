/*
 * Puts ReadServiceOptions through a table of argument lists. A refused list must give an empty
 * optional. An accepted one must give both durations, with 60 s and 5 s standing in for an option
 * that is not given.
 */
#include "search/ServiceOptions.h"

#include <gtest/gtest.h>

namespace menzar {
namespace {

using namespace std::chrono_literals;

TEST(ServiceOptionsTest, EachOptionTakesOneToThirtySixHundredSecondsOnce) {
    const struct {
        std::vector<std::string_view> Arguments;
        std::optional<std::chrono::seconds> IdleExit; // nothing: refused
        // Not compared on a refused row, so the 0s there carries no meaning.
        std::chrono::seconds CopyTimeLimit;
    } rows[] = {
        {{}, 60s, 5s},
        {{"--idle-exit=1"}, 1s, 5s},
        {{"--idle-exit=3600"}, 3600s, 5s},
        {{"--copy-time-limit=3600", "--idle-exit=7"}, 7s, 3600s},
        {{"--copy-time-limit=1"}, 60s, 1s},
        {{"--idle-exit=3601"}, std::nullopt, 0s},
        {{"--idle-exit=0"}, std::nullopt, 0s},
        {{"--copy-time-limit=3601"}, std::nullopt, 0s},
        {{"--copy-time-limit=0"}, std::nullopt, 0s},
        {{"--idle-exit=-1"}, std::nullopt, 0s},
        {{"--idle-exit=+5"}, std::nullopt, 0s},
        {{"--idle-exit=5s"}, std::nullopt, 0s},
        {{"--idle-exit="}, std::nullopt, 0s},
        {{"--idle-exit=99999999999"}, std::nullopt, 0s},
        {{"--idle-exit=5", "--idle-exit=5"}, std::nullopt, 0s},
        {{"--idle-exit", "5"}, std::nullopt, 0s},
        {{"--help"}, std::nullopt, 0s},
    };
    for (const auto& row : rows) {
        // The rows have no titles, so the printed arguments tell which one failed.
        const std::string arguments = ::testing::PrintToString(row.Arguments);
        const std::optional<TServiceOptions> options = ReadServiceOptions(row.Arguments);
        // Stops the test on a mismatch; past it, options and row.IdleExit are both filled or both
        // empty, so the one check below covers both dereferences.
        ASSERT_EQ(options.has_value(), row.IdleExit.has_value()) << arguments;
        if (!options) continue;
        EXPECT_EQ(options->IdleExit, *row.IdleExit) << arguments;
        EXPECT_EQ(options->CopyTimeLimit, row.CopyTimeLimit) << arguments;
    }
}

} // namespace
} // namespace menzar
