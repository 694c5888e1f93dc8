/*
 * Finds a picture stored as raw pixels by exact name, size and detail, and converts it to a
 * pixmap.
 */
#include "ui/pictures/baked_pictures.h"

#include <cstring>

namespace zt::ui {

const BakedPicture* findBakedPicture(const char* name, QSize size, int detail) {
    for (const BakedPicture& picture : bakedPictures())
        if (picture.width == size.width() && picture.height == size.height() && picture.detail == detail &&
            std::strcmp(picture.name, name) == 0)
            return &picture;
    return nullptr;
}

// The QImage borrows the pixels without copying them, so they must outlive it.
QImage bakedImage(const BakedPicture& picture) {
    return QImage(picture.pixels, picture.width, picture.height, picture.bytesPerLine, picture.format);
}

QPixmap bakedPixmap(const BakedPicture& picture) { return QPixmap::fromImage(bakedImage(picture)); }

}  // namespace zt::ui
