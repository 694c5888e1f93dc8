// The BCCMD answers a unit sends as HCI vendor events, read in pieces of any size as the interrupt endpoint
// gives them: every packet the assembler hands out reads back to itself when encoded again.
#include <algorithm>
#include <span>

#include "core/link/dfu/bccmd.h"
#include "fuzz/fuzz_target.h"

using namespace zt::link;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte is the size of the pieces the rest arrives in.
    const std::size_t piece = std::size_t{data[0]} % 64 + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    bccmd::EventAssembler assembler;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        assembler.feed(stream.subspan(at, std::min(piece, stream.size() - at)));
        for (auto outcome = assembler.next(); outcome != bccmd::EventAssembler::Outcome::kNeedMore;
             outcome = assembler.next()) {
            if (outcome == bccmd::EventAssembler::Outcome::kBroken) {
                zt::fuzz::require(!assembler.problem().empty(), "a broken answer says why");
                continue;
            }
            const bccmd::Packet& packet = assembler.packet();
            zt::fuzz::require(packet.payload.size() % 2 == 0, "a packet holds whole words");
            const auto again = bccmd::DecodePacket(bccmd::EncodePacket(packet));
            zt::fuzz::require(again.has_value(), "an encoded packet decodes");
            zt::fuzz::require(again->sequence == packet.sequence && again->varid == packet.varid &&
                                  again->status == packet.status && again->type == packet.type,
                              "the header reads back");
            zt::fuzz::require(std::equal(packet.payload.begin(), packet.payload.end(), again->payload.begin()),
                              "the payload reads back");
        }
    }
    return 0;
}
