/*
 * Sends one block as a start command, a run of data chunks and an end command, each waiting for
 * its answer before the next goes out. A failure before the end command, or a set stop flag,
 * returns at once and leaves that command unsent. Empty data sends just start and end.
 */
#include "core/app/hid_block_writer.h"

#include <algorithm>
#include <cstring>

#include "core/link/hid_transport.h"

namespace zt::app {

namespace {
// The 1023 bytes of a report less the 4 header bytes.
constexpr std::size_t kChunkBytes = 1019;
}

BlockWrite WriteHidBlock(platform::IHidDevice* device, std::span<const std::uint8_t> data, std::int32_t id,
                         const std::atomic<bool>& stop) {
    link::StatusResponse answer{};
    const link::CommandReport start = link::MakeCommandReport(link::COMMAND_START_BLOCK, static_cast<std::uint8_t>(id));
    if (!link::ExecuteHidCommand(device, start, answer)) return BlockWrite::StartFailed;
    for (std::size_t offset = 0; offset < data.size();) {
        if (stop) return BlockWrite::Stopped;
        const std::size_t length = std::min(kChunkBytes, data.size() - offset);
        link::CommandReport chunk{};
        chunk[0] = 1;
        chunk[1] = link::COMMAND_DATA_CHUNK;
        // A full chunk's 1019 is 0x03FB, sent as 03 then FB.
        chunk[2] = static_cast<std::uint8_t>(length >> 8);
        chunk[3] = static_cast<std::uint8_t>(length);
        std::memcpy(chunk.data() + 4, data.data() + offset, length);
        if (!link::WriteCommandReport(device, chunk)) return BlockWrite::ChunkNotWritten;
        if (!link::ReadStatusResponse(device)) return BlockWrite::ChunkNotAnswered;
        offset += length;
    }
    const link::CommandReport end = link::MakeCommandReport(link::COMMAND_END_BLOCK);
    if (!link::ExecuteHidCommand(device, end, answer)) return BlockWrite::EndFailed;
    return BlockWrite::Written;
}

}  // namespace zt::app
