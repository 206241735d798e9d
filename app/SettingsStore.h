#pragma once
// The converter's per-user state between runs: a typed store of named entries grouped in sections
// under the program's key of the user's registry (platform/Registry.h). A window's placement kept
// in it is app/SavedPlacement.h; the per-user data folder is app/DataFolder.h.
//
// Entry kinds as stored:
//   integer  REG_DWORD (the 32-bit two's complement); an entry that already is a REG_SZ stays one,
//            holding the decimal text. Read from REG_DWORD, or from REG_SZ integer text: optional
//            leading blanks (spaces, tabs), an optional sign, then decimal digits, or hex digits
//            after "$", "0x" or "0X". Decimal text must lie in -2147483648..2147483647; hex text
//            is a 32-bit pattern of at most 0xFFFFFFFF (leading zeros allowed), so "$FFFFFFFF"
//            reads as -1, and a "-" before it negates that pattern modulo 2^32. Anything else
//            reads as the caller's default.
//   text     REG_SZ, the text and one zero byte. Read from REG_SZ or REG_EXPAND_SZ (not
//            expanded); the text ends at the first zero byte; no data at all is the empty text.
//   flag     REG_SZ "1" or "0"; read as an integer, true when not zero.
// Reading a missing hive, key, section or entry gives the default and is no failure.
//
// Nothing is cached: each read and write goes to the user's registry (on Linux the hive file, whose
// place comes from the environment, HOME and XDG_CONFIG_HOME, at that moment).

#include "platform/Exception.h"
#include "platform/Registry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace menzar {

// A failure of the settings store. Messages: "Failed to create key <section>", "Failed to set data
// for '<entry>'", "Failed to get data for '<entry>'", "Invalid data type for '<entry>'". Where the
// registry itself failed, the detail is its reason (the settings file and the system's reason),
// for the user to act on; otherwise it is empty.
class ERegistryException : public Exception {
public:
    explicit ERegistryException(std::string message, std::string detail = {})
        : Exception(std::move(message)), detail_(std::move(detail)) {}
    const std::string& Detail() const noexcept { return detail_; }

private:
    std::string detail_;
};

// The file name of `exePath` without its folder (ended by "/", "\" or ":") and without the part
// from its last "."; "C:\Tools\Menzar.exe" gives "Menzar", "my.tool.exe" gives "my.tool".
std::string ExeBaseName(std::string_view exePath);

// "Software\Korvane\" + ExeBaseName(exePath); an empty `exePath` means the running executable.
// A key name holds no control character, so each one in the base name (bytes 0x00-0x1F and
// 0x7F, which a file name may hold) becomes "_": a program named "a<TAB>b" keeps its settings
// under "Software\Korvane\a_b".
std::string SettingsKeyPath(std::string_view exePath);

// Named entries in sections (sub-keys) of one program key, relative to HKEY_CURRENT_USER.
// Opening the store creates the program key if it can; when it cannot, nothing is reported, reads
// still give their defaults and every write still tries to create its section.
//
// A batched store serves the window's show and close, each of which reads or writes many entries
// at once: its reads answer from one reading of the registry, made at the first read, and its
// writes (the program key's creation among them) are held until Commit makes them all in one
// change. A batched store that is never committed writes nothing.
class SettingsStore {
public:
    enum class Mode { Direct, Batched };

    explicit SettingsStore(std::string keyPath, Mode mode = Mode::Direct);

    const std::string& KeyPath() const { return keyPath_; }

    // True when the settings are there but nothing of them could be read, so that every read
    // gives its default (a settings file with no readable line).
    bool Unreadable() const { return registry_.Unreadable(); }

    // The held writes of a batched store, in their order.
    const std::vector<RegWrite>& Held() const { return held_; }

    // Makes the held writes, except those equal to one of `unchanged`, in one change, and holds
    // none after. A failure raises the ERegistryException of the first held write that changes
    // what the store read (else of the first held write), as that write alone would have raised
    // it: "Failed to create key <section>" for a section the store did not find, else "Failed to
    // set data for '<entry>'"; the registry's reason is the detail, and nothing of the change is
    // made.
    void Commit(const std::vector<RegWrite>& unchanged = {});

    // Reads raise ERegistryException "Failed to get data for '<entry>'" when the registry or the
    // entry's data cannot be read (a REG_DWORD not of 4 bytes, more than 4 bytes for ReadInt) and
    // "Invalid data type for '<entry>'" for a kind they do not accept.
    std::int32_t ReadInt(std::string_view section, std::string_view entry,
                         std::int32_t defaultValue) const;
    std::string ReadText(std::string_view section, std::string_view entry,
                         std::string_view defaultValue) const;
    bool ReadFlag(std::string_view section, std::string_view entry, bool defaultValue) const;

    // Writes reach the registry before they return. They raise ERegistryException "Failed to
    // create key <section>" when the section cannot be created and "Failed to set data for
    // '<entry>'" when the entry cannot be written; the hive file then stays as it was.
    void WriteInt(std::string_view section, std::string_view entry, std::int32_t value);
    void WriteText(std::string_view section, std::string_view entry, std::string_view value);
    void WriteFlag(std::string_view section, std::string_view entry, bool value);

private:
    std::string SectionPath(std::string_view section) const;
    // Writes the entry as `valueFor` makes it from the entry as stored (none when missing).
    void WriteEntry(std::string_view section, std::string_view entry,
                    const std::function<RegValue(const std::optional<RegValue>& stored)>& valueFor);

    std::string keyPath_;
    Mode mode_;
    TUserRegistry registry_;
    // A batched store's writes until Commit, and the message of its failure: that of the first
    // held write that changes what the store read (else of the first held write).
    std::vector<RegWrite> held_;
    std::string commitFailure_;
    bool changes_ = false;
};

} // namespace menzar
