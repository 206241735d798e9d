/*
 * Builds the converter's main window from Win32 controls and carries data between them and logic_,
 * which holds the families, types, value and results. WindowProc finds the object and hands the
 * message to Handle, which passes control notifications on to Command; from there the user's
 * choices go to logic_, and the methods ending in Changed copy its state back into the controls.
 * Positions are designed for 96 dpi and go through Scaled, so dpi_ has to be set before FormResize
 * lays the controls out. mirroringValue_ tells text set by the program from text the user typed.
 */
#include "window/win32/MenzarUnit.h"

#include "app/ErrorText.h"
#include "app/HelpPage.h"
#include "app/SettingsStore.h"
#include "app/SpinnerStep.h"
#include "app/StatusLine.h"
#include "app/ValueCue.h"
#include "app/VersionInfo.h"
#include "app/WindowColours.h"
#include "app/WindowLayout.h"
#include "platform/windows/Utf16.h"
#include "window/win32/MenzarUnitErrorBox.h"
#include "window/win32/MenzarUnitResources.h"
#include "window/win32/MenzarUnitWindowText.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace menzar {
namespace {

constexpr COLORREF Colour(const TColour& colour) {
    return RGB(colour.Red, colour.Green, colour.Blue);
}
// In pixels at 96 dpi; ApplyDpi scales it, to 36 at 144 dpi for instance.
constexpr int HelpImageSize = 24;

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

// CreateWindowExW takes a child's id in its menu parameter, hence the cast; the id comes back in
// the low word of WM_COMMAND.
HMENU ControlId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// Controls start with no size; FormResize gives them their places once the dpi is known.
HWND CreateControl(HWND parent, DWORD exStyle, const wchar_t* className, const wchar_t* text,
                   DWORD style, int id) {
    return CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           parent, ControlId(id), Instance(), nullptr);
}

// Shows count texts in a list box and selects `selected` (-1: none), raising no notification.
void MirrorList(HWND list, std::size_t count,
                const std::function<const std::string&(std::size_t)>& text, int selected) {
    // Drawing is off while the list is refilled, so it does not flicker line by line. Nothing is
    // painted meanwhile, which is why the whole list is invalidated at the end.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (std::size_t i = 0; i < count; ++i)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(text(i)).c_str()));
    // LB_SETCURSEL sends no LBN_SELCHANGE, so a refill does not come back through Command as a
    // pick by the user.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// A directory of that name does not count, nor does a path whose attributes cannot be read.
bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The path made full against the current directory.
std::wstring FullPath(const std::wstring& path) {
    // Without a buffer the call returns the size with the terminator, with one the length without
    // it: 5 and then 4 for "C:\a". The resize therefore cuts the terminator off.
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

// Gives -1 (LB_ERR) when nothing is selected, the same mark for none that MirrorList takes.
int Selection(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
}

// Replaces the clipboard's content by text. Another program may hold the clipboard for a moment.
void CopyToClipboard(HWND owner, const std::wstring& text) {
    bool opened = false;
    // Ten tries with 10 ms after each failure, about a tenth of a second in all; after that the
    // copy is given up without a message.
    for (int attempt = 0; attempt < 10 && !(opened = OpenClipboard(owner) != FALSE); ++attempt)
        Sleep(10);
    if (!opened) return;
    // CF_UNICODETEXT needs the terminating zero, and the size is in bytes: 5 characters take 12.
    // The clipboard also requires movable memory.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory != nullptr) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        // Emptied only once the new text is ready, so a failed allocation leaves the old content
        // in place.
        EmptyClipboard();
        // The clipboard owns the memory once it took it.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

void RegisterWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpszClassName = TForm1::WindowClassName;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush given as a system colour is written as the colour's index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(IDI_MENZAR));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_MENZAR),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    // The default procedure handles the messages sent while the window is being created, when no
    // object is attached to it yet; the constructor then puts WindowProc in its place.
    windowClass.lpfnWndProc = DefWindowProcW;
    RegisterClassExW(&windowClass);
}

} // namespace

TForm1::TForm1(std::string programPath)
    : logic_(*this), sequences_(programPath, logic_), programPath_(std::move(programPath)) {
    RegisterWindowClass();
    Form1 = CreateWindowExW(WS_EX_CONTROLPARENT, WindowClassName, Utf16(ApplicationTitle).c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), nullptr);
    if (Form1 == nullptr) throw Exception("Cannot create the window");
    // From here on the window's messages reach this object.
    SetWindowLongPtrW(Form1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Set after the user data, so the first message to reach WindowProc already finds the object.
    SetWindowLongPtrW(Form1, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm1::WindowProc));
    placement_ = std::make_unique<TWindowPlacement>(Form1, "Form1");
    resultsBrush_ = CreateSolidBrush(Colour(ResultsBackground));
    warningBrush_ = CreateSolidBrush(Colour(WarningBackground));

    // TranslateAcceleratorW turns these keys into WM_COMMAND with the ids given here and 1 as the
    // notification, which is how Command tells a key from a click.
    ACCEL keys[] = {{FALT | FVIRTKEY, 'H', IDC_TOOLBUTTON1},
                    {FALT | FVIRTKEY, 'R', IDC_GOTORESULTS},
                    {FALT | FVIRTKEY, 'U', IDC_TOOLBUTTON2},
                    {FCONTROL | FVIRTKEY, 'F', IDC_FIND}};
    accelerators_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
    CreateControls();
    // Comes after CreateControls, since it sets fonts and heights on the controls, and before the
    // window is sized, since Scaled reads the dpi_ it stores.
    ApplyDpi(GetDpiForWindow(Form1));
    const TBounds& outer = design::WindowOuter;
    SetWindowPos(Form1, nullptr, Scaled(outer.Left), Scaled(outer.Top), Scaled(outer.Width),
                 Scaled(outer.Height), SWP_NOZORDER | SWP_NOACTIVATE);
}

TForm1::~TForm1() {
    // The window's last messages go to the system alone.
    SetWindowLongPtrW(Form1, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
    // Destroys the child controls as well, so the font, brushes and images below are deleted when
    // no control draws with them any more. With the default procedure back in place, WM_DESTROY
    // posts no quit message from here.
    DestroyWindow(Form1);
    FindLine.reset();
    ConvFamilies.reset();
    // A tool bar does not destroy the image list it was given, so the form does.
    if (imageList_ != nullptr) ImageList_Destroy(imageList_);
    DeleteObject(font_);
    DeleteObject(resultsBrush_);
    DeleteObject(warningBrush_);
    DestroyAcceleratorTable(accelerators_);
}

// MulDiv rounds to the nearest pixel: 25 at 120 dpi is 31.25 and gives 31.
int TForm1::Scaled(int designed) const {
    return MulDiv(designed, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

void TForm1::CreateControls() {
    // Created in the Tab order; controls without WS_TABSTOP are skipped by Tab.
    ConvTypes =
        CreateControl(Form1, WS_EX_CLIENTEDGE, WC_LISTBOXW, nullptr,
                      WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, IDC_CONVTYPES);
    ConvValue = CreateControl(Form1, WS_EX_CLIENTEDGE, WC_EDITW, Utf16(logic_.ValueText()).c_str(),
                              WS_TABSTOP | ES_AUTOHSCROLL, IDC_CONVVALUE);
    // Any length, as the value is saved and restored (the system's default stops at 30 000).
    SendMessageW(ConvValue, EM_SETLIMITTEXT, 0, 0);
    ConvValueIncDec = CreateControl(Form1, 0, UPDOWN_CLASSW, nullptr,
                                    UDS_ARROWKEYS | UDS_NOTHOUSANDS, IDC_CONVVALUEINCDEC);
    {
        // While the flag is set, Command ignores EN_CHANGE, so setting the spinner up cannot pass
        // for typing in the value box.
        mirroringValue_ = true;
        SendMessageW(ConvValueIncDec, UDM_SETRANGE32, static_cast<WPARAM>(SpinnerMinimum),
                     SpinnerMaximum);
        SendMessageW(ConvValueIncDec, UDM_SETPOS32, 0, 1);
        SendMessageW(ConvValueIncDec, UDM_SETBUDDY, reinterpret_cast<WPARAM>(ConvValue), 0);
        mirroringValue_ = false;
    }
    ConvFamilies = std::make_unique<TFamilyBox>(Form1, IDC_CONVFAMILIES);
    // Has no WS_TABSTOP, so Tab passes it by; Alt+R brings the focus here through IDC_GOTORESULTS.
    ConvResults = CreateControl(Form1, WS_EX_CLIENTEDGE, WC_LISTBOXW, nullptr,
                                WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, IDC_CONVRESULTS);

    ToolBar1 = CreateControl(
        Form1, 0, TOOLBARCLASSNAMEW, nullptr,
        TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_TOOLTIPS | CCS_TOP | CCS_NODIVIDER, IDC_TOOLBAR1);
    // The tool bar must know the structure's size before any button is added.
    SendMessageW(ToolBar1, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON buttons[2]{};
    buttons[0].iBitmap = 0;
    buttons[0].idCommand = IDC_TOOLBUTTON1;
    buttons[0].fsState = TBSTATE_ENABLED;
    buttons[0].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    buttons[0].iString = reinterpret_cast<INT_PTR>(L"&Help");
    buttons[1].iBitmap = I_IMAGENONE;
    buttons[1].idCommand = IDC_TOOLBUTTON2;
    buttons[1].fsState = TBSTATE_ENABLED;
    // A check button stays down after a click and changes its state by itself; Command reads that
    // state back.
    buttons[1].fsStyle = BTNS_CHECK | BTNS_AUTOSIZE;
    buttons[1].iString = reinterpret_cast<INT_PTR>(L"More &units");
    SendMessageW(ToolBar1, TB_ADDBUTTONSW, std::size(buttons), reinterpret_cast<LPARAM>(buttons));

    // Placed by the resize rule at its designed height, not at the one the control gives itself.
    StatusBar1 = CreateControl(Form1, 0, STATUSCLASSNAMEW, nullptr, SBARS_SIZEGRIP | CCS_NORESIZE,
                               IDC_STATUSBAR1);
    FindLine = std::make_unique<TFindLine>(
        Form1, accessible_, logic_,
        [this](const std::optional<std::string>& sentence) { FindLineApplied(sentence); });

    valueTip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, Form1, nullptr, Instance(), nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND says that uId is a window handle, and TTF_SUBCLASS lets the tooltip watch the
    // box's mouse messages itself. MarkUnreadValue later finds this tool by the same hwnd and uId.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Form1;
    tool.uId = reinterpret_cast<UINT_PTR>(ConvValue);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(valueTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Show, WM_ACTIVATE and WM_SETFOCUS give the focus to this control until another one has been
    // remembered.
    focus_ = ConvTypes;
}

void TForm1::ApplyDpi(UINT dpi) {
    // Stored first, because Scaled reads it in the lines below.
    dpi_ = dpi;
    // A negative height asks for the height of the characters rather than of the whole line cell.
    HFONT font = CreateFontW(-Scaled(design::FontPixelHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    for (HWND control :
         {ToolBar1, ConvFamilies->Handle(), ConvValue, ConvTypes, ConvResults, StatusBar1})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    FindLine->SetFont(font);
    // The controls use the font without owning it, so the old one is deleted only after they have
    // the new one. On the first call there is none.
    if (font_ != nullptr) DeleteObject(font_);
    font_ = font;

    for (HWND list : {ConvTypes, ConvResults})
        SendMessageW(list, LB_SETITEMHEIGHT, 0, Scaled(design::ListItemHeight));
    // The edit field of the drop-down has the designed height with its border.
    SendMessageW(ConvFamilies->Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                 Scaled(design::ConvFamilies.Height) - 6);

    const int imageSize = Scaled(HelpImageSize);
    HIMAGELIST images = ImageList_Create(imageSize, imageSize, ILC_COLOR32 | ILC_MASK, 1, 0);
    if (auto* icon = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_HELPIMAGE),
                                                   IMAGE_ICON, imageSize, imageSize, 0))) {
        ImageList_AddIcon(images, icon);
        // The image list keeps its own copy of the picture, so the loaded icon can go at once.
        DestroyIcon(icon);
    }
    // The tool bar gets the new list before the old one is destroyed, so it does not refer to a
    // dead list in between.
    SendMessageW(ToolBar1, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    if (imageList_ != nullptr) ImageList_Destroy(imageList_);
    imageList_ = images;
    SendMessageW(ToolBar1, TB_SETBUTTONSIZE, 0, MAKELPARAM(0, Scaled(design::ToolButtonHeight)));
    SendMessageW(ToolBar1, TB_AUTOSIZE, 0, 0);
    // Last, because the layout reads the height that the drop-down took from its new font and item
    // height.
    FormResize();
}

void TForm1::Show() {
    // Runs before the window appears, so that the title, the contents and the placement are set
    // when ShowCommand is read and the first picture is drawn.
    RunGuarded(Form1, [this] { FormShow(); });
    ShowWindow(Form1, placement_->ShowCommand());
    UpdateWindow(Form1);
    // The first picture does not wait for the accessibility service's libraries.
    accessible_.Start();
    SetFocus(focus_);
}

// Called by the message loop: true means that the message is used up and must not be dispatched
// again. The accelerators come first, before IsDialogMessageW takes Tab, the arrows and Alt with a
// letter for moving between controls.
bool TForm1::PreTranslateMessage(MSG& message) {
    return TranslateAcceleratorW(Form1, accelerators_, &message) != 0 ||
           IsDialogMessageW(Form1, &message) != FALSE;
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A static procedure has no object of its own; the pointer stored by the constructor supplies
    // it. Without one the system's default applies.
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form != nullptr ? form->Handle(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

// Cases that return have dealt with the message; those that break leave it to DefWindowProcW at
// the end.
LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        if (const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            header.hwndFrom == ConvValueIncDec && header.code == UDN_DELTAPOS) {
            // A step goes from the value in the box, not from the spinner's own position, which
            // then follows the box.
            const int delta = reinterpret_cast<const NMUPDOWN&>(header).iDelta > 0
                                  ? +SpinnerIncrement
                                  : -SpinnerIncrement;
            // Only the sign of iDelta counts, so a button held down, which may report 5 at a time,
            // still moves by one SpinnerIncrement per notification.
            const std::string stepped = SteppedValueText(Utf8(WindowText(ConvValue)), delta);
            // Raises EN_CHANGE with mirroringValue_ clear, so the step reaches logic_ through
            // ConvValueChange just as typed text does.
            SetWindowTextW(ConvValue, Utf16(stepped).c_str());
            SendMessageW(ConvValueIncDec, UDM_SETPOS32, 0, std::stoi(stepped));
            // A nonzero answer keeps the spinner from adding its own step to the position set
            // above.
            return TRUE;
        }
        break;
    case WM_SIZE:
        // FormResize does not place the tool bar, so it is told here to fit the new width itself.
        SendMessageW(ToolBar1, TB_AUTOSIZE, 0, 0);
        FormResize();
        return 0;
    case WM_GETMINMAXINFO: {
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
        limits.ptMinTrackSize = {Scaled(design::MinimumOuterWidth),
                                 Scaled(design::MinimumOuterHeight)};
        return 0;
    }
    case WM_CTLCOLORLISTBOX:
        if (reinterpret_cast<HWND>(lParam) == ConvResults) {
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, Colour(ResultsBackground));
            SetTextColor(dc, Colour(ResultsText));
            // The brush fills the area without text, while SetBkColor covers the ground behind the
            // letters; both use the same colour. The system does not delete the brush, so the form
            // keeps it until its end.
            return reinterpret_cast<LRESULT>(resultsBrush_);
        }
        break;
    case WM_CTLCOLOREDIT:
        // Tinted only while MarkUnreadValue finds the text unreadable as a number; otherwise the
        // box gets the system's colours.
        if (reinterpret_cast<HWND>(lParam) == ConvValue && valueUnread_) {
            SetBkColor(reinterpret_cast<HDC>(wParam), Colour(WarningBackground));
            return reinterpret_cast<LRESULT>(warningBrush_);
        }
        break;
    case WM_ACTIVATE:
        // The focus returns to the control that had it, not to the window.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(Form1, focus)) focus_ = focus;
        } else if (!HIWORD(wParam)) {
            // A nonzero high word means the window is minimized, and then no control takes the
            // focus.
            SetFocus(focus_);
        }
        return 0;
    case WM_SETFOCUS:
        SetFocus(focus_);
        return 0;
    case WM_DPICHANGED: {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        // Before the window is moved, because the WM_SIZE that follows lays the controls out with
        // dpi_. The rectangle from the system is already in pixels of the new dpi.
        ApplyDpi(HIWORD(wParam));
        SetWindowPos(Form1, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        // A failure keeps the window open once, so that the user can fix the cause; asked again,
        // the window closes unsaved, so that it can always be closed.
        if (sequences_.SaveFailed() || RunGuarded(Form1, [this] { FormClose(); }))
            DestroyWindow(Form1);
        // Does not go on to DefWindowProcW, which would destroy the window even after a failed
        // save.
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Form1, message, wParam, lParam);
}

void TForm1::Command(WORD id, WORD notification) {
    switch (id) {
    case IDC_TOOLBUTTON1:
        RunGuarded(Form1, [this] { ToolButton1Click(); });
        break;
    case IDC_TOOLBUTTON2: {
        // A click has checked or cleared the button already; the key (notification 1) has not.
        const bool checked = SendMessageW(ToolBar1, TB_ISBUTTONCHECKED, IDC_TOOLBUTTON2, 0) != 0;
        // After a click that checked the button, its state is already the wanted one: true stays
        // true. Alt+U on a checked button finds true as well, but has to turn it off, so the state
        // is reversed.
        const bool on = notification == 1 ? !checked : checked;
        SendMessageW(ToolBar1, TB_CHECKBUTTON, IDC_TOOLBUTTON2, MAKELPARAM(on, 0));
        RunGuarded(Form1, [&] { logic_.SetMoreUnits(on); });
        break;
    }
    case IDC_GOTORESULTS:
        SetFocus(ConvResults);
        break;
    case IDC_FIND:
        RunGuarded(Form1, [this] { FindLine->Open(); });
        break;
    case IDC_FINDQUERY:
    case IDC_FINDMATCHES:
        RunGuarded(Form1, [&] { FindLine->Command(id, notification); });
        break;
    case IDC_CONVFAMILIES:
        if (const std::optional<int> position = ConvFamilies->UserChange(notification))
            RunGuarded(Form1, [&] { logic_.PickFamily(*position); });
        break;
    case IDC_CONVVALUE:
        // Text written by ValueTextChanged comes from logic_ and must not go back to it as an
        // edit.
        if (notification == EN_CHANGE && !mirroringValue_)
            RunGuarded(Form1, [this] { ConvValueChange(); });
        break;
    case IDC_CONVTYPES:
        if (notification == LBN_SELCHANGE)
            RunGuarded(Form1, [this] { logic_.PickType(Selection(ConvTypes)); });
        break;
    case IDC_CONVRESULTS:
        if (notification == LBN_SELCHANGE)
            RunGuarded(Form1, [this] { ConvResultsClick(Selection(ConvResults)); });
        break;
    default:
        break;
    }
}

void TForm1::FormShow() {
    sequences_.Show(*placement_, PrimaryScreenArea(), [this](const std::string& title) {
        SetWindowTextW(Form1, Utf16(title).c_str());
    });
    // Read after the sequence has run, so that the button shows the state it leaves in logic_.
    SendMessageW(ToolBar1, TB_CHECKBUTTON, IDC_TOOLBUTTON2, MAKELPARAM(logic_.MoreUnits(), 0));
}

void TForm1::FormClose() {
    // Saving may wait a moment for another program that holds the settings.
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // Puts the cursor back in its destructor, so that it returns also when Close throws and the
    // exception goes on to RunGuarded.
    const struct Restore {
        HCURSOR cursor;
        ~Restore() { SetCursor(cursor); }
    } restore{previous};
    sequences_.Close(*placement_);
}

void TForm1::FormResize() {
    // Nothing can be placed before CreateControls has run.
    if (ConvTypes == nullptr) return;
    // The rule works on the designed (96 dpi) outer width; tops stay, the lists keep their
    // distance to the bottom edge and the bars span the width.
    RECT outer{};
    GetWindowRect(Form1, &outer);
    RECT client{};
    GetClientRect(Form1, &client);
    // The width goes back to 96 dpi for the rule, and its results are scaled up again: at 144 dpi
    // an outer width of 900 enters as 600, and a list width of 200 would come out as 300.
    const TResizeLayout rule = ResizeRule(
        MulDiv(outer.right - outer.left, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi_)));
    const int listTop = Scaled(design::ConvTypes.Top);
    const int listHeight = client.bottom - listTop - Scaled(design::ListBottomGap);
    MoveWindow(ConvTypes, Scaled(design::ConvTypes.Left), listTop, Scaled(rule.TypesWidth),
               listHeight, TRUE);
    RECT familyBox{};
    GetWindowRect(ConvFamilies->Handle(), &familyBox);
    // Keeps the height the drop-down has now, since that follows from its item height set in
    // ApplyDpi and not from the layout.
    MoveWindow(ConvFamilies->Handle(), Scaled(design::ConvFamilies.Left),
               Scaled(design::ConvFamilies.Top), Scaled(rule.FamiliesWidth),
               familyBox.bottom - familyBox.top, TRUE);
    MoveWindow(ConvResults, Scaled(rule.ResultsLeft), listTop, Scaled(rule.ResultsWidth),
               listHeight, TRUE);
    MoveWindow(ConvValue, Scaled(rule.ValueLeft), Scaled(design::ConvValue.Top),
               Scaled(rule.ValueWidth), Scaled(design::ConvValue.Height), TRUE);
    MoveWindow(ConvValueIncDec, Scaled(rule.IncDecLeft), Scaled(design::ConvValueIncDec.Top),
               Scaled(design::ConvValueIncDec.Width), Scaled(design::ConvValueIncDec.Height), TRUE);
    const int statusHeight = Scaled(design::StatusBarHeight);
    // Created with CCS_NORESIZE, the status bar does not follow the window by itself; it is set
    // against the bottom edge here.
    MoveWindow(StatusBar1, 0, client.bottom - statusHeight, client.right, statusHeight, TRUE);
    const int findMargin = Scaled(design::ConvTypes.Left);
    FindLine->Place(findMargin, 0, client.right - 2 * findMargin, Scaled(design::ConvValue.Height),
                    Scaled(design::ListItemHeight));
}

void TForm1::ToolButton1Click() {
    // The search works on UTF-8 paths, so both functions handed to it convert to UTF-16 for the
    // system. When no page is found, the click does nothing.
    const std::optional<std::string> page = FoundHelpPage(
        programPath_, [](const std::string& path) { return Utf8(FullPath(Utf16(path))); },
        [](const std::string& path) { return IsFile(Utf16(path)); });
    if (!page) return;
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(Form1, L"open", Utf16(*page).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW reports success by a value above 32. The exception reaches the RunGuarded
    // around this call in Command.
    if (opened <= 32) throw EHelpPageError(*page);
}

void TForm1::ConvValueChange() {
    MarkUnreadValue();
    logic_.SetValueText(Utf8(WindowText(ConvValue)));
}

void TForm1::MarkUnreadValue() {
    // The text still converts as 0 without a message; the tint and the tooltip only tell why.
    const bool unread = !ReadsAsNumber(Utf8(WindowText(ConvValue)));
    // Typing that leaves the state as it was causes no repaint and no new tooltip or description.
    if (unread == valueUnread_) return;
    valueUnread_ = unread;
    // The repaint asks for the colours again through WM_CTLCOLOREDIT, which reads valueUnread_, so
    // the flag is set before.
    InvalidateRect(ConvValue, nullptr, TRUE);
    const std::wstring note = Utf16(unread ? NotANumberNote : "");
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Form1;
    tool.uId = reinterpret_cast<UINT_PTR>(ConvValue);
    tool.lpszText = const_cast<wchar_t*>(note.c_str());
    SendMessageW(valueTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    accessible_.Describe(ConvValue, note);
}

// A row for which logic_ gives no sentence leaves the status line and the clipboard as they are.
void TForm1::ConvResultsClick(int row) {
    if (const std::optional<std::string> sentence = logic_.PickResult(row)) ShowSentence(*sentence);
}

void TForm1::FindLineApplied(const std::optional<std::string>& sentence) {
    if (sentence) ShowSentence(*sentence);
}

void TForm1::ApplyQuery(const std::string& query) {
    // Guarded here, since this call does not come through Command.
    RunGuarded(Form1, [&] { FindLine->ApplyQuery(query); });
}

void TForm1::ShowSentence(const std::string& sentence) {
    // The status line gets the text as ShownInStatusLine returns it, while the clipboard gets the
    // sentence itself. The temporary string lives until SendMessageW has returned, which is long
    // enough for the bar to take its text.
    SendMessageW(StatusBar1, SB_SETTEXTW, 0,
                 reinterpret_cast<LPARAM>(Utf16(ShownInStatusLine(sentence)).c_str()));
    CopyToClipboard(Form1, Utf16(sentence));
}

void TForm1::FamiliesChanged() {
    ConvFamilies->Mirror(logic_.Families(), logic_.SelectedFamily());
}

void TForm1::TypesChanged() {
    // The function below must name const std::string& as its return type: left to deduction it
    // would return a copy, and MirrorList would receive a reference to a string already gone.
    const std::vector<TListEntry>& types = logic_.Types();
    MirrorList(
        ConvTypes, types.size(), [&](std::size_t i) -> const std::string& { return types[i].Text; },
        logic_.SelectedType());
}

void TForm1::ValueTextChanged() {
    // SetWindowTextW sends EN_CHANGE before it returns, so holding the flag around this one call
    // is enough.
    mirroringValue_ = true;
    SetWindowTextW(ConvValue, Utf16(logic_.ValueText()).c_str());
    mirroringValue_ = false;
    // Command has skipped ConvValueChange for this text, so the tint and tooltip are brought up to
    // date here.
    MarkUnreadValue();
}

void TForm1::ResultsChanged() {
    // The whole list is refilled at each change, so the selected row is taken from logic_ again
    // and not from the list box.
    const std::vector<std::string>& results = logic_.Results();
    MirrorList(
        ConvResults, results.size(),
        [&](std::size_t i) -> const std::string& { return results[i]; }, logic_.SelectedResult());
}

} // namespace menzar
