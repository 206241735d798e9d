// Arbitrary bytes as the standard input of batch mode, served in pieces of varying size: every
// line but blank lines and comments gets exactly one line out, never a line end inside it, and
// nothing raises. The first byte chooses JSON output and the size of the pieces.

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/InputLines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Serves `input` in pieces of at most `piece` bytes.
menzar::TReadInput PiecesOf(std::string_view input, std::size_t piece) {
    return [input, piece, at = std::size_t{0}](std::span<char> buffer) mutable {
        const std::size_t n = std::min({piece, buffer.size(), input.size() - at});
        std::memcpy(buffer.data(), input.data() + at, n);
        at += n;
        return n;
    };
}

// The lines that ask something, counted by the rule alone: split at "\n" (a "\r" before it is
// part of the line end), a last line without one counts, and blank lines and comments do not.
std::size_t QueryLines(std::string_view input) {
    std::size_t count = 0;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view text = input.substr(0, end);
        if (end < input.size() && !text.empty() && text.back() == '\r') text.remove_suffix(1);
        const std::size_t first = text.find_first_not_of(" \t");
        const bool blank = first == std::string_view::npos && text.size() <= menzar::MaxLineBytes;
        const bool comment =
            first != std::string_view::npos && first < menzar::MaxLineBytes && text[first] == '#';
        if (!blank && !comment) ++count;
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool json = (data[0] & 1) != 0;
    const std::size_t piece = 1 + (data[0] >> 1);
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string_view> words{"-"};
    if (json) words.insert(words.begin(), "--json");
    const menzar::TCommand command = menzar::ParseCommandLine(words);
    std::size_t written = 0;
    menzar::RunBatch(command, PiecesOf(input, piece), [&](const std::string& line) {
        if (line.find('\n') != std::string::npos) std::abort();
        ++written;
    });
    if (written != QueryLines(input)) std::abort();
    return 0;
}
