// The camera's retry record as a new session reads it from the data folder: only the one text the writer makes of a
// record is taken, and what is taken is written back byte for byte; no shorter piece of a taken text is taken.
#include <string>

#include "core/app/verified_record.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::app;
    const std::string_view text = zt::fuzz::asText(data, size);
    const auto record = ParseVerifiedRecord(text);
    if (!record) return 0;
    zt::fuzz::require(record->productId > 0 && record->productId <= 0xFFFF, "the product id is a product id");
    const auto written = FormatVerifiedRecord(*record);
    zt::fuzz::require(written && *written == text, "a record taken is written back as it was read");
    for (std::size_t cut = 0; cut < text.size(); ++cut)
        zt::fuzz::require(!ParseVerifiedRecord(text.substr(0, cut)), "a cut record is no record");
    return 0;
}
