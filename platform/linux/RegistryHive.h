#pragma once
// The per-user registry (HKEY_CURRENT_USER) kept in one text file, $XDG_CONFIG_HOME/Korvane/
// registry.reg, in the layout of HiveText.h.
//
// Nothing is cached: every operation reads the file. A change is a read-modify-write under an
// exclusive advisory lock on "<file>.lock"; it writes "<file>.tmp" and renames it over the file,
// so readers, who take no lock, always see a whole file, and the change is visible to every other
// process when it returns. Making it durable is a separate step (Sync), so that a series of
// changes costs one flush. The folder is created private (0700) and the files are private (0600).
//
// Only a regular file is read: a FIFO, a device or a folder at the file's path reads as no file
// (never waited on), and a change refuses to replace it. A file that is a symbolic link (as
// dotfile managers make them) stays one: a change replaces the file it names, in that file's
// folder ("<target>.tmp"), and a dangling or looping link fails the change with its reason. A
// file without the owner's write permission is not replaced: the change fails ("Permission
// denied").
//
// The lock file is opened without following a symbolic link and without blocking, and must be a
// regular file; a lock held by another program is waited for at most the lock wait, after which
// the change fails.
//
// A file with lines that cannot be read loads every line that can (HiveText.h). The first change
// after that writes what was loaded and keeps the original beside as "<file>.bad", or when
// backups exist as "<file>.bad.<n>" numbered one past the highest, so that none is ever
// replaced; only the newest ten are kept (older ones are removed, quietly when they cannot be),
// also when it changes nothing else.
//
// Failures raise EHiveError "<path>: <reason>", naming the file or folder the failing step was
// about (the file itself, or its lock, temporary, backup or folder) and the system's reason.

#include "platform/linux/HiveText.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace menzar {

// How long a change waits for the lock when another program holds it.
inline constexpr std::chrono::milliseconds kHiveLockWait{3000};
// The same for the one change of a window's close, which the user waits for.
inline constexpr std::chrono::milliseconds kHiveCloseLockWait{1000};

// The system calls that make a change visible and durable, replaceable so that tests can count
// them: ::rename and ::fsync unless a test put its own.
struct THiveCalls {
    int (*rename)(const char* from, const char* to);
    int (*fsync)(int fd);
};
THiveCalls& HiveCalls();

class RegistryHive {
public:
    explicit RegistryHive(std::filesystem::path file,
                          std::chrono::milliseconds lockWait = kHiveLockWait)
        : file_(std::move(file)), lockWait_(lockWait) {}

    // <ConfigFolder()>/Korvane/registry.reg; none when no home folder can be determined.
    static std::optional<std::filesystem::path> UserHivePath();

    const std::filesystem::path& File() const { return file_; }

    // The current content, every well-formed line of it; empty when there is no file.
    // EHiveError when the file exists but cannot be read.
    HiveContent Read() const;
    // The content with whether every line of it could be read.
    ParsedHive Load() const;

    // Lets `change` modify the current content and writes it back when `change` returns true
    // (or the original must be kept beside, see above); true when the file was written. A change
    // that changes nothing takes no lock: `change` sees the content without the lock first, and
    // again under it when it changes something. EHiveError, with the old file left as it was,
    // when the content cannot be read or written or `change` raises it.
    bool Update(const std::function<bool(HiveContent&)>& change) const;

    // Makes the file as it is now durable: flushes it and its folder to the disk. Best effort;
    // the content is already in place, so nothing is reported.
    void Sync() const noexcept;

private:
    std::filesystem::path Beside(std::string_view suffix) const;
    // The regular file a change replaces: the file, or the one its symbolic link names.
    std::filesystem::path Target() const;
    void Replace(std::string_view text, bool keepOriginal) const;
    void KeepOriginal(const std::filesystem::path& original) const;

    std::filesystem::path file_;
    std::chrono::milliseconds lockWait_;
};

} // namespace menzar
