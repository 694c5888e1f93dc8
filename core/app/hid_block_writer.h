#pragma once
// One firmware block over the 1023/67 command link: COMMAND_START_BLOCK with the low byte of the block's id, the
// data in chunks of up to 1019 bytes (COMMAND_DATA_CHUNK, the length big-endian in bytes 2 and 3, each report
// cleared first, each answered with a status response) and COMMAND_END_BLOCK. The transfer paths take it as a
// BlockWriter, so that a writer with more to it (chunk checks) can stand in its place.
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/hid.h"

namespace zt::app {

enum class BlockWrite { Written, StartFailed, ChunkNotWritten, ChunkNotAnswered, EndFailed, Stopped };

using BlockWriter = std::function<BlockWrite(platform::IHidDevice* device, std::span<const std::uint8_t> data,
                                             std::int32_t id, const std::atomic<bool>& stop)>;

BlockWrite WriteHidBlock(platform::IHidDevice* device, std::span<const std::uint8_t> data, std::int32_t id,
                         const std::atomic<bool>& stop);

}  // namespace zt::app
