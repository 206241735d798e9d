#include "platform/linux/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace menzar {

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t limit) {
    const auto fail = [&] { throw EFileError(file.string() + ": " + std::strerror(errno)); };
    const Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        // What cannot exist, or a FIFO no one writes to, is not there.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENXIO) return std::nullopt;
        fail();
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) fail();
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    // The size is a hint: the file may grow or shrink while it is read.
    std::string bytes(std::min(static_cast<std::size_t>(st.st_size) + 1, limit), '\0');
    std::size_t size = 0;
    while (size < limit) {
        if (size == bytes.size()) bytes.resize(std::min(size * 2, limit));
        const ssize_t n = ::read(fd.Get(), bytes.data() + size, bytes.size() - size);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            fail();
        }
        size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace menzar
