#pragma once
// A command-line program's arguments and its standard output and error, as UTF-8 texts whatever
// the system: on Windows the arguments are read as UTF-16 from the process's command line, and a
// console is given UTF-16, so that "m³", "°F" and "·" show as they are; a pipe or a file gets the
// UTF-8 bytes, with "\n" line ends as written. Standard input is read as the bytes it holds.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// The arguments after the program's name, in UTF-8. argc and argv are main's, used where the
// system passes the arguments as they are (Linux): bytes that are not UTF-8 stay as they are. On
// Windows, where the system's comparison would take such text for names it is not, an argument
// with a lone surrogate raises Exception("lone surrogate in argument 'ft\xed\xb0\x80'"), the
// surrogate as its three-byte pattern.
std::vector<std::string> CommandArguments(int argc, char* argv[]);

// Reads the next bytes of standard input into the buffer, as many as are there up to its size,
// waiting for at least one: their count, 0 at the end of the input. Raises Exception("read error:
// <the system's reason>") when the input cannot be read.
std::size_t ReadStandardInput(std::span<char> buffer);

// Writes the whole text on standard output and flushes it. Raises Exception("write error: <the
// system's reason>") when the output refuses it (a full disc, a closed pipe).
void WriteStandardOutput(std::string_view text);

// Writes the whole text on standard error; a failure there has nowhere to be reported.
void WriteStandardError(std::string_view text) noexcept;

} // namespace menzar
