#include "numtext/NumberText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <stdexcept>

namespace menzar {
namespace {

#ifdef _WIN32
// On Windows the marks are the system's regional settings, which a test cannot change for its own
// process; the fixed marks below are tested there as everywhere.
#else
// A locale whose marks differ from the fixed ones and from those of the program's global locale,
// so that only the user's settings give them. The set-up step generates it.
constexpr const char* kGermanLocale = "de_DE.UTF-8";

bool LocaleInstalled(const char* name) {
    try {
        const std::locale probe(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The marks are read from the environment's regional settings once, at their first use: this
// program sets the settings before anything reads them and runs its tests in order.
TEST(NumberMarks, HoldTheUsersRegionalSettingsBeforeStartUpFixesThem) {
    if (!LocaleInstalled(kGermanLocale))
        GTEST_SKIP() << "the locale " << kGermanLocale
                     << " is not installed (scripts/setup.sh generates it), so the user's marks "
                        "cannot be told from the fixed ones";
    ::setenv("LC_ALL", kGermanLocale, 1);
    const TNumberMarks& marks = NumberMarks();
    EXPECT_EQ(marks.DecimalMark, ',');
    EXPECT_EQ(marks.GroupMark, '.');
    EXPECT_TRUE(marks.FollowLocale);
}
#endif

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
