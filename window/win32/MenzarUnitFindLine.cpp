#include "window/win32/MenzarUnitFindLine.h"

#include "platform/windows/Utf16.h"
#include "window/win32/MenzarUnitResources.h"
#include "window/win32/MenzarUnitWindowText.h"

#include <commctrl.h>

namespace menzar {
namespace {

constexpr std::size_t ListedUnits = 8;
constexpr UINT_PTR KeySubclassId = 1;
constexpr int ListBorders = 4; // the client edge, above and below

HWND CreatePart(HWND parent, DWORD exStyle, const wchar_t* className, DWORD style, int id) {
    // Clipped against its siblings, so that its own painting stays on top of the controls below.
    return CreateWindowExW(exStyle, className, nullptr, WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

bool IsKey(const MSG* message, WPARAM key) {
    return message != nullptr && message->message == WM_KEYDOWN && message->wParam == key;
}

} // namespace

TFindLine::TFindLine(HWND parent, TAccessibleNotes& accessible, TApply apply)
    : parent_(parent),
      query_(CreatePart(parent, WS_EX_CLIENTEDGE, WC_EDITW, ES_AUTOHSCROLL, IDC_FINDQUERY)),
      matches_(CreatePart(parent, WS_EX_CLIENTEDGE, WC_LISTBOXW,
                          WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, IDC_FINDMATCHES)),
      apply_(std::move(apply)) {
    SendMessageW(query_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"Find: 6 ft in m"));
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
    if (!IsWindowVisible(query_)) focusBefore_ = GetFocus();
    SetWindowTextW(query_, L"");
    List();
    for (HWND part : {query_, matches_}) {
        SetWindowPos(part, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        RedrawWindow(part, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
    SetFocus(query_);
}

void TFindLine::Place(int left, int top, int width, int queryHeight, int itemHeight) {
    SendMessageW(matches_, LB_SETITEMHEIGHT, 0, itemHeight);
    MoveWindow(query_, left, top, width, queryHeight, TRUE);
    MoveWindow(matches_, left, top + queryHeight, width,
               itemHeight * static_cast<int>(ListedUnits) + ListBorders, TRUE);
}

void TFindLine::SetFont(HFONT font) {
    for (HWND part : {query_, matches_})
        SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void TFindLine::Command(int id, WORD notification) {
    if (id == IDC_FINDQUERY && notification == EN_CHANGE) List();
    if (id == IDC_FINDMATCHES && notification == LBN_DBLCLK) Apply();
}

void TFindLine::List() {
    listed_ = FindMatches(Utf8(WindowText(query_)), ListedUnits);
    SendMessageW(matches_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(matches_, LB_RESETCONTENT, 0, 0);
    for (const TFindMatch& match : listed_)
        SendMessageW(matches_, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Utf16(match.Line()).c_str()));
    SendMessageW(matches_, LB_SETCURSEL, listed_.empty() ? static_cast<WPARAM>(-1) : 0, 0);
    SendMessageW(matches_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(matches_, nullptr, TRUE);
}

void TFindLine::Choose(int step) {
    const auto row = static_cast<int>(SendMessageW(matches_, LB_GETCURSEL, 0, 0)) + step;
    if (row >= 0 && row < static_cast<int>(listed_.size()))
        SendMessageW(matches_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void TFindLine::Apply() {
    const auto row = static_cast<int>(SendMessageW(matches_, LB_GETCURSEL, 0, 0));
    if (row < 0 || row >= static_cast<int>(listed_.size())) return;
    const TFindMatch chosen = listed_[static_cast<std::size_t>(row)];
    const std::string typed = Utf8(WindowText(query_));
    Close();
    apply_(chosen, typed);
}

void TFindLine::Close() {
    if (IsWindow(focusBefore_)) SetFocus(focusBefore_);
    Hide();
}

void TFindLine::Hide() {
    for (HWND part : {query_, matches_})
        ShowWindow(part, SW_HIDE);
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
        switch (wParam) {
        case VK_UP:
        case VK_DOWN:
            line.Choose(wParam == VK_DOWN ? +1 : -1);
            return 0;
        case VK_RETURN:
            line.Apply();
            return 0;
        case VK_ESCAPE:
            line.Close();
            return 0;
        default:
            break;
        }
        break;
    case WM_CHAR:
        // Handled as keys above; the edit would only beep at them.
        if (wParam == L'\r' || wParam == L'\x1b') return 0;
        break;
    case WM_KILLFOCUS:
        // Another control of the window took the focus: the line is done with.
        if (const auto next = reinterpret_cast<HWND>(wParam);
            next != nullptr && next != line.query_ && next != line.matches_ &&
            IsChild(line.parent_, next))
            line.Hide();
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace menzar
