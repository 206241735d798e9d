#include "registry/ConvUtils.h"

#include "numtext/NumberText.h"
#include "platform/LocaleCompare.h"
#include "platform/ReentrantRWLock.h"
#include "registry/ConvUtilsTexts.h"
#include "registry/HandleTable.h"
#include "registry/HandleText.h"

namespace menzar {
namespace {

namespace msg = texts::conv_utils;

using ReadGuard = ReentrantRWLock::ReadGuard;
using WriteGuard = ReentrantRWLock::WriteGuard;

struct Registry {
    // Created in this order: the family lock first.
    ReentrantRWLock familyLock; // guards families
    ReentrantRWLock typeLock;   // guards types
    HandleTable<TConvFamilyInfo> families;
    HandleTable<TConvTypeInfo> types;
};

std::unique_ptr<Registry> theRegistry;

[[noreturn]] void RaiseNotRunning() {
    throw EConversionError(std::string(msg::NotRunning));
}

Registry& Reg() {
    if (!theRegistry) [[unlikely]]
        RaiseNotRunning();
    return *theRegistry;
}

template <typename Record>
std::string Describe(ReentrantRWLock& lock, const HandleTable<Record>& table, std::uint16_t handle,
                     std::string_view illegal) {
    if (handle == 0) return std::string(illegal);
    {
        ReadGuard guard(lock);
        if (const Record* record = table.At(handle)) return record->Description();
    }
    return UnknownHandleText(handle);
}

template <typename Record, typename Predicate>
bool Find(ReentrantRWLock& lock, const HandleTable<Record>& table, Predicate matches,
          std::uint16_t& handle) {
    ReadGuard guard(lock);
    const Record* record = table.FindFirst(matches);
    if (record != nullptr) handle = record->Handle();
    return record != nullptr;
}

} // namespace

std::string UnknownHandleText(std::uint16_t handle) {
    return Format(msg::UnknownHandle, {msg::HexPrefix, std::uint32_t{handle}});
}

void StartConversionRegistry() {
    if (!theRegistry) theRegistry = std::make_unique<Registry>();
}

void StopConversionRegistry() {
    if (!theRegistry) return;
    ClearRegistry();
    theRegistry.reset();
}

TConvFamily RegisterFamily(std::string_view description) {
    Registry& reg = Reg();
    WriteGuard guard(reg.familyLock);
    TConvFamily existing = IllegalFamily;
    if (FindFamily(description, existing))
        throw EConversionError(Format(msg::DuplicateFamily, {description}));
    const TConvFamily family = reg.families.NextHandle(msg::TooManyFamilies);
    auto record = std::make_unique<TConvFamilyInfo>(std::string(description), family);
    reg.families.Store(record);
    return family;
}

bool RegisterType(std::unique_ptr<TConvTypeInfo>& info, TConvType& type) {
    if (!info) throw EConversionError(std::string(msg::NoTypeRecord));
    Registry& reg = Reg();
    WriteGuard guard(reg.typeLock);
    if (FindType(info->Family(), info->Description(), type)) return false;
    type = reg.types.NextHandle(msg::TooManyTypes);
    info->handle_ = type;
    reg.types.Store(info);
    return true;
}

namespace {

// Registers a freshly made record; a duplicate is discarded and raised once the type lock is
// released.
TConvType RegisterNewType(std::unique_ptr<TConvTypeInfo> info) {
    TConvType type = IllegalType;
    if (!RegisterType(info, type)) RaiseDuplicateType(info->Family(), info->Description());
    return type;
}

} // namespace

TConvType RegisterFactorType(TConvFamily family, std::string_view description, double factor) {
    return RegisterNewType(
        std::make_unique<TConvTypeFactor>(family, std::string(description), factor));
}

TConvType RegisterFormulaType(TConvFamily family, std::string_view description,
                              TConvFunction toBase, TConvFunction fromBase) {
    return RegisterNewType(
        std::make_unique<TConvTypeProcs>(family, std::string(description), toBase, fromBase));
}

void RaiseDuplicateType(TConvFamily family, std::string_view description) {
    throw EConversionError(Format(msg::DuplicateType, {description, FamilyDescription(family)}));
}

void UnregisterFamily(TConvFamily family) {
    Registry& reg = Reg();
    WriteGuard familyGuard(reg.familyLock);
    if (LookupFamily(family) == nullptr) return;
    {
        WriteGuard typeGuard(reg.typeLock);
        reg.types.RemoveIf([family](const TConvTypeInfo& t) { return t.Family() == family; });
    }
    reg.families.RemoveIf([family](const TConvFamilyInfo& f) { return f.Handle() == family; });
}

void UnregisterType(TConvType type) {
    Registry& reg = Reg();
    WriteGuard guard(reg.typeLock);
    reg.types.RemoveIf([type](const TConvTypeInfo& t) { return t.Handle() == type; });
}

void ClearRegistry() {
    Registry& reg = Reg();
    {
        WriteGuard guard(reg.typeLock);
        reg.types.Clear();
    }
    WriteGuard guard(reg.familyLock);
    reg.families.Clear();
}

TConvFamilyArray ListFamilies() {
    Registry& reg = Reg();
    ReadGuard guard(reg.familyLock);
    return reg.families.Handles([](const TConvFamilyInfo&) { return true; });
}

TConvTypeArray ListTypes(TConvFamily family) {
    Registry& reg = Reg();
    ReadGuard guard(reg.typeLock);
    return reg.types.Handles([family](const TConvTypeInfo& t) { return t.Family() == family; });
}

const TConvFamilyInfo* LookupFamily(TConvFamily family) {
    Registry& reg = Reg();
    ReadGuard guard(reg.familyLock);
    return reg.families.At(family);
}

const TConvTypeInfo* LookupType(TConvType type) {
    Registry& reg = Reg();
    ReadGuard guard(reg.typeLock);
    return reg.types.At(type);
}

std::string FamilyDescription(TConvFamily family) {
    Registry& reg = Reg();
    return Describe(reg.familyLock, reg.families, family, msg::IllegalFamily);
}

std::string TypeDescription(TConvType type) {
    Registry& reg = Reg();
    return Describe(reg.typeLock, reg.types, type, msg::IllegalType);
}

bool FindFamily(std::string_view description, TConvFamily& family) {
    Registry& reg = Reg();
    return Find(
        reg.familyLock, reg.families,
        [description](const TConvFamilyInfo& f) { return SameText(f.Description(), description); },
        family);
}

bool FindType(TConvFamily family, std::string_view description, TConvType& type) {
    Registry& reg = Reg();
    return Find(
        reg.typeLock, reg.types,
        [family, description](const TConvTypeInfo& t) {
            return t.Family() == family && SameText(t.Description(), description);
        },
        type);
}

double ConvertValue(double value, TConvType from, TConvType to) {
    const TConvTypeInfo* fromInfo = nullptr;
    const TConvTypeInfo* toInfo = nullptr;
    {
        // One hold for both look-ups: they see one state, and the second one re-enters the
        // lock instead of taking it anew. No lock is held while converting.
        ReadGuard guard(Reg().typeLock);
        fromInfo = LookupType(from);
        toInfo = LookupType(to);
    }
    if (fromInfo == nullptr || toInfo == nullptr || fromInfo->Family() != toInfo->Family())
        throw EConversionError(
            Format(msg::IncompatibleTypes, {TypeDescription(from), TypeDescription(to)}));
    return toInfo->FromBase(fromInfo->ToBase(value));
}

} // namespace menzar
