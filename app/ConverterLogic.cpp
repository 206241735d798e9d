/*
 * Keeps the families, types, value text and result lines in step with one another and with the
 * conversion registry. A change runs down one chain: a family loads its types, a type becomes the
 * base, and the results are computed anew from the value text. Each step updates the state before
 * it notifies the view, which may read it back at once. A position is valid only for the list it
 * indexes, so handles carry a selection across a rebuild. Starting fills the family list, which is
 * empty after construction.
 */
#include "app/ConverterLogic.h"

#include "app/Sentence.h"
#include "catalogues/EverydayConvs.h"
#include "numtext/NumberText.h"
#include "platform/Exception.h"
#include "platform/LocaleCompare.h"
#include "registry/ConvUtils.h"

#include <algorithm>
#include <utility>

namespace menzar {
namespace {

constexpr std::string_view NoBaseType = "No base type";

// The position itself when it names an entry of the list, else -1 (none).
template <typename List> int PositionIn(const List& list, int position) {
    // Rejects negative positions before the cast to an unsigned size, and gives -1 for position 0
    // in an empty list, so callers can ask for "the first entry, if any".
    return position >= 0 && static_cast<std::size_t>(position) < list.size() ? position : -1;
}

} // namespace

int PositionOf(const std::vector<TListEntry>& list, std::uint16_t handle) {
    const auto found = std::ranges::find(list, handle, &TListEntry::Handle);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

TConverterLogic::TConverterLogic(IConverterView& view) : view_(view) {}

void TConverterLogic::Starting(const TSavedValues& saved) {
    // The value text is computed from even when it stays "1", so that a start with no family
    // selected shows "No base type" rather than an empty result list.
    if (valueText_ != saved.ConvValue) {
        valueText_ = saved.ConvValue;
        view_.ValueTextChanged();
    }
    ConvValueChange();

    if (saved.MoreUnits) RegisterEverydayCatalogue();
    LoadFamilies();
    selectedFamily_ = PositionIn(families_, saved.ConvFamily);
    view_.FamiliesChanged();

    ConvFamiliesChange();

    const auto savedType = std::find_if(types_.begin(), types_.end(), [&](const TListEntry& t) {
        return CompareText(t.Text, saved.ConvType) == 0;
    });
    const int position = static_cast<int>(savedType - types_.begin());
    // ConvFamiliesChange has already selected the first type and computed its results, so there is
    // nothing to do when the saved type is missing or is that first one.
    if (savedType == types_.end() || position == selectedType_) return;
    selectedType_ = position;
    view_.TypesChanged();
    ConvTypesClick();
}

void TConverterLogic::SetMoreUnits(bool on) {
    if (on == MoreUnits()) return;
    // While a family name is half typed no family is selected, yet the types of the previous one
    // are still shown; typesFamily_ names it.
    const int shown = selectedFamily_ >= 0 ? selectedFamily_ : typesFamily_;
    // Handles are taken before the catalogue changes, because families and types coming or going
    // shift the positions in the sorted lists.
    const std::optional<TConvFamily> family =
        shown >= 0 ? std::optional(families_[shown].Handle) : std::nullopt;
    const std::optional<TConvType> base =
        selectedType_ >= 0 ? std::optional(types_[selectedType_].Handle) : std::nullopt;
    if (on)
        RegisterEverydayCatalogue();
    else
        UnregisterEverydayCatalogue();
    LoadFamilies();
    selectedFamily_ = family ? PositionOf(families_, *family) : -1;
    // Falls back to the first family only if one was shown before; otherwise the selection stays
    // at none.
    if (family && selectedFamily_ < 0) selectedFamily_ = PositionIn(families_, 0);
    view_.FamiliesChanged();
    if (selectedFamily_ >= 0) LoadTypes(base);
}

bool TConverterLogic::MoreUnits() const {
    return EverydayCatalogueRegistered();
}

void TConverterLogic::LoadFamilies() {
    selectedFamily_ = -1;
    // Refers to a position in the list about to be replaced, so it is reset too; LoadTypes sets it
    // again.
    typesFamily_ = -1;
    families_.clear();
    // The registry keeps its families in the list's order, so sorting costs no comparison here.
    for (const TConvFamily family : ListFamiliesByDescription())
        families_.push_back({FamilyDescription(family), family});
}

void TConverterLogic::ConvFamiliesChange() {
    // With no family selected the type list and the results stay as they are, and typesFamily_
    // keeps naming their family.
    if (selectedFamily_ >= 0) LoadTypes(std::nullopt);
}

// Needs a selected family, since selectedFamily_ indexes the list unchecked. The view hears of the
// new types before the results that depend on them.
void TConverterLogic::LoadTypes(std::optional<std::uint16_t> base) {
    selectedType_ = -1;
    types_.clear();
    // Each entry's sorted place is its place in the registry's own description order.
    for (const TConvType type : ListTypesByDescription(families_[selectedFamily_].Handle))
        types_.push_back({TypeDescription(type), type});
    selectedType_ = base ? PositionOf(types_, *base) : -1;
    if (selectedType_ < 0) selectedType_ = PositionIn(types_, 0);
    typesFamily_ = selectedFamily_;
    view_.TypesChanged();
    ConvTypesClick();
}

void TConverterLogic::ConvTypesClick() {
    ConvValueChange();
}

void TConverterLogic::ConvValueChange() {
    results_.clear();
    // The old position would point at a line of the new results, so the selection goes with the
    // lines.
    selectedResult_ = -1;
    try {
        // Parsed before the base type is looked at, so unreadable text gives "Cannot parse value"
        // even when no type is selected.
        const double x = ParseNumber(valueText_, 0);
        if (selectedType_ < 0) {
            results_.emplace_back(NoBaseType);
        } else {
            const TConvType base = types_[selectedType_].Handle;
            // The entry's text is TypeDescription(type): a registered type keeps its description
            // and handles are never reused, and an unregistered one fails the conversion first.
            for (const TListEntry& type : types_)
                results_.push_back(
                    FormatResultLine(ConvertValue(x, base, type.Handle), type.Text, digits_));
        }
    } catch (const Exception&) {
        results_.emplace_back(CannotParseValue);
    }
    // Reached after success and after a caught failure alike, so the window also shows the error
    // line.
    view_.ResultsChanged();
}

std::optional<std::string> TConverterLogic::ConvResultsClick() const {
    // The type check matters even with a line selected: "No base type" is a selectable line, but
    // there is no unit to write a sentence with.
    if (selectedType_ < 0 || selectedResult_ < 0) return std::nullopt;
    return SentenceText(AmountText(valueText_, types_[selectedType_].Text),
                        results_[selectedResult_]);
}

TSavedValues TConverterLogic::Saving() const {
    return {selectedFamily_ >= 0 ? selectedFamily_ : typesFamily_, valueText_,
            selectedType_ >= 0 ? types_[selectedType_].Text : std::string(), MoreUnits()};
}

void TConverterLogic::SetValueText(std::string text) {
    // Setting the same text again leaves the results and the selected line untouched.
    if (text == valueText_) return;
    valueText_ = std::move(text);
    ConvValueChange();
}

void TConverterLogic::SelectFamily(int position) {
    selectedFamily_ = PositionIn(families_, position);
}

void TConverterLogic::SelectType(int position) {
    selectedType_ = PositionIn(types_, position);
}

void TConverterLogic::SelectResult(int position) {
    selectedResult_ = PositionIn(results_, position);
}

void TConverterLogic::PickFamily(int position) {
    // The selection must come first, as the operation reads it. A position that names no family
    // leaves the shown types in place.
    SelectFamily(position);
    ConvFamiliesChange();
}

void TConverterLogic::PickType(int position) {
    // A position that names no type selects none, and the results then become "No base type".
    SelectType(position);
    ConvTypesClick();
}

std::optional<std::string> TConverterLogic::PickResult(int position) {
    // With a position outside the results nothing is selected, and the sentence is empty.
    SelectResult(position);
    return ConvResultsClick();
}

void TConverterLogic::ShowAll() {
    view_.FamiliesChanged();
    view_.TypesChanged();
    view_.ValueTextChanged();
    view_.ResultsChanged();
}

} // namespace menzar
