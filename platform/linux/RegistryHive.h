#pragma once
// The per-user registry (HKEY_CURRENT_USER) kept in one text file, $XDG_CONFIG_HOME/Korvane/
// registry.reg, in the layout of registry export files:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Korvane\menzar\Settings]
//   "ConvFamily"=dword:00000003
//   "ConvValue"="1"
//
// Values are typed byte strings and every one survives a write and a read unchanged:
//   - REG_SZ data that is one terminating zero byte after text without control characters
//     (bytes 0x00-0x1F, 0x7F) is written quoted, "\" as \\ and '"' as \"; other bytes, including
//     non-ASCII UTF-8, are written as they are. Any other REG_SZ data (a newline, a tab, an inner
//     or missing zero byte) is written as hex(1): bytes.
//   - REG_DWORD data of exactly 4 bytes is written as dword: and 8 lower-case hex digits (the
//     little-endian value); REG_BINARY as hex:; every other kind and size, REG_EXPAND_SZ
//     included, as hex(<kind>): followed by the bytes, two hex digits each, comma-separated.
//   - A value named "" (the key's default value) is written as @.
// Reading also accepts what registry exports contain: a UTF-8 byte order mark, CR LF line ends,
// "REGEDIT4" as header, blank lines, ";" comments (not kept), hex lists continued over lines
// ending in "\", any letter case in HKEY_CURRENT_USER, dword: and hex. A key or value that
// appears twice is merged as an import would: the later value wins, the first spelling stays.
// Anything else, a file over kMaxFileBytes, or a key or value name the file could not be written
// with (see below), makes the file unparsable. An empty file is an empty hive.
//
// Key paths are relative to HKEY_CURRENT_USER, their parts separated by "\" (empty parts are
// ignored). A part holds 1-255 bytes, a value name at most 16383, neither a control character.
// Keys and value names match ignoring ASCII letter case and keep the spelling they were created
// with; keys and values keep the order they were added in.

#include "platform/Registry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace menzar {

// A failure to read or write the hive file, or a name the file cannot hold. The message says
// what failed for whoever handles it; the settings store reports its own messages instead.
class EHiveError : public Exception {
public:
    using Exception::Exception;
};

// The keys of a hive and their values, as held in memory between reading and writing the file.
class HiveContent {
public:
    struct Key {
        std::string path;
        std::vector<RegValue> values;
        bool operator==(const Key&) const = default;
    };

    static bool IsValidKeyPath(std::string_view path);
    static bool IsValidValueName(std::string_view name);

    const std::vector<Key>& Keys() const { return keys_; }
    bool HasKey(std::string_view path) const;
    const RegValue* Find(std::string_view path, std::string_view name) const;

    // Adds the key when it is missing; true when it was added. EHiveError for an invalid path.
    bool AddKey(std::string_view path);
    // Adds or replaces the value (a replaced value keeps its place and spelling), adding the key
    // when it is missing; true when anything changed. EHiveError for an invalid path or name.
    bool Set(std::string_view path, const RegValue& value);

    bool operator==(const HiveContent& other) const { return keys_ == other.keys_; }

private:
    friend std::optional<HiveContent> ParseHive(std::string_view text);

    std::size_t IndexOf(std::string_view path) const;
    // The key's position, adding it when missing, and whether it was added.
    std::pair<std::size_t, bool> Insert(std::string_view path);
    // Sets a value with a valid name in the key at `key`; true when anything changed.
    bool SetAt(std::size_t key, const RegValue& value);

    std::vector<Key> keys_;
    std::unordered_map<std::string, std::size_t> keyIndex_;                // folded path
    std::vector<std::unordered_map<std::string, std::size_t>> valueIndex_; // folded name, per key
};

// A hive file larger than this is not one this program wrote; it counts as unparsable, and a
// change that would make the file larger is refused.
inline constexpr std::size_t kMaxHiveFileBytes = 4 * 1024 * 1024;

// The content of a hive file; none when it is unparsable.
std::optional<HiveContent> ParseHive(std::string_view text);
std::string FormatHive(const HiveContent& content);

// One hive file. Nothing is cached: every operation reads the file. Writers take an exclusive
// advisory lock on "<file>.lock", readers a shared one, and a change replaces the file atomically
// (written to "<file>.tmp", flushed to disk, renamed over the file, the folder flushed), so a
// crash or a second running program never loses or corrupts it. The folder is created private
// (0700) and the files are private (0600). An unparsable file is kept beside as "<file>.bad" and
// the hive starts empty.
class RegistryHive {
public:
    explicit RegistryHive(std::filesystem::path file) : file_(std::move(file)) {}

    // <ConfigFolder()>/Korvane/registry.reg; none when no home folder can be determined.
    static std::optional<std::filesystem::path> UserHivePath();

    const std::filesystem::path& File() const { return file_; }

    // The current content; empty when the file does not exist. EHiveError when the file exists
    // but cannot be read.
    HiveContent Read() const;

    // Reads the content under the exclusive lock, lets `change` modify it and writes it back when
    // `change` returns true. EHiveError, with the old file left as it was, when the content cannot
    // be read or written or `change` raises it.
    void Update(const std::function<bool(HiveContent&)>& change) const;

private:
    std::filesystem::path Beside(std::string_view suffix) const;
    std::optional<HiveContent> Load() const;
    bool SetAside() const;
    void Replace(std::string_view text) const;

    std::filesystem::path file_;
};

} // namespace menzar
