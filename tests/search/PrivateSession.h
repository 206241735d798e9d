#pragma once
// A private desktop session for the service's tests: an X server of its own (Xvfb) and a session
// bus of its own (dbus-daemon) whose service folder is a staged installation's, so that the bus
// starts the service through the installed activation file. The test process adopts every
// orphan started under it (a child subreaper), so the helpers the service leaves running in the
// background are its children: a test can wait for them, and nothing outlives the session.

#include "tests/program/ExecArguments.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace menzar {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts program with the arguments and environment; its standard output goes to outFd (or
// /dev/null when negative), its standard error to errFd (or this process's when negative).
// Returns its process id, or -1.
inline pid_t Start(const std::string& program, std::vector<std::string> arguments,
                   std::vector<std::string> environment, int outFd = -1, int errFd = -1) {
    arguments.insert(arguments.begin(), program);
    const std::vector<char*> argv = NullEnded(arguments);
    const std::vector<char*> envp = NullEnded(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// The first line program writes (without its "\n"), read within the time; empty when none came.
inline std::string FirstLineOf(const std::string& program, std::vector<std::string> arguments,
                               const std::vector<std::string>& environment, pid_t& pid) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    pid = Start(program, std::move(arguments), environment, fds[1]);
    close(fds[1]);
    std::string line;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    return line;
}

// Waits for any child that has ended, within the time; its process id, or 0 when none ended.
inline pid_t ReapAny(std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    do {
        const pid_t pid = waitpid(-1, nullptr, WNOHANG);
        if (pid != 0) return pid < 0 ? 0 : pid;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < end);
    return 0;
}

class TPrivateSession {
public:
    explicit TPrivateSession(const fs::path& serviceFolder) {
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        char name[] = "/tmp/menzar-session-XXXXXX";
        folder_ = mkdtemp(name);
        fs::create_directory(Home());
        display_ = ":" + FirstLineOf("/usr/bin/Xvfb", {"-displayfd", "1", "-nolisten", "tcp"},
                                     {"PATH=/usr/bin:/bin"}, xvfb_);
        const fs::path config = folder_ / "bus.conf";
        std::ofstream(config)
            << "<busconfig><type>session</type>"
            << "<listen>unix:dir=" << folder_.string() << "</listen>"
            << "<servicedir>" << serviceFolder.string() << "</servicedir>"
            << "<policy context=\"default\"><allow send_destination=\"*\"/>"
            << "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
        // Services the bus starts inherit this environment: an empty home of their own, the
        // private display, a plain locale.
        address_ =
            FirstLineOf("/usr/bin/dbus-daemon",
                        {"--config-file=" + config.string(), "--nofork", "--print-address=1"},
                        Environment(), bus_);
    }

    ~TPrivateSession() { End(); }

    // Ends the bus and the X server, whose ends take every client with them, and waits for every
    // child; false when one outlives them.
    bool End() {
        for (const pid_t pid : {bus_, xvfb_})
            if (pid > 0) kill(pid, SIGTERM);
        bus_ = xvfb_ = -1;
        while (ReapAny(10s) > 0) {
        }
        fs::remove_all(folder_);
        return waitpid(-1, nullptr, WNOHANG) == -1;
    }

    TPrivateSession(const TPrivateSession&) = delete;
    TPrivateSession& operator=(const TPrivateSession&) = delete;

    const std::string& Address() const { return address_; }
    fs::path Home() const { return folder_ / "home"; }
    std::vector<std::string> Environment() const {
        return {"PATH=/usr/bin:/bin",      "LANG=C.UTF-8",
                "HOME=" + Home().string(), "XDG_CONFIG_HOME=" + (Home() / ".config").string(),
                "DISPLAY=" + display_,     "DBUS_SESSION_BUS_ADDRESS=" + address_};
    }
    pid_t Bus() const { return bus_; }
    pid_t XServer() const { return xvfb_; }

private:
    fs::path folder_;
    pid_t xvfb_ = -1;
    pid_t bus_ = -1;
    std::string display_;
    std::string address_;
};

} // namespace menzar
