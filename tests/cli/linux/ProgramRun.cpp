// Linux: posix_spawn, pipes read with poll; a refused stream is /dev/full.
#include "tests/cli/ProgramRun.h"
#include "tests/program/ExecArguments.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace menzar::test {
namespace {

// A pipe whose ends are closed when it goes.
class TPipe {
public:
    TPipe() {
        // O_CLOEXEC closes both ends in the started program, which keeps only the copies made by
        // dup2, as these do not inherit the flag.
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;
    ~TPipe() {
        CloseWriteEnd();
        close(ends_[0]);
    }
    int ReadEnd() const { return ends_[0]; }
    int WriteEnd() const { return ends_[1]; }
    void CloseWriteEnd() {
        if (ends_[1] >= 0) close(ends_[1]);
        // The -1 keeps the destructor from closing the same number again, which might by then
        // belong to another file.
        ends_[1] = -1;
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

// Gives the child's stream `fd` the pipe's writing end, or /dev/full for a refused stream.
void Connect(posix_spawn_file_actions_t& actions, int fd, TSink sink, const TPipe& pipe) {
    // Every write to /dev/full fails with ENOSPC. The pipe then stays without a writer in the
    // child and simply reads as ended.
    if (sink == TSink::Refused)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, pipe.WriteEnd(), fd);
}

} // namespace

TRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                const TStreams& streams) {
    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // The pointers lead into the strings of `argvText`, which must stay unchanged until the
    // program is started.
    const std::vector<char*> argv = NullEnded(argvText);

    for (const TSink sink : {streams.out, streams.err})
        if (sink != TSink::Pipe && sink != TSink::Refused)
            throw std::invalid_argument("files and consoles are the Windows runner's");
    TPipe out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    Connect(actions, STDOUT_FILENO, streams.out, out);
    Connect(actions, STDERR_FILENO, streams.err, err);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    // While this process holds a writing end, read never reports the end of that pipe and the loop
    // below would not finish.
    out.CloseWriteEnd();
    err.CloseWriteEnd();

    TRun run;
    // Both pipes are watched together, since a program blocked on one full pipe would never end
    // the other.
    std::array<pollfd, 2> fds{{{out.ReadEnd(), POLLIN, 0}, {err.ReadEnd(), POLLIN, 0}}};
    std::array<std::string*, 2> texts{&run.out, &run.err};
    for (int open = 2; open > 0;) {
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            throw std::runtime_error("poll");
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll skips negative descriptors; the real one stays with its TPipe, which closes
                // it.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gets 128 plus its number, as in a shell: SIGABRT, 6, gives 134.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace menzar::test
