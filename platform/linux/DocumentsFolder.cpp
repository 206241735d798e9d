/*
 * Works out the user's home, configuration and documents folders, and creates private folder
 * chains. DocumentsFolder() returns the path from DocumentsPath(), which scans user-dirs.dirs in
 * the folder ConfigFolder() gives and falls back to "Documents" under the home. HomeFolder()
 * supplies both the default configuration folder and the value for $HOME in that file. Nothing is
 * cached, so each call looks at the environment and the file again, and the lookups do not check
 * that the folder they name exists.
 */
#include "platform/DocumentsFolder.h"
#include "platform/linux/RegularFile.h"
#include "platform/linux/XdgFolders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

namespace fs = std::filesystem;

// user-dirs.dirs is a few lines; more than this is not such a file and is not read further.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

std::optional<fs::path> PasswordHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit; 16384 bytes serve then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error: the call returns 0 and leaves `found` null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0')
        return std::nullopt;
    // pw_dir points into `buffer`, so the path must copy it before returning.
    return fs::path(found->pw_dir);
}

// The file's text; empty when it is not there or cannot be read, which names no folder.
std::string ReadUserDirs(const fs::path& file) {
    try {
        return ReadRegularFile(file, kMaxUserDirsBytes).value_or(std::string());
    } catch (const EFileError&) {
        return {};
    }
}

std::string_view SkipBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

bool Consume(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// One line `XDG_DOCUMENTS_DIR="$HOME/Documents"`; none when the line names no usable folder.
std::optional<fs::path> DocumentsLine(std::string_view line, const std::optional<fs::path>& home) {
    line = SkipBlanks(line);
    if (!Consume(line, "XDG_DOCUMENTS_DIR")) return std::nullopt;
    line = SkipBlanks(line);
    if (!Consume(line, "=")) return std::nullopt;
    line = SkipBlanks(line);
    if (!Consume(line, "\"")) return std::nullopt;
    std::string value;
    bool closed = false;
    // A backslash takes the next character literally, so \" does not end the value. Text after the
    // closing quote is ignored.
    for (std::size_t i = 0; i < line.size() && !closed; ++i) {
        if (line[i] == '"')
            closed = true;
        else if (line[i] == '\\' && i + 1 < line.size())
            value += line[++i];
        else
            value += line[i];
    }
    if (!closed) return std::nullopt;
    std::string_view rest = value;
    // "$HOMEX/a" fails the second test and, starting with "$", the one for absolute paths too.
    if (Consume(rest, "$HOME") && (rest.empty() || rest.front() == '/')) {
        if (!home) return std::nullopt;
        // Joined as strings: "/Documents" is absolute, so the path operator "/" would discard the
        // home.
        return fs::path(home->string() + std::string(rest));
    }
    if (!value.empty() && value.front() == '/') return fs::path(value);
    return std::nullopt;
}

} // namespace

std::optional<fs::path> HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home);
    return PasswordHome();
}

std::optional<fs::path> ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is ignored, as if unset.
    if (config != nullptr && *config == '/') return fs::path(config);
    if (auto home = HomeFolder()) return *home / ".config";
    return std::nullopt;
}

namespace {

// The folder DocumentsFolder() names.
std::optional<fs::path> DocumentsPath() {
    const auto home = HomeFolder();
    std::optional<fs::path> documents;
    if (const auto config = ConfigFolder()) {
        const std::string text = ReadUserDirs(*config / "user-dirs.dirs");
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            // The last usable line wins; an unusable one leaves an earlier result standing.
            if (auto named = DocumentsLine(rest.substr(0, end), home)) documents = std::move(named);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
    if (documents) return documents;
    if (home) return *home / "Documents";
    return std::nullopt;
}

} // namespace

std::optional<std::string> DocumentsFolder() {
    if (const auto documents = DocumentsPath()) return documents->string();
    return std::nullopt;
}

// For "/a/b" this tries "/a", then "/a/b"; folders already there keep their mode.
bool CreatePrivateFolders(const std::string& text) {
    const fs::path folder(text);
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (part.empty() || part == "/") continue;
        if (mkdir(partial.c_str(), 0700) == 0)
            chmod(partial.c_str(), 0700); // the umask must not widen or narrow what we made
        else if (errno != EEXIST)
            return false;
    }
    // EEXIST may also mean a file, so the final type decides. In that case errno still holds
    // EEXIST, which RegistryHive::Update() turns into ENOTDIR.
    struct stat st {};
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace menzar
