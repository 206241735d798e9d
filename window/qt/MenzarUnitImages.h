#pragma once
// The window's own images, made at build time from the PNG files in resources/ into raw 32-bit
// premultiplied ARGB pixels (tools/MakeRawImages.cpp): drawn as they are, with no PNG decoder run
// and no resource looked up.

#include <cstdint>

class QPixmap;

namespace menzar {

struct TRawImage {
    int Width;
    int Height;
    const std::uint32_t* Pixels; // row by row, Width words each
};

extern const TRawImage HelpImage;     // the Help button's, 24 × 24
extern const TRawImage ProgramIcon16; // the window icon's sizes
extern const TRawImage ProgramIcon32;
extern const TRawImage ProgramIcon48;

// The image as a pixmap, its pixels copied once.
QPixmap Pixmap(const TRawImage& image);

} // namespace menzar
