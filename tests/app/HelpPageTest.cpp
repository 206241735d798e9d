// Where the Help button looks for the help page, and which page it takes.

#include "app/HelpPage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace menzar {
namespace {

// The expected paths are built from the constant the code itself uses, so these tests fix the
// folder in front of the installed page and not its file name.
const std::string Installed = InstalledHelpPage;

TEST(HelpPageTest, TheCurrentDirectorysPageThenTheInstalledOneBesideTheProgram) {
    // The program's folder runs through its last separator, and both kinds count. In
    // "/opt/a\\b/menzar" the last one is the slash, so the backslash stays as part of the folder.
    // A program named without a folder leaves the installed page's path bare.
    const struct {
        const char* program;
        std::vector<std::string> candidates;
    } rows[] = {
        {"/usr/bin/menzar", {"Help/index.htm", "/usr/bin/" + Installed}},
        {"C:\\Program Files\\Menzar\\menzar.exe",
         {"Help/index.htm", "C:\\Program Files\\Menzar\\" + Installed}},
        {"/opt/a\\b/menzar", {"Help/index.htm", "/opt/a\\b/" + Installed}},
        {"menzar", {"Help/index.htm", Installed}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HelpPageCandidates(row.program), row.candidates) << row.program;
}

TEST(HelpPageTest, TheFirstPageThatIsAFileMadeFull) {
    // Absolute paths pass unchanged and others go under /home/me. The path must not be empty,
    // since front() reads its first character.
    const auto full = [](const std::string& path) {
        return path.front() == '/' ? path : "/home/me/" + path;
    };
    const auto found = [&](std::set<std::string> files) {
        return FoundHelpPage("/usr/bin/menzar", full,
                             [&](const std::string& path) { return files.contains(path); });
    };
    const std::string local = "/home/me/Help/index.htm";
    const std::string installed = "/usr/bin/" + Installed;
    // Both pages exist here, so only the order of the candidates decides.
    EXPECT_EQ(found({local, installed}), local);
    EXPECT_EQ(found({installed}), installed);
    EXPECT_EQ(found({}), std::nullopt);
    // Looked up as made full: the relative path itself is no page.
    EXPECT_EQ(found({"Help/index.htm"}), std::nullopt);
}

TEST(HelpPageTest, TheErrorNamesThePage) {
    EXPECT_EQ(EHelpPageError("/usr/share/menzar/Help/index.htm").Message(),
              "No program could open the help page /usr/share/menzar/Help/index.htm.");
}

} // namespace
} // namespace menzar
