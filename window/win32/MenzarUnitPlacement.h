#pragma once
// A top-level window as the settings store's placement window, in screen pixels and with its real
// frame: the bounds are the outer ones (GetWindowRect), and a maximized or minimized window
// reports the normal bounds it returns to. A state set while the window is still hidden is kept
// until the window is shown with it.

#include "app/SavedPlacement.h"

#include <windows.h>

#include <optional>
#include <string>

namespace menzar {

class TWindowPlacement final : public IPlacementWindow {
public:
    TWindowPlacement(HWND window, std::string name) : window_(window), name_(std::move(name)) {}

    std::string Name() const override { return name_; }
    TBounds Bounds() const override;
    void SetBounds(const TBounds& outer) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    WindowState State() const override;
    void SetState(WindowState state) override;
    int TitleBarHeight() const override;

    // The ShowWindow command that shows the hidden window in the state it was given (SW_SHOWNORMAL
    // when it was given none).
    int ShowCommand() const;

private:
    HWND window_;
    std::string name_;
    std::optional<WindowState> hiddenState_;
};

// The primary screen in pixels, and its work area (the task bar left out).
TScreenArea PrimaryScreenArea();

} // namespace menzar
