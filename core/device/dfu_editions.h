#pragma once
// The editions of the DFU-family products whose firmware files stand in for one another, and the partner's
// edition that the DFU update converts a unit to.
#include <span>

namespace zt::device {

// The other tag ids a DFU file for a unit of nProductId may carry beside its own (the file's identity tag is the
// product's file name, '#' and a tag id), in the order they are tried; empty for a product without any.
std::span<const int> AlternateDfuTagIds(int nProductId);

// A unit of product whose address lies in the partner's range is converted to the partner's edition by its DFU
// update, when the file is meant for that edition: these are the ids and the product string its keys then hold.
struct PartnerEdition {
    int product;
    int edition;
    int editionDfuMode;
    const char* productString;
};
extern const PartnerEdition kPartnerEdition;

}  // namespace zt::device
