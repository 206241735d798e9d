#pragma once
// The designed colours of the converter window, the same on every toolkit.

namespace menzar {

struct TColour {
    int Red;
    int Green;
    int Blue;
};

// The results panel's light blue.
inline constexpr TColour ResultsBackground{225, 238, 244};
// The value box's tint for text that is not a number (app/ValueCue.h).
inline constexpr TColour WarningBackground{255, 236, 190};
// The text on the results panel's light blue.
inline constexpr TColour ResultsText{0, 0, 0};

} // namespace menzar
