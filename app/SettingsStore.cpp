/*
 * Keeps integers, texts and flags as registry values, with one subkey per section under the
 * store's key path. ReadInt and ReadText fetch through ReadEntry, which turns registry failures
 * into ERegistryException. The typed writes all go through WriteEntry, which writes at once or, in
 * Batched mode, queues in held_ until Commit applies the queue. While queueing it also prepares
 * commitFailure_, the one message Commit can report.
 */
#include "app/SettingsStore.h"

#include "numtext/NumberText.h"
#include "platform/ProgramFile.h"
#include "platform/Registry.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

namespace menzar {
namespace {

constexpr std::string_view kKeyPrefix = "Software\\Korvane\\";

// The store's failures; %s is the section or entry name.
constexpr std::string_view kCreateKeyFailed = "Failed to create key %s";
constexpr std::string_view kSetDataFailed = "Failed to set data for '%s'";
constexpr std::string_view kGetDataFailed = "Failed to get data for '%s'";
constexpr std::string_view kInvalidDataType = "Invalid data type for '%s'";

// The registry's own message goes along as the second argument; it is empty when the store itself
// rejects the data.
[[noreturn]] void Raise(std::string_view message, std::string_view name,
                        const ERegistryAccess* cause = nullptr) {
    throw ERegistryException(Format(message, {name}), cause ? cause->Message() : std::string());
}

// Integer text as the header describes it; none when the text is not such an integer.
std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    bool negative = false;
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // Decimal text must fit a signed 32-bit integer, which reaches one further below zero.
    // Hexadecimal may use all 32 bits as a pattern, so "$FFFFFFFF" is accepted and becomes -1.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t magnitude = 0;
    const char* end = text.data() + text.size();
    // An unsigned target takes no sign here, so "--5" fails, as do an empty rest, trailing
    // characters ("12 ") and a number beyond 64 bits.
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
    if (error != std::errc() || stop != end || magnitude > limit) return std::nullopt;
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    // Negated as unsigned, because 2147483648 has no positive form in 32 bits signed and could not
    // be negated there.
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

// Without a zero byte, find gives npos and the whole data is taken.
std::string TextUpToZero(std::string_view data) {
    return std::string(data.substr(0, data.find('\0')));
}

// The terminating zero is part of the stored data; TextUpToZero drops it again on reading.
RegValue TextValue(std::string_view entry, std::string_view text) {
    std::string data(text);
    data += '\0';
    return RegValue{std::string(entry), RegKind::Sz, std::move(data)};
}

// The entry as stored; none when the section or the entry does not exist.
std::optional<RegValue> ReadEntry(const TUserRegistry& registry, const std::string& sectionPath,
                                  std::string_view entry) {
    try {
        return registry.QueryValue(sectionPath, entry);
    } catch (const ERegistryAccess& error) {
        Raise(kGetDataFailed, entry, &error);
    }
}

} // namespace

std::string ExeBaseName(std::string_view exePath) {
    // The colon ends a folder part too, so "C:tool.exe" gives "tool".
    const std::size_t folderEnd = exePath.find_last_of("/\\:");
    const std::string_view name =
        folderEnd == std::string_view::npos ? exePath : exePath.substr(folderEnd + 1);
    // Only the last extension goes: "a.b.exe" gives "a.b". A name without a dot stays whole.
    return std::string(name.substr(0, name.rfind('.')));
}

std::string SettingsKeyPath(std::string_view exePath) {
    std::string name = ExeBaseName(exePath.empty() ? RunningProgramPath() : exePath);
    // The cast matters where char is signed: bytes of multi-byte characters would be negative
    // there and count as below 0x20.
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, '_');
    return std::string(kKeyPrefix) + name;
}

SettingsStore::SettingsStore(std::string keyPath, Mode mode)
    : keyPath_(std::move(keyPath)), mode_(mode),
      registry_(mode == Mode::Batched ? TUserRegistry::Reads::Once : TUserRegistry::Reads::Fresh) {
    if (mode_ == Mode::Batched) {
        // Takes the place of the CreateKey below: a write without a value, queued ahead of those
        // for the sections.
        held_.push_back({keyPath_, std::nullopt});
        return;
    }
    try {
        registry_.CreateKey(keyPath_);
    } catch (const ERegistryAccess&) {
        // Not reported: reads give their defaults and writes report their own failures.
    }
}

// `valueFor` is handed the entry as stored, so that a writer can keep to the kind already there.
void SettingsStore::WriteEntry(
    std::string_view section, std::string_view entry,
    const std::function<RegValue(const std::optional<RegValue>& stored)>& valueFor) {
    const std::string path = SectionPath(section);
    if (mode_ == Mode::Batched) {
        // This is the registry's value, not one queued earlier, so a second write of the same
        // entry is compared with the same stored value and queued after the first.
        const auto stored = ReadEntry(registry_, path, entry);
        RegValue value = valueFor(stored);
        // Commit has a single failure to report, so the message names the first write that changes
        // something, or the very first write while none does. If "Left" is unchanged and "Top"
        // differs, the message moves from "Left" to "Top" and then stays. An entry not yet stored
        // counts as a change.
        if (commitFailure_.empty() || (!changes_ && stored != value)) {
            changes_ = stored != value;
            // What failing to make this write would have been, had it been made alone.
            bool sectionExists = false;
            try {
                sectionExists = registry_.KeyExists(path);
            } catch (const ERegistryAccess& error) {
                Raise(kGetDataFailed, entry, &error);
            }
            // In a section that does not exist, creating it would be the first step to fail, so
            // the section is named instead of the entry.
            commitFailure_ = Format(sectionExists ? kSetDataFailed : kCreateKeyFailed,
                                    {sectionExists ? entry : section});
        }
        held_.push_back({path, std::move(value)});
        return;
    }
    try {
        registry_.CreateKey(path);
    } catch (const ERegistryAccess& error) {
        Raise(kCreateKeyFailed, section, &error);
    }
    try {
        // The query sits in the same try, so a failure to read the old value is also reported as a
        // failure to set.
        registry_.SetValue(path, valueFor(registry_.QueryValue(path, entry)));
    } catch (const ERegistryAccess& error) {
        Raise(kSetDataFailed, entry, &error);
    }
}

// Leaves out the queued writes that compare equal to one in `unchanged` and applies the others
// together, in the order they were queued.
void SettingsStore::Commit(const std::vector<RegWrite>& unchanged) {
    std::vector<RegWrite> writes;
    for (RegWrite& write : held_)
        if (std::find(unchanged.begin(), unchanged.end(), write) == unchanged.end())
            writes.push_back(std::move(write));
    // Emptied before Apply, so a batch that fails is dropped and a later Commit does not send it
    // again.
    held_.clear();
    if (writes.empty()) return;
    try {
        registry_.Apply(writes);
    } catch (const ERegistryAccess& error) {
        throw ERegistryException(commitFailure_, error.Message());
    }
}

std::string SettingsStore::SectionPath(std::string_view section) const {
    return keyPath_ + '\\' + std::string(section);
}

std::int32_t SettingsStore::ReadInt(std::string_view section, std::string_view entry,
                                    std::int32_t defaultValue) const {
    const auto value = ReadEntry(registry_, SectionPath(section), entry);
    if (!value) return defaultValue;
    // Text that is no integer gives the default, whereas unsuitable binary data below raises an
    // error.
    if (value->kind == RegKind::Sz)
        return ParseIntegerText(TextUpToZero(value->data)).value_or(defaultValue);
    // The order of the checks picks the message: more than 4 bytes is a failed read whatever the
    // kind, while up to 4 bytes of another kind is an invalid type.
    if (value->data.size() > 4) Raise(kGetDataFailed, entry);
    if (value->kind != RegKind::Dword) Raise(kInvalidDataType, entry);
    // A shorter REG_DWORD would leave bytes of the value undefined.
    if (value->data.size() != 4) Raise(kGetDataFailed, entry);
    return static_cast<std::int32_t>(DwordValue(value->data));
}

std::string SettingsStore::ReadText(std::string_view section, std::string_view entry,
                                    std::string_view defaultValue) const {
    const auto value = ReadEntry(registry_, SectionPath(section), entry);
    if (!value) return std::string(defaultValue);
    // Comes before the kind check, so empty data of whatever kind reads as an empty text, not as
    // the default or an error.
    if (value->data.empty()) return {};
    if (value->kind != RegKind::Sz && value->kind != RegKind::ExpandSz)
        Raise(kInvalidDataType, entry);
    return TextUpToZero(value->data);
}

bool SettingsStore::ReadFlag(std::string_view section, std::string_view entry,
                             bool defaultValue) const {
    // By way of ReadInt a flag may be stored as text or as a number; whatever is not zero counts
    // as true.
    return ReadInt(section, entry, defaultValue ? 1 : 0) != 0;
}

void SettingsStore::WriteInt(std::string_view section, std::string_view entry, std::int32_t value) {
    WriteEntry(section, entry, [&](const std::optional<RegValue>& stored) {
        // An entry held as text stays text, so 300 is then written as "300"; ReadInt accepts both
        // forms.
        if (stored && stored->kind == RegKind::Sz) return TextValue(entry, std::to_string(value));
        return RegValue{std::string(entry), RegKind::Dword,
                        DwordData(static_cast<std::uint32_t>(value))};
    });
}

void SettingsStore::WriteText(std::string_view section, std::string_view entry,
                              std::string_view value) {
    WriteEntry(section, entry,
               [&](const std::optional<RegValue>&) { return TextValue(entry, value); });
}

// Stored as text, which ReadFlag gets back through ReadInt's text branch.
void SettingsStore::WriteFlag(std::string_view section, std::string_view entry, bool value) {
    WriteText(section, entry, value ? "1" : "0");
}

} // namespace menzar
