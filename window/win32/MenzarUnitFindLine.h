#pragma once
// The find line drawn with Win32 controls (app/FindLine.h holds its behaviour): a query box with
// the lines of the model listed below it, laid across the top of the window over the designed
// controls.

#include "app/FindLine.h"
#include "window/win32/MenzarUnitAccessible.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace menzar {

class TFindLine final : private IFindLineView {
public:
    // A match applied; the converter's state is the user's input now.
    using TApplied = std::function<void(const std::optional<std::string>& sentence)>;

    // Creates the line, hidden, as children of parent; names them through `accessible`. Errors
    // escaping its handlers are shown in parent's error box. The logic must outlive the line.
    TFindLine(HWND parent, TAccessibleNotes& accessible, TConverterLogic& logic, TApplied applied);
    ~TFindLine();
    TFindLine(const TFindLine&) = delete;
    TFindLine& operator=(const TFindLine&) = delete;

    // Ctrl+F.
    void Open();
    // Applies a query as Enter applies its best match ("menzar.exe --find QUERY").
    void ApplyQuery(const std::string& query);
    // Lays the line out from (left, top), width wide, with list lines itemHeight high.
    void Place(int left, int top, int width, int queryHeight, int itemHeight);
    void SetFont(HFONT font);
    // A notification (the high word of WM_COMMAND) from the control `id` of the line.
    void Command(int id, WORD notification);

private:
    static LRESULT CALLBACK KeyProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);

    void FindLineOpened() override;
    void FindLineChanged() override;
    void FindLineClosed(bool focusBack) override;
    void FindApplied(const std::optional<std::string>& sentence) override;

    // Places the list under the query box, as high as its lines.
    void PlaceList();

    HWND parent_;
    HWND query_;
    HWND matches_;
    TApplied applied_;
    TFindLineModel model_;
    std::vector<std::string> shown_; // the lines the list holds
    HWND focusBefore_ = nullptr;
    RECT queryBounds_{};
    int itemHeight_ = 0;
};

} // namespace menzar
