/*
 * Translates between outer window bounds, frame included, and the client geometry that Qt sets and
 * reports. frame_ holds the frame's edges: first an assumed frame, then the one derived from the
 * window manager's answer. Bounds and SetBounds both go through it, so bounds read with one can be
 * restored with the other while frame_ stays the same.
 */
#include "window/qt/MenzarUnitPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace menzar {
namespace {

constexpr Qt::WindowStates PlacementStates = Qt::WindowMinimized | Qt::WindowMaximized;

} // namespace

TWidgetPlacement::TWidgetPlacement(QWidget& window, const TBounds& outer)
    : window_(window), frame_(EffectiveFrame(std::nullopt)), frameQuestion_(window) {
    SetBounds(outer);
}

void TWidgetPlacement::AdoptWindowManagerFrame() {
    // Read with the old frame and set again with the new one, so the outer bounds stay and the
    // client gives way: at 400 outer width, a frame growing from 2 to 10 takes the client from 398
    // to 390.
    const TBounds outer = Bounds();
    frame_ = EffectiveFrame(frameQuestion_.Answer());
    // Qt's minimum size applies to the client, so the frame is taken off the outer minimum.
    window_.setMinimumSize(design::MinimumOuterWidth - frame_.Width(),
                           design::MinimumOuterHeight - frame_.Height());
    SetBounds(outer);
}

TBounds TWidgetPlacement::Bounds() const {
    // Qt tracks the client bounds a maximized or minimized window returns to.
    const QRect client =
        window_.windowState() & PlacementStates ? window_.normalGeometry() : window_.geometry();
    return {client.x() - frame_.Left, client.y() - frame_.Top, client.width() + frame_.Width(),
            client.height() + frame_.Height()};
}

void TWidgetPlacement::SetBounds(const TBounds& outer) {
    // Client bounds always: Qt then asks the window manager to keep the client where it is put,
    // and the frame goes around it.
    window_.setGeometry(outer.Left + frame_.Left, outer.Top + frame_.Top,
                        outer.Width - frame_.Width(), outer.Height - frame_.Height());
}

std::string TWidgetPlacement::Name() const {
    return window_.objectName().toStdString();
}

bool TWidgetPlacement::Visible() const {
    return window_.isVisible();
}

void TWidgetPlacement::SetVisible(bool visible) {
    window_.setVisible(visible);
}

WindowState TWidgetPlacement::State() const {
    // Tested first because a window minimized from maximized can carry both flags.
    if (window_.windowState() & Qt::WindowMinimized) return WindowState::Minimized;
    if (window_.windowState() & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void TWidgetPlacement::SetState(WindowState state) {
    // Clears just the two placement flags, so others such as full screen survive; Normal adds
    // neither.
    Qt::WindowStates states = window_.windowState() & ~PlacementStates;
    if (state == WindowState::Minimized) states |= Qt::WindowMinimized;
    if (state == WindowState::Maximized) states |= Qt::WindowMaximized;
    window_.setWindowState(states);
}

int TWidgetPlacement::TitleBarHeight() const {
    return frame_.Top;
}

TScreenArea PrimaryScreenArea() {
    // Needs a running QGuiApplication with a screen, as the pointer is dereferenced at once.
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QRect available = screen.availableGeometry();
    return {screen.size().width(), screen.size().height(),
            TBounds{available.x(), available.y(), available.width(), available.height()}};
}

} // namespace menzar
