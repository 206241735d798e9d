/*
 * Completes typed text inline in an editable combo box and turns the box's notifications into list
 * positions. EditProc sees each key before the edit field does and keeps in deleting_ whether it
 * removed text; UserChange reads that flag to decide on completing. Mirror and UserChange both
 * leave the resulting text in shown_, and the next edit notification is compared with it.
 */
#include "window/win32/MenzarUnitFamilyBox.h"

#include "platform/LocaleCompare.h"
#include "platform/windows/Utf16.h"
#include "window/win32/MenzarUnitWindowText.h"

#include <commctrl.h>

#include <string>

namespace menzar {
namespace {

std::wstring ItemText(HWND box, int position) {
    const LRESULT length = SendMessageW(box, CB_GETLBTEXTLEN, position, 0);
    if (length == CB_ERR) return {};
    // CB_GETLBTEXT also writes a terminating null, so one character more than the length is
    // reserved and cut off again below.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(box, CB_GETLBTEXT, position, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

struct TEditSelection {
    DWORD Start = 0;
    DWORD End = 0;
};

TEditSelection EditSelection(HWND box) {
    TEditSelection selection;
    SendMessageW(box, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&selection.Start),
                 reinterpret_cast<LPARAM>(&selection.End));
    return selection;
}

void SetEditSelection(HWND box, DWORD start, DWORD end) {
    SendMessageW(box, CB_SETEDITSEL, 0,
                 MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}

constexpr UINT_PTR EditSubclassId = 1;
constexpr int DropDownHeight = 240; // the open list, beyond the edit field

} // namespace

TFamilyBox::TFamilyBox(HWND parent, int id)
    : box_(CreateWindowExW(
          0, WC_COMBOBOXW, L"",
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 0,
          DropDownHeight, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
          GetModuleHandleW(nullptr), nullptr)) {
    // The combo box creates its edit field itself; GetComboBoxInfo gives the handle. If that
    // fails, edit_ stays null and no subclass is set or removed.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (box_ != nullptr && GetComboBoxInfo(box_, &info)) edit_ = info.hwndItem;
    if (edit_ != nullptr)
        SetWindowSubclass(edit_, &TFamilyBox::EditProc, EditSubclassId,
                          reinterpret_cast<DWORD_PTR>(this));
}

TFamilyBox::~TFamilyBox() {
    if (edit_ != nullptr) RemoveWindowSubclass(edit_, &TFamilyBox::EditProc, EditSubclassId);
}

LRESULT CALLBACK TFamilyBox::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR /*id*/, DWORD_PTR self) {
    auto& box = *reinterpret_cast<TFamilyBox*>(self);
    // Delete produces no WM_CHAR, so it is caught at key down; Backspace does, and any other
    // character clears the flag. The flag must be set before DefSubclassProc, which changes the
    // text and so raises the notification that UserChange answers.
    if (message == WM_KEYDOWN && wParam == VK_DELETE) box.deleting_ = true;
    if (message == WM_CHAR) box.deleting_ = wParam == VK_BACK;
    return DefSubclassProc(edit, message, wParam, lParam);
}

// Without CBS_SORT the box keeps the order of adding, so a list position equals the index in
// entries. Redrawing is held back so that the emptied list does not flicker.
void TFamilyBox::Mirror(const std::vector<TListEntry>& entries, int selected) {
    SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(box_, CB_RESETCONTENT, 0, 0);
    for (const TListEntry& entry : entries)
        SendMessageW(box_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(entry.Text).c_str()));
    SendMessageW(box_, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    shown_ = WindowText(box_);
    SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box_, nullptr, TRUE);
}

std::optional<int> TFamilyBox::UserChange(WORD notification) {
    if (notification == CBN_SELCHANGE) {
        const auto position = static_cast<int>(SendMessageW(box_, CB_GETCURSEL, 0, 0));
        // At CBN_SELCHANGE the edit field still holds the old text, so the new one is read from
        // the list.
        shown_ = ItemText(box_, position);
        return position;
    }
    // Wine's edit field reports Ctrl+A as a change of the text: only a text that differs from
    // the one shown before is the user's change.
    if (notification != CBN_EDITCHANGE || WindowText(box_) == shown_) return std::nullopt;
    // Completion comes first, so that the search below compares the completed text, not only the
    // typed part, with the entries.
    if (!deleting_) CompleteTypedText();
    const std::string text = Utf8(WindowText(box_));
    const int count = static_cast<int>(SendMessageW(box_, CB_GETCOUNT, 0, 0));
    int position = -1;
    for (int i = 0; i < count && position < 0; ++i)
        if (SameText(Utf8(ItemText(box_, i)), text)) position = i;
    if (position >= 0 && position != SendMessageW(box_, CB_GETCURSEL, 0, 0))
        SelectShowingEntry(position);
    shown_ = WindowText(box_);
    return position;
}

void TFamilyBox::CompleteTypedText() {
    const std::wstring typed = WindowText(box_);
    const TEditSelection selection = EditSelection(box_);
    // Only typing at the end completes; an edit in the middle keeps the text as it is.
    if (typed.empty() || selection.Start != typed.size() || selection.End != typed.size()) return;
    // Position -1 makes the search start at the first entry; it matches prefixes and ignores case.
    const LRESULT found = SendMessageW(box_, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(typed.c_str()));
    if (found == CB_ERR) return;
    const std::wstring entry = ItemText(box_, static_cast<int>(found));
    if (entry.size() <= typed.size()) return;
    // The typed letters keep their case here. "TEMP" finds "Temperature" (11 characters), the text
    // becomes "TEMPerature" and characters 4 to 11 are selected, so the next key replaces
    // "erature". UserChange then selects the entry, which corrects the case.
    const std::wstring completed = typed + entry.substr(typed.size());
    SetWindowTextW(box_, completed.c_str());
    SetEditSelection(box_, static_cast<DWORD>(typed.size()), static_cast<DWORD>(completed.size()));
}

void TFamilyBox::SelectShowingEntry(int position) {
    // The box then shows the entry's own text ("TEMP" completes to "Temperature"), with the
    // caret and the completed tail where the typing left them.
    const TEditSelection selection = EditSelection(box_);
    SendMessageW(box_, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SetEditSelection(box_, selection.Start, selection.End);
}

} // namespace menzar
