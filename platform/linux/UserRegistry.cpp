#include "platform/Registry.h"

#include "platform/linux/RegistryHive.h"

namespace menzar {

struct TUserRegistry::Session {};

TUserRegistry::TUserRegistry() : session_(std::make_unique<Session>()) {}

TUserRegistry::~TUserRegistry() = default;

namespace {

RegistryHive UserHive() {
    const auto file = RegistryHive::UserHivePath();
    if (!file) throw ERegistryAccess("No home folder for the settings file");
    return RegistryHive(*file);
}

} // namespace

void TUserRegistry::CreateKey(std::string_view path) const {
    try {
        UserHive().Update([&](HiveContent& content) { return content.AddKey(path); });
    } catch (const EHiveError& error) {
        throw ERegistryAccess(error.what());
    }
}

std::optional<RegValue> TUserRegistry::QueryValue(std::string_view path,
                                                  std::string_view name) const {
    const auto file = RegistryHive::UserHivePath();
    if (!file) return std::nullopt;
    try {
        const HiveContent content = RegistryHive(*file).Read();
        if (const RegValue* value = content.Find(path, name)) return *value;
        return std::nullopt;
    } catch (const EHiveError& error) {
        throw ERegistryAccess(error.what());
    }
}

void TUserRegistry::SetValue(std::string_view path, const RegValue& value) const {
    try {
        UserHive().Update([&](HiveContent& content) { return content.Set(path, value); });
    } catch (const EHiveError& error) {
        throw ERegistryAccess(error.what());
    }
}

} // namespace menzar
