#pragma once
// The frame a window manager puts around a top-level window, asked before the window is mapped.

#include "app/WindowPlacement.h"

#include <optional>

class QWidget;

namespace menzar {

// The frame the window manager will give this top-level window, in the window's pixels (after
// any scaling), asked of an X11 window manager that offers to tell it before mapping
// (_NET_REQUEST_FRAME_EXTENTS) and waited for a few seconds at most. None on other platforms,
// without a window manager, or when it does not answer.
std::optional<TFrameMargins> WindowManagerFrame(QWidget& window);

} // namespace menzar
