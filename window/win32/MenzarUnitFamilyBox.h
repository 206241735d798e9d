#pragma once
// The family box: an editable drop-down (COMBOBOX, CBS_DROPDOWN) whose typing completes inline to
// the first entry that starts with the typed text, ignoring case; the completed tail is selected,
// so typing on replaces it and Backspace or Delete removes it without completing again.

#include "app/ConverterLogic.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace menzar {

class TFamilyBox {
public:
    // Creates the box as the child `id` of parent, taking the Tab key.
    TFamilyBox(HWND parent, int id);
    ~TFamilyBox();
    TFamilyBox(const TFamilyBox&) = delete;
    TFamilyBox& operator=(const TFamilyBox&) = delete;

    HWND Handle() const { return box_; }

    // Shows entries and selects `selected` (-1: none, with an empty text); raises no notification.
    void Mirror(const std::vector<TListEntry>& entries, int selected);

    // The user's change that a notification of the box (the high word of its WM_COMMAND) reports:
    // the position of the chosen entry, or of the entry the text now names ignoring case (-1 for
    // none). Nothing for notifications that change nothing, also when the text reported as
    // edited is the one shown before.
    std::optional<int> UserChange(WORD notification);

private:
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    void CompleteTypedText();
    void SelectShowingEntry(int position);

    HWND box_ = nullptr;
    HWND edit_ = nullptr;
    bool deleting_ = false; // the last key removed text: no completion then
    std::wstring shown_;    // the text after the last change, the program's or the user's
};

} // namespace menzar
