/*
 * Walks a HID report descriptor item by item and adds up the bits of each report it declares.
 * ParseHidReportDescriptor cuts the bytes into items and passes the short ones to a Parser, where
 * globals and locals update state and a main item uses it: input, output and feature items go on
 * to field(), collections move the depth. A false from either method ends the parse, so a caller
 * gets the whole list or nothing. LongestFeatureReport picks one size from that list.
 */
#include "core/support/hid_report_descriptor.h"

#include <algorithm>

namespace zt::support {

namespace {

// Item types and the tags in use.
constexpr unsigned kMain = 0, kGlobal = 1, kLocal = 2;
constexpr unsigned kInput = 0x8, kOutput = 0x9, kFeature = 0xB, kCollection = 0xA, kEndCollection = 0xC;
constexpr unsigned kUsagePage = 0x0, kReportSize = 0x7, kReportId = 0x8, kReportCount = 0x9, kPush = 0xA, kPop = 0xB;
constexpr unsigned kUsage = 0x0;
constexpr std::uint8_t kLongItem = 0xFE;
constexpr std::uint32_t kApplication = 0x01;

constexpr int kMaxPushes = 16;
constexpr int kMaxDepth = 32;
constexpr std::uint64_t kMaxReportBits = 65535ull * 8;

struct Globals {
    std::uint32_t usagePage = 0;
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint32_t reportId = 0;
};

// State of one parse, fed in descriptor order, so each descriptor needs a fresh one. reports and
// bits grow together and share their indexes.
struct Parser {
    std::vector<HidReportInfo> reports;
    std::vector<std::uint64_t> bits;  // beside reports, without the 32-bit cut
    Globals globals;
    std::vector<Globals> pushed;
    std::optional<std::uint32_t> usage;  // the last usage of the current main item's locals
    int depth = 0;
    std::uint16_t topPage = 0, topUsage = 0;  // of the open top-level collection
    bool numbered = false, unnumbered = false;

    bool field(HidReportType type) {
        // Widened before multiplying: both factors are 32-bit values from the descriptor, and a
        // wrapped product could slip under the limit below.
        const std::uint64_t add = std::uint64_t{globals.reportSize} * globals.reportCount;
        if (globals.reportId == 0) unnumbered = true;
        else numbered = true;
        // Both flags stay set for the whole parse, so a report id that first appears after an
        // unnumbered field fails at the next field.
        if (numbered && unnumbered) return false;
        const auto id = static_cast<std::uint8_t>(globals.reportId);
        auto it = std::find_if(reports.begin(), reports.end(),
                               [&](const HidReportInfo& r) { return r.type == type && r.id == id; });
        if (it == reports.end()) {
            // The collection is fixed by the report's first field; later fields of the same type
            // and id add their bits here even from another collection.
            reports.push_back(
                {type, id, 0, depth > 0 ? topPage : std::uint16_t{0}, depth > 0 ? topUsage : std::uint16_t{0}});
            bits.push_back(0);
            // push_back may move the storage, so the iterator is taken again.
            it = reports.end() - 1;
        }
        std::uint64_t& total = bits[static_cast<std::size_t>(it - reports.begin())];
        total += add;
        // Checked before the narrowing below, which the limit of 524,280 bits keeps lossless.
        if (total > kMaxReportBits) return false;
        it->bits = static_cast<std::uint32_t>(total);
        return true;
    }

    bool item(unsigned type, unsigned tag, std::uint32_t value, std::size_t size) {
        switch (type) {
            case kMain:
                switch (tag) {
                    case kInput:
                        if (!field(HidReportType::Input)) return false;
                        break;
                    case kOutput:
                        if (!field(HidReportType::Output)) return false;
                        break;
                    case kFeature:
                        if (!field(HidReportType::Feature)) return false;
                        break;
                    case kCollection:
                        if (depth == kMaxDepth) return false;
                        if (depth == 0) {
                            // Only an application collection opens a top-level collection of its own; its usage
                            // names it (a four-byte usage carries its page in the high half).
                            const std::uint32_t u = usage.value_or(0);
                            // Usage 0xFF000001 gives page 0xFF00 and usage 1 whatever the global
                            // page is; a plain usage 1 takes the current global page.
                            const bool extended = usage && (u >> 16) != 0;
                            topPage = static_cast<std::uint16_t>(extended ? u >> 16 : globals.usagePage);
                            topUsage = static_cast<std::uint16_t>(u);
                            if ((value & 0xFF) != kApplication) topPage = topUsage = 0;
                        }
                        ++depth;
                        break;
                    case kEndCollection:
                        if (depth == 0) return false;
                        if (--depth == 0) topPage = topUsage = 0;
                        break;
                    default: break;
                }
                usage.reset();  // locals end with every main item
                return true;
            case kGlobal:
                switch (tag) {
                    case kUsagePage: globals.usagePage = value; break;
                    case kReportSize: globals.reportSize = value; break;
                    case kReportCount: globals.reportCount = value; break;
                    case kReportId:
                        // 0 stands for an unnumbered report in field(), and a value above 0xFF
                        // would be cut when stored as the one-byte id.
                        if (value == 0 || value > 0xFF) return false;
                        globals.reportId = value;
                        break;
                    case kPush:
                        if (static_cast<int>(pushed.size()) == kMaxPushes) return false;
                        // Saves all four globals, report id included, so a pop can also bring back
                        // an earlier id.
                        pushed.push_back(globals);
                        break;
                    case kPop:
                        if (pushed.empty()) return false;
                        globals = pushed.back();
                        pushed.pop_back();
                        break;
                    default: break;
                }
                return true;
            case kLocal:
                // A later usage replaces an earlier one. Only a four-byte item keeps its high
                // half, which the collection case reads as a page.
                if (tag == kUsage) usage = size == 4 ? value : (value & 0xFFFF);
                return true;
            default: return true;  // reserved items carry nothing the sizes depend on
        }
    }
};

}  // namespace

std::optional<std::vector<HidReportInfo>> ParseHidReportDescriptor(std::span<const std::uint8_t> descriptor) {
    if (descriptor.size() > kMaxHidReportDescriptorSize) return std::nullopt;
    Parser parser;
    std::size_t at = 0;
    while (at < descriptor.size()) {
        const std::uint8_t prefix = descriptor[at++];
        if (prefix == kLongItem) {
            // bDataSize, bLongItemTag, then the data: nothing in use is a long item.
            if (descriptor.size() - at < 2) return std::nullopt;
            const std::size_t size = descriptor[at];
            at += 2;
            // Compared as a subtraction because at never passes the end here, so it cannot wrap.
            if (descriptor.size() - at < size) return std::nullopt;
            at += size;
            continue;
        }
        // Size codes 0 to 2 are byte counts and 3 means four bytes. Prefix 0x95 splits into size
        // 1, type 1 (global) and tag 9, the report count.
        const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (descriptor.size() - at < size) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < size; ++k) value |= std::uint32_t{descriptor[at + k]} << (8 * k);
        at += size;
        if (!parser.item((prefix >> 2) & 3, prefix >> 4, value, size)) return std::nullopt;
    }
    return std::move(parser.reports);
}

std::size_t LongestFeatureReport(std::span<const std::uint8_t> descriptor, std::uint16_t usagePage,
                                 std::uint16_t usage) {
    const auto reports = ParseHidReportDescriptor(descriptor);
    if (!reports) return 0;
    std::size_t longest = 0;
    // Reports without bits are skipped, as bytes() would still give 1 for the id alone. A report
    // of 63 eight-bit fields has 504 bits and counts as 64 bytes.
    for (const HidReportInfo& r : *reports)
        if (r.type == HidReportType::Feature && r.usagePage == usagePage && r.usage == usage && r.bits > 0)
            longest = std::max(longest, r.bytes());
    return longest;
}

}  // namespace zt::support
