#pragma once
// Runs a built program as a separate process, as a shell would, and keeps what it wrote to each
// stream and how it ended.

#include "tests/program/ExecArguments.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace menzar {

struct TProgramRun {
    int ExitStatus = -1; // the exit code, or 128 + the signal that ended the program
    std::string Out;
    std::string Err;
};

// Runs program with the arguments in exactly the given environment ("NAME=value" entries) and
// the given working folder; the streams are captured through files, so any amount is kept.
inline TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment,
                              const std::string& folder = ".") {
    char outName[] = "/tmp/menzar-run-out-XXXXXX";
    char errName[] = "/tmp/menzar-run-err-XXXXXX";
    const int outFd = mkstemp(outName);
    const int errFd = mkstemp(errName);
    TProgramRun run;
    if (outFd < 0 || errFd < 0) {
        ADD_FAILURE() << "no temporary files";
        return run;
    }
    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argv = NullEnded(argvText);
    std::vector<std::string> envText = environment;
    const std::vector<char*> envp = NullEnded(envText);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        ADD_FAILURE() << "cannot start " << program << " in " << folder;
    }
    const auto slurp = [](const char* name) {
        std::ostringstream text;
        text << std::ifstream(name).rdbuf();
        return text.str();
    };
    run.Out = slurp(outName);
    run.Err = slurp(errName);
    close(outFd);
    close(errFd);
    std::remove(outName);
    std::remove(errName);
    return run;
}

} // namespace menzar
