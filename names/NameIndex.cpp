#include "names/NameIndex.h"

#include "names/AliasTable.h"
#include "names/NameKey.h"
#include "platform/LocaleCompare.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace menzar {
namespace {

// No name of the table comes near this length: a longer text is no name, and is not compared.
constexpr std::size_t MaxNameBytes = 256;

bool IsPrintableAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F; });
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

bool BeforeIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::lexicographical_compare(a, b, {}, AsciiLower, AsciiLower);
}

// The start of `text` as long, in code points, as `prefix`; nothing when `text` is shorter.
std::optional<std::string_view> StartAsLongAs(std::string_view text, std::string_view prefix) {
    std::size_t end = 0;
    while (!prefix.empty()) {
        if (end == text.size()) return std::nullopt;
        const std::size_t p = std::max<std::size_t>(1, ReadUtf8Sequence(prefix).Length);
        end += std::max<std::size_t>(1, ReadUtf8Sequence(text.substr(end)).Length);
        prefix.remove_prefix(p);
    }
    return text.substr(0, std::min(end, text.size()));
}

// A text in key form, and whether it is printable ASCII: the comparison is asked only about such
// texts that agree ignoring the case of ASCII letters (it equals no two printable ASCII texts that
// differ in more than that).
struct TKey {
    explicit TKey(std::string_view text) : Text(NameKey(text)), Ascii(IsPrintableAscii(Text)) {}
    std::string Text;
    bool Ascii;
};

// A description, a symbol or a name of a unit.
enum class TEntryKind {
    Description, // as FindType matches it (ignoring case), or its key as written ("N m": "N·m")
    Symbol,      // its key as written
    Name,        // its key ignoring case
};

struct TEntry {
    TKey Key;
    std::string_view Text;
    std::size_t Unit; // in the index's units
    TEntryKind Kind;

    bool Matches(std::string_view name, const TKey& key) const {
        if (Kind == TEntryKind::Description && SameText(Text, name)) return true;
        if (Kind != TEntryKind::Name) return Key.Text == key.Text;
        if (Key.Ascii && key.Ascii && !SameIgnoringAsciiCase(Key.Text, key.Text)) return false;
        return SameText(Key.Text, key.Text);
    }
    // What is typed so far: a symbol as written, anything else ignoring case.
    bool StartsWith(const TKey& key) const {
        if (Kind == TEntryKind::Symbol) return Key.Text.starts_with(key.Text);
        if (Key.Ascii && key.Ascii &&
            !SameIgnoringAsciiCase(std::string_view(Key.Text).substr(0, key.Text.size()), key.Text))
            return false;
        const std::optional<std::string_view> start = StartAsLongAs(Key.Text, key.Text);
        return start && SameText(*start, key.Text);
    }
};

class TNameIndex {
public:
    TNameIndex() {
        std::string_view family;
        bool everydayFamily = false;
        for (const TAliasStep& step : AliasTable()) {
            if (step.Kind == TAliasStepKind::Family ||
                step.Kind == TAliasStepKind::EverydayFamily) {
                family = step.Description;
                everydayFamily = step.Kind == TAliasStepKind::EverydayFamily;
                if (everydayFamily) everydayFamilies_.push_back(family);
                continue;
            }
            const bool everyday = everydayFamily || step.Kind == TAliasStepKind::EverydayUnit;
            TIndexedUnit& unit =
                units_.emplace_back(TIndexedUnit{{family, step.Description, everyday}, {}});
            AddNames(unit, step.Symbols, true);
            AddNames(unit, step.Names, false);
        }
        // Sized once: the folded-key index below refers into the entries, and a vector grown step
        // by step would hold its old and its new storage at once.
        std::size_t entries = units_.size();
        for (const TIndexedUnit& unit : units_)
            entries += unit.Aliases.size();
        entries_.reserve(entries);
        for (std::size_t u = 0; u < units_.size(); ++u) {
            AddEntry(units_[u].Unit.Unit, u, TEntryKind::Description);
            for (const TAlias& alias : units_[u].Aliases)
                AddEntry(alias.Text, u,
                         alias.CaseSensitive ? TEntryKind::Symbol : TEntryKind::Name);
        }
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            if (entries_[e].Key.Ascii)
                byFoldedKey_.emplace_back(entries_[e].Key.Text, e);
            else
                unfolded_.push_back(e);
        }
        std::ranges::stable_sort(byFoldedKey_, BeforeIgnoringAsciiCase, &TFolded::first);
    }

    std::span<const TIndexedUnit> Units() const { return units_; }
    std::span<const std::string_view> EverydayFamilies() const { return everydayFamilies_; }
    std::span<const TEntry> Entries() const { return entries_; }

    // Calls visit(entry) for every entry that may match the key: those whose ASCII spelling
    // folds to the key's, and those that are not ASCII (the comparison may equal them to it).
    template <typename Visit> void ForCandidates(const TKey& key, Visit visit) const {
        if (!key.Ascii) {
            for (const TEntry& entry : entries_)
                visit(entry);
            return;
        }
        const auto [first, last] = std::ranges::equal_range(
            byFoldedKey_, std::string_view(key.Text), BeforeIgnoringAsciiCase, &TFolded::first);
        for (auto it = first; it != last; ++it)
            visit(entries_[it->second]);
        for (const std::size_t e : unfolded_)
            visit(entries_[e]);
    }

private:
    static void AddNames(TIndexedUnit& unit, std::string_view names, bool caseSensitive) {
        while (!names.empty()) {
            const std::size_t bar = std::min(names.find('|'), names.size());
            unit.Aliases.push_back({names.substr(0, bar), caseSensitive});
            names.remove_prefix(std::min(bar + 1, names.size()));
        }
    }

    void AddEntry(std::string_view text, std::size_t unit, TEntryKind kind) {
        entries_.push_back({TKey(text), text, unit, kind});
    }

    std::vector<TIndexedUnit> units_;
    std::vector<std::string_view> everydayFamilies_;
    std::vector<TEntry> entries_;
    // The ASCII entries' keys beside their entries, sorted ignoring the case of letters.
    using TFolded = std::pair<std::string_view, std::size_t>;
    std::vector<TFolded> byFoldedKey_;
    std::vector<std::size_t> unfolded_;
};

const TNameIndex& Index() {
    static const TNameIndex index;
    return index;
}

bool InFamilies(const TUnitName& unit, std::span<const std::string_view> families) {
    return families.empty() || std::ranges::any_of(families, [&](std::string_view f) {
               return SameText(f, unit.Family);
           });
}

} // namespace

std::span<const TIndexedUnit> IndexedUnits() {
    return Index().Units();
}

std::vector<TUnitName> UnitsCalled(std::string_view name) {
    if (name.size() > MaxNameBytes) return {};
    const TKey key(name);
    if (key.Text.empty()) return {};
    const TNameIndex& index = Index();
    std::vector<std::size_t> found;
    index.ForCandidates(key, [&](const TEntry& entry) {
        if (entry.Matches(name, key)) found.push_back(entry.Unit);
    });
    std::ranges::sort(found);
    const auto [last, end] = std::ranges::unique(found);
    found.erase(last, end);
    std::vector<TUnitName> units;
    for (const std::size_t u : found)
        units.push_back(index.Units()[u].Unit);
    return units;
}

bool IsEverydayFamily(std::string_view name) {
    return std::ranges::any_of(Index().EverydayFamilies(),
                               [&](std::string_view family) { return SameText(family, name); });
}

std::vector<TNameHit> SearchNames(std::string_view typed, std::size_t limit) {
    if (typed.size() > MaxNameBytes) return {};
    const TKey key(typed);
    if (key.Text.empty()) return {};
    const TNameIndex& index = Index();
    // The best hit of each unit, by unit.
    std::vector<std::optional<TNameHit>> best(index.Units().size());
    const auto better = [](const TNameHit& a, const TNameHit& b) {
        return a.Whole != b.Whole ? a.Whole : a.Name.size() < b.Name.size();
    };
    for (const TEntry& entry : index.Entries()) {
        if (!entry.StartsWith(key)) continue;
        const TNameHit hit{index.Units()[entry.Unit].Unit, entry.Text, entry.Matches(typed, key)};
        std::optional<TNameHit>& slot = best[entry.Unit];
        if (!slot || better(hit, *slot)) slot = hit;
    }
    std::vector<TNameHit> hits;
    for (const std::optional<TNameHit>& hit : best)
        if (hit) hits.push_back(*hit);
    std::ranges::stable_sort(hits, better);
    if (hits.size() > limit) hits.resize(limit);
    return hits;
}

std::vector<std::string> CloseUnitNames(std::string_view name,
                                        std::span<const std::string_view> families) {
    // Descriptions first: they are what the lines show. Names only when no description is close.
    std::vector<std::string> descriptions;
    std::vector<std::string> aliases;
    for (const TIndexedUnit& unit : IndexedUnits()) {
        if (!InFamilies(unit.Unit, families)) continue;
        descriptions.emplace_back(unit.Unit.Unit);
        for (const TAlias& alias : unit.Aliases)
            aliases.emplace_back(alias.Text);
    }
    std::vector<std::string> close = CloseNames(name, descriptions);
    if (close.empty()) close = CloseNames(name, aliases);
    // A misspelt unit keeps its first letter; a hint that drops it reads another unit into the
    // name ("mtr" is no TR, whose m would be a prefix it does not take).
    const auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    std::erase_if(close, [&](const std::string& hint) {
        return name.empty() || hint.empty() || folded(hint.front()) != folded(name.front());
    });
    return close;
}

} // namespace menzar
