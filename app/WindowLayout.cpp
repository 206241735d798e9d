#include "app/WindowLayout.h"

namespace menzar {

TResizeLayout ResizeRule(int outerWidth) {
    const int half = outerWidth / 2;
    TResizeLayout layout{};
    layout.TypesWidth = half - 20;
    layout.FamiliesWidth = half - 20;
    layout.ResultsWidth = half - 10;
    layout.ValueWidth = half - 35;
    // The lefts follow from the widths just set.
    layout.ResultsLeft = layout.TypesWidth + 15;
    layout.ValueLeft = layout.TypesWidth + 15;
    layout.IncDecLeft = layout.ValueLeft + layout.TypesWidth - 10;
    return layout;
}

} // namespace menzar
