#pragma once
// The frame a window manager puts around a top-level window, asked before the window is mapped.

#include "app/WindowPlacement.h"

#include <cstdint>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace menzar {

// The frame the window manager will give this top-level window, in the window's pixels (after
// any scaling), asked of an X11 window manager that offers to tell it before mapping
// (_NET_REQUEST_FRAME_EXTENTS). Asked as soon as the window exists, so that the manager answers
// while the window is being built, and read when the window is about to be mapped.
class TFrameQuestion {
public:
    // Asks, where an X11 window manager runs that tells frames; the window gets its native window.
    explicit TFrameQuestion(QWidget& window);

    // The frame the manager answered, waited for a few seconds at most where it has not answered
    // yet. None on other platforms, without a window manager, or when it does not answer.
    std::optional<TFrameMargins> Answer() const;

private:
    QWidget& window_;
    xcb_connection_t* connection_ = nullptr; // none: nobody was asked
    std::uint32_t client_ = 0;
    std::uint32_t extents_ = 0;
};

} // namespace menzar
