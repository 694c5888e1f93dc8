/*
 * Reads a firmware container into memory, checks it against the caller's rules and hands out its
 * entries only when every demanded check has passed. The path goes from file to bytes, then
 * through the model id, the table bounds, the entry digests and the optional header image; the
 * first failure ends it with one fault. The order matters, because each step reads at offsets that
 * an earlier one has proved to lie in the buffer. Faults are then turned into codes and reasons
 * for the messages.
 */
#include "core/firmware/firmware_container.h"

#include <map>
#include <new>
#include <system_error>

#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/firmware/firmware_messages.h"
#include "core/support/files.h"
#include "core/text/firmware_texts.h"

namespace zt::firmware {

namespace {

// The image offset, model id and entry count are counted from the start of the file, the digest
// and version offsets from the start of their own item or block. The image length follows its
// offset at 12.
constexpr std::int64_t kHeaderImageOffset = 8;
constexpr std::int64_t kModelIdOffset = 28;
constexpr std::int64_t kEntryCountOffset = 32;
constexpr std::int64_t kEntryDigestOffset = 16;  // in an item
constexpr std::int64_t kBlockVersionOffset = 16;
constexpr std::int64_t kBlockDigestOffset = 296;

// Little-endian: the bytes 10 53 00 00 give 0x5310. A set top bit gives a negative number, so
// callers test counts, offsets and lengths for it. There is no bounds check here; at + 3 must lie
// in the buffer.
std::int32_t readInt32(const std::vector<std::uint8_t>& bytes, std::int64_t at) {
    const std::uint32_t u = static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    return static_cast<std::int32_t>(u);
}

// Type, id, offset, length and the digest at digestOffset of the entry at `at`; the caller made sure it lies in
// the buffer.
ContainerEntry readEntry(const std::vector<std::uint8_t>& bytes, std::int64_t at, std::int64_t digestOffset) {
    ContainerEntry e;
    e.type = readInt32(bytes, at);
    e.id = readInt32(bytes, at + 4);
    e.offset = readInt32(bytes, at + 8);
    e.length = readInt32(bytes, at + 12);
    for (std::size_t i = 0; i < e.digest.size(); ++i) e.digest[i] = bytes[at + digestOffset + i];
    return e;
}

// The sum is taken in 64 bits, since offset 0x7FFFFFFF with length 1 would not fit in 32. An empty
// entry right at the end of the file passes.
bool insideFile(const ContainerEntry& e, std::int64_t fileLength) {
    return e.offset >= 0 && e.length >= 0 &&
           static_cast<std::int64_t>(e.offset) + static_cast<std::int64_t>(e.length) <= fileLength;
}

// Every byte after the first zero byte of the header text is zero; a text without a zero byte counts as well.
bool headerTextWellFormed(const std::vector<std::uint8_t>& bytes) {
    std::size_t i = 0;
    while (i < kContainerHeaderTextSize && bytes[i] != 0) ++i;
    for (; i < kContainerHeaderTextSize; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

// The model id of the Wujarn's second interface, which its containers may carry as well.
int wujarnSecondInterface() {
    const device::ProductInfo* product = device::FindProduct(device::kWujarnProductId);
    // Without a table entry this gives 0, a model id the caller accepts anyway.
    return product != nullptr ? product->pairedInterfaceId : 0;
}

bool modelPasses(int modelId, const ContainerRules& rules, const std::vector<std::uint8_t>& bytes) {
    switch (rules.model) {
        case ModelCheck::kProduct:
            // A partner id of 0 means there is none, so a container with model id 0 does not match
            // through it.
            return modelId == rules.productId || (rules.partnerId != 0 && modelId == rules.partnerId);
        case ModelCheck::kWellFormedHeaderOnly:
            // The model id is judged only under a well-formed header text; under any other text
            // every id passes. With a well-formed one, 0 and 0x4210 pass while 0x5310 is refused.
            return !headerTextWellFormed(bytes) || modelId == 0 || modelId == device::kWujarnProductId ||
                   modelId == wujarnSecondInterface();
        case ModelCheck::kNone:
        // Passes for now: CheckFirmwareContainer compares the id after the entries, so a damaged
        // file is reported as damaged before it is reported as made for another model.
        case ModelCheck::kProductAfterEntries: return true;
    }
    return false;
}

ContainerResult refuse(ContainerFault fault) { return {fault, std::nullopt}; }

}  // namespace

std::string ContainerFaultCode(ContainerFault fault) {
    switch (fault) {
        case ContainerFault::kNone: return {};
        case ContainerFault::kCannotOpen: return "[2]";
        case ContainerFault::kTooShort: return "[3]";
        case ContainerFault::kNoMemory: return "[4]";
        case ContainerFault::kShortRead: return "[5]";
        case ContainerFault::kWrongModel: return "[6]";
        case ContainerFault::kEntryOutside: return "[7]";
        case ContainerFault::kDigestMismatch: return "[8]";
    }
    return {};
}

const char* ContainerFaultReason(ContainerFault fault) {
    switch (fault) {
        case ContainerFault::kNone: break;
        case ContainerFault::kCannotOpen: return "cannot be opened as a regular file within the size bound";
        case ContainerFault::kTooShort: return "shorter than its header";
        case ContainerFault::kNoMemory: return "no memory for it";
        case ContainerFault::kShortRead: return "not read whole";
        case ContainerFault::kWrongModel: return "made for another model";
        case ContainerFault::kEntryOutside: return "a table or an entry lies outside the file, or entries are missing";
        case ContainerFault::kDigestMismatch: return "an entry's digest does not match";
    }
    return "passed";
}

std::string_view FirmwareContainer::HeaderText() const {
    std::string_view text(reinterpret_cast<const char*>(bytes_.data()), kContainerHeaderTextSize);
    // Without a zero byte find gives npos and the whole field is returned. The view points into
    // the container's own bytes and must not outlive them.
    return text.substr(0, text.find('\0'));
}

std::span<const std::uint8_t> FirmwareContainer::Data(const ContainerEntry& entry) const {
    // Checked again because loading bounds-checks only the table the rules choose; an entry of the
    // other table may still point outside and gets an empty span.
    if (!insideFile(entry, static_cast<std::int64_t>(bytes_.size()))) return {};
    return std::span<const std::uint8_t>(bytes_).subspan(static_cast<std::size_t>(entry.offset),
                                                         static_cast<std::size_t>(entry.length));
}

std::int64_t GetFileLength(const std::filesystem::path& path) {
    support::RegularFile file;
    if (!file.open(path, support::kMaxFirmwareFileSize)) return -1;
    return static_cast<std::int64_t>(file.size());
}

ContainerFile ReadContainerFile(const std::filesystem::path& path) {
    ContainerFile file;
    // One open for the length and the read: what is read is the file that was measured.
    support::RegularFile in;
    if (!in.open(path, support::kMaxFirmwareFileSize)) {
        file.fault = ContainerFault::kCannotOpen;
        return file;
    }
    const std::uint64_t length = in.size();
    if (length < static_cast<std::uint64_t>(kContainerHeaderSize)) {
        file.fault = ContainerFault::kTooShort;
        return file;
    }
    // The length comes from the file, so a failed allocation becomes a fault of its own instead of
    // an exception to the caller.
    try {
        file.bytes.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        file.fault = ContainerFault::kNoMemory;
        return file;
    } catch (const std::length_error&) {
        file.fault = ContainerFault::kNoMemory;
        return file;
    }
    if (!in.readAt(0, file.bytes.data(), file.bytes.size())) {
        file.fault = ContainerFault::kShortRead;
        // A partly filled buffer is dropped so that no caller can take it for the file.
        file.bytes.clear();
    }
    return file;
}

ContainerResult CheckFirmwareContainer(std::vector<std::uint8_t> bytes, const ContainerRules& rules) {
    const auto fileLength = static_cast<std::int64_t>(bytes.size());
    // Has to come first: the model id and the count are read at fixed header offsets.
    if (fileLength < kContainerHeaderSize) return refuse(ContainerFault::kTooShort);
    const int modelId = readInt32(bytes, kModelIdOffset);
    if (!modelPasses(modelId, rules, bytes)) return refuse(ContainerFault::kWrongModel);

    // The tables must lie inside the file before any entry is read.
    const std::int64_t count = readInt32(bytes, kEntryCountOffset);
    // The count is held in 64 bits, so the product cannot overflow for any 32-bit count. Passing
    // this also bounds the reservations below by the file's size.
    if (count < 0 || kContainerHeaderSize + (kContainerItemSize + kContainerBlockSize) * count > fileLength)
        return refuse(ContainerFault::kEntryOutside);
    if (count < rules.requiredEntries) return refuse(ContainerFault::kEntryOutside);

    FirmwareContainer c;
    c.modelId_ = modelId;
    c.items_.reserve(static_cast<std::size_t>(count));
    c.blocks_.reserve(static_cast<std::size_t>(count));
    // All items come first, then all blocks, so the start of the blocks depends on the count. Both
    // tables are read whichever one the rules choose, as the header image may be vouched for by
    // either.
    const std::int64_t blockTable = kContainerHeaderSize + kContainerItemSize * count;
    for (std::int64_t i = 0; i < count; ++i) {
        c.items_.push_back(readEntry(bytes, kContainerHeaderSize + kContainerItemSize * i, kEntryDigestOffset));
        const std::int64_t at = blockTable + kContainerBlockSize * i;
        ContainerEntry block = readEntry(bytes, at, kBlockDigestOffset);
        for (std::size_t v = 0; v < block.version.size(); ++v)
            block.version[v] = readInt32(bytes, at + kBlockVersionOffset + 4 * static_cast<std::int64_t>(v));
        c.blocks_.push_back(block);
    }

    // Entries that name the same bytes are digested once. Distinct entries that together name more bytes than the
    // file holds overlap one another, which no container's images do: such a table is refused, so that the
    // check costs at most one pass over the file however many entries the table counts.
    std::map<std::pair<std::int32_t, std::int32_t>, support::MD5Digest> digests;
    // Sums the lengths of distinct entries. In a file of 4000 bytes, entries of 2500 bytes at 1000
    // and at 1200 both lie inside, but the sum reaches 5000 and the table is refused. A repeated
    // offset and length adds nothing.
    std::int64_t digested = 0;
    for (const ContainerEntry& e : rules.table == ContainerTable::kItems ? c.items_ : c.blocks_) {
        // Must precede the digest, which reads straight from the buffer; it also keeps negative
        // lengths out of the sum.
        if (!insideFile(e, fileLength)) return refuse(ContainerFault::kEntryOutside);
        auto known = digests.find({e.offset, e.length});
        if (known == digests.end()) {
            digested += e.length;
            if (digested > fileLength) return refuse(ContainerFault::kEntryOutside);
            known = digests
                        .emplace(std::pair{e.offset, e.length},
                                 support::MD5Of(bytes.data() + e.offset, static_cast<std::size_t>(e.length)))
                        .first;
        }
        // Compared for each entry, also when the digest was already known, so two entries naming
        // the same bytes with different digests cannot both pass.
        if (known->second != e.digest) return refuse(ContainerFault::kDigestMismatch);
    }
    if (rules.model == ModelCheck::kProductAfterEntries && modelId != rules.productId)
        return refuse(ContainerFault::kWrongModel);

    if (rules.headerImage) {
        ContainerEntry image;
        image.offset = readInt32(bytes, kHeaderImageOffset);
        image.length = readInt32(bytes, kHeaderImageOffset + 4);
        if (!insideFile(image, fileLength)) return refuse(ContainerFault::kEntryOutside);
        image.digest = support::MD5Of(bytes.data() + image.offset, static_cast<std::size_t>(image.length));
        // The header carries no digest of its own: an entry naming the same bytes vouches for them.
        bool vouched = false;
        // Both tables are searched, and the digest is compared along with the place, because
        // entries of the table not chosen have not been verified above.
        for (const auto* table : {&c.items_, &c.blocks_})
            for (const ContainerEntry& e : *table)
                vouched = vouched || (e.offset == image.offset && e.length == image.length && e.digest == image.digest);
        if (!vouched) return refuse(ContainerFault::kDigestMismatch);
        c.headerImage_ = image;
    }

    // Moved only now, as all the checks read from bytes. The entries hold offsets rather than
    // pointers, so the move leaves them valid.
    c.bytes_ = std::move(bytes);
    return {ContainerFault::kNone, std::move(c)};
}

// The status, which may be null, advances once after the read and once after the checks; on a
// failure it stays at the last state reached.
ContainerResult LoadFirmwareContainer(const std::filesystem::path& path, const ContainerRules& rules,
                                      CFirmwareStatus* status) {
    ContainerFile file = ReadContainerFile(path);
    if (file.fault != ContainerFault::kNone) return refuse(file.fault);
    if (status) status->SetState(kStateFileRead);
    ContainerResult result = CheckFirmwareContainer(std::move(file.bytes), rules);
    if (status && result.fault == ContainerFault::kNone) status->SetState(kStateFileChecked);
    return result;
}

StatusTexts ComposeContainerFailure(int nPage, int nUsbProductId, ContainerFault fault, bool bWithCode) {
    return ComposeFailureTexts(nPage, nUsbProductId, text::GetTextFirmwareCorrupted,
                               bWithCode ? ContainerFaultCode(fault) : std::string());
}

}  // namespace zt::firmware
