/*
 * Reads and writes keys and values below HKEY_CURRENT_USER. Each operation opens its key by path
 * and closes it on return, so no handle outlives a call. Text data changes between UTF-8 and
 * UTF-16 on the way. Failed writes throw ERegistryAccess with the system's reason, while a key
 * that cannot be opened for reading counts as absent.
 */
#include "platform/Registry.h"

#include "platform/windows/Utf16.h"

#include <windows.h>

#include <climits>
#include <cstring>

namespace menzar {

// The registry keeps its own state; a session holds nothing of its own.
struct TUserRegistry::Session {};

TUserRegistry::TUserRegistry(Reads) : session_(std::make_unique<Session>()) {}

// Defaulted here, where Session is a complete type that can be deleted.
TUserRegistry::~TUserRegistry() = default;

namespace {

// An open key, closed when it goes.
class TKey {
public:
    TKey() = default;
    ~TKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    // A copy would close the same handle twice.
    TKey(const TKey&) = delete;
    TKey& operator=(const TKey&) = delete;

    // For one open call on an empty TKey: a second would overwrite the handle without closing it.
    HKEY* Receive() { return &key_; }
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

std::string SystemReason(LSTATUS status) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length > 0 ? std::wstring(text, length) : std::wstring();
    // The system allocated this buffer. It is still null when no message was found, and freeing
    // null does nothing.
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(status) : Utf8(reason);
}

// Registry calls return their error code instead of setting GetLastError, so the caller hands it
// in.
[[noreturn]] void Fail(std::string_view what, std::string_view path, LSTATUS status) {
    throw ERegistryAccess(std::string(what) + " " + std::string(path) + ": " +
                          SystemReason(status));
}

bool IsText(RegKind kind) {
    return kind == RegKind::Sz || kind == RegKind::ExpandSz;
}

// Texts are UTF-8 in the program and UTF-16 in the registry; other kinds keep their bytes.
std::string StoredData(RegKind kind, const std::string& data) {
    if (!IsText(kind)) return data;
    const std::wstring units = Utf16(data);
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(wchar_t));
}

std::string ProgramData(RegKind kind, std::string bytes) {
    if (!IsText(kind)) return bytes;
    // The division drops an odd last byte: 7 bytes give 3 units. A terminating zero stored with
    // the text stays in the result.
    std::wstring units(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(wchar_t));
    return Utf8(units);
}

} // namespace

// Also succeeds when the key exists, and creates missing parents on the way.
void TUserRegistry::CreateKey(std::string_view path) const {
    TKey key;
    const LSTATUS status =
        RegCreateKeyExW(HKEY_CURRENT_USER, Utf16(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr);
    if (status != ERROR_SUCCESS) Fail("Cannot create the key", path, status);
}

std::optional<RegValue> TUserRegistry::QueryValue(std::string_view path,
                                                  std::string_view name) const {
    TKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Utf16(path).c_str(), 0, KEY_QUERY_VALUE, key.Receive()) !=
        ERROR_SUCCESS)
        return std::nullopt;
    const std::wstring wideName = Utf16(name);
    DWORD kind = REG_NONE;
    DWORD size = 0;
    // Without a buffer the call reports only kind and size.
    LSTATUS status = RegQueryValueExW(key.Get(), wideName.c_str(), nullptr, &kind, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    std::string bytes;
    // Another process may enlarge the value between the two calls.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        // If the value grew from 10 to 24 bytes, the read fails with ERROR_MORE_DATA and sets size
        // to 24, and the next pass has room.
        bytes.resize(size);
        status = RegQueryValueExW(key.Get(), wideName.c_str(), nullptr, &kind,
                                  reinterpret_cast<BYTE*>(bytes.data()), &size);
        if (status == ERROR_SUCCESS) {
            // The value may also have shrunk since its size was asked, so the unused tail is cut
            // off.
            bytes.resize(size);
            // The numbers of RegKind must match the system's REG_ types, as SetValue casts them
            // back unchanged.
            const auto regKind = static_cast<RegKind>(kind);
            return RegValue{std::string(name), regKind, ProgramData(regKind, std::move(bytes))};
        }
    }
    // The value may have been deleted between the two calls, which counts as absent too.
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    Fail("Cannot read the value " + std::string(name) + " of", path, status);
}

bool TUserRegistry::KeyExists(std::string_view path) const {
    TKey key;
    return RegOpenKeyExW(HKEY_CURRENT_USER, Utf16(path).c_str(), 0, KEY_QUERY_VALUE,
                         key.Receive()) == ERROR_SUCCESS;
}

// Does not create the key: a missing one throws, which is why Apply calls CreateKey first.
void TUserRegistry::SetValue(std::string_view path, const RegValue& value) const {
    TKey key;
    LSTATUS status =
        RegOpenKeyExW(HKEY_CURRENT_USER, Utf16(path).c_str(), 0, KEY_SET_VALUE, key.Receive());
    if (status != ERROR_SUCCESS) Fail("Cannot open the key", path, status);
    const std::string data = StoredData(value.kind, value.data);
    // The system takes a 32-bit size; without this check the cast below would cut 4 GiB + 4 bytes
    // to 4.
    if (data.size() > static_cast<std::size_t>(UINT_MAX))
        Fail("Cannot write the value " + value.name + " of", path, ERROR_INVALID_PARAMETER);
    status =
        RegSetValueExW(key.Get(), Utf16(value.name).c_str(), 0, static_cast<DWORD>(value.kind),
                       reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    if (status != ERROR_SUCCESS) Fail("Cannot write the value " + value.name + " of", path, status);
}

// Writes go in order and are not undone: when one throws, the earlier ones stay. An entry without
// a value only creates its key.
void TUserRegistry::Apply(const std::vector<RegWrite>& writes) const {
    for (const RegWrite& write : writes) {
        CreateKey(write.path);
        if (write.value) SetValue(write.path, *write.value);
    }
}

bool TUserRegistry::Unreadable() const {
    return false;
}

} // namespace menzar
