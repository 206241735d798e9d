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
