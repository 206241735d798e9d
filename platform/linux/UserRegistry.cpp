#include "platform/Registry.h"

#include "platform/linux/RegistryHive.h"

#include <vector>

namespace menzar {

namespace {

RegistryHive UserHive(std::chrono::milliseconds lockWait) {
    const auto file = RegistryHive::UserHivePath();
    if (!file) throw ERegistryAccess("No home folder for the settings file");
    return RegistryHive(*file, lockWait);
}

// Runs `operation`, passing a failure of the hive on as the registry's.
template <typename F> auto Access(F operation) {
    try {
        return operation();
    } catch (const EHiveError& error) {
        throw ERegistryAccess(error.Message());
    }
}

// The user's hive as it is now; empty without a home folder.
ParsedHive LoadUserHive() {
    const auto file = RegistryHive::UserHivePath();
    if (!file) return {{}, true};
    return Access([&] { return RegistryHive(*file).Load(); });
}

} // namespace

struct TUserRegistry::Session {
    Reads reads;
    // The Once reading, made at the first query.
    std::optional<ParsedHive> reading;
    // The hive files the session changed, made durable when it ends: normally one, but the place
    // of the hive follows the environment at each operation.
    std::vector<RegistryHive> changed;

    // What `question` makes of the hive: the Once reading, or the hive as it is now.
    template <typename F> auto Query(F question) {
        if (reads == Reads::Fresh) return question(LoadUserHive());
        if (!reading) reading = LoadUserHive();
        return question(*reading);
    }

    // Makes the writes as one change of the hive, waiting at most `lockWait` for its lock.
    void Change(const std::vector<RegWrite>& writes, std::chrono::milliseconds lockWait) {
        const RegistryHive hive = UserHive(lockWait);
        const bool written = Access([&] {
            return hive.Update([&](HiveContent& content) {
                bool changes = false;
                for (const RegWrite& write : writes) {
                    changes = content.AddKey(write.path) || changes;
                    if (write.value) changes = content.Set(write.path, *write.value) || changes;
                }
                return changes;
            });
        });
        if (!written) return;
        for (const RegistryHive& known : changed)
            if (known.File() == hive.File()) return;
        changed.push_back(hive);
    }
};

TUserRegistry::TUserRegistry(Reads reads)
    : session_(std::make_unique<Session>(Session{reads, {}, {}})) {}

TUserRegistry::~TUserRegistry() {
    for (const RegistryHive& hive : session_->changed)
        hive.Sync();
}

void TUserRegistry::CreateKey(std::string_view path) const {
    session_->Change({{std::string(path), std::nullopt}}, kHiveLockWait);
}

std::optional<RegValue> TUserRegistry::QueryValue(std::string_view path,
                                                  std::string_view name) const {
    return session_->Query([&](const ParsedHive& parsed) -> std::optional<RegValue> {
        if (const RegValue* value = parsed.content.Find(path, name)) return *value;
        return std::nullopt;
    });
}

bool TUserRegistry::KeyExists(std::string_view path) const {
    return session_->Query([&](const ParsedHive& parsed) { return parsed.content.HasKey(path); });
}

void TUserRegistry::SetValue(std::string_view path, const RegValue& value) const {
    session_->Change({{std::string(path), value}}, kHiveLockWait);
}

void TUserRegistry::Apply(const std::vector<RegWrite>& writes) const {
    session_->Change(writes, kHiveCloseLockWait);
}

bool TUserRegistry::Unreadable() const {
    return session_->Query(
        [](const ParsedHive& parsed) { return !parsed.complete && parsed.content.Keys().empty(); });
}

} // namespace menzar
