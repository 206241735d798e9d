#pragma once
// The converter window Form1 on the Win32 common controls: its controls at their designed places
// (96 dots per inch, scaled for the monitor's), the rule that re-lays them out on every size
// change, and the events that run the converter logic, the settings store, the version title and
// the help page.
//
// Controls (their numbers in MenzarUnitResources.h): ToolBar1 with ToolButton1 ("&Help", Alt+H)
// and the check button ToolButton2 ("More &units", the everyday units on or off, Alt+U),
// ConvFamilies (editable drop-down), ConvValue (value box) with its spinner ConvValueIncDec,
// ConvTypes (base units), ConvResults (result lines), StatusBar1 and the find line over them
// (Ctrl+F, MenzarUnitFindLine.h). Tab order ConvTypes,
// ConvValue, ConvFamilies; the tool bar, the spinner and ConvResults take no focus by Tab (Alt+R
// goes to the results).
// Changes the program makes to a list or a selection raise no event; every change of the value
// text recomputes the results. The value box keeps text of any length; text that is not a number
// tints it, and its tooltip and accessible description say so (app/ValueCue.h).

#include "app/ConverterLogic.h"
#include "app/FormSequences.h"
#include "window/win32/MenzarUnitAccessible.h"
#include "window/win32/MenzarUnitFamilyBox.h"
#include "window/win32/MenzarUnitFindLine.h"
#include "window/win32/MenzarUnitPlacement.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>

namespace menzar {

class TForm1 final : private IConverterView {
public:
    // Creates the window, hidden. programPath: the running program's full path (UTF-8); the
    // settings key and the title come from it.
    explicit TForm1(std::string programPath);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The window's class, by which other processes find it.
    static constexpr wchar_t WindowClassName[] = L"TForm1";

    // Runs the show sequence, then shows the window in the state it restored.
    void Show();

    // Applies a query as the find line applies its best match ("menzar.exe --find QUERY").
    void ApplyQuery(const std::string& query);

    // Gives a message of the event loop to the window's keyboard handling (Tab, Alt+H, Alt+R,
    // Ctrl+F); true when it was handled there and must not be dispatched.
    bool PreTranslateMessage(MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void MarkUnreadValue();
    void ApplyDpi(UINT dpi);
    int Scaled(int designed) const;
    void Command(WORD id, WORD notification);

    // The window's handlers.
    void FormShow();
    void FormClose();
    void FormResize();
    void ToolButton1Click();
    void ConvValueChange();
    void ConvResultsClick(int row);
    // A match of the find line applied: the controls show the converter's state again.
    void FindLineApplied(const std::optional<std::string>& sentence);
    // Shows a result line's sentence in the status bar and copies it.
    void ShowSentence(const std::string& sentence);

    // The converter logic's changes, mirrored into the controls.
    void FamiliesChanged() override;
    void TypesChanged() override;
    void ValueTextChanged() override;
    void ResultsChanged() override;

    TConverterLogic logic_;
    TFormSequences sequences_;

    HWND Form1 = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    HFONT font_ = nullptr;
    HBRUSH resultsBrush_ = nullptr;
    HBRUSH warningBrush_ = nullptr; // the value box's tint for text that is not a number
    bool valueUnread_ = false;      // the value box holds text that is not a number
    HWND valueTip_ = nullptr;       // the value box's tooltip
    TAccessibleNotes accessible_;
    std::string programPath_;
    HIMAGELIST imageList_ = nullptr; // the Help button's image at the current dpi
    HACCEL accelerators_ = nullptr;
    HWND focus_ = nullptr;        // the control that had the focus when the window lost it
    bool mirroringValue_ = false; // the program is setting ConvValue's text
    std::unique_ptr<TWindowPlacement> placement_;

    HWND ToolBar1 = nullptr;
    std::unique_ptr<TFamilyBox> ConvFamilies;
    HWND ConvValue = nullptr;
    HWND ConvValueIncDec = nullptr;
    HWND ConvTypes = nullptr;
    HWND ConvResults = nullptr;
    HWND StatusBar1 = nullptr;
    std::unique_ptr<TFindLine> FindLine;
};

} // namespace menzar
