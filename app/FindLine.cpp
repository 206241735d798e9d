/*
 * Keeps the find line's state and tells the view after changing it. Opening or typing leads to
 * List, which rebuilds the matches, their lines and the selection together, so a row number means
 * the same in both vectors while there are matches. Enter and a double click meet in Choose, which
 * hands a copied match to Apply; ApplyQuery reaches Apply without listing. Apply closes an open
 * line first, then changes the converter and passes the view the resulting sentence.
 */
#include "app/FindLine.h"

#include <algorithm>
#include <utility>

namespace menzar {

TFindLineModel::TFindLineModel(TConverterLogic& logic, IFindLineView& view)
    : logic_(logic), view_(view) {}

void TFindLineModel::Open() {
    if (!open_) {
        open_ = true;
        view_.FindLineOpened();
    }
    typed_.clear();
    List();
}

void TFindLineModel::SetTyped(std::string typed) {
    // Unchanged text returns early, so a repeated report keeps the row the user selected.
    if (!open_ || typed == typed_) return;
    typed_ = std::move(typed);
    List();
}

bool TFindLineModel::Key(TFindKey key) {
    if (!open_) return false;
    const int count = static_cast<int>(matches_.size());
    switch (key) {
    case TFindKey::Up:
    case TFindKey::Down:
        // std::clamp needs an upper bound not below its lower one, and count - 1 would be -1 for
        // an empty list. With 3 matches, Down on row 2 gives clamp(3, 0, 2) and stays on 2.
        if (count > 0) {
            selected_ = std::clamp(selected_ + (key == TFindKey::Down ? 1 : -1), 0, count - 1);
            view_.FindLineChanged();
        }
        break;
    case TFindKey::Enter:
        // With nothing matched the row is -1: Choose returns, the line stays open and the key
        // still counts as handled.
        Choose(selected_);
        break;
    case TFindKey::Escape:
        Close(true);
        break;
    }
    return true;
}

void TFindLineModel::Select(int row) {
    if (!open_) return;
    if (row >= 0 && row < static_cast<int>(matches_.size())) selected_ = row;
    // Also after a click on the line that is no match: the window shows the selection again.
    view_.FindLineChanged();
}

void TFindLineModel::Choose(int row) {
    if (!open_ || row < 0 || row >= static_cast<int>(matches_.size())) return;
    // Copies: closing may make the window report changes that list again.
    const TFindMatch chosen = matches_[static_cast<std::size_t>(row)];
    const std::string typed = typed_;
    Apply(chosen, typed);
}

void TFindLineModel::FocusLeft() {
    if (open_) Close(false);
}

void TFindLineModel::ApplyQuery(std::string_view query) {
    const std::vector<TFindMatch> best = FindMatches(query, 1);
    if (!best.empty()) Apply(best.front(), std::string(query));
}

int TFindLineModel::ListHeight(int lineHeight, int frame) const noexcept {
    return lines_.empty() ? 0 : static_cast<int>(lines_.size()) * lineHeight + frame;
}

void TFindLineModel::List() {
    matches_ = FindMatches(typed_, MaxMatches);
    lines_.clear();
    for (const TFindMatch& match : matches_)
        lines_.push_back(match.Line());
    if (matches_.empty())
        if (std::string message = NoMatchMessage(typed_); !message.empty())
            lines_.push_back(std::move(message));
    selected_ = matches_.empty() ? -1 : 0;
    view_.FindLineChanged();
}

void TFindLineModel::Close(bool focusBack) {
    // Closed before the view is told, so that the focus it moves reports no second closing.
    open_ = false;
    view_.FindLineClosed(focusBack);
}

void TFindLineModel::Apply(const TFindMatch& chosen, const std::string& typed) {
    if (open_) Close(true);
    view_.FindApplied(ApplyFind(logic_, chosen, typed));
}

} // namespace menzar
