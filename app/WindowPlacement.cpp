#include "app/WindowPlacement.h"

#include <algorithm>

namespace menzar {
namespace {

// The extent placed within [areaStart, areaStart + areaExtent]: its start first moved back so
// that it ends within the area, then forward so that it starts within it.
void FitSpan(int& start, int& extent, int areaStart, int areaExtent) {
    extent = std::min(extent, areaExtent);
    start = std::max(std::min(start, areaStart + areaExtent - extent), areaStart);
}

} // namespace

TFrameMargins EffectiveFrame(const std::optional<TFrameMargins>& reported) {
    return reported.value_or(TFrameMargins{0, 0, design::FrameWidth, design::FrameHeight});
}

int KeptOnScreen(std::int32_t edge, int screenExtent) {
    if (edge < 0) return 0;
    if (edge > screenExtent - 100) return screenExtent - 200;
    return edge;
}

int ClampedExtent(std::int32_t extent, int minimum, int available) {
    return std::max(std::min(extent, available), minimum);
}

int TitleBarOnScreen(int top, int titleBarHeight, int screenHeight) {
    return std::max(std::min(top, screenHeight - titleBarHeight), 0);
}

TBounds FittedInto(const TBounds& bounds, const TBounds& area) {
    TBounds fitted = bounds;
    FitSpan(fitted.Left, fitted.Width, area.Left, area.Width);
    FitSpan(fitted.Top, fitted.Height, area.Top, area.Height);
    return fitted;
}

} // namespace menzar
