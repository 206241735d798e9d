/*
 * Shows the find line's model in a query box and a list box, and passes the user's input to it.
 * Notifications arrive through Command and keys through KeyProc; both end in calls on model_, and
 * the IFindLineView overrides bring the two windows in line with the model's state. Both controls
 * are subclassed with a pointer to this object, which the destructor takes back.
 */
#include "window/win32/MenzarUnitFindLine.h"

#include "platform/windows/Utf16.h"
#include "window/win32/MenzarUnitErrorBox.h"
#include "window/win32/MenzarUnitResources.h"
#include "window/win32/MenzarUnitWindowText.h"

#include <commctrl.h>

namespace menzar {
namespace {

constexpr UINT_PTR KeySubclassId = 1;
constexpr int ListBorders = 4; // the client edge, above and below

HWND CreatePart(HWND parent, DWORD exStyle, const wchar_t* className, DWORD style, int id) {
    // Clipped against its siblings, so that its own painting stays on top of the controls below.
    return CreateWindowExW(exStyle, className, nullptr, WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// WM_GETDLGCODE can come without a message, when the control is asked about in general; hence the
// null test.
bool IsKey(const MSG* message, WPARAM key) {
    return message != nullptr && message->message == WM_KEYDOWN && message->wParam == key;
}

std::optional<TFindKey> FindKey(WPARAM key) {
    switch (key) {
    case VK_UP:
        return TFindKey::Up;
    case VK_DOWN:
        return TFindKey::Down;
    case VK_RETURN:
        return TFindKey::Enter;
    case VK_ESCAPE:
        return TFindKey::Escape;
    default:
        return std::nullopt;
    }
}

// Gives LB_ERR, which is -1, when no line is selected.
int Selection(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
}

} // namespace

// model_ receives this object as its view before shown_ and the members after it are constructed,
// so the view must not be called until the constructor's body runs.
TFindLine::TFindLine(HWND parent, TAccessibleNotes& accessible, TConverterLogic& logic,
                     TApplied applied)
    : parent_(parent),
      query_(CreatePart(parent, WS_EX_CLIENTEDGE, WC_EDITW, ES_AUTOHSCROLL, IDC_FINDQUERY)),
      matches_(CreatePart(parent, WS_EX_CLIENTEDGE, WC_LISTBOXW,
                          WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, IDC_FINDMATCHES)),
      applied_(std::move(applied)), model_(logic, *this) {
    SendMessageW(query_, EM_SETCUEBANNER, TRUE,
                 reinterpret_cast<LPARAM>(Utf16(TFindLineModel::Placeholder).c_str()));
    accessible.Name(query_, L"Find unit");
    accessible.Name(matches_, L"Found units");
    for (HWND part : {query_, matches_})
        SetWindowSubclass(part, &TFindLine::KeyProc, KeySubclassId,
                          reinterpret_cast<DWORD_PTR>(this));
}

TFindLine::~TFindLine() {
    for (HWND part : {query_, matches_})
        RemoveWindowSubclass(part, &TFindLine::KeyProc, KeySubclassId);
}

void TFindLine::Open() {
    model_.Open();
}

void TFindLine::ApplyQuery(const std::string& query) {
    model_.ApplyQuery(query);
}

// Only the query box's rectangle and the line height are kept. The list hangs from that
// rectangle's lower edge, so PlaceList can size it again whenever the lines change, without a new
// layout of the window.
void TFindLine::Place(int left, int top, int width, int queryHeight, int itemHeight) {
    queryBounds_ = {left, top, left + width, top + queryHeight};
    itemHeight_ = itemHeight;
    SendMessageW(matches_, LB_SETITEMHEIGHT, 0, itemHeight);
    MoveWindow(query_, left, top, width, queryHeight, TRUE);
    PlaceList();
}

void TFindLine::PlaceList() {
    const int height = model_.ListHeight(itemHeight_, ListBorders);
    MoveWindow(matches_, queryBounds_.left, queryBounds_.bottom,
               queryBounds_.right - queryBounds_.left, height, TRUE);
    // SW_SHOWNA shows the list without activating it, so the typing stays in the query box. A list
    // without height is hidden even while the line is open.
    ShowWindow(matches_, model_.IsOpen() && height > 0 ? SW_SHOWNA : SW_HIDE);
}

void TFindLine::SetFont(HFONT font) {
    for (HWND part : {query_, matches_})
        SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void TFindLine::Command(int id, WORD notification) {
    if (id == IDC_FINDQUERY && notification == EN_CHANGE) model_.SetTyped(Utf8(WindowText(query_)));
    // The list sends these two notifications only because it was created with LBS_NOTIFY.
    if (id == IDC_FINDMATCHES && notification == LBN_SELCHANGE) model_.Select(Selection(matches_));
    if (id == IDC_FINDMATCHES && notification == LBN_DBLCLK) model_.Choose(Selection(matches_));
}

void TFindLine::FindLineOpened() {
    // Remembered before SetFocus below moves it; FindLineClosed gives it back.
    focusBefore_ = GetFocus();
    // Each part goes to the top in turn, so the query box, raised last, ends above the list and
    // both lie above the designed controls.
    for (HWND part : {matches_, query_})
        SetWindowPos(part, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(query_, SW_SHOW);
    RedrawWindow(query_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    SetFocus(query_);
}

void TFindLine::FindLineChanged() {
    // Setting an equal text again would throw the caret back to the start while the user types,
    // and raise another EN_CHANGE.
    if (const std::wstring typed = Utf16(model_.Typed()); WindowText(query_) != typed)
        SetWindowTextW(query_, typed.c_str());
    // Filled again only when its lines change, not on a click that selects one of them.
    if (model_.Lines() != shown_) {
        SendMessageW(matches_, WM_SETREDRAW, FALSE, 0);
        SendMessageW(matches_, LB_RESETCONTENT, 0, 0);
        for (const std::string& line : model_.Lines())
            SendMessageW(matches_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(line).c_str()));
        SendMessageW(matches_, WM_SETREDRAW, TRUE, 0);
        shown_ = model_.Lines();
    }
    // Row -1 clears the selection. A selection set by message raises no LBN_SELCHANGE, so this
    // does not come back through Command.
    SendMessageW(matches_, LB_SETCURSEL, static_cast<WPARAM>(model_.SelectedRow()), 0);
    PlaceList();
    // Nothing was drawn while WM_SETREDRAW was off, and the height may have changed, so the list
    // is painted again with its frame.
    RedrawWindow(matches_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void TFindLine::FindLineClosed(bool focusBack) {
    // SetFocus sends WM_KILLFOCUS before it returns, so if the focus goes from the line to another
    // control of the window, KeyProc calls model_.FocusLeft while the line is still closing. The
    // remembered control may be gone by now, hence IsWindow.
    if (focusBack && IsWindow(focusBefore_)) SetFocus(focusBefore_);
    for (HWND part : {query_, matches_})
        ShowWindow(part, SW_HIDE);
}

void TFindLine::FindApplied(const std::optional<std::string>& sentence) {
    applied_(sentence);
}

LRESULT CALLBACK TFindLine::KeyProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR self) {
    auto& line = *reinterpret_cast<TFindLine*>(self);
    switch (message) {
    case WM_GETDLGCODE:
        // Enter and Esc are the line's own, not the dialog keys of the window.
        if (const auto* key = reinterpret_cast<const MSG*>(lParam);
            IsKey(key, VK_RETURN) || IsKey(key, VK_ESCAPE))
            return DefSubclassProc(control, message, wParam, lParam) | DLGC_WANTMESSAGE;
        break;
    case WM_KEYDOWN:
        if (const std::optional<TFindKey> key = FindKey(wParam)) {
            bool handled = false;
            // RunGuarded keeps exceptions out of the window procedure. If Key raises one, handled
            // stays false and the key goes on to the control, as it does when the model declines
            // it.
            RunGuarded(line.parent_, [&] { handled = line.model_.Key(*key); });
            if (handled) return 0;
        }
        break;
    case WM_CHAR:
        // Handled as keys above; the edit would only beep at them.
        if (wParam == L'\r' || wParam == L'\x1b') return 0;
        break;
    // Moving between the query box and the list, or to another program (next is null) or top-level
    // window, leaves the line open. The message still reaches the control below, which needs it to
    // remove its caret.
    case WM_KILLFOCUS:
        // Another control of the window took the focus: the line is done with.
        if (const auto next = reinterpret_cast<HWND>(wParam);
            next != nullptr && next != line.query_ && next != line.matches_ &&
            IsChild(line.parent_, next))
            RunGuarded(line.parent_, [&] { line.model_.FocusLeft(); });
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace menzar
