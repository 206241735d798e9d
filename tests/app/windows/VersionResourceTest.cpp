// The version title read through the system's version functions from real VERSIONINFO resources.

#include "app/VersionInfo.h"
#include "platform/ProgramFile.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>

namespace menzar {
namespace {

// A program built beside this test.
std::string Beside(const std::string& name) {
    const std::string self = RunningProgramPath();
    // Without any separator find_last_of gives npos, and npos + 1 wraps to 0, so the name is
    // returned alone.
    return self.substr(0, self.find_last_of("\\/") + 1) + name;
}

// The title is the product name and the version string joined by a space; the checks below read
// both parts singly through the reader.
TEST(VersionResource, TitleOfThisProgram) {
    EXPECT_EQ(VersionTitle(RunningProgramPath()), "Menzar 1.1.1.0");
    const TVerInfoRes reader(RunningProgramPath());
    EXPECT_EQ(reader.ProductNameText(), "Menzar");
    EXPECT_EQ(reader.VersionString(2), "1.1.1.0");
    EXPECT_EQ(reader.VersionString(0), "Korvane");
    EXPECT_EQ(reader.VersionString(9), ""); // no comments
    EXPECT_TRUE(reader.BuildFlags().empty());
}

#ifdef MENZAR_PROGRAM_FILE
// Built only when the build names the program's file, which has to lie in this test's folder.
TEST(VersionResource, TitleOfTheProgram) {
    EXPECT_EQ(VersionTitle(Beside(MENZAR_PROGRAM_FILE)), "Menzar 1.1.1.0");
}
#endif

TEST(VersionResource, FailuresCarryTheirKindAndMessage) {
    // A type_index can be stored in a table and compared, which a type_info itself cannot be
    // copied for.
    const std::type_index noInfo = typeid(ENoVerInfoError);
    const std::type_index infoError = typeid(EVerInfoError);
    const std::type_index noFixed = typeid(eNoFixeVerInfo);
    const struct {
        const char* file;
        std::type_index kind;
        const char* message;
    } rows[] = {
        {"version_probe_none.exe", noInfo, "No Version Info Available."},
        {"missing.exe", noInfo, "No Version Info Available."},
        {"version_probe_no_translation.exe", infoError, "No language info."},
        {"version_probe_no_fixed.exe", noFixed, "No fixed file info"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        try {
            const TVerInfoRes reader(Beside(row.file));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // typeid on the caught reference gives the class actually thrown, so a base or derived
            // class of the expected one fails the row.
            EXPECT_EQ(std::type_index(typeid(e)), row.kind);
            EXPECT_EQ(e.Message(), row.message);
        }
    }
}

} // namespace
} // namespace menzar
