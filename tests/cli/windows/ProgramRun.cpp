// Windows: CreateProcessW with a command line quoted as CommandLineToArgvW splits it, both pipes
// read by threads of their own; a refused output is a pipe whose reading end is already closed.
// The program gets no console of its own: a console screen it should write on is given.
#include "tests/cli/ProgramRun.h"

#include "platform/ProgramFile.h"
#include "platform/windows/Utf16.h"

#include <windows.h>

#include <stdexcept>
#include <thread>

namespace menzar::test {
namespace {

// One argument as the command line carries it: quoted when it is empty or holds a space, a tab or
// a quote; backslashes are doubled only before a quote.
std::wstring Quoted(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// A handle closed when it goes.
class THandle {
public:
    THandle() = default;
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    ~THandle() { Close(); }
    HANDLE* Out() { return &handle_; }
    HANDLE Get() const { return handle_; }
    void Close() {
        if (handle_ != nullptr) CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// A pipe whose writing end the child inherits.
struct TPipe {
    TPipe() {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        if (!CreatePipe(Read.Out(), Write.Out(), &inherited, 0))
            throw std::runtime_error("CreatePipe");
        SetHandleInformation(Read.Get(), HANDLE_FLAG_INHERIT, 0);
    }
    THandle Read;
    THandle Write;
};

void ReadAll(HANDLE pipe, std::string& text) {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
}

} // namespace

TRun RunProgram(const std::string& program, const std::vector<std::string>& args, TOutput output,
                void* console) {
    const std::string self = RunningProgramPath();
    const std::wstring path = Utf16(self.substr(0, self.find_last_of("\\/") + 1) + program);
    std::wstring commandLine = Quoted(path);
    for (const std::string& arg : args)
        commandLine += L" " + Quoted(Utf16(arg));

    TPipe out, err;
    if (output == TOutput::Refused) out.Read.Close();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output == TOutput::Console ? console : out.Write.Get();
    startup.hStdError = output == TOutput::Console ? console : err.Write.Get();
    PROCESS_INFORMATION process{};
    // On a console screen the program shares the test's console; otherwise it has none.
    const DWORD flags = output == TOutput::Console ? 0 : CREATE_NO_WINDOW;
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                        nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + program);
    CloseHandle(process.hThread);
    out.Write.Close();
    err.Write.Close();

    TRun run;
    std::thread outReader;
    if (output == TOutput::Captured)
        outReader = std::thread(ReadAll, out.Read.Get(), std::ref(run.out));
    ReadAll(err.Read.Get(), run.err);
    if (outReader.joinable()) outReader.join();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    run.status = static_cast<int>(code);
    return run;
}

} // namespace menzar::test
