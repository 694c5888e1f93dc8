// Firmware containers as read from a chosen or downloaded file, under the check rules of every reader: a
// container that passes has its tables and every checked entry inside the file, each checked entry matching its
// digest, and the model the rules ask for.
#include <vector>

#include "core/firmware/firmware_container.h"
#include "fuzz/fuzz_target.h"

using namespace zt::firmware;

namespace {

constexpr int kProduct = 0x5510;

// Between them the rows cover both tables, each with two model checks, and required entry counts
// of 0, 2 and 3. A new kind of reader needs a row here to be exercised.
const ContainerRules kRules[] = {
    {ContainerTable::kBlocks, ModelCheck::kProduct, kProduct, 0},
    {ContainerTable::kBlocks, ModelCheck::kNone, kProduct, 3},
    {ContainerTable::kItems, ModelCheck::kWellFormedHeaderOnly, 0x4210, 0},
    {ContainerTable::kItems, ModelCheck::kProductAfterEntries, 0x3020, 2},
};

// Checks that an entry's data is a view into the container's own bytes, not merely short enough.
// Empty data skips the pointer test, as it need not point into the file.
void requireInside(const FirmwareContainer& c, const ContainerEntry& e, std::size_t size) {
    const auto data = c.Data(e);
    zt::fuzz::require(data.size() <= size, "an entry's data lies inside the file");
    if (!data.empty())
        zt::fuzz::require(data.data() >= c.Bytes().data() && data.data() + data.size() <= c.Bytes().data() + size,
                          "an entry's data lies inside the file");
}

}  // namespace

// Runs the same input through every rule set, each time on its own copy of the bytes, and tests
// the promises of an accepted container against values worked out here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const ContainerRules& rules : kRules) {
        const ContainerResult r = CheckFirmwareContainer(std::vector<std::uint8_t>(data, data + size), rules);
        zt::fuzz::require(r.container.has_value() == (r.fault == ContainerFault::kNone), "a result is one or other");
        // A refusal ends only this round, since a file that one rule set refuses may pass another.
        if (!r.container) continue;
        const FirmwareContainer& c = *r.container;
        // Widened to 64 bits so that 344 * count below cannot overflow for a count in the
        // millions.
        const auto count = static_cast<std::int64_t>(c.EntryCount());
        zt::fuzz::require(c.Bytes().size() == size, "the container holds the whole file");
        // The tables take 36 bytes and 344 more for each entry, so a count of 2 needs a file of at
        // least 724 bytes.
        zt::fuzz::require(36 + 344 * count <= static_cast<std::int64_t>(size), "the tables lie inside the file");
        zt::fuzz::require(count >= rules.requiredEntries, "the reader's entries are there");
        zt::fuzz::require(c.Items().size() == c.Blocks().size(), "as many items as blocks");
        if (rules.model == ModelCheck::kProduct || rules.model == ModelCheck::kProductAfterEntries)
            zt::fuzz::require(c.ModelId() == rules.productId, "the model is the product's");
        // Only the table named by the rules has had its entries verified, so the whole-length and
        // digest checks apply to that one alone.
        const auto& checked = rules.table == ContainerTable::kItems ? c.Items() : c.Blocks();
        for (const ContainerEntry& e : checked) {
            const auto entryData = c.Data(e);
            zt::fuzz::require(e.offset >= 0 && e.length >= 0, "a checked entry has no negative field");
            zt::fuzz::require(entryData.size() == static_cast<std::size_t>(e.length), "a checked entry is whole");
            zt::fuzz::require(zt::support::MD5Of(entryData.data(), entryData.size()) == e.digest,
                              "a checked entry matches its digest");
        }
        // The entries of both tables must stay inside the file, including those whose fields and
        // digests the rules leave unchecked.
        for (const ContainerEntry& e : c.Items()) requireInside(c, e, size);
        for (const ContainerEntry& e : c.Blocks()) requireInside(c, e, size);
    }
    return 0;
}
