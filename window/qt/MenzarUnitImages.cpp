#include "window/qt/MenzarUnitImages.h"

#include <QImage>
#include <QPixmap>

namespace menzar {

QPixmap Pixmap(const TRawImage& image) {
    // The image only reads the words; the pixmap takes its own copy.
    const QImage pixels(reinterpret_cast<const uchar*>(image.Pixels), image.Width, image.Height,
                        image.Width * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(pixels);
}

} // namespace menzar
