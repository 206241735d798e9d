#pragma once
// A window's placement kept in the settings store: its outer bounds, visibility and state in the
// section named after the window, and restored within the rules that keep it usable on the screen
// (app/WindowPlacement.h). Shared by every window toolkit.

#include "app/SettingsStore.h"
#include "app/WindowPlacement.h"

#include <string>
#include <string_view>

namespace menzar {

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// What the placement operations need of a window. The bounds are the outer ones in screen pixels
// (the frame's corner and the outer size); a maximized or minimized window gives the bounds it has
// when normal, and takes new ones as the bounds it returns to.
class IPlacementWindow {
public:
    virtual ~IPlacementWindow() = default;
    // The section its placement is kept in ("Form1" for the main window).
    virtual std::string Name() const = 0;
    virtual TBounds Bounds() const = 0;
    virtual void SetBounds(const TBounds& outer) = 0;
    // The height of the frame above the client area (0 where nothing draws a frame).
    virtual int TitleBarHeight() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual WindowState State() const = 0;
    virtual void SetState(WindowState state) = 0;
};

// Reads the section named after the window in the store at `keyPath` and applies, each as soon as
// it is read and in this order: "Left", "Top", then if `readSize` "Width" and "Height", then if
// `readVisible` the flag "Visible" (default false) - each defaulting to the window's current
// value. Each is kept usable as it is applied (app/WindowPlacement.h): the edges within the
// screen's reach (below 0 becomes 0, beyond the screen's extent - 100 becomes extent - 200) and the
// top edge so that the whole title bar is on the screen, the sizes within the available area and
// at least 300 x 300. Then "WinState" is applied: maximized stays maximized, and minimized (a
// window the user could not find) or a value outside 0-2 is applied as Normal. A failure raises
// ERegistryException and leaves what was applied so far.
void RestorePlacement(IPlacementWindow& window, bool readVisible, bool readSize,
                      const TScreenArea& screen, std::string_view keyPath);
// The same through an open store.
void RestorePlacement(IPlacementWindow& window, bool readVisible, bool readSize,
                      const TScreenArea& screen, const SettingsStore& store);

// Writes the window's current "Left", "Top", "Width", "Height", "Visible" (flag) and "WinState"
// (0 normal, 1 minimized, 2 maximized), in this order, to the section named after the window.
void SavePlacement(const IPlacementWindow& window, std::string_view keyPath);
// The same through an open store.
void SavePlacement(const IPlacementWindow& window, SettingsStore& store);

} // namespace menzar
