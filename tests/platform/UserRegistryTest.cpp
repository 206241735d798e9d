/*
 * Drives TUserRegistry sessions against a real hive file in a temporary home, and checks what
 * reaches the disk, when it does, and how failures read. A session's lifetime matters here, so
 * inner braces end one before its effects are checked. The file is judged from outside the
 * session: by its inode, by a separate RegistryHive reading, or by counted renames and fsyncs. The
 * failure test puts obstacles where the hive, its lock, its temporary file or its folders belong
 * and compares whole messages.
 */
#include "platform/Registry.h"

#include "platform/linux/RegistryHive.h"
#include "tests/platform/CountedHiveCalls.h"
#include "tests/platform/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

const std::string kKey = "Software\\Korvane\\menzar\\Settings";

// A changed number shows that the file was replaced by a new one. A missing file gives 0, since st
// starts zeroed.
ino_t Inode(const fs::path& file) {
    struct stat st {};
    stat(file.c_str(), &st);
    return st.st_ino;
}

// Only ERegistryAccess is caught; another exception leaves the helper and fails the test. The
// fixed text for success lets one table column expect either outcome.
std::string MessageOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const ERegistryAccess& error) {
        return error.Message();
    }
    return "no failure";
}

class UserRegistryTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so HOME points at a fresh folder before the
    // body opens a session.
    test::TempHome temp;
    const RegValue family{"ConvFamily", RegKind::Dword, DwordData(3)};
};

TEST_F(UserRegistryTest, WhatIsStoredAlreadyIsNotWrittenAgain) {
    {
        const TUserRegistry registry;
        registry.CreateKey(kKey);
        registry.SetValue(kKey, family);
    }
    const ino_t written = Inode(temp.Hive());
    // While another program holds the lock, what changes nothing still succeeds, and at once.
    const int held = open((temp.Hive().string() + ".lock").c_str(), O_RDWR);
    // A flock belongs to the open file description, so this one also shuts out other openings
    // within this process and can play the other program. The open above creates nothing: it
    // relies on the first session having left the lock file behind.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    {
        const TUserRegistry registry;
        registry.CreateKey(kKey);
        // The same key in other letter case and with a trailing backslash, so there is nothing to
        // create.
        registry.CreateKey("SOFTWARE\\korvane\\MENZAR\\settings\\");
        registry.SetValue(kKey, family);
        registry.SetValue("software\\korvane\\MENZAR\\settings",
                          {"convfamily", family.kind, family.data});
        EXPECT_EQ(registry.QueryValue(kKey, "ConvFamily"), family);
    }
    // Closing the descriptor releases the lock, which the session below needs for its real change.
    close(held);
    EXPECT_EQ(Inode(temp.Hive()), written);
    {
        const TUserRegistry registry;
        registry.SetValue(kKey, {"ConvFamily", RegKind::Dword, DwordData(4)});
    }
    // The counterpart of the check above: going from 3 to 4 does replace the file, so an unchanged
    // inode means that nothing was written.
    EXPECT_NE(Inode(temp.Hive()), written);
}

TEST_F(UserRegistryTest, EveryWriteIsVisibleBeforeTheSessionEnds) {
    const TUserRegistry writer;
    writer.CreateKey(kKey);
    for (std::uint32_t value = 0; value < 3; ++value) {
        writer.SetValue(kKey, {"ConvFamily", RegKind::Dword, DwordData(value)});
        // A separate reading of the file while the writer is still alive, so the value cannot come
        // from the writer's own memory.
        EXPECT_EQ(RegistryHive(temp.Hive()).Read().Find(kKey, "ConvFamily")->data,
                  DwordData(value));
    }
}

TEST_F(UserRegistryTest, ASessionFlushesWhatItWroteOnceAsItEnds) {
    const test::CountedHiveCalls counted;
    {
        const TUserRegistry registry;
        registry.CreateKey(kKey);
        for (std::uint32_t value = 0; value < 3; ++value)
            registry.SetValue(kKey, {"ConvFamily", RegKind::Dword, DwordData(value)});
        // One rename for the new key and one for each of the values 0, 1 and 2.
        EXPECT_EQ(counted.renames, 4);
        EXPECT_EQ(counted.fsyncs, 0);
    }
    EXPECT_EQ(counted.fsyncs, 2) << "the file and its folder, once";
    {
        const TUserRegistry registry;
        // An edit without a value creates just its key. The three edits share one replacement of
        // the file, so the running totals go from 4 renames to 5 and from 2 fsyncs to 4.
        registry.Apply({{kKey + "\\Sub", std::nullopt},
                        {kKey, RegValue{"ConvValue", RegKind::Sz, "2\0"s}},
                        {kKey, family}});
    }
    EXPECT_EQ(counted.renames, 5) << "many writes, one change";
    EXPECT_EQ(counted.fsyncs, 4);
    EXPECT_TRUE(RegistryHive(temp.Hive()).Read().HasKey(kKey + "\\Sub"));
    EXPECT_EQ(TUserRegistry().QueryValue(kKey, "ConvFamily"), family);
}

TEST_F(UserRegistryTest, AReadingOnceSessionAnswersFromItsFirstReading) {
    const TUserRegistry writer;
    writer.SetValue(kKey, family);
    const TUserRegistry once(TUserRegistry::Reads::Once);
    // This first query fixes what the session sees, so it has to come before the second write.
    EXPECT_EQ(once.QueryValue(kKey, "ConvFamily"), family);
    writer.SetValue(kKey, {"ConvFamily", RegKind::Dword, DwordData(4)});
    EXPECT_EQ(once.QueryValue(kKey, "ConvFamily"), family);
    EXPECT_EQ(TUserRegistry().QueryValue(kKey, "ConvFamily")->data, DwordData(4));
}

TEST_F(UserRegistryTest, OnlySettingsWithNothingReadableAreUnreadable) {
    struct Row {
        std::optional<std::string> file;
        bool unreadable;
    };
    // No file, an empty file and a bare header count as readable. Garbage alone does not, but one
    // key after it is enough.
    const std::vector<Row> rows = {
        {std::nullopt, false},
        {"", false},
        {"Windows Registry Editor Version 5.00\n", false},
        {"garbage\n", true},
        {"garbage\n[HKEY_CURRENT_USER\\K]\n", false},
    };
    for (const Row& row : rows) {
        fs::remove_all(temp.Home() / ".config");
        if (row.file) {
            fs::create_directories(temp.ConfigFolder());
            test::WriteFileBytes(temp.Hive(), *row.file);
        }
        EXPECT_EQ(TUserRegistry().Unreadable(), row.unreadable) << row.file.value_or("none");
    }
}

TEST_F(UserRegistryTest, ASessionEndsQuietlyWhenItsFileHasGone) {
    {
        const TUserRegistry registry;
        registry.SetValue(kKey, family);
        // The folder goes while the session still has its write to flush; ending it must neither
        // fail nor bring the folder back.
        fs::remove_all(temp.Home() / ".config");
    }
    EXPECT_FALSE(fs::exists(temp.Home() / ".config"));
}

TEST_F(UserRegistryTest, FailuresNameTheFileAndTheSystemsReason) {
    const std::string hive = temp.Hive().string();
    const std::string folder = temp.ConfigFolder().string();
    // Puts an obstacle at `path` in the settings folder, which is otherwise empty.
    const auto inFolder = [&](const std::function<void(const fs::path&)>& make,
                              const fs::path& path) {
        // make and path are copied because they are parameters of inFolder, gone by the time the
        // row is run.
        return [&, make, path] {
            fs::create_directories(temp.ConfigFolder());
            make(path);
        };
    };
    const auto folderAt = [](const fs::path& path) { fs::create_directories(path); };
    // Opening a fifo plainly for reading waits for a writer, so such a row would hang if the hive
    // were opened that way.
    const auto fifoAt = [](const fs::path& path) { mkfifo(path.c_str(), 0600); };
    struct Row {
        std::function<void()> obstruct;
        std::string write, read;
    };
    const std::vector<Row> rows = {
        // What is no regular file reads as no file, and is never waited on.
        {inFolder(folderAt, hive), hive + ": Is a directory", "no failure"},
        {inFolder(fifoAt, hive), hive + ": Not a regular file", "no failure"},
        {inFolder(folderAt, hive + ".lock"), hive + ".lock: Is a directory", "no failure"},
        {inFolder(fifoAt, hive + ".lock"), hive + ".lock: Not a regular file", "no failure"},
        {inFolder(folderAt, hive + ".tmp"), hive + ".tmp: Is a directory", "no failure"},
        {[&] {
             // A plain file takes the settings folder's place here, and that of .config above it
             // in the next row; both messages name the settings folder.
             fs::create_directories(temp.Home() / ".config");
             test::WriteFileBytes(temp.ConfigFolder(), "");
         },
         folder + ": Not a directory", "no failure"},
        {[&] { test::WriteFileBytes(temp.Home() / ".config", ""); }, folder + ": Not a directory",
         "no failure"},
    };
    for (const Row& row : rows) {
        fs::remove_all(temp.Home() / ".config");
        row.obstruct();
        const TUserRegistry registry;
        EXPECT_EQ(MessageOf([&] { registry.SetValue(kKey, family); }), row.write);
        EXPECT_EQ(MessageOf([&] { registry.CreateKey(kKey); }), row.write);
        EXPECT_EQ(MessageOf([&] { registry.QueryValue(kKey, "ConvFamily"); }), row.read);
    }

    fs::remove_all(temp.Home() / ".config");
    // Declared after the fixture's temp and destroyed before it, so the folder is writable again
    // when the temporary home is removed.
    const test::ReadOnlyFolder readOnly(temp.Home());
    const TUserRegistry registry;
    EXPECT_EQ(MessageOf([&] { registry.SetValue(kKey, family); }), folder + ": Permission denied");
    EXPECT_EQ(registry.QueryValue(kKey, "ConvFamily"), std::nullopt);
}

} // namespace
} // namespace menzar
