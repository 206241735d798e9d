#pragma once
// One table of the registry: records indexed by handle, with the counter that hands out handles.
// Not synchronised; the registry guards each table with its own lock.

#include "registry/ConvUtils.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace menzar {

template <typename Record> class HandleTable {
public:
    using Handle = std::uint16_t;

    // The record in the handle's slot, or nullptr (always for handle 0).
    Record* At(Handle handle) const noexcept {
        return handle < slots_.size() ? slots_[handle].get() : nullptr;
    }

    // The handle the next registration gets. Handles are never reused, so the counter only
    // grows; past the largest handle registration fails with EConversionError(tooMany).
    Handle NextHandle(std::string_view tooMany) const {
        if (last_ == std::numeric_limits<Handle>::max())
            throw EConversionError(std::string(tooMany));
        return static_cast<Handle>(last_ + 1);
    }

    // Stores the record in the slot of its handle, which must be NextHandle(), and takes it from
    // the caller. A table too short for the handle grows to handle + 16 slots. On failure the
    // caller keeps the record and the table is unchanged.
    void Store(std::unique_ptr<Record>& record) {
        const Handle handle = record->Handle();
        if (handle >= slots_.size()) slots_.resize(std::size_t{handle} + kGrowth);
        slots_[handle] = std::move(record);
        last_ = handle;
    }

    // Takes the record out of its slot, leaving the slot empty and allotted to it: nothing else
    // is ever stored there, so PutBack can return it under its handle. nullptr when none.
    std::unique_ptr<Record> Take(Handle handle) noexcept {
        return handle < slots_.size() ? std::move(slots_[handle]) : nullptr;
    }

    // Returns a record taken from this table since its last Clear to its slot.
    void PutBack(std::unique_ptr<Record>& record) noexcept {
        slots_[record->Handle()] = std::move(record);
    }

    // Empties the handle's slot and destroys its record, if any.
    void Remove(Handle handle) noexcept {
        if (handle < slots_.size()) slots_[handle].reset();
    }

    // Destroys every record and sets the length to 0; the counter stays.
    void Clear() noexcept { slots_.clear(); }

    std::size_t Length() const noexcept { return slots_.size(); }

private:
    static constexpr std::size_t kGrowth = 16;

    std::vector<std::unique_ptr<Record>> slots_; // slot 0 always empty
    Handle last_ = 0;
};

} // namespace menzar
