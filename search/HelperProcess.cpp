#include "search/HelperProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace menzar {
namespace {

// The system's reason for the error number.
EStartError StartError(int error) {
    return EStartError(std::strerror(error));
}

// The read end of a pipe that already holds the whole text and whose write end is closed, so
// that the reader finds the text and then its end. The text must fit the pipe.
Fd InputHolding(const std::string& text) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw StartError(errno);
    Fd read(ends[0]);
    const Fd write(ends[1]);
    // A text longer than the pipe holds fails here rather than waiting for a reader.
    if (fcntl(write.Get(), F_SETFL, O_NONBLOCK) != 0) throw StartError(errno);
    if (::write(write.Get(), text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw EStartError("text too long for a pipe");
    return read;
}

// The program's file: the first regular file of that name on PATH that may be executed. Looked
// up here, so that a missing program costs no process.
std::string ProgramFile(const std::string& program) {
    const char* const path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (true) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::filesystem::path file =
            std::filesystem::path(end == 0 ? "." : folders.substr(0, end)) / program;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0)
            return file;
        if (end == folders.size()) throw EStartError("not found");
        folders.remove_prefix(end + 1);
    }
}

// Starts the program; its process id.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, int input) {
    const std::string file = ProgramFile(program);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // glibc reports a program that cannot be run here, not through the child's end.
    const int error = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw StartError(error);
    return pid;
}

// A process descriptor for the child, which stays the child's until it is waited for.
Fd ProcessOf(pid_t pid) {
    // By the system call: glibc's header declares pidfd_open without C linkage.
    Fd process(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
    if (!process) {
        const int error = errno;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw StartError(error);
    }
    return process;
}

} // namespace

THelperProcess::THelperProcess(const std::string& program,
                               const std::vector<std::string>& arguments, const std::string& input)
    : pid_(Spawn(program, arguments, InputHolding(input).Get())), process_(ProcessOf(pid_)),
      ended_(process_.Get(), QSocketNotifier::Read) {
    connect(&ended_, &QSocketNotifier::activated, this, &THelperProcess::Reap);
}

THelperProcess::~THelperProcess() {
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void THelperProcess::Kill() {
    if (pid_ >= 0) kill(pid_, SIGKILL);
}

void THelperProcess::Reap() {
    ended_.setEnabled(false);
    waitpid(std::exchange(pid_, -1), nullptr, 0);
    emit Ended();
}

} // namespace menzar
