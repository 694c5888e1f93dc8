// The server's program update index.
#include "core/app/update_index.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::app;
    const UpdateIndex index = ParseUpdateIndex(zt::fuzz::asText(data, size));
    // An index that leads to no offer passes once it is parsed without a crash; the two rules
    // below bind only an index that yields an offer.
    if (ShouldOfferUpdate(index)) {
        zt::fuzz::require(index.versionLineFound, "an offer comes from this program's own version line");
        zt::fuzz::require(IsPlainFileName(index.file), "an offered installer has a plain file name");
    }
    return 0;
}
