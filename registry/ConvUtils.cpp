/*
 * Keeps the process-wide store of families and types and carries out the operations on it. A
 * handle table owns each shown record, and indexes with bare pointers find it by description;
 * hiding moves the record to a separate map and drops its index entry, leaving the table slot
 * empty. Registration refuses duplicates, asks the table for a handle, then fills index and table
 * together. Code that holds both locks takes the family lock first, and look-ups are called under
 * locks already held, which relies on re-entrancy. StartConversionRegistry has to come before
 * registrations and look-ups.
 */
#include "registry/ConvUtils.h"

#include "numtext/NumberText.h"
#include "platform/ReentrantRWLock.h"
#include "registry/ConvUtilsTexts.h"
#include "registry/HandleTable.h"
#include "registry/HandleText.h"
#include "registry/RecordIndex.h"

#include <map>

namespace menzar {
namespace {

namespace msg = texts::conv_utils;

using ReadGuard = ReentrantRWLock::ReadGuard;
using WriteGuard = ReentrantRWLock::WriteGuard;

struct Registry {
    // Created in this order: the family lock first.
    ReentrantRWLock familyLock; // guards the family table and index
    ReentrantRWLock typeLock;   // guards the type table and indexes
    HandleTable<TConvFamilyInfo> families;
    RecordIndex<TConvFamilyInfo> familyIndex;
    HandleTable<TConvTypeInfo> types;
    // EraseFromFamily drops an entry when its last type leaves, and readers take a missing entry
    // as a family without types.
    std::map<TConvFamily, RecordIndex<TConvTypeInfo>> typesOf; // by the types' Family
    // Hidden records, out of the tables and indexes, in the slots their handles keep.
    struct HiddenFamily {
        std::unique_ptr<TConvFamilyInfo> info;
        std::vector<std::unique_ptr<TConvTypeInfo>> types; // hidden with it
    };
    std::map<TConvFamily, HiddenFamily> hiddenFamilies;              // under the family lock
    // Showing a family does not bring these back; each needs its own ShowType.
    std::map<TConvType, std::unique_ptr<TConvTypeInfo>> hiddenTypes; // alone; under the type lock
};

// Null while the registry is not running, which is what Reg tests.
std::unique_ptr<Registry> theRegistry;

[[noreturn]] void RaiseNotRunning() {
    throw EConversionError(std::string(msg::NotRunning));
}

Registry& Reg() {
    if (!theRegistry) [[unlikely]]
        RaiseNotRunning();
    return *theRegistry;
}

// The description is copied while the lock is held, because the record may be destroyed after its
// release. Handle 0 is answered without taking the lock.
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

// Stores a record with its handle set in its table and its index, or in neither.
template <typename Record>
void Add(HandleTable<Record>& table, RecordIndex<Record>& index, std::unique_ptr<Record>& record) {
    Record& added = *record;
    // The index comes first because Erase can undo it without throwing, while Store takes the
    // record from the caller and advances the handle counter. The reference stays valid after
    // that, as only ownership moves.
    index.Insert(added);
    try {
        table.Store(record);
    } catch (...) {
        index.Erase(added);
        throw;
    }
}

// Under the lock of the index's table.
template <typename Record>
bool Find(const RecordIndex<Record>* index, std::string_view description, std::uint16_t& handle) {
    const Record* record = index != nullptr ? index->Find(description) : nullptr;
    // On a miss the caller's handle keeps its old value.
    if (record != nullptr) handle = record->Handle();
    return record != nullptr;
}

// The index of the family's types, or nullptr when it has none. Under the type lock.
const RecordIndex<TConvTypeInfo>* TypesOf(const Registry& reg, TConvFamily family) {
    const auto found = reg.typesOf.find(family);
    return found != reg.typesOf.end() ? &found->second : nullptr;
}

} // namespace

std::string UnknownHandleText(std::uint16_t handle) {
    // Handle 300 is hexadecimal 12C and gives "[$0000012C]".
    return Format(msg::UnknownHandle, {msg::HexPrefix, std::uint32_t{handle}});
}

void StartConversionRegistry() {
    if (!theRegistry) theRegistry = std::make_unique<Registry>();
}

void StopConversionRegistry() {
    if (!theRegistry) return;
    // ClearRegistry reaches the registry through Reg, so the pointer must still be set here.
    ClearRegistry();
    theRegistry.reset();
}

TConvFamily RegisterFamily(std::string_view description) {
    Registry& reg = Reg();
    WriteGuard guard(reg.familyLock);
    TConvFamily existing = IllegalFamily;
    // This read hold nests in the write hold, so no other thread can register the same description
    // between the check and the insertion. A hidden family is not in the index and does not count
    // as a duplicate.
    if (FindFamily(description, existing))
        throw EConversionError(Format(msg::DuplicateFamily, {description}));
    // This only reads the counter, and Store advances it. If the last handle is 3, the result is
    // 4, and it stays 4 for the next attempt when a step before Store fails.
    const TConvFamily family = reg.families.NextHandle(msg::TooManyFamilies);
    auto record = std::make_unique<TConvFamilyInfo>(std::string(description), family);
    Add(reg.families, reg.familyIndex, record);
    return family;
}

bool RegisterType(std::unique_ptr<TConvTypeInfo>& info, TConvType& type) {
    if (!info) throw EConversionError(std::string(msg::NoTypeRecord));
    Registry& reg = Reg();
    WriteGuard guard(reg.typeLock);
    // On a duplicate, type receives the handle already there and info stays with the caller, who
    // can still read it for a message.
    if (FindType(info->Family(), info->Description(), type)) return false;
    type = reg.types.NextHandle(msg::TooManyTypes);
    // The handle must be set before Add, because the index sorts by it and the table picks the
    // slot from it.
    info->handle_ = type;
    // The subscript creates the index for a family's first type. After success info is null, as
    // the table has taken the record.
    Add(reg.types, reg.typesOf[info->Family()], info);
    return true;
}

namespace {

// Registers a freshly made record; a duplicate is discarded and raised once the type lock is
// released.
TConvType RegisterNewType(std::unique_ptr<TConvTypeInfo> info) {
    TConvType type = IllegalType;
    // The message needs the family lock, which must not be requested while holding the type lock
    // alone. RegisterType has released that lock by now.
    if (!RegisterType(info, type)) RaiseDuplicateType(info->Family(), info->Description());
    return type;
}

} // namespace

TConvType RegisterFactorType(TConvFamily family, std::string_view description, double factor) {
    // The record is complete before RegisterType takes the type lock, since its constructor takes
    // the family lock.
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
    {
        WriteGuard typeGuard(reg.typeLock);
        // The family's index names exactly the shown types whose Family is this one.
        const auto found = reg.typesOf.find(family);
        if (found != reg.typesOf.end()) {
            // The loop runs over a copied list of handles, and erasing the index afterwards reads
            // no record, so the records can go first.
            for (const TConvType type : found->second.HandlesInRegistrationOrder())
                reg.types.Remove(type);
            reg.typesOf.erase(found);
        }
        // Types hidden alone are in no index, so the whole map is searched for this family.
        std::erase_if(reg.hiddenTypes,
                      [&](const auto& hidden) { return hidden.second->Family() == family; });
    }
    // If the family is hidden as a whole, this also destroys the types hidden with it.
    reg.hiddenFamilies.erase(family);
    if (TConvFamilyInfo* info = reg.families.At(family)) {
        // The index finds its entry by comparing handle and description, so the record must still
        // exist at this point.
        reg.familyIndex.Erase(*info);
        reg.families.Remove(family);
    }
}

namespace {

// Takes a shown type out of its family's index. Under the type lock.
void EraseFromFamily(Registry& reg, TConvTypeInfo& info) noexcept {
    // The result is used untested: info must be a shown type, whose family therefore has an index.
    const auto family = reg.typesOf.find(info.Family());
    family->second.Erase(info);
    if (family->second.Empty()) reg.typesOf.erase(family);
}

} // namespace

void UnregisterType(TConvType type) {
    Registry& reg = Reg();
    WriteGuard guard(reg.typeLock);
    // A type is never both shown and hidden, so at most one of the two removals has an effect.
    reg.hiddenTypes.erase(type);
    TConvTypeInfo* info = reg.types.At(type);
    if (info == nullptr) return;
    EraseFromFamily(reg, *info);
    reg.types.Remove(type);
}

void HideFamily(TConvFamily family) {
    Registry& reg = Reg();
    WriteGuard familyGuard(reg.familyLock);
    TConvFamilyInfo* info = reg.families.At(family);
    if (info == nullptr) return;
    WriteGuard typeGuard(reg.typeLock);
    const auto found = reg.typesOf.find(family);
    const TConvTypeArray types =
        found != reg.typesOf.end() ? found->second.HandlesInRegistrationOrder() : TConvTypeArray{};
    // Everything that can fail first, so that the family is hidden whole or not at all.
    Registry::HiddenFamily hidden;
    // With the room reserved, push_back below cannot allocate, and Take does not throw, so the
    // moves cannot stop halfway.
    hidden.types.reserve(types.size());
    auto& slot = reg.hiddenFamilies[family];
    for (const TConvType type : types)
        hidden.types.push_back(reg.types.Take(type));
    if (found != reg.typesOf.end()) reg.typesOf.erase(found);
    reg.familyIndex.Erase(*info);
    hidden.info = reg.families.Take(family);
    slot = std::move(hidden);
}

void HideType(TConvType type) {
    Registry& reg = Reg();
    WriteGuard guard(reg.typeLock);
    TConvTypeInfo* info = reg.types.At(type);
    if (info == nullptr) return;
    auto& slot = reg.hiddenTypes[type]; // the one step that can fail
    // The index entry goes while the table still owns the record, because finding it needs the
    // record's family and description.
    EraseFromFamily(reg, *info);
    slot = reg.types.Take(type);
}

bool ShowFamily(TConvFamily family) {
    Registry& reg = Reg();
    WriteGuard familyGuard(reg.familyLock);
    const auto found = reg.hiddenFamilies.find(family);
    if (found == reg.hiddenFamilies.end()) return false;
    Registry::HiddenFamily& hidden = found->second;
    TConvFamily existing = IllegalFamily;
    // Another family may have taken the description in the meantime. The throw leaves this one in
    // hiddenFamilies.
    if (FindFamily(hidden.info->Description(), existing))
        throw EConversionError(Format(msg::DuplicateFamily, {hidden.info->Description()}));
    {
        WriteGuard typeGuard(reg.typeLock);
        // A hidden family takes no types, so it has no index while hidden.
        RecordIndex<TConvTypeInfo> index;
        // The index is built aside, so a failure here leaves the registry unchanged.
        for (const auto& type : hidden.types)
            index.Insert(*type);
        reg.familyIndex.Insert(*hidden.info);
        if (!index.Empty()) {
            try {
                reg.typesOf.emplace(family, std::move(index));
            } catch (...) {
                // Takes back the one change made so far, so the family stays hidden as a whole.
                reg.familyIndex.Erase(*hidden.info);
                throw;
            }
        }
        // PutBack cannot throw. The slots still exist, because the table is shortened only by
        // ClearRegistry, which destroys the hidden records too.
        for (auto& type : hidden.types)
            reg.types.PutBack(type);
    }
    reg.families.PutBack(hidden.info);
    // This comes last, since hidden refers to the entry being erased.
    reg.hiddenFamilies.erase(found);
    return true;
}

bool ShowType(TConvType type) {
    Registry& reg = Reg();
    // Family lock first, as everywhere: the type's family stays shown while the type joins it.
    ReadGuard familyGuard(reg.familyLock);
    WriteGuard typeGuard(reg.typeLock);
    const auto found = reg.hiddenTypes.find(type);
    if (found == reg.hiddenTypes.end()) return false;
    TConvTypeInfo& info = *found->second;
    // The type stays hidden and can be shown once its family is.
    if (reg.families.At(info.Family()) == nullptr) return false;
    TConvType existing = IllegalType;
    // Raising under the type lock keeps the lock order here, as this thread already holds the
    // family lock.
    if (FindType(info.Family(), info.Description(), existing))
        RaiseDuplicateType(info.Family(), info.Description());
    // Insert can throw and PutBack cannot, so a failure leaves the record in hiddenTypes.
    reg.typesOf[info.Family()].Insert(info);
    reg.types.PutBack(found->second);
    reg.hiddenTypes.erase(found);
    return true;
}

void ClearRegistry() {
    Registry& reg = Reg();
    {
        // The block releases the type lock before the family lock is requested. Holding both in
        // this order could deadlock with HideFamily, which takes them the other way round.
        WriteGuard guard(reg.typeLock);
        reg.typesOf.clear();
        reg.hiddenTypes.clear();
        reg.types.Clear();
    }
    WriteGuard guard(reg.familyLock);
    reg.hiddenFamilies.clear();
    reg.familyIndex.Clear();
    reg.families.Clear();
}

namespace {

// An order of an index: by registration or by description.
template <typename Record>
using IndexOrder = std::vector<std::uint16_t> (RecordIndex<Record>::*)() const;

// The handles are copied under the lock, so a caller can walk the list without holding it.
TConvFamilyArray FamiliesIn(IndexOrder<TConvFamilyInfo> order) {
    Registry& reg = Reg();
    ReadGuard guard(reg.familyLock);
    return (reg.familyIndex.*order)();
}

TConvTypeArray TypesIn(TConvFamily family, IndexOrder<TConvTypeInfo> order) {
    Registry& reg = Reg();
    ReadGuard guard(reg.typeLock);
    const RecordIndex<TConvTypeInfo>* types = TypesOf(reg, family);
    return types != nullptr ? (types->*order)() : TConvTypeArray{};
}

} // namespace

TConvFamilyArray ListFamilies() {
    return FamiliesIn(&RecordIndex<TConvFamilyInfo>::HandlesInRegistrationOrder);
}

TConvTypeArray ListTypes(TConvFamily family) {
    return TypesIn(family, &RecordIndex<TConvTypeInfo>::HandlesInRegistrationOrder);
}

TConvFamilyArray ListFamiliesByDescription() {
    return FamiliesIn(&RecordIndex<TConvFamilyInfo>::HandlesInDescriptionOrder);
}

TConvTypeArray ListTypesByDescription(TConvFamily family) {
    return TypesIn(family, &RecordIndex<TConvTypeInfo>::HandlesInDescriptionOrder);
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
    ReadGuard guard(reg.familyLock);
    return Find(&reg.familyIndex, description, family);
}

bool FindType(TConvFamily family, std::string_view description, TConvType& type) {
    Registry& reg = Reg();
    ReadGuard guard(reg.typeLock);
    return Find(TypesOf(reg, family), description, type);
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
    // The null tests come before Family is read. For handles 0 and an unregistered 42 the message
    // ends in "[Illegal type, [$0000002A]]".
    if (fromInfo == nullptr || toInfo == nullptr || fromInfo->Family() != toInfo->Family())
        throw EConversionError(
            Format(msg::IncompatibleTypes, {TypeDescription(from), TypeDescription(to)}));
    // With factors 1000 and 60, a value of 3 becomes 3000 in the base unit and then 50.
    return toInfo->FromBase(fromInfo->ToBase(value));
}

} // namespace menzar
