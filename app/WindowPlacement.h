#pragma once
// Where a restored window may be: the rules that keep a saved placement usable on the screen, and
// the frame that turns a window's client area into its outer bounds. Shared by every window
// toolkit. Bounds are outer bounds (the frame included) in the toolkit's pixels, after any
// scaling of the desktop, as the settings store keeps them.

#include "app/WindowLayout.h"

#include <cstdint>
#include <optional>

namespace menzar {

// The primary screen, and the part of it that windows may cover (panels left out).
struct TScreenArea {
    int Width;
    int Height;
    TBounds Available;
};

// The frame around a window's client area, in pixels on each side.
struct TFrameMargins {
    int Left;
    int Top;
    int Right;
    int Bottom;

    int Width() const noexcept { return Left + Right; }
    int Height() const noexcept { return Top + Bottom; }
    bool operator==(const TFrameMargins&) const = default;
};

// The frame a window is measured with: the one its window manager reports; where none reports
// one, the designed difference between outer and client size, with the client's corner at the
// outer corner (nothing draws a frame there).
TFrameMargins EffectiveFrame(const std::optional<TFrameMargins>& reported);

// A saved left or top edge kept within reach: one before the screen moves to 0, one beyond the
// screen's extent - 100 moves to extent - 200, so that part of the window can be grabbed.
int KeptOnScreen(std::int32_t edge, int screenExtent);

// A saved outer width or height within the available extent and at least the minimum (the
// minimum wins on a smaller screen). Any 32-bit value is safe.
int ClampedExtent(std::int32_t extent, int minimum, int available);

// A top edge moved so that the title bar (the frame's top) lies wholly on the screen; on a
// screen lower than the title bar, its top edge stays on the screen.
int TitleBarOnScreen(int top, int titleBarHeight, int screenHeight);

// The bounds moved into the area, and shrunk to it where they are larger: how the designed start
// placement is kept on a small or scaled screen.
TBounds FittedInto(const TBounds& bounds, const TBounds& area);

} // namespace menzar
