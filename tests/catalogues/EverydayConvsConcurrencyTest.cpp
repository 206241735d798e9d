// The everyday catalogue turned on and off from several threads at once, as the window and a
// search could: each turn is made whole, one at a time.

#include "CatalogueTesting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace menzar {
namespace {

TEST(EverydayConvsConcurrency, TurnsFromSeveralThreadsAreMadeOneAtATime) {
    FixNumberMarks();
    testing::StartCatalogues();
    const TConvFamilyArray documented = ListFamilies();
    constexpr int kThreads = 4;
    constexpr int kTurns = 1000;
    std::latch start(kThreads);
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int turn = 0; turn < kTurns; ++turn) {
                try {
                    RegisterEverydayCatalogue();
                    EverydayCatalogueRegistered();
                    UnregisterEverydayCatalogue();
                } catch (const Exception&) {
                    ++failures;
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(EverydayCatalogueRegistered());
    EXPECT_EQ(ListFamilies(), documented);
    RegisterEverydayCatalogue();
    EXPECT_EQ(ListFamilies().size(), documented.size() + 4);
    testing::StopCatalogues();
}

} // namespace
} // namespace menzar
