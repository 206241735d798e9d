#pragma once
// A top-level widget as the settings store's placement window. Outer bounds are the client bounds
// plus the designed frame difference (see MenzarUnitLayout.h). A maximized or minimized window
// reports its normal bounds, so that restoring the state later still has a normal size to return
// to.

#include "app/SettingsStore.h"

class QWidget;

namespace menzar {

class TWidgetPlacement final : public IPlacementWindow {
public:
    explicit TWidgetPlacement(QWidget& window) : window_(window) {}

    std::string Name() const override;
    int Left() const override;
    void SetLeft(int left) override;
    int Top() const override;
    void SetTop(int top) override;
    int Width() const override;
    void SetWidth(int width) override;
    int Height() const override;
    void SetHeight(int height) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    WindowState State() const override;
    void SetState(WindowState state) override;

private:
    QWidget& window_;
};

// The primary screen's size in pixels.
ScreenSize PrimaryScreenSize();

} // namespace menzar
