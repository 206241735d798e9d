#include "numtext/NumberText.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace menzar {
namespace {

// The marks are read from the environment's regional settings once, at their first use: this
// program sets the settings before anything reads them and runs its tests in order.
TEST(NumberMarks, HoldTheRegionalSettingsBeforeStartUpFixesThem) {
#ifdef _WIN32
    ::_putenv_s("LC_ALL", "C");
#else
    ::setenv("LC_ALL", "C", 1);
#endif
    const TNumberMarks& marks = NumberMarks();
    EXPECT_EQ(marks.DecimalMark, '.');
    EXPECT_EQ(marks.GroupMark, ',');
    EXPECT_TRUE(marks.FollowLocale);
}

TEST(NumberMarks, AreFixedToPointAndComma) {
    NumberMarks().DecimalMark = ',';
    NumberMarks().GroupMark = '.';
    FixNumberMarks();
    const TNumberMarks& marks = NumberMarks();
    EXPECT_EQ(marks.DecimalMark, '.');
    EXPECT_EQ(marks.GroupMark, ',');
    EXPECT_FALSE(marks.FollowLocale);
    EXPECT_EQ(ParseNumber("1,5", 0), 0);
    EXPECT_EQ(ParseNumber("1.5", 0), 1.5);
}

} // namespace
} // namespace menzar
