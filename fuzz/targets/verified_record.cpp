// The camera's update record as a new session reads it from the data folder: only the one text the writer makes of a
// record is taken, and what is taken is written back byte for byte; no shorter piece of a taken text is taken; the
// product, the page and each version field are in their ranges.
#include <string>

#include "core/app/verified_record.h"
#include "core/window/pages.h"
#include "fuzz/fuzz_target.h"

namespace {

bool FieldsInRange(const zt::firmware::FirmwareVersion& v) {
    for (const int field : {v.major, v.minor, v.type, v.build})
        if (field < 0 || field > 0xFFFF) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::app;
    const std::string_view text = zt::fuzz::asText(data, size);
    const auto record = ParseVerifiedRecord(text);
    if (!record) return 0;
    zt::fuzz::require(record->productId > 0 && record->productId <= 0xFFFF, "the product id is a product id");
    zt::fuzz::require(zt::app::IsFirmwarePage(record->page), "the page is one an update runs on");
    zt::fuzz::require(FieldsInRange(record->from) && (!record->to || FieldsInRange(*record->to)),
                      "each version field is a field of the unit's version key");
    const auto written = FormatVerifiedRecord(*record);
    zt::fuzz::require(written && *written == text, "a record taken is written back as it was read");
    for (std::size_t cut = 0; cut < text.size(); ++cut)
        zt::fuzz::require(!ParseVerifiedRecord(text.substr(0, cut)), "a cut record is no record");
    return 0;
}
