#pragma once
// A window that is nothing but its placement, for the settings tests and benchmarks: it keeps what
// is applied to it and has no frame.

#include "app/SavedPlacement.h"

#include <string>

namespace menzar::test {

class TPlainWindow : public IPlacementWindow {
public:
    TPlainWindow(int l, int t, int w, int h) : left(l), top(t), width(w), height(h) {}

    int left;
    int top;
    int width;
    int height;
    bool visible = true;
    WindowState state = WindowState::Normal;

    std::string Name() const override { return "Form1"; }
    TBounds Bounds() const override { return {left, top, width, height}; }
    void SetBounds(const TBounds& v) override {
        left = v.Left;
        top = v.Top;
        width = v.Width;
        height = v.Height;
    }
    bool Visible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    WindowState State() const override { return state; }
    void SetState(WindowState v) override { state = v; }
    int TitleBarHeight() const override { return 0; }
};

} // namespace menzar::test
