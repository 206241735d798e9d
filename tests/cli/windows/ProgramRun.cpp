// Windows: CreateProcessW with a command line quoted as CommandLineToArgvW splits it. Each standard
// stream gets its own kind of handle: a pipe read by a thread of its own, a file read back at the
// end, a console screen the test gives, or a pipe whose reading end is already closed. With a
// console screen the program shares the test's console; otherwise it gets none.
#include "tests/cli/ProgramRun.h"

#include "platform/ProgramFile.h"
#include "platform/windows/Utf16.h"

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace menzar::test {
namespace {

// Whether the UTF-8 pattern of a surrogate (0xED, 0xA0-0xBF, 0x80-0xBF) begins at `at`.
bool SurrogateAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    return at + 2 < text.size() && byte(0) == 0xED && (byte(1) & 0xE0) == 0xA0 &&
           (byte(2) & 0xC0) == 0x80;
}

// The argument as UTF-16; the pattern of a surrogate becomes that surrogate alone.
std::wstring Wide(std::string_view arg) {
    std::wstring wide;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < arg.size(); ++at) {
        if (!SurrogateAt(arg, at)) continue;
        wide += Utf16(arg.substr(begin, at - begin));
        wide += static_cast<wchar_t>(0xD000 | ((arg[at + 1] & 0x3F) << 6) | (arg[at + 2] & 0x3F));
        begin = at + 3;
        at += 2;
    }
    return wide + Utf16(arg.substr(begin));
}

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
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

void ReadAll(HANDLE source, std::string& text) {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(source, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
}

// One standard stream of the program, of the kind asked for, and what the test reads of it.
class TStream {
public:
    TStream(TSink sink, HANDLE console) : sink_(sink) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        if (sink == TSink::Console) {
            console_ = console;
        } else if (sink == TSink::File) {
            wchar_t folder[MAX_PATH + 1];
            wchar_t path[MAX_PATH + 1];
            if (GetTempPathW(MAX_PATH + 1, folder) == 0 ||
                GetTempFileNameW(folder, L"mzc", 0, path) == 0)
                throw std::runtime_error("GetTempFileName");
            *own_.Out() = CreateFileW(
                path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
            if (own_.Get() == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateFile");
        } else {
            if (!CreatePipe(own_.Out(), child_.Out(), &inherited, 0))
                throw std::runtime_error("CreatePipe");
            SetHandleInformation(own_.Get(), HANDLE_FLAG_INHERIT, 0);
            if (sink == TSink::Refused) own_.Close();
        }
    }

    // The handle the program writes on.
    HANDLE ForChild() const {
        return sink_ == TSink::Console ? console_
               : sink_ == TSink::File  ? own_.Get()
                                       : child_.Get();
    }

    // Once the program has started: the pipe's writing end is the program's alone, and a thread
    // reads what comes through it into `text`.
    void StartReading(std::string& text) {
        child_.Close();
        if (sink_ == TSink::Pipe) reader_.emplace(ReadAll, own_.Get(), std::ref(text));
    }

    // Once the program has ended: the rest of the pipe, or the whole file.
    void FinishReading(std::string& text) {
        if (reader_) reader_->join();
        if (sink_ != TSink::File) return;
        SetFilePointer(own_.Get(), 0, nullptr, FILE_BEGIN);
        ReadAll(own_.Get(), text);
    }

private:
    TSink sink_;
    HANDLE console_ = nullptr;
    THandle own_;   // the pipe's reading end, or the file
    THandle child_; // the pipe's writing end, until the program has it
    std::optional<std::thread> reader_;
};

} // namespace

TRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                const TStreams& streams) {
    const std::string self = RunningProgramPath();
    const std::wstring path = Utf16(self.substr(0, self.find_last_of("\\/") + 1) + program);
    std::wstring commandLine = Quoted(path);
    for (const std::string& arg : args)
        commandLine += L" " + Quoted(Wide(arg));

    TStream out(streams.out, streams.console);
    TStream err(streams.err, streams.console);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out.ForChild();
    startup.hStdError = err.ForChild();
    PROCESS_INFORMATION process{};
    const bool console = streams.out == TSink::Console || streams.err == TSink::Console;
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        console ? 0 : CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + program);
    CloseHandle(process.hThread);

    TRun run;
    out.StartReading(run.out);
    err.StartReading(run.err);
    WaitForSingleObject(process.hProcess, INFINITE);
    out.FinishReading(run.out);
    err.FinishReading(run.err);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    run.status = static_cast<int>(code);
    return run;
}

} // namespace menzar::test
