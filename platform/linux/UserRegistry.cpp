#include "platform/Registry.h"

#include "platform/linux/RegistryHive.h"

#include <vector>

namespace menzar {

// The hive files the session changed, made durable when it ends: normally one, but the place of
// the hive follows the environment at each operation.
struct TUserRegistry::Session {
    std::vector<RegistryHive> changed;

    void Changed(const RegistryHive& hive) {
        for (const RegistryHive& known : changed)
            if (known.File() == hive.File()) return;
        changed.push_back(hive);
    }
};

TUserRegistry::TUserRegistry() : session_(std::make_unique<Session>()) {}

TUserRegistry::~TUserRegistry() {
    for (const RegistryHive& hive : session_->changed)
        hive.Sync();
}

namespace {

RegistryHive UserHive() {
    const auto file = RegistryHive::UserHivePath();
    if (!file) throw ERegistryAccess("No home folder for the settings file");
    return RegistryHive(*file);
}

// Runs `operation`, passing a failure of the hive on as the registry's.
template <typename F> auto Access(F operation) {
    try {
        return operation();
    } catch (const EHiveError& error) {
        throw ERegistryAccess(error.Message());
    }
}

} // namespace

void TUserRegistry::CreateKey(std::string_view path) const {
    const RegistryHive hive = UserHive();
    if (Access([&] { return hive.Update([&](HiveContent& c) { return c.AddKey(path); }); }))
        session_->Changed(hive);
}

std::optional<RegValue> TUserRegistry::QueryValue(std::string_view path,
                                                  std::string_view name) const {
    const auto file = RegistryHive::UserHivePath();
    if (!file) return std::nullopt;
    const HiveContent content = Access([&] { return RegistryHive(*file).Read(); });
    if (const RegValue* value = content.Find(path, name)) return *value;
    return std::nullopt;
}

void TUserRegistry::SetValue(std::string_view path, const RegValue& value) const {
    const RegistryHive hive = UserHive();
    if (Access([&] { return hive.Update([&](HiveContent& c) { return c.Set(path, value); }); }))
        session_->Changed(hive);
}

} // namespace menzar
