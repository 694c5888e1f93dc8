#pragma once
// Which picture (by its resource number) each product has in the main window's device caption; the pictures
// themselves are drawn by ui/pictures.

namespace zt::device {

// The maker's logo, for a product without a picture of its own.
constexpr int kMakerLogoPicture = 186;

// The picture id of a product (the resource numbers the pictures have always had), kMakerLogoPicture when the
// product has none.
int GetProductPictureId(int nProductId);

// What the drawing of a product's picture shows.
enum class ProductShape {
    HelmetHeadset,  // clamp unit with a boom microphone: every product no range names
    Earpiece,  // single-ear headset
    CompactUnit,  // small helmet unit with a jog dial
    ActionCamera,
    CameraHeadset,  // helmet headset with a camera lens
    CanUnit,  // the two-module CAN-bus unit
};
ProductShape GetProductShape(int nProductId);

}  // namespace zt::device
