#pragma once
// The records of one family (or the families themselves) in two orders: by handle, the order of
// registration that the lists of the registry keep, and by description in CompareText order, in
// which a description is found and a duplicate refused in O(log n) comparisons and in which the
// converter shows its lists. No two records of one index compare equal: the registry refuses such
// duplicates before it adds a record. The index refers to records the tables own. Not
// synchronised; the lock of the records' table guards it.

#include "platform/LocaleCompare.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace menzar {

template <typename Record> class RecordIndex {
public:
    using Handle = std::uint16_t;

    // The record whose description compares equal to this one, or nullptr.
    Record* Find(std::string_view description) const {
        const auto found = byDescription_.find(description);
        return found != byDescription_.end() ? *found : nullptr;
    }

    // Adds a record whose handle is set and whose description no other record of the index has.
    // On failure the index is unchanged.
    void Insert(Record& record) {
        const auto placed = byHandle_.insert(&record).first;
        try {
            byDescription_.insert(&record);
        } catch (...) {
            byHandle_.erase(placed);
            throw;
        }
    }

    void Erase(Record& record) noexcept {
        byHandle_.erase(&record);
        byDescription_.erase(&record);
    }

    std::vector<Handle> HandlesInRegistrationOrder() const { return HandlesOf(byHandle_); }
    std::vector<Handle> HandlesInDescriptionOrder() const { return HandlesOf(byDescription_); }

    bool Empty() const noexcept { return byHandle_.empty(); }

    void Clear() noexcept {
        byHandle_.clear();
        byDescription_.clear();
    }

private:
    struct ByHandle {
        bool operator()(const Record* a, const Record* b) const noexcept {
            return a->Handle() < b->Handle();
        }
    };
    struct ByDescription {
        using is_transparent = void;
        static std::string_view Text(const Record* r) { return r->Description(); }
        static std::string_view Text(std::string_view text) { return text; }
        bool operator()(const auto& a, const auto& b) const {
            return CompareText(Text(a), Text(b)) < 0;
        }
    };

    template <typename Set> static std::vector<Handle> HandlesOf(const Set& records) {
        std::vector<Handle> handles;
        handles.reserve(records.size());
        for (const Record* r : records)
            handles.push_back(r->Handle());
        return handles;
    }

    std::set<Record*, ByHandle> byHandle_;
    std::set<Record*, ByDescription> byDescription_;
};

} // namespace menzar
