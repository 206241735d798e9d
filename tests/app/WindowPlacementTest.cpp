#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace menzar {

inline void PrintTo(const TBounds& b, std::ostream* out) {
    *out << b.Left << "," << b.Top << " " << b.Width << "x" << b.Height;
}

namespace {

TEST(FittedInto, KeepsTheDesignedStartPlacementOnTheScreen) {
    const struct {
        TBounds area;
        TBounds fitted;
    } rows[] = {
        {{0, 0, 1920, 1040}, {304, 198, 440, 429}},   // room enough: as designed
        {{0, 0, 640, 512}, {200, 83, 440, 429}},      // 1280 x 1024 at twice the scale
        {{0, 0, 400, 300}, {0, 0, 400, 300}},         // smaller than the window
        {{350, 250, 800, 600}, {350, 250, 440, 429}}, // panels on the left and at the top
    };
    for (const auto& row : rows)
        EXPECT_EQ(FittedInto(design::WindowOuter, row.area), row.fitted);
}

TEST(EffectiveFrame, IsTheReportedOneOrTheDesignedDifference) {
    EXPECT_EQ(EffectiveFrame(TFrameMargins{1, 20, 1, 5}), (TFrameMargins{1, 20, 1, 5}));
    const TFrameMargins designed = EffectiveFrame(std::nullopt);
    EXPECT_EQ(designed.Width(), design::WindowOuter.Width - 432);
    EXPECT_EQ(designed.Height(), design::WindowOuter.Height - 402);
    EXPECT_EQ(designed.Left, 0);
    EXPECT_EQ(designed.Top, 0);
}

} // namespace
} // namespace menzar
