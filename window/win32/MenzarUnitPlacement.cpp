/*
 * Reads and sets the bounds and state of a window through the system, which is asked afresh each
 * time. The exception is a state set while the window is hidden: hiddenState_ holds it, State
 * reports it, and SetVisible(true) shows the window with it, so the state has to be set first.
 */
#include "window/win32/MenzarUnitPlacement.h"

namespace menzar {
namespace {

int ShowCommandOf(WindowState state) {
    switch (state) {
    case WindowState::Minimized:
        return SW_SHOWMINIMIZED;
    case WindowState::Maximized:
        return SW_SHOWMAXIMIZED;
    case WindowState::Normal:
        break;
    }
    return SW_SHOWNORMAL;
}

TBounds BoundsOf(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

} // namespace

TBounds TWindowPlacement::Bounds() const {
    RECT bounds{};
    // A minimized window's rectangle lies off the screen and a maximized one's fills the monitor,
    // so only a normal window's can be used as it is.
    if (!IsIconic(window_) && !IsZoomed(window_)) {
        GetWindowRect(window_, &bounds);
        return BoundsOf(bounds);
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    bounds = placement.rcNormalPosition;
    // The normal position is in work-area coordinates: a task bar at the left or top shifts them.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&bounds, MONITOR_DEFAULTTOPRIMARY), &monitor);
    // With a task bar 60 pixels wide at the left of a monitor starting at 0, the shift is 60 and a
    // normal left edge of 100 becomes 160 on the screen. A bar at the right or bottom shifts
    // nothing.
    OffsetRect(&bounds, monitor.rcWork.left - monitor.rcMonitor.left,
               monitor.rcWork.top - monitor.rcMonitor.top);
    return BoundsOf(bounds);
}

void TWindowPlacement::SetBounds(const TBounds& outer) {
    SetWindowPos(window_, nullptr, outer.Left, outer.Top, outer.Width, outer.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TWindowPlacement::Visible() const {
    return IsWindowVisible(window_) != FALSE;
}

void TWindowPlacement::SetVisible(bool visible) {
    ShowWindow(window_, visible ? ShowCommand() : SW_HIDE);
}

WindowState TWindowPlacement::State() const {
    if (!Visible() && hiddenState_) return *hiddenState_;
    if (IsIconic(window_)) return WindowState::Minimized;
    if (IsZoomed(window_)) return WindowState::Maximized;
    return WindowState::Normal;
}

void TWindowPlacement::SetState(WindowState state) {
    if (Visible())
        ShowWindow(window_, ShowCommandOf(state));
    else
        hiddenState_ = state;
}

int TWindowPlacement::ShowCommand() const {
    return ShowCommandOf(hiddenState_.value_or(WindowState::Normal));
}

// Measured from the outer top edge to the client area, so the frame's upper border counts too: an
// outer top of 200 and a client top of 231 give 31.
int TWindowPlacement::TitleBarHeight() const {
    RECT outer{};
    GetWindowRect(window_, &outer);
    POINT client{0, 0};
    ClientToScreen(window_, &client);
    return client.y - outer.top;
}

TScreenArea PrimaryScreenArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // For a 1920 by 1080 screen with a 40 pixel bar at the bottom, the work area is 0, 0, 1920,
    // 1040.
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
            TBounds{work.left, work.top, work.right - work.left, work.bottom - work.top}};
}

} // namespace menzar
