#pragma once
// The logic behind the converter window: the family list, the type list (whose selected entry is
// the base type), the value text and the result lines, with the operations the window's events
// run. It needs no window: the window mirrors this state through IConverterView, and tests drive
// it directly.
//
// Both lists are in ascending CompareText order (case-insensitive, by the user's locale) and hold
// the registry handle beside each description. Selections are positions; -1 is none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace menzar {

// The last result line when a conversion fails.
inline constexpr std::string_view CannotParseValue = "Cannot parse value";

// One entry of the family or the type list: the description shown and the handle converted with.
struct TListEntry {
    std::string Text;
    std::uint16_t Handle;
};

// The position of the entry with `handle` in `list`; -1 when the list holds none.
int PositionOf(const std::vector<TListEntry>& list, std::uint16_t handle);

// The values kept between runs, in section "Settings" of the settings store.
struct TSavedValues {
    static constexpr std::string_view Section = "Settings";
    static constexpr std::string_view FamilyKey = "ConvFamily";
    static constexpr std::string_view ValueKey = "ConvValue";
    static constexpr std::string_view TypeKey = "ConvType";
    static constexpr std::string_view MoreUnitsKey = "MoreUnits";

    TSavedValues() = default;
    TSavedValues(std::int32_t family, std::string value, std::string type = {},
                 bool moreUnits = false)
        : ConvFamily(family), ConvValue(std::move(value)), ConvType(std::move(type)),
          MoreUnits(moreUnits) {}

    std::int32_t ConvFamily = 0; // position in the sorted family list; -1 for none
    std::string ConvValue = "1"; // the value text as typed
    std::string ConvType;        // the base type's description; empty for none
    bool MoreUnits = false;      // the everyday units registered (a dword, 0 or 1)
};

// The window's side. Each notification says that the logic itself changed one element (its
// entries, its text or its selection); the window then refreshes that control from the logic's
// state with the control's signals blocked, so selections made by the program raise no event.
// Changes the window reports through the setters are not echoed back.
class IConverterView {
public:
    virtual void FamiliesChanged() = 0;
    virtual void TypesChanged() = 0;
    virtual void ValueTextChanged() = 0;
    virtual void ResultsChanged() = 0;

protected:
    ~IConverterView() = default;
};

// The view of a converter that no window shows: the command line and the benchmarks want the
// state alone.
class TNoView final : public IConverterView {
public:
    void FamiliesChanged() override {}
    void TypesChanged() override {}
    void ValueTextChanged() override {}
    void ResultsChanged() override {}
};

// The significant digits of the window's result lines.
inline constexpr int WindowDigits = 6;

class TConverterLogic {
public:
    // Empty lists, no selections, value text "1". The view must outlive the logic.
    explicit TConverterLogic(IConverterView& view);
    TConverterLogic(const TConverterLogic&) = delete;
    TConverterLogic& operator=(const TConverterLogic&) = delete;

    // Part of showing the window: takes the saved value text (and computes the results from it),
    // registers the everyday units when saved on (so that the saved position names the family it
    // named when saved), rebuilds and sorts the family list from the registry, selects the saved
    // position (none when it names no entry) and runs ConvFamiliesChange. With no family selected
    // the type list stays empty and the results hold the single line "No base type". Then, when the
    // saved base type names a type of the list (ignoring case, as descriptions match), that type is
    // selected and ConvTypesClick runs.
    void Starting(const TSavedValues& saved);

    // The everyday units on or off while the window runs (nothing when already so): registers or
    // unregisters their catalogue and rebuilds the family list, keeping the family shown (by its
    // handle) and, when it stays, the base type. A family that went selects the first family, a
    // base type that went the first type, as a start does. The results are computed again.
    void SetMoreUnits(bool on);
    bool MoreUnits() const;

    // The family changed: unless no family is selected, rebuilds the type list from the registry,
    // selects its first entry as the base type and runs ConvTypesClick.
    void ConvFamiliesChange();

    // The base type changed: runs ConvValueChange.
    void ConvTypesClick();

    // Computes the result lines: one per type entry in list order; "No base type" when no type is
    // selected; on any failure the lines computed so far followed by "Cannot parse value".
    void ConvValueChange();

    // The sentence for the selected result line ("1 Acres = 43560 SquareFeet"); nothing when no
    // type or no result line is selected. Changes nothing.
    std::optional<std::string> ConvResultsClick() const;

    // Part of closing the window: the selected family position, the value text, the selected
    // base type's description and whether the everyday units are on. With no family selected (a
    // family name half typed) the position is that of the family whose types the type list shows;
    // -1 when it shows none.
    TSavedValues Saving() const;

    // The user's input, as the window's controls report it. SetValueText runs ConvValueChange
    // only when the text really changes. The Select... calls only select (a position naming no
    // entry selects none); the window then runs the matching operation.
    void SetValueText(std::string text);
    void SelectFamily(int position);
    void SelectType(int position);
    void SelectResult(int position);

    // The user's picks as the windows report them: the entry at `position` selected, then its
    // operation run (ConvFamiliesChange, ConvTypesClick); a result line's sentence as
    // ConvResultsClick gives it.
    void PickFamily(int position);
    void PickType(int position);
    std::optional<std::string> PickResult(int position);

    // Tells the view that every element changed: after the program ran the user's operations
    // above (Find applying a query), whose changes are not echoed.
    void ShowAll();

    // The significant digits of the result lines, 1 to 18: the window's six unless the command
    // line asks for others. Takes effect with the next computation.
    void SetDigits(int digits) noexcept { digits_ = digits; }

    const std::vector<TListEntry>& Families() const noexcept { return families_; }
    int SelectedFamily() const noexcept { return selectedFamily_; }
    const std::vector<TListEntry>& Types() const noexcept { return types_; }
    int SelectedType() const noexcept { return selectedType_; }
    const std::string& ValueText() const noexcept { return valueText_; }
    const std::vector<std::string>& Results() const noexcept { return results_; }
    int SelectedResult() const noexcept { return selectedResult_; }

private:
    // Fills the family list from the registry, sorted, with none selected.
    void LoadFamilies();
    // Fills the type list with the selected family's types, selects `base` when the list holds it
    // (else the first entry) and runs ConvTypesClick.
    void LoadTypes(std::optional<std::uint16_t> base);

    IConverterView& view_;
    std::vector<TListEntry> families_;
    int selectedFamily_ = -1;
    std::vector<TListEntry> types_;
    int selectedType_ = -1;
    // The family position whose types the type list holds; -1 for none.
    int typesFamily_ = -1;
    std::string valueText_ = "1";
    std::vector<std::string> results_;
    int selectedResult_ = -1;
    int digits_ = WindowDigits;
};

} // namespace menzar
