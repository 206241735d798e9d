#include "platform/ReentrantRWLock.h"
#include "registry/ConvUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace menzar {
namespace {

using namespace std::chrono_literals;
using ReadGuard = ReentrantRWLock::ReadGuard;
using WriteGuard = ReentrantRWLock::WriteGuard;

// The scheduling state of one of this process's threads ('R' running, 'S' asleep, ...), or 0 once
// the thread has ended. The state follows the thread's name in parentheses, which may hold blanks.
char StateOf(pid_t thread) {
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    const std::size_t nameEnd = stat.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < stat.size() ? stat[nameEnd + 2] : 0;
}

// Runs takeLock on a new thread and returns once that thread sleeps in it: its take of the lock is
// then certainly waiting. The thread first takes its reader slot and then gives its id: after
// that, nothing but the lock can put it to sleep. A thread that ends instead never waited.
std::thread StartWaiting(std::function<void()> takeLock) {
    std::atomic<pid_t> id = 0;
    std::thread thread([&id, takeLock = std::move(takeLock)] {
        {
            ReentrantRWLock own;
            ReadGuard slot(own);
        }
        id = ::gettid(); // its last use of id
        takeLock();
    });
    pid_t tid = 0;
    while ((tid = id) == 0)
        std::this_thread::yield();
    for (char state = StateOf(tid); state != 'S'; state = StateOf(tid)) {
        if (state == 0) {
            ADD_FAILURE() << "the thread got through without waiting";
            break;
        }
        std::this_thread::yield();
    }
    return thread;
}

TEST(ReentrantRWLock, AReaderReentersWhileAWriterWaits) {
    ReentrantRWLock lock;
    std::atomic<bool> written = false;
    std::thread writer;
    {
        ReadGuard outer(lock);
        writer = StartWaiting([&] {
            WriteGuard guard(lock);
            written = true;
        });
        ReadGuard inner(lock);
        ReadGuard innermost(lock);
        EXPECT_FALSE(written);
    }
    writer.join();
    EXPECT_TRUE(written);
}

TEST(ReentrantRWLock, AWriterReentersAsReaderAndWriterAndExcludesOthersUntilTheLastRelease) {
    ReentrantRWLock lock;
    std::atomic<int> read = 0;
    const auto reader = [&] {
        ReadGuard guard(lock);
        ++read;
    };
    std::thread early;
    std::thread late;
    {
        WriteGuard outer(lock);
        {
            ReadGuard nestedRead(lock);
            WriteGuard nestedWrite(lock);
            early = StartWaiting(reader);
        }
        late = StartWaiting(reader); // the nested releases let no one in
        EXPECT_EQ(read, 0);
    }
    early.join();
    late.join();
    EXPECT_EQ(read, 2);
}

TEST(ReentrantRWLock, ReleasingTheWriteGuardFirstLeavesAReadLock) {
    ReentrantRWLock lock;
    std::atomic<bool> written = false;
    std::thread writer;
    {
        auto write = std::make_unique<WriteGuard>(lock);
        ReadGuard read(lock);
        write.reset();
        std::thread([&] { ReadGuard other(lock); }).join(); // readers are let in again
        writer = StartWaiting([&] {
            WriteGuard guard(lock);
            written = true;
        });
        EXPECT_FALSE(written);
        // Waiting for the write lock while holding the read lock would never end.
        EXPECT_THROW(WriteGuard upgrade(lock), Exception);
    }
    writer.join();
    EXPECT_TRUE(written);
}

TEST(ReentrantRWLock, AWriterWaitsForReadersBeyondTheReaderSlots) {
    constexpr int kReaders = 70; // more than the lock's slots: some count in the shared counter
    ReentrantRWLock lock;
    std::latch inside(kReaders);
    std::latch leave(1);
    std::atomic<bool> written = false;
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i)
        readers.emplace_back([&] {
            ReadGuard guard(lock);
            inside.count_down();
            leave.wait();
            EXPECT_FALSE(written);
        });
    inside.wait();
    std::thread writer = StartWaiting([&] {
        WriteGuard guard(lock);
        written = true;
    });
    EXPECT_FALSE(written);
    leave.count_down();
    for (std::thread& reader : readers)
        reader.join();
    writer.join();
    EXPECT_TRUE(written);
}

// Readers of a stable family and of a family that another thread registers and unregisters over
// and over. Every reader checks that what it sees is one of the states the writer passes through.
TEST(ConvUtilsConcurrency, ReadersSeeConsistentStatesWhileFamiliesComeAndGo) {
    StopConversionRegistry();
    StartConversionRegistry();
    const TConvFamily distance = RegisterFamily("Distance");
    const TConvType feet = RegisterFactorType(distance, "Feet", 0.3048);
    const TConvType inches = RegisterFactorType(distance, "Inches", 0.0254);
    constexpr int kChurnTypes = 8;

    std::atomic<TConvFamily> churn = IllegalFamily;
    std::atomic<bool> done = false;
    std::thread writer([&] {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        for (int round = 0; round < 2000 && std::chrono::steady_clock::now() < deadline; ++round) {
            const TConvFamily family = RegisterFamily("Churn");
            churn = family;
            for (int i = 0; i < kChurnTypes; ++i)
                RegisterFactorType(family, "C" + std::to_string(i), i + 1);
            EXPECT_THROW(RegisterFactorType(family, "c0", 1), EConversionError);
            EXPECT_THROW(RegisterFamily("churn"), EConversionError);
            UnregisterFamily(family);
        }
        done = true;
    });

    // A handle of the churning family describes as what it was registered as, or as gone.
    auto expectDescription = [](std::uint16_t handle, const std::string& description,
                                const std::string& actual) {
        if (actual != description) {
            char gone[16];
            std::snprintf(gone, sizeof gone, "[$%08X]", handle);
            EXPECT_EQ(actual, gone);
        }
    };
    auto read = [&] {
        int rounds = 0;
        while (!done || rounds == 0) {
            ++rounds;
            EXPECT_EQ(ConvertValue(1, feet, inches), 12.000000000000002);
            EXPECT_EQ(TypeDescription(feet), "Feet");
            TConvType found = IllegalType;
            EXPECT_TRUE(FindType(distance, "INCHES", found));
            EXPECT_EQ(found, inches);

            const TConvFamilyArray families = ListFamilies();
            EXPECT_TRUE(!families.empty() && families[0] == distance);
            EXPECT_LE(families.size(), 2u);

            const TConvFamily family = churn;
            if (family == IllegalFamily) continue;
            expectDescription(family, "Churn", FamilyDescription(family));
            const TConvTypeArray types = ListTypes(family);
            EXPECT_LE(types.size(), std::size_t{kChurnTypes});
            for (std::size_t i = 0; i < types.size(); ++i) {
                EXPECT_EQ(types[i], types[0] + i);
                expectDescription(types[i], "C" + std::to_string(i), TypeDescription(types[i]));
            }
            if (FindType(family, "c3", found))
                expectDescription(found, "C3", TypeDescription(found));
        }
        return rounds;
    };
    std::vector<std::thread> readers;
    std::atomic<int> readRounds = 0;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back([&] { readRounds += read(); });
    writer.join();
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_GT(readRounds, 3);
    EXPECT_EQ(ListFamilies(), TConvFamilyArray{distance});
    StopConversionRegistry();
}

} // namespace
} // namespace menzar
