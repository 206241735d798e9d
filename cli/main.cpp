// menzar-convert: the converter's engine from the command line, for scripts and terminals. It
// prints the lines the Menzar window shows, and opens no window and no settings.

#include "cli/Commands.h"
#include "cli/MessageText.h"
#include "platform/StandardStreams.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "menzar-convert: <message>" on standard error, bytes that are not UTF-8 escaped; a usage error
// adds where to find the usage.
int Fail(std::string_view message, bool usage) {
    menzar::WriteStandardError("menzar-convert: " + menzar::EscapedText(message) + "\n");
    if (usage) menzar::WriteStandardError("Try 'menzar-convert --help'.\n");
    return menzar::ExitError;
}

// The command's result; a conversion asked for as JSON that fails also answers with its error
// object on standard output, as a line of a batch does, before the message goes to standard error.
menzar::TCommandResult Run(const menzar::TCommand& command) {
    try {
        return menzar::RunCommand(command);
    } catch (const menzar::Exception& error) {
        if (command.Json && command.Kind == menzar::TCommandKind::Convert)
            menzar::WriteStandardOutput(menzar::JsonError(error.Message()) + "\n");
        throw;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        const std::vector<std::string> words = menzar::CommandArguments(argc, argv);
        const std::vector<std::string_view> arguments(words.begin(), words.end());
        const menzar::TCommand command = menzar::ParseCommandLine(arguments);
        if (command.Kind == menzar::TCommandKind::Batch)
            return menzar::RunBatch(
                command, menzar::ReadStandardInput,
                [](const std::string& line) { menzar::WriteStandardOutput(line + "\n"); });
        const menzar::TCommandResult result = Run(command);
        menzar::WriteStandardOutput(result.Output);
        return result.Status;
    } catch (const menzar::EUsageError& error) {
        return Fail(error.what(), true);
    } catch (const std::exception& error) {
        return Fail(error.what(), false);
    }
}
