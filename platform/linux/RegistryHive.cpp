#include "platform/linux/RegistryHive.h"

#include "platform/DocumentsFolder.h"
#include "platform/linux/XdgFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::size_t kMaxKeyPartBytes = 255;
constexpr std::size_t kMaxValueNameBytes = 16383;
constexpr char kHexDigits[] = "0123456789abcdef";

// ---- names ----------------------------------------------------------------------------------

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(std::string_view s) {
    std::string folded(s);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
    return folded;
}

bool StartsWithFolded(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

bool HasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Calls `part` for every non-empty part of a "\"-separated key path.
template <typename F> void ForEachKeyPart(std::string_view path, F part) {
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('\\'), path.size());
        if (end > 0) part(path.substr(0, end));
        path.remove_prefix(std::min(end + 1, path.size()));
    }
}

std::string NormalKeyPath(std::string_view path) {
    std::string normal;
    ForEachKeyPart(path, [&](std::string_view part) {
        if (!normal.empty()) normal += '\\';
        normal += part;
    });
    return normal;
}

// ---- reading the text layout ------------------------------------------------------------------

// The lines of a text, without their "\n" or "\r\n" ends.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& line) {
        if (rest_.empty()) return false;
        const std::size_t end = std::min(rest_.find('\n'), rest_.size());
        line = rest_.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return true;
    }

private:
    std::string_view rest_;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimStart(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimStart(s);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One to `maxDigits` hex digits and nothing else.
std::optional<std::uint32_t> ParseHexNumber(std::string_view s, std::size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// "01,ab, 2f": bytes of one or two hex digits, separated by commas; an empty list is no bytes.
std::optional<std::string> ParseHexList(std::string_view list) {
    std::string bytes;
    list = Trim(list);
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const auto byte = ParseHexNumber(Trim(list.substr(0, comma)), 2);
        if (!byte || comma == list.size() - 1) return std::nullopt;
        bytes += static_cast<char>(*byte);
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return bytes;
}

// A quoted text at the start of `s`, \\ and \" being the only escapes; `s` is left after it.
std::optional<std::string> TakeQuoted(std::string_view& s) {
    std::string text;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return text;
        }
        if (c == '\\') {
            if (i + 1 == s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
            c = s[++i];
        }
        text += c;
    }
    return std::nullopt;
}

// The data after "=": a quoted text, dword:, or a hex list that may go on over the next lines.
std::optional<RegValue> ParseData(std::string_view data, Lines& lines) {
    if (data.starts_with('"')) {
        auto text = TakeQuoted(data);
        if (!text || !Trim(data).empty()) return std::nullopt;
        return RegValue{{}, RegKind::Sz, *text + '\0'};
    }
    if (StartsWithFolded(data, "dword:")) {
        const auto v = ParseHexNumber(Trim(data.substr(6)), 8);
        if (!v) return std::nullopt;
        return RegValue{{}, RegKind::Dword, DwordData(*v)};
    }
    if (!StartsWithFolded(data, "hex")) return std::nullopt;
    data.remove_prefix(3);
    RegKind kind = RegKind::Binary;
    if (data.starts_with('(')) {
        const std::size_t close = data.find(')');
        const auto number = close == std::string_view::npos
                                ? std::nullopt
                                : ParseHexNumber(data.substr(1, close - 1), 8);
        if (!number) return std::nullopt;
        kind = static_cast<RegKind>(*number);
        data.remove_prefix(close + 1);
    }
    if (!data.starts_with(':')) return std::nullopt;
    std::string list(data.substr(1));
    std::string_view next;
    while (list.ends_with('\\')) {
        list.pop_back();
        if (!lines.Next(next)) return std::nullopt;
        list += Trim(next);
    }
    auto bytes = ParseHexList(list);
    if (!bytes) return std::nullopt;
    return RegValue{{}, kind, std::move(*bytes)};
}

// "[HKEY_CURRENT_USER\path]" -> "path"; none for another root or an invalid path.
std::optional<std::string_view> ParseKeyLine(std::string_view line) {
    if (!line.ends_with(']') || !StartsWithFolded(line.substr(1), kRoot)) return std::nullopt;
    std::string_view path = line.substr(1 + kRoot.size(), line.size() - 2 - kRoot.size());
    if (!path.empty() && path.front() != '\\') return std::nullopt;
    if (!HiveContent::IsValidKeyPath(path)) return std::nullopt;
    return path;
}

// `"name"=data` or `@=data`.
std::optional<RegValue> ParseValueLine(std::string_view line, Lines& lines) {
    std::string name;
    if (line.starts_with('"')) {
        auto quoted = TakeQuoted(line);
        if (!quoted || !HiveContent::IsValidValueName(*quoted)) return std::nullopt;
        name = std::move(*quoted);
    } else if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    line = TrimStart(line);
    if (!line.starts_with('=')) return std::nullopt;
    auto value = ParseData(TrimStart(line.substr(1)), lines);
    if (value) value->name = std::move(name);
    return value;
}

// ---- writing the text layout ------------------------------------------------------------------

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendHexByte(std::string& out, unsigned char byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

void AppendHexList(std::string& out, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += ',';
        AppendHexByte(out, static_cast<unsigned char>(bytes[i]));
    }
}

bool IsQuotableText(const RegValue& v) {
    return v.kind == RegKind::Sz && v.data.ends_with('\0') &&
           !HasControlCharacter(std::string_view(v.data).substr(0, v.data.size() - 1));
}

void AppendData(std::string& out, const RegValue& v) {
    if (IsQuotableText(v)) {
        AppendQuoted(out, std::string_view(v.data).substr(0, v.data.size() - 1));
    } else if (v.kind == RegKind::Dword && v.data.size() == 4) {
        out += "dword:";
        const std::uint32_t value = DwordValue(v.data);
        for (int shift = 24; shift >= 0; shift -= 8)
            AppendHexByte(out, static_cast<unsigned char>(value >> shift));
    } else {
        out += "hex";
        if (v.kind != RegKind::Binary) {
            std::string number;
            for (auto k = static_cast<std::uint32_t>(v.kind); number.empty() || k != 0; k >>= 4)
                number.insert(number.begin(), kHexDigits[k & 0xF]);
            out += '(' + number + ')';
        }
        out += ':';
        AppendHexList(out, v.data);
    }
}

// ---- the file ---------------------------------------------------------------------------------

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

// Removes a half-written file unless the write completed.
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

[[noreturn]] void Fail(std::string_view what, const fs::path& file, int error) {
    throw EHiveError(std::string(what) + " " + file.string() + ": " + std::strerror(error));
}

// The lock is held while the returned descriptor is open; an empty descriptor (errno set) when
// the lock file cannot be opened or locked. Only writers create the lock file.
Fd LockFile(const fs::path& file, bool exclusive) {
    Fd fd(::open(file.c_str(), exclusive ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC,
                 0600));
    if (!fd) return fd;
    while (::flock(fd.Get(), exclusive ? LOCK_EX : LOCK_SH) != 0)
        if (errno != EINTR) return Fd();
    return fd;
}

// The file's bytes, at most kMaxHiveFileBytes + 1 of them; none when it does not exist.
std::optional<std::string> ReadBounded(const fs::path& file) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        if (errno == ENOENT) return std::nullopt;
        Fail("Cannot open", file, errno);
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) Fail("Cannot examine", file, errno);
    if (!S_ISREG(st.st_mode)) throw EHiveError(file.string() + " is not a regular file");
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
            Fail("Cannot read", file, errno);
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

// Makes a rename in `folder` durable. Best effort: the rename has happened and is visible, so a
// failure here is not reported as a failed write.
void SyncFolder(const fs::path& folder) {
    const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.Get());
}

} // namespace

// ---- HiveContent --------------------------------------------------------------------------------

bool HiveContent::IsValidKeyPath(std::string_view path) {
    bool valid = true;
    ForEachKeyPart(path, [&](std::string_view part) {
        valid = valid && part.size() <= kMaxKeyPartBytes && !HasControlCharacter(part);
    });
    return valid;
}

bool HiveContent::IsValidValueName(std::string_view name) {
    return name.size() <= kMaxValueNameBytes && !HasControlCharacter(name);
}

std::size_t HiveContent::IndexOf(std::string_view path) const {
    const auto it = keyIndex_.find(Folded(NormalKeyPath(path)));
    return it == keyIndex_.end() ? std::string::npos : it->second;
}

bool HiveContent::HasKey(std::string_view path) const {
    return IndexOf(path) != std::string::npos;
}

const RegValue* HiveContent::Find(std::string_view path, std::string_view name) const {
    const std::size_t key = IndexOf(path);
    if (key == std::string::npos) return nullptr;
    const auto it = valueIndex_[key].find(Folded(name));
    return it == valueIndex_[key].end() ? nullptr : &keys_[key].values[it->second];
}

std::pair<std::size_t, bool> HiveContent::Insert(std::string_view path) {
    if (!IsValidKeyPath(path)) throw EHiveError("Invalid key name \"" + std::string(path) + "\"");
    std::string normal = NormalKeyPath(path);
    const auto [it, added] = keyIndex_.try_emplace(Folded(normal), keys_.size());
    if (added) {
        keys_.push_back(Key{std::move(normal), {}});
        valueIndex_.emplace_back();
    }
    return {it->second, added};
}

bool HiveContent::SetAt(std::size_t key, const RegValue& value) {
    std::vector<RegValue>& values = keys_[key].values;
    const auto [it, added] = valueIndex_[key].try_emplace(Folded(value.name), values.size());
    if (added) {
        values.push_back(value);
        return true;
    }
    RegValue& old = values[it->second];
    if (old.kind == value.kind && old.data == value.data) return false;
    old.kind = value.kind;
    old.data = value.data;
    return true;
}

bool HiveContent::AddKey(std::string_view path) {
    return Insert(path).second;
}

bool HiveContent::Set(std::string_view path, const RegValue& value) {
    if (!IsValidValueName(value.name))
        throw EHiveError("Invalid value name \"" + value.name + "\"");
    const auto [key, added] = Insert(path);
    return SetAt(key, value) || added;
}

// ---- text layout ------------------------------------------------------------------------------

std::optional<HiveContent> ParseHive(std::string_view text) {
    if (text.size() > kMaxHiveFileBytes) return std::nullopt;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    HiveContent content;
    Lines lines(text);
    std::string_view line;
    if (!lines.Next(line)) return content;
    line = Trim(line);
    if (line != kHeader && line != kOldHeader) return std::nullopt;
    std::optional<std::size_t> key;
    while (lines.Next(line)) {
        line = Trim(line);
        if (line.empty() || line.starts_with(';')) continue;
        if (line.starts_with('[')) {
            const auto path = ParseKeyLine(line);
            if (!path) return std::nullopt;
            key = content.Insert(*path).first;
            continue;
        }
        const auto value = key ? ParseValueLine(line, lines) : std::nullopt;
        if (!value) return std::nullopt;
        content.SetAt(*key, *value);
    }
    return content;
}

std::string FormatHive(const HiveContent& content) {
    std::string out(kHeader);
    out += "\n\n";
    for (const HiveContent::Key& key : content.Keys()) {
        out += '[';
        out += kRoot;
        if (!key.path.empty()) out += '\\' + key.path;
        out += "]\n";
        for (const RegValue& value : key.values) {
            if (value.name.empty())
                out += '@';
            else
                AppendQuoted(out, value.name);
            out += '=';
            AppendData(out, value);
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

// ---- RegistryHive -----------------------------------------------------------------------------

std::optional<fs::path> RegistryHive::UserHivePath() {
    if (auto config = ConfigFolder()) return *config / "Korvane" / "registry.reg";
    return std::nullopt;
}

fs::path RegistryHive::Beside(std::string_view suffix) const {
    return fs::path(file_.string() + std::string(suffix));
}

std::optional<HiveContent> RegistryHive::Load() const {
    const auto bytes = ReadBounded(file_);
    if (!bytes) return HiveContent{};
    return ParseHive(*bytes);
}

bool RegistryHive::SetAside() const {
    if (::rename(file_.c_str(), Beside(".bad").c_str()) != 0) return false;
    SyncFolder(file_.parent_path());
    return true;
}

HiveContent RegistryHive::Read() const {
    {
        const Fd shared = LockFile(Beside(".lock"), false);
        if (auto content = Load()) return std::move(*content);
    }
    // Unparsable: set it aside under the writers' lock, unless a writer has replaced it meanwhile.
    // Where that is impossible the file stays for a writer to report; the hive reads as empty.
    const Fd exclusive = LockFile(Beside(".lock"), true);
    if (exclusive) {
        if (auto content = Load()) return std::move(*content);
        SetAside();
    }
    return {};
}

void RegistryHive::Update(const std::function<bool(HiveContent&)>& change) const {
    if (!CreatePrivateFolders(file_.parent_path()))
        Fail("Cannot create the folder of", file_, errno);
    const Fd exclusive = LockFile(Beside(".lock"), true);
    if (!exclusive) Fail("Cannot lock", Beside(".lock"), errno);
    std::optional<HiveContent> content = Load();
    if (!content) {
        if (!SetAside()) Fail("Cannot set aside the unparsable", file_, errno);
        content.emplace();
    }
    if (!change(*content)) return;
    const std::string text = FormatHive(*content);
    if (text.size() > kMaxHiveFileBytes)
        throw EHiveError(file_.string() + " would grow beyond its size limit");
    Replace(text);
}

void RegistryHive::Replace(std::string_view text) const {
    const fs::path temp = Beside(".tmp");
    ::unlink(temp.c_str()); // left behind by a writer that died
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd) Fail("Cannot create", temp, errno);
    RemoveUnlessKept removal(temp);
    if (::fchmod(fd.Get(), 0600) != 0 || !WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0 ||
        ::close(fd.Release()) != 0)
        Fail("Cannot write", temp, errno);
    if (::rename(temp.c_str(), file_.c_str()) != 0) Fail("Cannot replace", file_, errno);
    removal.Keep();
    SyncFolder(file_.parent_path());
}

} // namespace menzar
