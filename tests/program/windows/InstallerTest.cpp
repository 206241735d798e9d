// The installer as a user runs it: msiexec installs it quietly for this user alone, the installed
// program starts from its Start-menu folder, a new console finds menzar-convert on the user's
// PATH, an installer of a newer version replaces an older one, and uninstalling takes every
// installed file, the shortcut and the PATH entry and leaves the settings.

#include "platform/windows/Utf16.h"
#include "tests/window/win32/RunningProgram.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <msi.h>
#include <shlobj.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>

namespace menzar {
namespace {

namespace fs = std::filesystem;
using test::TRunningProgram;
using test::WaitFor;

constexpr wchar_t UpgradeCode[] = L"{2C260742-3950-448F-A093-E31F03C4FA07}";
constexpr wchar_t SettingsKey[] = L"Software\\Korvane\\menzar";

fs::path KnownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    SHGetKnownFolderPath(id, 0, nullptr, &path);
    fs::path folder = path != nullptr ? path : L"";
    CoTaskMemFree(path);
    return folder;
}

fs::path BesideTest(const char* relative) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return fs::path(self).parent_path() / Utf16(relative);
}

// Runs msiexec with these arguments and the package, quietly; its exit code.
DWORD Msiexec(const wchar_t* action, const fs::path& package) {
    std::wstring commandLine =
        L"msiexec.exe " + std::wstring(action) + L" \"" + package.wstring() + L"\" /qn";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return GetLastError();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The installed products of Menzar, whatever their version.
std::vector<std::wstring> InstalledProducts() {
    std::vector<std::wstring> products;
    wchar_t product[39] = {};
    for (DWORD i = 0; MsiEnumRelatedProductsW(UpgradeCode, 0, i, product) == ERROR_SUCCESS; ++i)
        products.push_back(product);
    return products;
}

bool KeyExists(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

std::wstring UninstallKey(const std::wstring& product) {
    return L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product;
}

// Whether the product's Apps & Features entry exists: an Uninstall key in the user's registry or,
// where Wine keeps the entries of per-user installations too, in the machine's.
bool HasEntry(const std::wstring& product) {
    return KeyExists(HKEY_CURRENT_USER, UninstallKey(product)) ||
           KeyExists(HKEY_LOCAL_MACHINE, UninstallKey(product));
}

// A property of the installed product, as Apps & Features shows it.
std::wstring ProductInfo(const std::wstring& product, const wchar_t* property) {
    wchar_t text[512] = {};
    DWORD size = std::size(text);
    return MsiGetProductInfoW(product.c_str(), property, text, &size) == ERROR_SUCCESS ? text
                                                                                       : L"(none)";
}

// Whether the product is installed for this user alone (not for all users, not by policy).
bool InstalledForTheUser(const std::wstring& product) {
    wchar_t state[8] = {};
    DWORD size = std::size(state);
    return MsiGetProductInfoExW(product.c_str(), nullptr, MSIINSTALLCONTEXT_USERUNMANAGED,
                                INSTALLPROPERTY_PRODUCTSTATE, state, &size) == ERROR_SUCCESS &&
           std::wstring(state) == L"5";
}

std::wstring WithoutTrailingSeparator(std::wstring path) {
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

// The shortcut's target and working folder.
std::pair<fs::path, fs::path> ShortcutOf(const fs::path& link) {
    IShellLinkW* shell = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shell)))) {
        if (SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (SUCCEEDED(file->Load(link.c_str(), STGM_READ))) {
                shell->GetPath(target, MAX_PATH, nullptr, 0);
                shell->GetWorkingDirectory(folder, MAX_PATH);
            }
            file->Release();
        }
        shell->Release();
    }
    return {target, folder};
}

// The user's own PATH (HKEY_CURRENT_USER\Environment), with its variables expanded.
std::wstring UserPath() {
    wchar_t path[8192] = {};
    DWORD size = sizeof path;
    return RegGetValueW(HKEY_CURRENT_USER, L"Environment", L"Path", RRF_RT_REG_SZ, nullptr, path,
                        &size) == ERROR_SUCCESS
               ? path
               : L"";
}

// The entries of a PATH, without trailing separators and in lower case, as Windows compares them.
std::vector<std::wstring> PathEntries(const std::wstring& path) {
    std::vector<std::wstring> entries;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(L';', start), path.size());
        std::wstring entry = WithoutTrailingSeparator(path.substr(start, end - start));
        for (wchar_t& c : entry)
            c = static_cast<wchar_t>(std::towlower(c));
        if (!entry.empty()) entries.push_back(entry);
        start = end + 1;
    }
    return entries;
}

// What `cmd /c COMMAND` writes in a console opened after the installation: its environment is
// made afresh, the system's folders and then the user's PATH as the registry holds it.
std::string InNewConsole(const std::wstring& command) {
    wchar_t system[MAX_PATH] = {};
    wchar_t windows[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    GetWindowsDirectoryW(windows, MAX_PATH);
    std::wstring environment = L"SystemRoot=" + std::wstring(windows) + L'\0' + L"PATH=" + system +
                               L";" + windows + L";" + UserPath() + L'\0' +
                               L"PATHEXT=.COM;.EXE;.BAT;.CMD" + L'\0' + L'\0';
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &inherited, 0)) return "(no pipe)";
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    std::wstring commandLine = std::wstring(system) + L"\\cmd.exe /c " + command;
    PROCESS_INFORMATION process{};
    std::string output = "(not started)";
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(), windows,
                       &startup, &process)) {
        CloseHandle(write);
        write = nullptr;
        output.clear();
        char buffer[4096];
        DWORD count = 0;
        while (ReadFile(read, buffer, sizeof buffer, &count, nullptr) && count > 0)
            output.append(buffer, count);
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    if (write != nullptr) CloseHandle(write);
    CloseHandle(read);
    return output;
}

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override {
        for (const std::wstring& product : InstalledProducts())
            Msiexec(L"/x", product);
        RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
        CoUninitialize();
    }

    const fs::path installer = BesideTest(MENZAR_INSTALLER);
    const fs::path olderInstaller = BesideTest(MENZAR_OLDER_INSTALLER);
    const fs::path folder = KnownFolder(FOLDERID_LocalAppData) / L"Programs" / L"Menzar";
    const fs::path shortcut = KnownFolder(FOLDERID_Programs) / L"Menzar.lnk";
    const std::vector<fs::path> files{
        folder / L"menzar.exe", folder / L"menzar-convert.exe", folder / L"Help" / L"index.htm",
        folder / L"README.txt", folder / L"CHANGELOG.txt",      folder / L"LICENSE.txt"};
    // The installation folder as the user's PATH names it.
    const std::wstring pathEntry = PathEntries(folder.wstring()).at(0);
};

TEST_F(InstallerTest, ANewConsoleFindsTheConverterUntilItIsUninstalled) {
    const std::vector<std::wstring> before = PathEntries(UserPath());
    ASSERT_EQ(std::count(before.begin(), before.end(), pathEntry), 0);
    ASSERT_EQ(Msiexec(L"/i", installer), 0u);
    const std::vector<std::wstring> installed = PathEntries(UserPath());
    EXPECT_EQ(std::count(installed.begin(), installed.end(), pathEntry), 1) << UserPath();
    EXPECT_EQ(InNewConsole(L"menzar-convert 6 ft m"), "6 Feet = 1.8288 Meters\n");

    ASSERT_EQ(Msiexec(L"/x", installer), 0u);
    EXPECT_EQ(PathEntries(UserPath()), before) << UserPath();
    EXPECT_NE(InNewConsole(L"menzar-convert 6 ft m"), "6 Feet = 1.8288 Meters\n");
}

TEST_F(InstallerTest, InstallsForTheUserStartsAndUninstallsLeavingTheSettings) {
    ASSERT_EQ(Msiexec(L"/i", installer), 0u);
    for (const fs::path& file : files)
        EXPECT_TRUE(fs::is_regular_file(file)) << file.string();

    // The Start-menu shortcut starts the program in its folder, where Help\ is.
    ASSERT_TRUE(fs::exists(shortcut));
    const auto [target, workingFolder] = ShortcutOf(shortcut);
    EXPECT_TRUE(fs::equivalent(target, folder / L"menzar.exe")) << target.string();
    EXPECT_EQ(WithoutTrailingSeparator(workingFolder.wstring()), folder.wstring());

    // Installed for this user alone, with its Apps & Features entry.
    const std::vector<std::wstring> products = InstalledProducts();
    ASSERT_EQ(products.size(), 1u);
    const std::wstring& product = products[0];
    EXPECT_TRUE(InstalledForTheUser(product));
    ASSERT_TRUE(HasEntry(product));
    EXPECT_EQ(ProductInfo(product, INSTALLPROPERTY_INSTALLEDPRODUCTNAME), L"Menzar");
    EXPECT_EQ(ProductInfo(product, INSTALLPROPERTY_VERSIONSTRING), L"1.1.1.0");
    EXPECT_EQ(ProductInfo(product, INSTALLPROPERTY_PUBLISHER), L"Korvane");
    EXPECT_NE(ProductInfo(product, INSTALLPROPERTY_PRODUCTICON), L"(none)");

    // The installed program starts with its title and saves its settings when closed.
    {
        TRunningProgram run(target, workingFolder);
        ASSERT_NE(run.Form(), nullptr);
        wchar_t title[64] = {};
        GetWindowTextW(run.Form(), title, 64);
        EXPECT_STREQ(title, L"Menzar 1.1.1.0");
        EXPECT_EQ(run.Close(), 0u);
    }
    ASSERT_TRUE(KeyExists(HKEY_CURRENT_USER, std::wstring(SettingsKey) + L"\\Settings"));

    ASSERT_EQ(Msiexec(L"/x", installer), 0u);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_FALSE(HasEntry(product));
    EXPECT_TRUE(InstalledProducts().empty());
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, std::wstring(SettingsKey) + L"\\Settings"));
}

// A running program keeps its file in use: uninstalling asks it to close as its close button does
// (so its settings are saved), waits for it, and then removes every file.
TEST_F(InstallerTest, UninstallingClosesTheRunningProgramFirst) {
    ASSERT_EQ(Msiexec(L"/i", installer), 0u);
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
    TRunningProgram run(folder / L"menzar.exe");
    ASSERT_NE(run.Form(), nullptr);

    EXPECT_EQ(Msiexec(L"/x", installer), 0u);
    EXPECT_EQ(run.ExitCode(), 0u) << "the program still runs";
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, std::wstring(SettingsKey) + L"\\Settings"));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(InstalledProducts().empty());
}

TEST_F(InstallerTest, ANewerVersionReplacesAnOlderOne) {
    ASSERT_EQ(Msiexec(L"/i", olderInstaller), 0u);
    const std::vector<std::wstring> older = InstalledProducts();
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(ProductInfo(older[0], INSTALLPROPERTY_VERSIONSTRING), L"1.1.0.0");

    ASSERT_EQ(Msiexec(L"/i", installer), 0u);
    const std::vector<std::wstring> newer = InstalledProducts();
    ASSERT_EQ(newer.size(), 1u);
    EXPECT_NE(newer[0], older[0]);
    EXPECT_EQ(ProductInfo(newer[0], INSTALLPROPERTY_VERSIONSTRING), L"1.1.1.0");
    EXPECT_FALSE(HasEntry(older[0]));
    for (const fs::path& file : files)
        EXPECT_TRUE(fs::is_regular_file(file)) << file.string();
    EXPECT_TRUE(fs::exists(shortcut));

    const std::vector<std::wstring> upgraded = PathEntries(UserPath());
    EXPECT_EQ(std::count(upgraded.begin(), upgraded.end(), pathEntry), 1) << UserPath();

    ASSERT_EQ(Msiexec(L"/x", installer), 0u);
    EXPECT_FALSE(fs::exists(folder));
    const std::vector<std::wstring> removed = PathEntries(UserPath());
    EXPECT_EQ(std::count(removed.begin(), removed.end(), pathEntry), 0) << UserPath();
}

} // namespace
} // namespace menzar
