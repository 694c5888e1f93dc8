#pragma once
// The firmware container (.img): the file that carries the firmware of one product. All numbers are 32-bit
// little-endian two's complement; offsets count from the start of the file.
//
//   header, 36 bytes:  text (24 bytes, zero-ended and zero-padded), reserved (4), model id (4), entry count N (4)
//   N items, 32 bytes each, from 36:            type, id, offset, length, MD5 of the data (16)
//   N blocks, 312 bytes each, from 36 + 32 N:   type, id, offset, length, version (5 numbers: major, minor, type,
//                                               third number, build), reserved (260), MD5 of the data (16)
//   the images, wherever the entries point
//
// Every reader checks the file before anything is sent to a device, in this order: the file opens, it holds at
// least the header, a buffer for it can be allocated, it is read whole, the model id fits the product (see
// ModelCheck), the tables lie inside the file, the reader's table holds the entries the reader uses, and each
// entry of that table lies inside the file and matches its digest (entries naming the same bytes are digested
// once; a table whose distinct entries name more bytes than the file holds is refused as overlapping). Every failure is reported as "Firmware
// corrupted"; the two-module unit's reader adds the fault's code. All arithmetic on offsets and lengths is 64-bit.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/firmware/firmware_status.h"
#include "core/support/md5.h"

namespace zt::firmware {

inline constexpr std::int64_t kContainerHeaderSize = 36;
inline constexpr std::int64_t kContainerItemSize = 32;
inline constexpr std::int64_t kContainerBlockSize = 312;
inline constexpr std::size_t kContainerHeaderTextSize = 24;

struct ContainerEntry {
    std::int32_t type = 0;  // target: which HID interface, or the block number a version request names
    std::int32_t id = 0;  // start parameter (its low byte is sent); on the Airoha path 1 = compare versions first
    std::int32_t offset = 0;
    std::int32_t length = 0;
    support::MD5Digest digest{};
    std::array<std::int32_t, 5> version{};  // blocks only: major, minor, type, third number, build
};

enum class ContainerTable { kItems, kBlocks };

enum class ModelCheck {
    kProduct,  // the model id equals the product id (or its partner id, when one is set); checked before the entries
    kNone,  // no model check (the products written by the plain HID block writer)
    // Product 0x4210: only a header whose text is well formed (every byte after the first zero byte is zero, or
    // no zero byte at all) has its model id checked, and then 0, 0x4210 and its second interface's id pass.
    kWellFormedHeaderOnly,
    kProductAfterEntries,  // the model id equals the product id; checked after the digests (camera 0x3020)
};

struct ContainerRules {
    ContainerTable table = ContainerTable::kBlocks;  // the table whose entries are checked and used
    ModelCheck model = ModelCheck::kProduct;
    int productId = 0;
    int requiredEntries = 0;  // a reader that uses entry k asks for at least k + 1
    int partnerId = 0;  // kProduct: the other id of a paired product, accepted as well; 0 for none
    // Header bytes 8-11 and 12-15 give the offset and length of one more image (the Quov module's image of the
    // QCC-based Quov headsets). It is checked as an entry is: it must lie inside the file, and an entry of either
    // table that names the same bytes must carry their digest.
    bool headerImage = false;
};

// Why a container was refused, in the order of the checks.
enum class ContainerFault {
    kNone,
    kCannotOpen,
    kTooShort,  // shorter than the header
    kNoMemory,
    kShortRead,
    kWrongModel,
    kEntryOutside,  // a table or an entry runs past the end, a negative count, offset or length, too few entries
    kDigestMismatch,
};

// The two-module unit's code of a fault, "[2]" (cannot open) to "[8]" (digest); empty for kNone.
std::string ContainerFaultCode(ContainerFault fault);
// The fault in words, for the trace ("passed" for kNone).
const char* ContainerFaultReason(ContainerFault fault);

// A container that passed its checks. Entries of the checked table lie inside the file; Data of any other entry
// is empty when it does not.
class FirmwareContainer {
  public:
    int ModelId() const { return modelId_; }
    int EntryCount() const { return static_cast<int>(items_.size()); }
    // The header text up to its first zero byte.
    std::string_view HeaderText() const;
    const std::vector<ContainerEntry>& Items() const { return items_; }
    const std::vector<ContainerEntry>& Blocks() const { return blocks_; }
    std::span<const std::uint8_t> Data(const ContainerEntry& entry) const;
    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    // The image the header locates, when the rules asked for it (see ContainerRules::headerImage).
    const std::optional<ContainerEntry>& HeaderImage() const { return headerImage_; }

  private:
    friend struct ContainerResult CheckFirmwareContainer(std::vector<std::uint8_t> bytes, const ContainerRules& rules);
    std::vector<std::uint8_t> bytes_;
    int modelId_ = 0;
    std::vector<ContainerEntry> items_;
    std::vector<ContainerEntry> blocks_;
    std::optional<ContainerEntry> headerImage_;
};

struct ContainerResult {
    ContainerFault fault = ContainerFault::kNone;
    std::optional<FirmwareContainer> container;  // set exactly when fault is kNone
};

// The length of the file in bytes; -1 when it cannot be opened for reading, is not a regular file (a folder, a
// FIFO, a device) or is larger than support::kMaxFirmwareFileSize. Nothing is read.
std::int64_t GetFileLength(const std::filesystem::path& path);

struct ContainerFile {
    ContainerFault fault = ContainerFault::kNone;
    std::vector<std::uint8_t> bytes;
};
// The first checks: the file opens (a regular file no larger than support::kMaxFirmwareFileSize), holds at least the
// header, fits in memory and is read whole.
[[nodiscard]] ContainerFile ReadContainerFile(const std::filesystem::path& path);

// The checks of a whole file's bytes that follow the read (the header size again, so that any buffer may be given).
[[nodiscard]] ContainerResult CheckFirmwareContainer(std::vector<std::uint8_t> bytes, const ContainerRules& rules);

// ReadContainerFile, then CheckFirmwareContainer. With a status record (the worker threads' paths) the state
// becomes 4 once the file is read and 5 once it passed.
[[nodiscard]] ContainerResult LoadFirmwareContainer(const std::filesystem::path& path, const ContainerRules& rules,
                                                    CFirmwareStatus* status = nullptr);

// "Firmware corrupted" after the failure text of page nPage in every language, with the fault's code when
// bWithCode (the two-module unit's reader).
StatusTexts ComposeContainerFailure(int nPage, int nUsbProductId, ContainerFault fault, bool bWithCode);

}  // namespace zt::firmware
