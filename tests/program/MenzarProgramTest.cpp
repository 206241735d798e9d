// The window program started as a user starts it from a terminal, in an environment without any
// graphical display: it answers its command line and refuses to start the window, before any
// module runs.

#include "tests/program/RunProgram.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace menzar {
namespace {

namespace fs = std::filesystem;

class MenzarProgramTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/menzar-home-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        home_ = name;
    }
    void TearDown() override { fs::remove_all(home_); }

    // No DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM; a home of its own.
    TProgramRun Run(const std::vector<std::string>& arguments) const {
        return RunProgram(MENZAR_PROGRAM, arguments,
                          {"HOME=" + home_.string(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8"});
    }

    fs::path home_;
};

TEST_F(MenzarProgramTest, VersionPrintsTheTitleOfItsOwnVersionBlock) {
    const TProgramRun run = Run({"--version"});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out, "Menzar 1.1.1.0\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(MenzarProgramTest, HelpPrintsTheUsage) {
    const TProgramRun run = Run({"--help"});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_TRUE(run.Out.starts_with("Usage: menzar [--help | --version]\n")) << run.Out;
    EXPECT_EQ(run.Err, "");
}

TEST_F(MenzarProgramTest, AnUnknownOptionPrintsTheUsageToStandardErrorAndExitsWith2) {
    const TProgramRun run = Run({"--geometry"});
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "menzar: unknown option '--geometry'\n" + Run({"--help"}).Out);
}

TEST_F(MenzarProgramTest, WithoutADisplayItSaysSoAndTouchesNothing) {
    const TProgramRun run = Run({});
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "menzar: no graphical display; use menzar-convert on a terminal\n");
    // Neither the documents folder nor the settings were made: no module started.
    EXPECT_TRUE(fs::is_empty(home_));
}

// The desktop search hands whatever was typed to "--find": a query that reads like an option of the
// toolkit ("-stylesheet=FILE" opens and applies FILE) must stay text to search for. The window
// starts on Qt's offscreen platform; it has shown itself once it has read its settings file, and
// the style sheet, which Qt would read before the window is shown, must never have been opened.
TEST_F(MenzarProgramTest, AFindQueryIsNeverAnOptionOfTheToolkit) {
    const fs::path styleSheet = home_ / "red.qss";
    std::ofstream(styleSheet) << "* { background: red; }\n";
    const fs::path settings = home_ / ".config/Korvane/registry.reg";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << "Windows Registry Editor Version 5.00\n";

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const int styleWatch = inotify_add_watch(watch, styleSheet.c_str(), IN_OPEN);
    const int settingsWatch = inotify_add_watch(watch, settings.c_str(), IN_OPEN);
    ASSERT_GE(styleWatch, 0);
    ASSERT_GE(settingsWatch, 0);

    for (const std::string find : {"--find", "--find="}) {
        const bool glued = find.back() == '=';
        std::vector<std::string> argvText{MENZAR_PROGRAM};
        if (glued) {
            argvText.push_back(find + "-stylesheet=" + styleSheet.string());
        } else {
            argvText.push_back(find);
            argvText.push_back("-stylesheet=" + styleSheet.string());
        }
        std::vector<std::string> envText{"HOME=" + home_.string(),
                                         "PATH=/usr/bin:/bin",
                                         "LANG=C.UTF-8",
                                         "QT_QPA_PLATFORM=offscreen",
                                         "XDG_CONFIG_HOME=" + (home_ / ".config").string(),
                                         "XDG_RUNTIME_DIR=" + home_.string()};
        const std::vector<char*> argv = NullEnded(argvText);
        const std::vector<char*> envp = NullEnded(envText);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, MENZAR_PROGRAM, nullptr, nullptr, argv.data(), envp.data()), 0);

        bool shown = false;
        bool styleOpened = false;
        // Once shown, a little longer: the window paints after it has read its settings.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0) continue;
            const bool wasShown = shown;
            alignas(inotify_event) char events[4096];
            const ssize_t length = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                styleOpened = styleOpened || event->wd == styleWatch;
                shown = shown || event->wd == settingsWatch;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            if (shown && !wasShown)
                end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        EXPECT_TRUE(shown) << find << ": the window never read its settings";
        EXPECT_FALSE(styleOpened) << find << ": the toolkit opened the query's style sheet";
    }
    close(watch);
}

} // namespace
} // namespace menzar
