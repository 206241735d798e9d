// menzar-convert: the converter's engine from the command line, for scripts and terminals. It
// prints the lines the Menzar window shows, and opens no window and no settings.

#include "cli/Commands.h"
#include "platform/StandardStreams.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "menzar-convert: <message>" on standard error; a usage error adds where to find the usage.
int Fail(std::string_view message, bool usage) {
    menzar::WriteStandardError("menzar-convert: " + std::string(message) + "\n");
    if (usage) menzar::WriteStandardError("Try 'menzar-convert --help'.\n");
    return menzar::ExitError;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        const std::vector<std::string> words = menzar::CommandArguments(argc, argv);
        const std::vector<std::string_view> arguments(words.begin(), words.end());
        const menzar::TCommandResult result =
            menzar::RunCommand(menzar::ParseCommandLine(arguments));
        menzar::WriteStandardOutput(result.Output);
        return result.Status;
    } catch (const menzar::EUsageError& error) {
        return Fail(error.what(), true);
    } catch (const std::exception& error) {
        return Fail(error.what(), false);
    }
}
