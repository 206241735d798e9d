#pragma once
// The find line of the converter windows, without a toolkit: a query box laid over the top of the
// window, with the matches of its text listed below it (app/FindLogic.h), one of them selected.
// Up and Down move the selection and stop at the ends; Enter, or a double click on a line, applies
// the selected match; Esc closes the line and changes nothing, and so does another control of the
// window taking the focus. Where nothing matches, the list shows one line that says so. The
// windows draw this state and forward their keys, clicks and focus changes to it.

#include "app/ConverterLogic.h"
#include "app/FindLogic.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// The keys the line handles itself; every other key edits the query.
enum class TFindKey { Up, Down, Enter, Escape };

// The window's side of the line.
class IFindLineView {
public:
    // The line opens (it was closed): note the control that has the focus, to give it back on
    // closing, then show the line and give its query box the focus.
    virtual void FindLineOpened() = 0;
    // The query, the lines listed or the selected row changed: draw them.
    virtual void FindLineChanged() = 0;
    // The line closed. focusBack: give the focus back to the control noted on opening (Esc,
    // Enter); otherwise another control of the window has taken it already.
    virtual void FindLineClosed(bool focusBack) = 0;
    // A match was applied to the converter, which has shown its lists, value and results again
    // through its own view: show and copy the sentence when there is one.
    virtual void FindApplied(const std::optional<std::string>& sentence) = 0;

protected:
    ~IFindLineView() = default;
};

class TFindLineModel {
public:
    static constexpr std::size_t MaxMatches = 8;
    // The query box's text while it is empty.
    static constexpr std::string_view Placeholder = "Find: 6 ft in m";

    // Closed. The logic and the view must outlive the model.
    TFindLineModel(TConverterLogic& logic, IFindLineView& view);
    TFindLineModel(const TFindLineModel&) = delete;
    TFindLineModel& operator=(const TFindLineModel&) = delete;

    // Ctrl+F: opens the line with an empty query; an open line only has its query emptied, so the
    // focus goes back where it was before the line first opened.
    void Open();
    bool IsOpen() const noexcept { return open_; }

    // The query box's text changed: lists its matches, the first one selected.
    void SetTyped(std::string typed);
    // A key in the line; false for a key it leaves to the control, and for any while closed.
    bool Key(TFindKey key);
    // A click on a line selects it; the line that says nothing matched selects nothing.
    void Select(int row);
    // A double click on a line applies it.
    void Choose(int row);
    // Another control of the window took the focus: the line closes.
    void FocusLeft();
    // Applies the query's best match as Enter would, without opening the line (menzar --find);
    // nothing when nothing matches.
    void ApplyQuery(std::string_view query);

    const std::string& Typed() const noexcept { return typed_; }
    // What the list shows: the matches' lines, or the one line of NoMatchMessage.
    const std::vector<std::string>& Lines() const noexcept { return lines_; }
    // The selected line; -1 for none.
    int SelectedRow() const noexcept { return selected_; }
    // The list's height: its lines, lineHeight each, inside its frame; 0 (no list) without lines.
    int ListHeight(int lineHeight, int frame) const noexcept;

private:
    void List();
    void Close(bool focusBack);
    void Apply(const TFindMatch& chosen, const std::string& typed);

    TConverterLogic& logic_;
    IFindLineView& view_;
    bool open_ = false;
    std::string typed_;
    std::vector<TFindMatch> matches_;
    std::vector<std::string> lines_;
    int selected_ = -1;
};

} // namespace menzar
