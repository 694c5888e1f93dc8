/*
 * Builds the version strings from the four numbers. Products flagged kFourPartVersion get all four
 * parts in both texts; for the rest, the type shapes the current version's text but has no effect
 * on the new one's.
 */
#include "core/app/new_update_notice.h"

#include "core/device/product_table.h"
#include "core/device/update_products.h"

namespace zt::app {

namespace {

std::string fourParts(const NoticeVersion& v) {
    return std::to_string(v.type) + "." + std::to_string(v.build) + "." + std::to_string(v.major) + "." +
           std::to_string(v.minor);
}

std::string majorMinor(const NoticeVersion& v) { return std::to_string(v.major) + "." + std::to_string(v.minor); }

// ".build"; for a build of 0, ".0" on the products that always show three parts, else nothing.
std::string buildSuffix(int nProductId, int build) {
    if (build != 0) return "." + std::to_string(build);
    return device::IsTwoModuleProduct(nProductId) ? ".0" : "";
}

}  // namespace

std::string NoticeNewVersionText(int nProductId, const NoticeVersion& v) {
    if (device::ProductHas(nProductId, device::kFourPartVersion)) return fourParts(v);
    return majorMinor(v) + buildSuffix(nProductId, v.build);
}

std::string NoticeCurrentVersionText(int nProductId, const NoticeVersion& v) {
    if (device::ProductHas(nProductId, device::kFourPartVersion)) return fourParts(v);
    // Version 1.3 of type 1 reads "1.3rc2" for build 2 and "1.3rc" for build 0; the default case
    // drops the build.
    switch (v.type) {
        case 1: return majorMinor(v) + "rc" + (v.build != 0 ? std::to_string(v.build) : "");
        case 2: return majorMinor(v) + buildSuffix(nProductId, v.build);
        default: return majorMinor(v);
    }
}

}  // namespace zt::app
