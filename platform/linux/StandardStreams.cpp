/*
 * Reads go straight to the descriptor and writes through C stdio; failures of input and output
 * raise Exception with the system's reason, those of standard error are dropped.
 */
#include "platform/StandardStreams.h"

#include "platform/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace menzar {

std::vector<std::string> CommandArguments(int argc, char* argv[]) {
    // With argc 0 both ends are argv, giving an empty list; with 3, argv[1] and argv[2].
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

std::size_t ReadStandardInput(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        // 0 means end of input, or an empty buffer.
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) throw Exception(std::string("read error: ") + std::strerror(errno));
    }
}

void WriteStandardOutput(std::string_view text) {
    // Flushing here makes a failed write of buffered text raise now, not pass unnoticed at exit.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw Exception(std::string("write error: ") + std::strerror(errno));
}

void WriteStandardError(std::string_view text) noexcept {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace menzar
