#pragma once
// The current user's part of the registry (HKEY_CURRENT_USER), as the settings store uses it: keys
// named by paths relative to it, their parts separated by "\", each key holding named, typed
// values. Key and value names match ignoring ASCII letter case.
//
// On Windows this is the registry itself; on Linux the hive file of platform/linux/RegistryHive.h.

#include "platform/Exception.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// The kind of a value; any 32-bit kind number may occur, these are the ones with a name.
enum class RegKind : std::uint32_t { None = 0, Sz = 1, ExpandSz = 2, Binary = 3, Dword = 4 };

struct RegValue {
    std::string name;
    RegKind kind = RegKind::None;
    std::string data; // the raw bytes; REG_SZ texts end with their zero byte
    bool operator==(const RegValue&) const = default;
};

// REG_DWORD data: the 4 bytes of a value, least significant first, and back.
std::string DwordData(std::uint32_t value);
std::uint32_t DwordValue(std::string_view fourBytes);

// A failure of the registry. The message names what failed and the system's reason, for the user
// to act on; the settings store reports its own messages and passes this one on as the detail.
class ERegistryAccess : public Exception {
public:
    using Exception::Exception;
};

// Writes made together (TUserRegistry::Apply): the key is created with its missing parents and,
// when there is one, the value set in it.
struct RegWrite {
    std::string path;
    std::optional<RegValue> value;
    bool operator==(const RegWrite&) const = default;
};

// One session on the user's registry. Every operation reaches the registry before it returns, so
// another process sees it at once; what the session wrote is made durable when it ends.
class TUserRegistry {
public:
    // How queries read: Fresh reads the registry at every query; Once reads it at the first query
    // and answers every later one from that reading, so that a start-up reads the settings once
    // however many values it asks for (on Windows, where the registry is no file, both are Fresh).
    enum class Reads { Fresh, Once };

    explicit TUserRegistry(Reads reads = Reads::Fresh);
    ~TUserRegistry();
    TUserRegistry(const TUserRegistry&) = delete;
    TUserRegistry& operator=(const TUserRegistry&) = delete;

    // Creates the key and every missing parent. ERegistryAccess when it cannot.
    void CreateKey(std::string_view path) const;

    // The value as stored; none when the key or the value does not exist (also when the user has
    // no registry at all). ERegistryAccess when it exists but cannot be read.
    std::optional<RegValue> QueryValue(std::string_view path, std::string_view name) const;

    // Whether the key exists. ERegistryAccess when the registry cannot be read.
    bool KeyExists(std::string_view path) const;

    // Adds or replaces the value of an existing key. ERegistryAccess when it cannot.
    void SetValue(std::string_view path, const RegValue& value) const;

    // Makes the writes in their order as one change: on Linux one locked replacement of the hive
    // file (none when nothing changes), all or nothing, waiting for another program's lock no
    // longer than a user waits for a window to close; on Windows one after the other.
    // ERegistryAccess when it cannot.
    void Apply(const std::vector<RegWrite>& writes) const;

    // True when the registry is there but nothing of it could be read, so that every query gives
    // none (a settings file with no readable line); as the Once reading saw it. Never on Windows.
    bool Unreadable() const;

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

} // namespace menzar
