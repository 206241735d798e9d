#include "platform/linux/RegistryHive.h"

#include "platform/DocumentsFolder.h"
#include "platform/LockWait.h"
#include "platform/linux/RegularFile.h"
#include "platform/linux/XdgFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

namespace fs = std::filesystem;

// The newest backups kept; older ones go when a new one is made.
constexpr unsigned long long kKeptBackups = 10;

// Removes a file made on the way unless it is kept.
class RemoveUnlessKept {
public:
    explicit RemoveUnlessKept(const fs::path& file) : file_(file) {}
    RemoveUnlessKept(const RemoveUnlessKept&) = delete;
    RemoveUnlessKept& operator=(const RemoveUnlessKept&) = delete;
    ~RemoveUnlessKept() {
        if (!kept_) ::unlink(file_.c_str());
    }
    void Keep() { kept_ = true; }

private:
    const fs::path& file_;
    bool kept_ = false;
};

[[noreturn]] void Fail(const fs::path& file, std::string_view reason) {
    throw EHiveError(file.string() + ": " + std::string(reason));
}

[[noreturn]] void Fail(const fs::path& file, int error) {
    Fail(file, std::strerror(error));
}

// Opens `file` without blocking on a FIFO or device; EHiveError unless it is a regular file.
Fd OpenRegular(const fs::path& file, int flags) {
    Fd fd(::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd) Fail(file, errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) Fail(file, errno);
    if (S_ISDIR(st.st_mode)) Fail(file, EISDIR);
    if (!S_ISREG(st.st_mode)) Fail(file, "Not a regular file");
    return fd;
}

// The exclusive lock on `lockFile`, held while the returned descriptor is open. The lock file is
// never followed through a symbolic link; another holder is waited for at most `wait`.
Fd ExclusiveLock(const fs::path& lockFile, std::chrono::milliseconds wait) {
    Fd fd = OpenRegular(lockFile, O_RDWR | O_CREAT | O_NOFOLLOW);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + wait;
    // A writer holds it for about a millisecond: look again soon, then less and less often.
    auto pause = std::chrono::microseconds(100);
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            Fail(lockFile, errno);
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(25600));
        NoteLockWait(std::chrono::steady_clock::now() - start);
    }
    return fd;
}

// The file's bytes, at most kMaxHiveFileBytes + 1 of them; none when it is not there.
std::optional<std::string> ReadBounded(const fs::path& file) {
    try {
        return ReadRegularFile(file, kMaxHiveFileBytes + 1);
    } catch (const EFileError& error) {
        throw EHiveError(error.Message());
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            errno = n == 0 ? EIO : errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Copies `from` to the new file `to`; false (errno set) when `to` exists or the copy fails.
bool CopyToNew(const fs::path& from, const fs::path& to) {
    const Fd in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!in) return false;
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out) return false;
    RemoveUnlessKept removal(to);
    char buffer[64 * 1024];
    ssize_t n = 0;
    while ((n = ::read(in.Get(), buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || !WriteAll(out.Get(), std::string_view(buffer, static_cast<std::size_t>(n))))
            return false;
    }
    if (::close(out.Release()) != 0) return false;
    removal.Keep();
    return true;
}

void SyncPath(const fs::path& path, int flags) noexcept {
    const Fd fd(::open(path.c_str(), flags | O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd) HiveCalls().fsync(fd.Get());
}

// The file a symbolic link finally names (errno set when none).
std::optional<fs::path> RealPath(const fs::path& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (!real) return std::nullopt;
    return fs::path(real.get());
}

// The number of the backup named `name` ("<file>.bad" is 0, "<file>.bad.<n>" is n); none for any
// other name.
std::optional<unsigned long long> BackupNumber(std::string_view name, std::string_view bad) {
    if (!name.starts_with(bad)) return std::nullopt;
    name.remove_prefix(bad.size());
    if (name.empty()) return 0;
    if (!name.starts_with('.') || name.size() < 2 || name.size() > 19) return std::nullopt;
    unsigned long long number = 0;
    for (const char c : name.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    return number;
}

} // namespace

THiveCalls& HiveCalls() {
    static THiveCalls calls{&::rename, &::fsync};
    return calls;
}

std::optional<fs::path> RegistryHive::UserHivePath() {
    if (auto config = ConfigFolder()) return *config / "Korvane" / "registry.reg";
    return std::nullopt;
}

fs::path RegistryHive::Beside(std::string_view suffix) const {
    return fs::path(file_.string() + std::string(suffix));
}

ParsedHive RegistryHive::Load() const {
    const auto bytes = ReadBounded(file_);
    if (!bytes) return {{}, true};
    return ParseHive(*bytes);
}

HiveContent RegistryHive::Read() const {
    return Load().content;
}

bool RegistryHive::Update(const std::function<bool(HiveContent&)>& change) const {
    ParsedHive parsed = Load();
    if (!change(parsed.content) && parsed.complete) return false;

    const fs::path folder = file_.parent_path();
    // A file where the folder should be leaves EEXIST behind; its reason is that it is none.
    if (!CreatePrivateFolders(folder)) Fail(folder, errno == EEXIST ? ENOTDIR : errno);
    const Fd lock = ExclusiveLock(Beside(".lock"), lockWait_);
    parsed = Load();
    if (!change(parsed.content) && parsed.complete) return false;
    const std::string text = FormatHive(parsed.content);
    if (text.size() > kMaxHiveFileBytes) Fail(file_, EFBIG);
    Replace(text, !parsed.complete);
    return true;
}

fs::path RegistryHive::Target() const {
    struct stat st {};
    if (::lstat(file_.c_str(), &st) != 0) {
        if (errno == ENOENT) return file_;
        Fail(file_, errno);
    }
    fs::path target = file_;
    if (S_ISLNK(st.st_mode)) {
        // A dangling or looping link names no file to replace: its reason is reported.
        const auto real = RealPath(file_);
        if (!real || ::stat(real->c_str(), &st) != 0) Fail(file_, errno);
        target = *real;
    }
    if (S_ISDIR(st.st_mode)) Fail(file_, EISDIR);
    if (!S_ISREG(st.st_mode)) Fail(file_, "Not a regular file");
    // The rename would go over a file the user made read-only; that says it is not to be written.
    if ((st.st_mode & S_IWUSR) == 0) Fail(file_, EACCES);
    return target;
}

void RegistryHive::Replace(std::string_view text, bool keepOriginal) const {
    const fs::path target = Target();
    const fs::path temp(target.string() + ".tmp");
    // One left behind by a writer that died goes; anything else in the way is reported.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) Fail(temp, errno);
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) Fail(temp, errno);
    RemoveUnlessKept removal(temp);
    if (::fchmod(fd.Get(), 0600) != 0 || !WriteAll(fd.Get(), text) || ::close(fd.Release()) != 0)
        Fail(file_, errno);
    if (keepOriginal) KeepOriginal(target);
    if (HiveCalls().rename(temp.c_str(), target.c_str()) != 0) Fail(file_, errno);
    removal.Keep();
}

void RegistryHive::KeepOriginal(const fs::path& original) const {
    const std::string bad = file_.filename().string() + ".bad";
    std::vector<unsigned long long> numbers;
    std::error_code error;
    for (fs::directory_iterator it(file_.parent_path(), error), end; !error && it != end;
         it.increment(error))
        if (const auto number = BackupNumber(it->path().filename().string(), bad))
            numbers.push_back(*number);
    // Numbers only grow, so a backup is never replaced and the highest is the newest.
    const unsigned long long next =
        numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end()) + 1;
    const auto backup = [&](unsigned long long number) {
        return Beside(number == 0 ? ".bad" : ".bad." + std::to_string(number));
    };
    // A second name for the original costs nothing; a copy serves where links are not made.
    if (::link(original.c_str(), backup(next).c_str()) != 0 &&
        (errno == EEXIST || !CopyToNew(original, backup(next))))
        Fail(backup(next), errno);
    // Older backups go: removing them is tidying, never a reason for the change to fail.
    for (const unsigned long long number : numbers)
        if (number + kKeptBackups <= next) ::unlink(backup(number).c_str());
}

void RegistryHive::Sync() const noexcept {
    const fs::path target = RealPath(file_).value_or(file_);
    SyncPath(target, 0);
    SyncPath(target.parent_path(), O_DIRECTORY);
}

} // namespace menzar
