// menzar-convert: the converter's engine from the command line, for scripts and terminals. It
// prints the lines the Menzar window shows, and opens no window and no settings.

#include "cli/Commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "menzar-convert: <message>" on standard error; a usage error adds where to find the usage.
int Fail(std::string_view message, bool usage) {
    std::fprintf(stderr, "menzar-convert: %.*s\n", static_cast<int>(message.size()),
                 message.data());
    if (usage) std::fputs("Try 'menzar-convert --help'.\n", stderr);
    return menzar::ExitError;
}

// The whole text on standard output; false when it was refused (a full disc, a closed file).
bool Write(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        const menzar::TCommandResult result =
            menzar::RunCommand(menzar::ParseCommandLine(arguments));
        if (!Write(result.Output))
            return Fail(std::string("write error: ") + std::strerror(errno), false);
        return result.Status;
    } catch (const menzar::EUsageError& error) {
        return Fail(error.what(), true);
    } catch (const std::exception& error) {
        return Fail(error.what(), false);
    }
}
