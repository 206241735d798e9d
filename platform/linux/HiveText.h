#pragma once
// The keys and values of the per-user registry hive and the text layout of registry export files
// they are kept in:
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
//     little-endian value); REG_BINARY as hex:; every other kind and size as hex(<kind>):
//     followed by the bytes, two hex digits each, comma-separated.
//   - REG_EXPAND_SZ data is UTF-8 text and its zero byte in memory, as the program uses it, and
//     UTF-16LE in the file, as regedit writes it, so that an exported key imports both ways (see
//     Utf16Text.h for bytes that are not UTF-8). Data that does not end in a zero byte is written
//     as its bytes. Reading tells the two forms apart by their end: hex(2): data of an even
//     length that ends in 00,00 (a zero UTF-16 unit) is UTF-16LE; anything else is taken as it
//     is. Files written before held the UTF-8 bytes and one zero byte, whose end is never two
//     zero bytes, so they still read as they were written.
//   - A value named "" (the key's default value) is written as @.
// Files are written in UTF-8 without a byte order mark.
//
// Reading accepts what registry exports contain: UTF-16LE with its byte order mark (or without it,
// told by the zero byte after the first character), UTF-8 with or without one, CR LF line ends,
// "REGEDIT4" as header, blank lines, ";" comment lines (not kept), hex lists continued over lines
// ending in "\", any letter case in HKEY_CURRENT_USER, dword: and hex, zero characters after the
// last line. A key or value that appears twice is merged as an import would: the later value wins,
// the first spelling stays.
//
// A line that cannot be read costs that line only, and makes the text incomplete: a missing
// header, a value line that is malformed or means a deletion ("v"=-), a value before any key.
// A key line that cannot be read ([-key] deletions, another root such as HKEY_LOCAL_MACHINE, a
// name the file could not be written with) costs its values too, which would otherwise land in
// the wrong key. A text that was cut short keeps its whole lines: a text over kMaxHiveFileBytes
// (not one this program wrote) is read up to that limit, a UTF-16LE text ending in half a unit up
// to there, and their last line without a line end is dropped; so is such a line ending in a
// number that may have lost digits (dword: with fewer than 8, a hex byte with 1). An empty text is
// an empty, complete hive.
//
// Key paths are relative to HKEY_CURRENT_USER, their parts separated by "\" (empty parts are
// ignored). A part holds 1-255 bytes, a value name at most 16383, neither a control character.
// Keys and value names match ignoring ASCII letter case and keep the spelling they were created
// with; keys and values keep the order they were added in.

#include "platform/Exception.h"
#include "platform/Registry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace menzar {

// A failure to read or write the hive file, or a name the file cannot hold. The message says
// what failed for whoever handles it.
class EHiveError : public Exception {
public:
    using Exception::Exception;
};

struct ParsedHive;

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
    friend ParsedHive ParseHive(std::string_view text);

    std::size_t IndexOf(std::string_view path) const;
    // The key's position, adding it when missing, and whether it was added.
    std::pair<std::size_t, bool> Insert(std::string_view path);
    // Sets a value with a valid name in the key at `key`; true when anything changed.
    bool SetAt(std::size_t key, const RegValue& value);

    std::vector<Key> keys_;
    std::unordered_map<std::string, std::size_t> keyIndex_;                // folded path
    std::vector<std::unordered_map<std::string, std::size_t>> valueIndex_; // folded name, per key
};

// A hive file larger than this is not one this program wrote, and a change that would make the
// file larger is refused. It holds a value text of megabytes, as pasted into the value box.
inline constexpr std::size_t kMaxHiveFileBytes = 16 * 1024 * 1024;

struct ParsedHive {
    HiveContent content; // every key and value of the lines that could be read
    bool complete;       // whether every line could be read
};

ParsedHive ParseHive(std::string_view text);
std::string FormatHive(const HiveContent& content);

} // namespace menzar
