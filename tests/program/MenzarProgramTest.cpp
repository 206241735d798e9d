// The window program started as a user starts it from a terminal, in an environment without any
// graphical display: it answers its command line and refuses to start the window, before any
// module runs.

#include "tests/program/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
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

} // namespace
} // namespace menzar
