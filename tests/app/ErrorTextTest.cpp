/*
 * Checks how an error box's text is made from a message: a full stop is added only when the last
 * byte is greater than '.', and the detail of a settings failure follows on a second line.
 */
#include "app/ErrorText.h"

#include "app/SettingsStore.h"

#include <gtest/gtest.h>

namespace menzar {
namespace {

TEST(ErrorBoxText, AppendsAFullStopAfterACharacterAboveIt) {
    const struct {
        const char* message;
        const char* text;
    } rows[] = {
        {"Invalid data type for 'ConvValue'", "Invalid data type for 'ConvValue'"}, // '\'' < '.'
        {"No fixed file info", "No fixed file info."},
        {"Could not find My Documents folder location.",
         "Could not find My Documents folder location."},
        {"Failed to create key Form1/", "Failed to create key Form1/."}, // '/' is just above '.'
        {"a, b, c-", "a, b, c-"},                                        // '-' is just below
        {"ends in a blank ", "ends in a blank "},
        {"20 \xc2\xb0", "20 \xc2\xb0."}, // "°": every byte of a multi-byte character is above
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ErrorBoxText(row.message), row.text) << row.message;
}

TEST(ErrorBoxText, PutsTheDetailOfASettingsFailureOnASecondLine) {
    // The full stop belongs to the message alone: "Form1" ends in '1' (49), above '.' (46), and
    // gets one, while the detail ends in 'm' and stays as it is.
    EXPECT_EQ(ErrorBoxText(ERegistryException("Failed to create key Form1",
                                              "/home/u/.config/Korvane/registry.reg: Read-only "
                                              "file system")),
              "Failed to create key Form1.\n/home/u/.config/Korvane/registry.reg: Read-only file "
              "system");
    // With no detail there is no second line, and no line break is left at the end.
    EXPECT_EQ(ErrorBoxText(ERegistryException("Invalid data type for 'ConvValue'")),
              "Invalid data type for 'ConvValue'");
    EXPECT_EQ(ErrorBoxText(Exception("No fixed file info")), "No fixed file info.");
}

} // namespace
} // namespace menzar
