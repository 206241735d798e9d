#include "window/qt/MenzarUnitPlacement.h"

#include "app/WindowLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace menzar {
namespace {

constexpr Qt::WindowStates PlacementStates = Qt::WindowMinimized | Qt::WindowMaximized;

// The frame's top-left corner and the client size the window has, or returns to when normal.
QRect NormalBounds(const QWidget& window) {
    if (!(window.windowState() & PlacementStates)) return {window.pos(), window.size()};
    const QRect normal = window.normalGeometry();
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    return {normal.topLeft() - frameOffset, normal.size()};
}

} // namespace

std::string TWidgetPlacement::Name() const {
    return window_.objectName().toStdString();
}

int TWidgetPlacement::Left() const {
    return NormalBounds(window_).left();
}

void TWidgetPlacement::SetLeft(int left) {
    window_.move(left, window_.y());
}

int TWidgetPlacement::Top() const {
    return NormalBounds(window_).top();
}

void TWidgetPlacement::SetTop(int top) {
    window_.move(window_.x(), top);
}

int TWidgetPlacement::Width() const {
    return NormalBounds(window_).width() + design::FrameWidth;
}

void TWidgetPlacement::SetWidth(int width) {
    window_.resize(width - design::FrameWidth, window_.height());
}

int TWidgetPlacement::Height() const {
    return NormalBounds(window_).height() + design::FrameHeight;
}

void TWidgetPlacement::SetHeight(int height) {
    window_.resize(window_.width(), height - design::FrameHeight);
}

bool TWidgetPlacement::Visible() const {
    return window_.isVisible();
}

void TWidgetPlacement::SetVisible(bool visible) {
    window_.setVisible(visible);
}

WindowState TWidgetPlacement::State() const {
    if (window_.windowState() & Qt::WindowMinimized) return WindowState::Minimized;
    if (window_.windowState() & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void TWidgetPlacement::SetState(WindowState state) {
    Qt::WindowStates states = window_.windowState() & ~PlacementStates;
    if (state == WindowState::Minimized) states |= Qt::WindowMinimized;
    if (state == WindowState::Maximized) states |= Qt::WindowMaximized;
    window_.setWindowState(states);
}

ScreenSize PrimaryScreenSize() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
}

} // namespace menzar
