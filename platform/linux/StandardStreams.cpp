#include "platform/StandardStreams.h"

#include "platform/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace menzar {

std::vector<std::string> CommandArguments(int argc, char* argv[]) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void WriteStandardOutput(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw Exception(std::string("write error: ") + std::strerror(errno));
}

void WriteStandardError(std::string_view text) noexcept {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace menzar
