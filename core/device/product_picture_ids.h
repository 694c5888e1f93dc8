#pragma once
// Which picture (by its resource number) each product has in the main window's device caption; the pictures
// themselves are drawn by ui/pictures.

namespace zt::device {

// The maker's logo, for a product without a picture of its own.
constexpr int kMakerLogoPicture = 186;

// The picture id of a product (the resource numbers the pictures have always had), kMakerLogoPicture when the
// product has none.
int GetProductPictureId(int nProductId);

}  // namespace zt::device
