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

// Where one of the program's standard streams goes.
enum class TSink {
    Pipe,    // a pipe, read into TRun
    File,    // a file, read into TRun when the program has ended (Windows)
    Console, // the console screen given, which the test reads itself (Windows)
    Refused, // a stream that refuses every write
};

struct TStreams {
    TSink out = TSink::Pipe;
    TSink err = TSink::Pipe;
    void* console = nullptr; // the console screen of TSink::Console
};

// Runs `program` (its path as the build names it; on Windows, from the test program's folder) with
// these arguments and waits for its end. On Windows an argument's UTF-8 may hold the three-byte
// pattern of a surrogate ("\xed\xb0\x80"): the program gets that lone surrogate.
TRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                const TStreams& streams = {});

} // namespace menzar::test
