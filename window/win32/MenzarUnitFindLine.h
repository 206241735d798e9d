#pragma once
// The find line: a query box with the units it names listed below it, laid over the top of the
// window (the designed controls stay where they are). Typing lists the matching units of all
// families ("psi — Pressure"); Up and Down choose one, Enter (or a double click on a line) applies
// it, Esc closes the line and changes nothing. Focus moving to another control of the window
// closes it too.

#include "app/FindLogic.h"
#include "window/win32/MenzarUnitAccessible.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace menzar {

class TFindLine {
public:
    // The unit chosen and the query as typed (UTF-8), after the line has closed.
    using TApply = std::function<void(const TFindMatch& chosen, const std::string& typed)>;

    // Creates the line, hidden, as children of parent; names them through `accessible`.
    TFindLine(HWND parent, TAccessibleNotes& accessible, TApply apply);
    ~TFindLine();
    TFindLine(const TFindLine&) = delete;
    TFindLine& operator=(const TFindLine&) = delete;

    // Shows the line, empty, and gives it the focus; the focus returns where it was on Esc.
    void Open();
    // Lays the line out from (left, top), width wide, with list lines itemHeight high.
    void Place(int left, int top, int width, int queryHeight, int itemHeight);
    void SetFont(HFONT font);
    // A notification (the high word of WM_COMMAND) from the control `id` of the line.
    void Command(int id, WORD notification);

private:
    static LRESULT CALLBACK KeyProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
    void List();
    void Choose(int step);
    void Apply();
    // Hides the line and gives the focus back to where it was before Open.
    void Close();
    void Hide();

    HWND parent_;
    HWND query_;
    HWND matches_;
    TApply apply_;
    std::vector<TFindMatch> listed_;
    HWND focusBefore_ = nullptr;
};

} // namespace menzar
