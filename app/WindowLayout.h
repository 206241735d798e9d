#pragma once
// The converter window's design in client pixels (96 dots per inch) and the rule that re-lays the
// controls out whenever the window's size changes.
//
// The rule takes the outer width: the client width plus the frame the window is measured with
// (app/WindowPlacement.h), the one its window manager draws, or the designed difference where
// none does.

namespace menzar {

struct TBounds {
    int Left;
    int Top;
    int Width;
    int Height;
    bool operator==(const TBounds&) const = default;
};

namespace design {

inline constexpr TBounds WindowOuter{304, 198, 440, 429};
inline constexpr int FrameWidth = 8;   // outer width - client width (440 - 432)
inline constexpr int FrameHeight = 27; // outer height - client height (429 - 402)
inline constexpr int MinimumOuterWidth = 300;
inline constexpr int MinimumOuterHeight = 300;

inline constexpr TBounds ConvFamilies{8, 40, 193, 21};
inline constexpr TBounds ConvValue{208, 40, 193, 21};
inline constexpr TBounds ConvValueIncDec{401, 40, 16, 21};
inline constexpr TBounds ConvTypes{8, 72, 193, 308};
inline constexpr TBounds ConvResults{208, 72, 217, 308};

inline constexpr int ToolButtonHeight = 30;
inline constexpr int StatusBarHeight = 19;
inline constexpr int ListItemHeight = 13;
// The two lists keep this distance to the client area's bottom edge: height = client height - 94.
inline constexpr int ListBottomGap = 22;

inline constexpr int FontPixelHeight = 11;

} // namespace design

// What the resize rule sets; everything else keeps its designed value.
struct TResizeLayout {
    int TypesWidth;
    int FamiliesWidth;
    int ResultsWidth;
    int ValueWidth;
    int ResultsLeft;
    int ValueLeft;
    int IncDecLeft;
};

// The rule for an outer window width: the type list and the family box take the left half, the
// value box, its spinner and the results the right half.
TResizeLayout ResizeRule(int outerWidth);

} // namespace menzar
