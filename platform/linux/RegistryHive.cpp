#include "platform/linux/RegistryHive.h"

#include "platform/DocumentsFolder.h"
#include "platform/linux/XdgFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

namespace fs = std::filesystem;

// Backups are numbered up to this; a folder holding them all is not one to add more to.
constexpr int kMaxBackups = 1000;

// The one owner of a file descriptor.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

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
// An empty descriptor when it cannot exist (no such file, or a file where a folder should be)
// and `flags` do not create it.
Fd OpenRegular(const fs::path& file, int flags) {
    Fd fd(::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd) {
        if ((errno == ENOENT || errno == ENOTDIR) && (flags & O_CREAT) == 0) return fd;
        Fail(file, errno);
    }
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
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // A writer holds it for about a millisecond: look again soon, then less and less often.
    auto pause = std::chrono::microseconds(100);
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            Fail(lockFile, errno);
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(25600));
    }
    return fd;
}

// The file's bytes, at most kMaxHiveFileBytes + 1 of them; none when it does not exist.
std::optional<std::string> ReadBounded(const fs::path& file) {
    const Fd fd = OpenRegular(file, O_RDONLY);
    if (!fd) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) Fail(file, errno);
    const std::size_t limit = kMaxHiveFileBytes + 1;
    std::string bytes(std::min(static_cast<std::size_t>(st.st_size) + 1, limit), '\0');
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            if (size == limit) break;
            bytes.resize(std::min(size * 2, limit));
        }
        const ssize_t n = ::read(fd.Get(), bytes.data() + size, bytes.size() - size);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(file, errno);
        }
        size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    return bytes;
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
    if (fd) ::fsync(fd.Get());
}

} // namespace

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

void RegistryHive::Replace(std::string_view text, bool keepOriginal) const {
    const fs::path temp = Beside(".tmp");
    // One left behind by a writer that died goes; anything else in the way is reported.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) Fail(temp, errno);
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) Fail(temp, errno);
    RemoveUnlessKept removal(temp);
    if (::fchmod(fd.Get(), 0600) != 0 || !WriteAll(fd.Get(), text) || ::close(fd.Release()) != 0)
        Fail(file_, errno);
    if (keepOriginal) KeepOriginal();
    if (::rename(temp.c_str(), file_.c_str()) != 0) Fail(file_, errno);
    removal.Keep();
}

void RegistryHive::KeepOriginal() const {
    for (int number = 0; number < kMaxBackups; ++number) {
        const fs::path backup = Beside(number == 0 ? ".bad" : ".bad." + std::to_string(number));
        // A second name for the original costs nothing; a copy serves where links are not made.
        if (::link(file_.c_str(), backup.c_str()) == 0) return;
        if (errno != EEXIST && CopyToNew(file_, backup)) return;
        if (errno != EEXIST) Fail(backup, errno);
    }
    Fail(Beside(".bad"), EEXIST);
}

void RegistryHive::Sync() const noexcept {
    SyncPath(file_, 0);
    SyncPath(file_.parent_path(), O_DIRECTORY);
}

} // namespace menzar
