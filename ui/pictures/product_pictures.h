#pragma once
// The program's own bitmaps: the maker's logo, the warning sign and a drawing per product family with the
// product's name on it. Product pictures have a transparent background, the colour of their top-left pixel, which
// the device picture control leaves out, so the product sits on the window's background without a box around it.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "core/device/product_picture_ids.h"

namespace zt::ui {

// Bitmap resource ids of the two fixed pictures.
constexpr int kBitmapWarning = 184;
constexpr int kBitmapMakerLogo = device::kMakerLogoPicture;

enum class PictureFamily {
    MakerLogo,
    Warning,
    HelmetHeadset,  // clamp unit with a boom microphone
    Earpiece,  // single-ear headset
    CompactUnit,  // small helmet unit with a jog dial
    ActionCamera,
    CameraHeadset,  // helmet headset with a camera lens
    CanUnit,  // the two-module CAN-bus unit
};

// The family drawn for a product id.
PictureFamily PictureFamilyOf(int nProductId);
// A picture of family with name written along its foot (the fixed pictures carry no name).
QPixmap DrawPicture(PictureFamily family, const QString& name, QSize size);
// The picture of a bitmap resource id: 186 the maker's logo, 184 the warning sign, any other id the product
// picture of nProductId with its display name.
QPixmap ProductPicture(int nBitmapId, int nProductId, QSize size);
// The picture the main window shows for a product: its picture id from the product picture table, drawn.
QPixmap DevicePictureOf(int nProductId, QSize size);

QPixmap MakerLogoPicture(QSize size = QSize(64, 64));
QPixmap WarningPicture(QSize size = QSize(64, 64));

}  // namespace zt::ui
