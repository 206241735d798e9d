#pragma once
// A command-line program's arguments and its standard output and error, as UTF-8 texts whatever
// the system: on Windows the arguments are read as UTF-16 from the process's command line, and a
// console is given UTF-16, so that "m³", "°F" and "·" show as they are; a pipe or a file gets the
// UTF-8 bytes, with "\n" line ends as written.

#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// The arguments after the program's name, in UTF-8. argc and argv are main's, used where the
// system passes the arguments as they are (Linux).
std::vector<std::string> CommandArguments(int argc, char* argv[]);

// Writes the whole text on standard output and flushes it. Raises Exception("write error: <the
// system's reason>") when the output refuses it (a full disc, a closed pipe).
void WriteStandardOutput(std::string_view text);

// Writes the whole text on standard error; a failure there has nowhere to be reported.
void WriteStandardError(std::string_view text) noexcept;

} // namespace menzar
