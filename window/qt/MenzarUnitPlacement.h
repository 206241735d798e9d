#pragma once
// A top-level widget as the settings store's placement window. Its outer bounds are its client
// bounds and one frame (app/WindowPlacement.h): until the window exists the designed frame
// difference, and from AdoptWindowManagerFrame on the frame its window manager gives it, fixed
// for the rest of the window's life, so that bounds saved and restored with it never drift. A
// maximized or minimized window reports its normal bounds, so that restoring the state later
// still has a normal size to return to.

#include "app/SavedPlacement.h"
#include "app/WindowPlacement.h"
#include "window/qt/MenzarUnitWindowFrame.h"

class QWidget;

namespace menzar {

class TWidgetPlacement final : public IPlacementWindow {
public:
    // Places the window at these outer bounds, and asks its window manager for its frame at once,
    // so that the answer comes while the rest of the window is built.
    TWidgetPlacement(QWidget& window, const TBounds& outer);

    // The window is about to be mapped: its frame becomes the one its window manager reports (the
    // designed difference where none does), and it keeps the outer bounds it had. Called before
    // the window is mapped, so that the first frame the user sees is already in place.
    void AdoptWindowManagerFrame();

    // The frame the window is measured with now.
    const TFrameMargins& Frame() const noexcept { return frame_; }

    std::string Name() const override;
    TBounds Bounds() const override;
    void SetBounds(const TBounds& outer) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    WindowState State() const override;
    void SetState(WindowState state) override;
    int TitleBarHeight() const override;

private:
    QWidget& window_;
    TFrameMargins frame_;
    TFrameQuestion frameQuestion_;
};

// The primary screen and its available area, in the window's pixels (after any scaling).
TScreenArea PrimaryScreenArea();

} // namespace menzar
