/*
 * Moves a window's placement between an IPlacementWindow and the settings section named after it.
 * Restoring works entry by entry: read with the current value as default, adjust, apply, so each
 * step starts from the bounds the earlier ones left. Saving takes the bounds once and writes the
 * same entries. The overloads with a key path open a store and pass it to those that take one.
 */
#include "app/SavedPlacement.h"

#include <cstdint>
#include <functional>

namespace menzar {
namespace {

// The placement entries kept as integers, each an edge or an extent of the outer bounds.
struct Extent {
    std::string_view entry;
    // A pointer to member, so that one routine can read and replace whichever bound the entry
    // names.
    int TBounds::*field;
};
constexpr Extent kLeft{"Left", &TBounds::Left};
constexpr Extent kTop{"Top", &TBounds::Top};
constexpr Extent kWidth{"Width", &TBounds::Width};
constexpr Extent kHeight{"Height", &TBounds::Height};
constexpr std::string_view kVisible = "Visible";
constexpr std::string_view kWinState = "WinState";

// Applies the saved value, or keeps the current one, made usable by `keep` first.
void Restore(const SettingsStore& store, const std::string& section, IPlacementWindow& window,
             const Extent& extent, const std::function<int(std::int32_t)>& keep) {
    // Fetched anew for each entry, so the other three fields carry what the window now reports,
    // including edges just restored.
    TBounds bounds = window.Bounds();
    // The default passes through `keep` too, so a window with nothing stored is still brought
    // within the limits.
    bounds.*extent.field = keep(store.ReadInt(section, extent.entry, bounds.*extent.field));
    window.SetBounds(bounds);
}

} // namespace

void RestorePlacement(IPlacementWindow& window, bool readVisible, bool readSize,
                      const TScreenArea& screen, std::string_view keyPath) {
    RestorePlacement(window, readVisible, readSize, screen, SettingsStore{std::string(keyPath)});
}

void RestorePlacement(IPlacementWindow& window, bool readVisible, bool readSize,
                      const TScreenArea& screen, const SettingsStore& store) {
    const std::string section = window.Name();
    Restore(store, section, window, kLeft,
            [&](std::int32_t left) { return KeptOnScreen(left, screen.Width); });
    Restore(store, section, window, kTop, [&](std::int32_t top) {
        // The edge is limited first: on a screen 1000 high a stored 950 becomes 800, and only that
        // result is fitted to the title bar.
        return TitleBarOnScreen(KeptOnScreen(top, screen.Height), window.TitleBarHeight(),
                                screen.Height);
    });
    if (readSize) {
        Restore(store, section, window, kWidth, [&](std::int32_t width) {
            return ClampedExtent(width, design::MinimumOuterWidth, screen.Available.Width);
        });
        Restore(store, section, window, kHeight, [&](std::int32_t height) {
            return ClampedExtent(height, design::MinimumOuterHeight, screen.Available.Height);
        });
    }
    if (readVisible) window.SetVisible(store.ReadFlag(section, kVisible, false));
    // With nothing stored the window's own state is the default, so a window now minimized becomes
    // Normal.
    const int state = store.ReadInt(section, kWinState, static_cast<int>(window.State()));
    window.SetState(state == static_cast<int>(WindowState::Maximized) ? WindowState::Maximized
                                                                      : WindowState::Normal);
}

void SavePlacement(const IPlacementWindow& window, std::string_view keyPath) {
    SettingsStore store{std::string(keyPath)};
    SavePlacement(window, store);
}

void SavePlacement(const IPlacementWindow& window, SettingsStore& store) {
    const std::string section = window.Name();
    const TBounds bounds = window.Bounds();
    for (const Extent* extent : {&kLeft, &kTop, &kWidth, &kHeight})
        store.WriteInt(section, extent->entry, bounds.*extent->field);
    store.WriteFlag(section, kVisible, window.Visible());
    store.WriteInt(section, kWinState, static_cast<int>(window.State()));
}

} // namespace menzar
