// The Debian package as a distribution would install it: unpacked into an empty root, it holds
// the programs, the menu entry, the metainfo, the icons, the help page and the manual pages, asks
// only for runtime libraries, and its programs run from there.

#include "tests/program/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace menzar {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Environment{"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};

class PackageTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        char name[] = "/tmp/menzar-root-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
        const TProgramRun unpack =
            RunProgram("/usr/bin/dpkg-deb", {"-x", Package(), root_.string()}, Environment);
        ASSERT_EQ(unpack.ExitStatus, 0) << unpack.Err;
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static std::string Package() {
        return MENZAR_PACKAGE_DIR "/menzar_" MENZAR_VERSION "_amd64.deb";
    }
    static std::string Field(const std::string& name) {
        return RunProgram("/usr/bin/dpkg-deb", {"-f", Package(), name}, Environment).Out;
    }
    static std::string Read(const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    static inline fs::path root_;
};

TEST_F(PackageTest, HoldsEverythingAnInstalledMenzarNeeds) {
    for (const char* file : {
             "usr/bin/menzar",
             "usr/share/applications/org.korvane.Menzar.desktop",
             "usr/share/metainfo/org.korvane.Menzar.metainfo.xml",
             "usr/share/icons/hicolor/scalable/apps/menzar.svg",
             "usr/share/icons/hicolor/16x16/apps/menzar.png",
             "usr/share/icons/hicolor/32x32/apps/menzar.png",
             "usr/share/icons/hicolor/48x48/apps/menzar.png",
             "usr/share/icons/hicolor/256x256/apps/menzar.png",
             "usr/share/menzar/Help/index.htm",
             "usr/share/man/man1/menzar.1.gz",
             "usr/share/man/man1/menzar-convert.1.gz",
             "usr/bin/menzar-search",
             "usr/share/man/man1/menzar-search.1.gz",
             "usr/share/gnome-shell/search-providers/org.korvane.Menzar.search-provider.ini",
             "usr/share/krunner/dbusplugins/org.korvane.Menzar.desktop",
             "usr/share/dbus-1/services/org.korvane.Menzar.SearchProvider.service",
             "usr/share/dbus-1/services/org.korvane.Menzar.Runner.service",
             "usr/share/doc/menzar/copyright",
             "usr/share/doc/menzar/changelog.gz",
             "usr/share/bash-completion/completions/menzar-convert",
             "usr/share/zsh/vendor-completions/_menzar-convert",
             "usr/share/fish/vendor_completions.d/menzar-convert.fish",
         })
        EXPECT_TRUE(fs::is_regular_file(root_ / file)) << file;
}

TEST_F(PackageTest, MenuEntryStartsTheInstalledProgramBesideItsHelpPage) {
    const std::string entry = Read(root_ / "usr/share/applications/org.korvane.Menzar.desktop");
    EXPECT_NE(entry.find("\nExec=/usr/bin/menzar\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nPath=/usr/share/menzar\n"), std::string::npos) << entry;
    const std::string metainfo = Read(root_ / "usr/share/metainfo/org.korvane.Menzar.metainfo.xml");
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">org.korvane.Menzar.desktop<"),
              std::string::npos);
}

TEST_F(PackageTest, TheBusStartsTheInstalledSearchServiceForBothDesktops) {
    for (const char* name : {"SearchProvider", "Runner"})
        EXPECT_EQ(Read(root_ / "usr/share/dbus-1/services" /
                       (std::string("org.korvane.Menzar.") + name + ".service")),
                  std::string("[D-BUS Service]\nName=org.korvane.Menzar.") + name +
                      "\nExec=/usr/bin/menzar-search\n");
    EXPECT_EQ(Read(root_ /
                   "usr/share/gnome-shell/search-providers/org.korvane.Menzar.search-provider.ini"),
              "[Shell Search Provider]\nDesktopId=org.korvane.Menzar.desktop\n"
              "BusName=org.korvane.Menzar.SearchProvider\n"
              "ObjectPath=/org/korvane/Menzar/SearchProvider\nVersion=2\n");
    const std::string runner =
        Read(root_ / "usr/share/krunner/dbusplugins/org.korvane.Menzar.desktop");
    for (const char* line :
         {"\nX-Plasma-API=DBus\n", "\nX-Plasma-DBusRunner-Service=org.korvane.Menzar.Runner\n",
          "\nX-Plasma-DBusRunner-Path=/runner\n",
          "\nX-Plasma-Runner-Match-Regex=^[-+]?[.]?[0-9]\n"})
        EXPECT_NE(runner.find(line), std::string::npos) << line;
}

TEST_F(PackageTest, DependsOnRuntimeLibrariesOnly) {
    const std::string depends = Field("Depends");
    EXPECT_NE(depends.find("libqt6widgets6"), std::string::npos) << depends;
    EXPECT_NE(depends.find("libicu"), std::string::npos) << depends;
    EXPECT_EQ(depends.find("-dev"), std::string::npos) << depends;
    EXPECT_EQ(Field("Package"), "menzar\n");
    EXPECT_EQ(Field("Version"), MENZAR_VERSION "\n");
}

TEST_F(PackageTest, InstalledProgramsRunFromTheUnpackedRoot) {
    const TProgramRun version =
        RunProgram((root_ / "usr/bin/menzar").string(), {"--version"}, Environment);
    EXPECT_EQ(version.ExitStatus, 0) << version.Err;
    EXPECT_EQ(version.Out, "Menzar " MENZAR_VERSION "\n");

    const fs::path convert = root_ / "usr/bin/menzar-convert";
    if (!fs::exists(convert)) GTEST_SKIP() << "this build has no menzar-convert";
    const TProgramRun sentence =
        RunProgram(convert.string(), {"1", "Acres", "SquareFeet"}, Environment);
    EXPECT_EQ(sentence.ExitStatus, 0) << sentence.Err;
    EXPECT_EQ(sentence.Out, "1 Acres = 43560 SquareFeet\n");
    const TProgramRun convertVersion = RunProgram(convert.string(), {"--version"}, Environment);
    EXPECT_EQ(convertVersion.ExitStatus, 0) << convertVersion.Err;
}

} // namespace
} // namespace menzar
