// menzar-convert: the converter's engine from the command line, for scripts and terminals. It
// prints the lines the Menzar window shows, and opens no window and no settings.

#include "cli/Commands.h"
#include "cli/MessageText.h"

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
    const std::string text = menzar::EscapedText(message);
    std::fprintf(stderr, "menzar-convert: %.*s\n", static_cast<int>(text.size()), text.data());
    if (usage) std::fputs("Try 'menzar-convert --help'.\n", stderr);
    return menzar::ExitError;
}

// The whole text on standard output; false when it was refused (a full disc, a closed file).
bool Write(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// One line of standard input without its line end; false at the end of the input.
bool ReadLine(std::string& line) {
    line.clear();
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
        line += buffer;
        if (line.back() == '\n') {
            line.pop_back();
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
    }
    return !line.empty();
}

int WriteError() {
    return Fail(std::string("write error: ") + std::strerror(errno), false);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        const menzar::TCommand command = menzar::ParseCommandLine(arguments);
        if (command.Kind == menzar::TCommandKind::Batch) {
            bool written = true;
            const menzar::TExitStatus status =
                menzar::RunBatch(command, ReadLine, [&](const std::string& line) {
                    written = written && Write(line + "\n");
                });
            return written && std::fflush(stdout) == 0 ? status : WriteError();
        }
        const menzar::TCommandResult result = menzar::RunCommand(command);
        if (!Write(result.Output) || std::fflush(stdout) != 0) return WriteError();
        return result.Status;
    } catch (const menzar::EUsageError& error) {
        return Fail(error.what(), true);
    } catch (const std::exception& error) {
        return Fail(error.what(), false);
    }
}
