// The three Debian packages as a distribution would install them: unpacked into an empty root
// they hold the programs, the menu entry, the metainfo, the icons, the help page and the manual
// pages, each file in one package; each asks only for the runtime libraries of its program;
// dpkg installs and purges each in a root of its own, and upgrades a root that holds the single
// package of earlier releases to the three.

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

// dpkg finds ldconfig and its other helpers in the system folders.
const std::vector<std::string> Environment{"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8"};

struct TPackage {
    std::string Name;
    // Relative to the root, without a leading slash: joining an absolute path to a root with
    // fs::path's "/" would drop the root and look at the running system.
    std::vector<std::string> Files;
};

// The names also choose the check in ExpectProgramsRun, whose last branch takes whatever is not
// menzar-convert or menzar-search; a further package needs a branch of its own there.
const std::vector<TPackage> Packages{
    {"menzar-convert",
     {"usr/bin/menzar-convert", "usr/share/man/man1/menzar-convert.1.gz",
      "usr/share/bash-completion/completions/menzar-convert",
      "usr/share/zsh/vendor-completions/_menzar-convert",
      "usr/share/fish/vendor_completions.d/menzar-convert.fish",
      "usr/share/doc/menzar-convert/copyright", "usr/share/doc/menzar-convert/changelog.gz"}},
    {"menzar-search",
     {"usr/bin/menzar-search", "usr/share/man/man1/menzar-search.1.gz",
      "usr/share/gnome-shell/search-providers/org.korvane.Menzar.search-provider.ini",
      "usr/share/krunner/dbusplugins/org.korvane.Menzar.desktop",
      "usr/share/dbus-1/services/org.korvane.Menzar.SearchProvider.service",
      "usr/share/dbus-1/services/org.korvane.Menzar.Runner.service",
      "usr/share/doc/menzar-search/copyright", "usr/share/doc/menzar-search/changelog.gz"}},
    {"menzar",
     {"usr/bin/menzar", "usr/share/man/man1/menzar.1.gz",
      "usr/share/applications/org.korvane.Menzar.desktop",
      "usr/share/metainfo/org.korvane.Menzar.metainfo.xml",
      "usr/share/icons/hicolor/scalable/apps/menzar.svg",
      "usr/share/icons/hicolor/16x16/apps/menzar.png",
      "usr/share/icons/hicolor/32x32/apps/menzar.png",
      "usr/share/icons/hicolor/48x48/apps/menzar.png",
      "usr/share/icons/hicolor/256x256/apps/menzar.png", "usr/share/menzar/Help/index.htm",
      "usr/share/doc/menzar/copyright", "usr/share/doc/menzar/changelog.gz"}},
};

std::string PackageFile(const std::string& name) {
    // The macros must be string literals: they join their neighbours before the first "+" is
    // applied.
    return MENZAR_PACKAGE_DIR "/" + name + "_" MENZAR_PACKAGE_VERSION "_amd64.deb";
}

std::string Field(const std::string& package, const std::string& name) {
    // For a single field dpkg-deb prints the bare value and a newline, hence the "\n" in the
    // comparisons. The exit status is not looked at; an absent field reads as empty text.
    return RunProgram("/usr/bin/dpkg-deb", {"-f", PackageFile(package), name}, Environment).Out;
}

std::string Read(const fs::path& file) {
    std::ostringstream text;
    // A file that cannot be opened gives empty text, so the caller's comparison fails and shows
    // it.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

fs::path TemporaryFolder() {
    // A writable array, because mkdtemp replaces the X's in place.
    char name[] = "/tmp/menzar-root-XXXXXX";
    if (mkdtemp(name) == nullptr) ADD_FAILURE() << "no temporary folder";
    return name;
}

// Each installed program answers from where dpkg put it.
void ExpectProgramsRun(const fs::path& root, const std::string& package) {
    // The programs are started by their path under root without changing the root folder, so their
    // shared libraries come from the machine that runs the tests.
    const fs::path bin = root / "usr/bin";
    if (package == "menzar-convert") {
        // Takes the short unit names; 6 × 0.3048 = 1.8288.
        const TProgramRun run =
            RunProgram((bin / "menzar-convert").string(), {"6", "ft", "m"}, Environment);
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_EQ(run.Out, "6 Feet = 1.8288 Meters\n");
    } else if (package == "menzar-search") {
        // Its libraries load: without a session bus it says so.
        const TProgramRun run = RunProgram((bin / "menzar-search").string(), {}, Environment);
        // Environment holds only PATH and LANG, so the address of the tester's own session bus is
        // not passed on and this failure is the expected answer.
        EXPECT_EQ(run.ExitStatus, 1);
        EXPECT_EQ(run.Err, "menzar-search: no session bus\n");
    } else {
        // Needs no display, and Environment names none.
        const TProgramRun run = RunProgram((bin / "menzar").string(), {"--version"}, Environment);
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_EQ(run.Out, "Menzar " MENZAR_VERSION "\n");
    }
}

// An empty root with a dpkg database of its own, removed with everything in it.
class TDpkgRoot {
public:
    // Root must be set before the body runs, since Admin() builds on it. Creating these folders
    // also makes var and var/lib, which Leftovers therefore has to leave out.
    TDpkgRoot() : Root(TemporaryFolder()) {
        for (const char* folder : {"info", "updates", "triggers"})
            fs::create_directories(Admin() / folder);
        // Opening the stream creates the file; an empty status file tells dpkg that nothing is
        // installed yet.
        std::ofstream(Admin() / "status").flush();
    }
    ~TDpkgRoot() { fs::remove_all(Root); }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TDpkgRoot(const TDpkgRoot&) = delete;
    TDpkgRoot& operator=(const TDpkgRoot&) = delete;

    // dpkg on this root; the system's libraries are not installed in it, so dependencies are
    // only reported, and packages that break older ones deconfigure them as apt has dpkg do.
    TProgramRun Dpkg(std::vector<std::string> arguments) const {
        // The options go before the action and its operands. The vector is taken by value, so the
        // caller's list stays as it was. Discarding the log keeps the runs from leaving a log
        // file.
        arguments.insert(arguments.begin(), {"--root=" + Root.string(), "--log=/dev/null",
                                             "--force-depends", "--auto-deconfigure"});
        return RunProgram("/usr/bin/dpkg", arguments, Environment);
    }
    std::string Owner(const std::string& file) const {
        // The option only moves the database; paths are recorded as installed, so the query uses
        // "/usr/..." and not the path below Root. The answer has the form "package: /path" and a
        // newline.
        return RunProgram("/usr/bin/dpkg-query", {"--root=" + Root.string(), "-S", "/" + file},
                          Environment)
            .Out;
    }
    // Every path outside dpkg's database.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> paths;
        // Folders are listed as well as files, so an empty folder left behind by a purge counts
        // too.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root)) {
            const std::string path = fs::relative(entry.path(), Root).string();
            if (path != "var" && path != "var/lib" && !path.starts_with("var/lib/dpkg"))
                paths.push_back(path);
        }
        return paths;
    }

    // Constant because the destructor removes whatever it names, with everything below it.
    const fs::path Root;

private:
    fs::path Admin() const { return Root / "var/lib/dpkg"; }
};

class PackageTest : public testing::Test {
protected:
    // Unpacks once for the whole suite. "-x" only extracts the files: no maintainer scripts run,
    // no dependencies are checked and no database is written, which is what TDpkgRoot is for.
    static void SetUpTestSuite() {
        root_ = TemporaryFolder();
        for (const TPackage& package : Packages) {
            const TProgramRun unpack =
                RunProgram("/usr/bin/dpkg-deb", {"-x", PackageFile(package.Name), root_.string()},
                           Environment);
            ASSERT_EQ(unpack.ExitStatus, 0) << unpack.Err;
        }
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Shared by the suite's tests, which only read it or run programs from it; a test that changed
    // it would alter what later ones see.
    static inline fs::path root_;
};

TEST_F(PackageTest, EachPackageHoldsItsOwnFiles) {
    for (const TPackage& package : Packages) {
        // The three packages lie merged in root_, so a file's presence there does not tell which
        // one brought it; the archive's own listing does.
        const std::string contents =
            RunProgram("/usr/bin/dpkg-deb", {"-c", PackageFile(package.Name)}, Environment).Out;
        for (const std::string& file : package.Files) {
            EXPECT_TRUE(fs::is_regular_file(root_ / file)) << file;
            // The space before and the newline after pin the whole path: usr/bin/menzar must not
            // be found inside the line for usr/bin/menzar-convert.
            EXPECT_NE(contents.find(" ./" + file + "\n"), std::string::npos)
                << file << " not in " << package.Name;
        }
        EXPECT_EQ(Field(package.Name, "Package"), package.Name + "\n");
        EXPECT_EQ(Field(package.Name, "Version"), MENZAR_PACKAGE_VERSION "\n");
    }
}

TEST_F(PackageTest, MenuEntryStartsTheInstalledProgramBesideItsHelpPage) {
    const std::string entry = Read(root_ / "usr/share/applications/org.korvane.Menzar.desktop");
    // The newlines on both sides pin a whole line, so "TryExec=/usr/bin/menzar" or an Exec line
    // with further arguments would not pass.
    EXPECT_NE(entry.find("\nExec=/usr/bin/menzar\n"), std::string::npos) << entry;
    // Path is the working folder of the started program; Help/index.htm is installed below it.
    EXPECT_NE(entry.find("\nPath=/usr/share/menzar\n"), std::string::npos) << entry;
    const std::string metainfo = Read(root_ / "usr/share/metainfo/org.korvane.Menzar.metainfo.xml");
    // The closing "<" ends the id, so a longer one beginning the same way does not match.
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">org.korvane.Menzar.desktop<"),
              std::string::npos);
}

TEST_F(PackageTest, TheBusStartsTheInstalledSearchServiceForBothDesktops) {
    // Compared as whole files, so an extra line fails too. Both bus names start the same program.
    for (const char* name : {"SearchProvider", "Runner"})
        EXPECT_EQ(Read(root_ / "usr/share/dbus-1/services" /
                       (std::string("org.korvane.Menzar.") + name + ".service")),
                  std::string("[D-BUS Service]\nName=org.korvane.Menzar.") + name +
                      "\nExec=/usr/bin/menzar-search\n");
    // BusName has to equal the Name in the SearchProvider service file checked above, or the bus
    // would find nothing to start; a rename must touch both.
    EXPECT_EQ(Read(root_ /
                   "usr/share/gnome-shell/search-providers/org.korvane.Menzar.search-provider.ini"),
              "[Shell Search Provider]\nDesktopId=org.korvane.Menzar.desktop\n"
              "BusName=org.korvane.Menzar.SearchProvider\n"
              "ObjectPath=/org/korvane/Menzar/SearchProvider\nVersion=2\n");
    const std::string runner =
        Read(root_ / "usr/share/krunner/dbusplugins/org.korvane.Menzar.desktop");
    // Only these lines are required, in any order; the rest of the file is left open.
    for (const char* line :
         {"\nX-Plasma-API=DBus\n", "\nX-Plasma-DBusRunner-Service=org.korvane.Menzar.Runner\n",
          "\nX-Plasma-DBusRunner-Path=/runner\n"})
        EXPECT_NE(runner.find(line), std::string::npos) << line;
}

TEST_F(PackageTest, EachDependsOnTheRuntimeLibrariesOfItsProgramOnly) {
    struct TRow {
        std::string Package, Needed, Unwanted;
    };
    // Both texts are searched for anywhere in the Depends field. "libicu" is enough because Debian
    // puts the library's version number into the package name, and "-dev" catches any development
    // package.
    for (const TRow& row : std::vector<TRow>{
             {"menzar-convert", "libicu", "libqt"},
             {"menzar-convert", "libstdc++6", "-dev"},
             {"menzar-search", "libqt6dbus6", "libqt6gui6"},
             {"menzar-search", "libicu", "-dev"},
             {"menzar", "libqt6widgets6", "libqt6dbus6"},
             {"menzar", "libicu", "-dev"},
         }) {
        const std::string depends = Field(row.Package, "Depends");
        // This half also catches a missing Depends field: its empty text would satisfy the
        // Unwanted check below.
        EXPECT_NE(depends.find(row.Needed), std::string::npos) << row.Package << ": " << depends;
        EXPECT_EQ(depends.find(row.Unwanted), std::string::npos) << row.Package << ": " << depends;
    }
    EXPECT_EQ(Field("menzar-search", "Recommends"), "wl-clipboard | xclip\n");
    // The companions are searched for in Recommends, not Depends, so the window program can be
    // installed without them.
    const std::string recommends = Field("menzar", "Recommends");
    for (const char* package : {"menzar-search", "menzar-convert"})
        EXPECT_NE(recommends.find(package), std::string::npos) << recommends;
}

TEST_F(PackageTest, InstalledProgramsRunFromTheUnpackedRoot) {
    // Takes the full unit names, where ExpectProgramsRun uses short ones; an acre is 66 by 660
    // feet, which gives 43560.
    const TProgramRun sentence = RunProgram((root_ / "usr/bin/menzar-convert").string(),
                                            {"1", "Acres", "SquareFeet"}, Environment);
    EXPECT_EQ(sentence.ExitStatus, 0) << sentence.Err;
    EXPECT_EQ(sentence.Out, "1 Acres = 43560 SquareFeet\n");
    for (const TPackage& package : Packages)
        ExpectProgramsRun(root_, package.Name);
}

TEST(PackageInstallTest, EachInstallsAloneRunsAndPurgesWithoutLeftovers) {
    for (const TPackage& package : Packages) {
        // A new root for each package, so nothing installed by an earlier pass can help a later
        // one.
        const TDpkgRoot root;
        const TProgramRun install = root.Dpkg({"--install", PackageFile(package.Name)});
        // Stops the test here, since the ownership, run and purge checks mean nothing without an
        // installed package; the root is still removed on the way out.
        ASSERT_EQ(install.ExitStatus, 0) << install.Err;
        for (const std::string& file : package.Files)
            EXPECT_EQ(root.Owner(file), package.Name + ": /" + file + "\n");
        ExpectProgramsRun(root.Root, package.Name);
        // Purging, unlike removing, also deletes configuration files and dpkg's record of them, so
        // nothing is excused below.
        const TProgramRun purge = root.Dpkg({"--purge", package.Name});
        EXPECT_EQ(purge.ExitStatus, 0) << purge.Err;
        EXPECT_EQ(root.Leftovers(), std::vector<std::string>{}) << package.Name;
    }
}

// Installed as apt installs them, the package that takes files over first: each file that
// moves out of the single package must be declared to replace it.
TEST(PackageInstallTest, TheSinglePackageOfEarlierReleasesUpgradesToTheThree) {
    const TDpkgRoot root;
    const TProgramRun older = root.Dpkg({"--install", MENZAR_OLDER_PACKAGE});
    ASSERT_EQ(older.ExitStatus, 0) << older.Err;
    // Makes sure the starting point is the one meant: if the older package did not own this file,
    // nothing would change hands and the upgrade would prove nothing.
    ASSERT_EQ(root.Owner("usr/bin/menzar-convert"), "menzar: /usr/bin/menzar-convert\n");

    // When menzar-convert is unpacked, the older menzar still owns /usr/bin/menzar-convert. dpkg
    // refuses to overwrite another package's file unless the new package declares that it replaces
    // the old one, and that refusal would show in the exit status.
    const TProgramRun upgrade = root.Dpkg({"--install", PackageFile("menzar-convert"),
                                           PackageFile("menzar-search"), PackageFile("menzar")});
    ASSERT_EQ(upgrade.ExitStatus, 0) << upgrade.Err;
    for (const TPackage& package : Packages) {
        // The whole answer is compared, so a file that still counted as the old menzar's, alone or
        // beside its new owner, would fail.
        for (const std::string& file : package.Files)
            EXPECT_EQ(root.Owner(file), package.Name + ": /" + file + "\n");
        ExpectProgramsRun(root.Root, package.Name);
    }

    const TProgramRun purge = root.Dpkg({"--purge", "menzar", "menzar-search", "menzar-convert"});
    EXPECT_EQ(purge.ExitStatus, 0) << purge.Err;
    // Covers the older package as well: a file of its own that the three no longer hold must have
    // gone with the upgrade.
    EXPECT_EQ(root.Leftovers(), std::vector<std::string>{});
}

} // namespace
} // namespace menzar
