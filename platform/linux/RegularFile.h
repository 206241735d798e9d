#pragma once
// The small files the programs read (the settings hive, user-dirs.dirs): opened without blocking,
// read only when they are regular files, and never beyond a size bound, so that a FIFO, a device
// or a huge file at their path can neither stall nor flood a program.

#include "platform/Exception.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

namespace menzar {

// A file that is there but cannot be read: "<path>: <the system's reason>".
class EFileError : public Exception {
public:
    using Exception::Exception;
};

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

// The first `limit` bytes of the file. None when it is not there: missing, or not a regular file
// (a FIFO, a device, a folder). EFileError when it is there but cannot be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t limit);

} // namespace menzar
