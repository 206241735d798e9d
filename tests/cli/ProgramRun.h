#pragma once
// Test support: a program run as a script runs it, with arguments that pass no shell, its standard
// output and error captured, and its exit status.

#include <string>
#include <vector>

namespace menzar::test {

struct TRun {
    std::string out;
    std::string err;
    int status = -1;
};

enum class TOutput {
    Captured, // standard output is read into TRun::out
    Refused,  // standard output refuses every write
    Console,  // both streams write on the console screen given (Windows)
};

// Runs `program` (its path as the build names it; on Windows, from the test program's folder) with
// these arguments and waits for its end.
TRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                TOutput output = TOutput::Captured, void* console = nullptr);

} // namespace menzar::test
