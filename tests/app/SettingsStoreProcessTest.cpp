// The settings store shared by several running programs, and programs that die while saving.

#include "app/SettingsStore.h"

#include "app/DataFolder.h"
#include "platform/linux/RegistryHive.h"
#include "tests/platform/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace menzar {
namespace {

namespace fs = std::filesystem;

const std::string kKey = "Software\\Korvane\\menzar";

// Runs `body` in a child process that exits with 0 when it returns and 1 when it raises.
pid_t Spawn(const std::function<void()>& body) {
    // The child leaves through _exit, so it neither runs the exit handlers nor flushes the output
    // buffers it copied from the test program.
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    return pid;
}

// The exit code of a child, or -1 when it did not exit normally.
int ExitCode(pid_t pid) {
    // Waiting also reaps the child. A child ended by a signal gives -1, which the kill test below
    // relies on.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SettingsStoreProcess : public ::testing::Test {
protected:
    // Declared before store, so the temporary home is there before the store opens its key.
    test::TempHome temp;
    SettingsStore store{kKey};
};

TEST_F(SettingsStoreProcess, TwoProgramsWritingAtOnceLoseNothing) {
    constexpr int kWrites = 200;
    // The pipe is a starting gate. Each child blocks in read until every write end is closed and
    // then gets 0. It must close its own copy of that end first, or it would wait for itself
    // forever.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const auto writer = [&](char program) {
        return Spawn([&, program] {
            close(start[1]);
            char ignored;
            if (read(start[0], &ignored, 1) != 0) _exit(2);
            for (int i = 0; i < kWrites; ++i)
                store.WriteInt("Settings", program + std::to_string(i), i);
        });
    };
    const pid_t a = writer('A');
    const pid_t b = writer('B');
    close(start[0]);
    close(start[1]); // both start now
    EXPECT_EQ(ExitCode(a), 0);
    EXPECT_EQ(ExitCode(b), 0);
    // The 400 names are all different, so an entry is missing only if one program saved over the
    // other's work.
    for (const char program : {'A', 'B'})
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(store.ReadInt("Settings", program + std::to_string(i), -1), i)
                << program << i;
}

// The text saved at step i: its letter and length tell a whole text from a torn one.
std::string Payload(int i) {
    return std::string(60000, static_cast<char>('a' + i % 26)) + ":" + std::to_string(i);
}

bool IsWholePayload(const std::string& text) {
    const std::size_t colon = text.find(':');
    return colon != std::string::npos && text == Payload(std::stoi(text.substr(colon + 1)));
}

TEST_F(SettingsStoreProcess, AProgramKilledWhileSavingLeavesAWholeEarlierHive) {
    store.WriteText("Settings", "Blob", Payload(0));
    // A fixed seed gives the same pauses of up to 30 ms in every run, though where a kill lands
    // still varies.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> pause(0, 30000);
    int last = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = Spawn([&] {
            for (int i = last + 1;; ++i) {
                store.WriteText("Settings", "Blob", Payload(i));
                store.WriteInt("Settings", "Saved", i);
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        kill(saver, SIGKILL);
        // Shows that the kill ended the child, and not a save that raised, which would give 1.
        EXPECT_EQ(ExitCode(saver), -1);

        ASSERT_TRUE(ParseHive(test::FileBytes(temp.Hive())).complete) << "round " << round;
        const std::string blob = store.ReadText("Settings", "Blob", "");
        ASSERT_TRUE(IsWholePayload(blob)) << "round " << round;
        last = std::stoi(blob.substr(blob.find(':') + 1));
        const int saved = store.ReadInt("Settings", "Saved", 0);
        // The blob is saved first, so a kill between the two writes leaves the number one behind.
        EXPECT_TRUE(saved == last || saved == last - 1) << saved << " after blob " << last;
        // Brings both back into step. Without this, a number already one behind could be two
        // behind after the next round's kill.
        store.WriteInt("Settings", "Saved", last);
    }
    EXPECT_FALSE(fs::exists(temp.Hive().string() + ".bad"));
}

TEST_F(SettingsStoreProcess, WithoutAHomeFolderThereIsNoDocumentsFolder) {
    if (geteuid() != 0)
        GTEST_SKIP()
            << "needs a user without a password entry, which only the superuser can become";
    const test::ScopedEnv home("HOME", std::nullopt);
    const pid_t child = Spawn([] {
        // The group is changed first, because a process that has given up the superuser may no
        // longer change it.
        if (setgid(4000321) != 0 || setuid(4000321) != 0) _exit(2);
        try {
            PrepareDataFolder();
        } catch (const Exception& e) {
            _exit(e.Message() == "Could not find My Documents folder location." ? 0 : 3);
        }
        _exit(4);
    });
    EXPECT_EQ(ExitCode(child), 0);
}

} // namespace
} // namespace menzar
