#pragma once
// A HID report descriptor read for the sizes of the reports it declares: short and long items, the global items
// (usage page, report size, count and id, push and pop), the local usages that name a collection, and the main
// items that add fields to an input, output or feature report. Each report is counted in the top-level
// (application) collection its fields sit in.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zt::support {

enum class HidReportType : std::uint8_t { Input, Output, Feature };

struct HidReportInfo {
    HidReportType type = HidReportType::Input;
    std::uint8_t id = 0;  // 0: the descriptor numbers no report
    std::uint32_t bits = 0;  // of all its fields, report id not counted
    // The top-level collection the report's first field sits in (0, 0 outside any).
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;

    // Its length as the host sends and receives it: the report id byte (also 0) and the fields, in bytes.
    std::size_t bytes() const { return 1 + (static_cast<std::size_t>(bits) + 7) / 8; }
};

// Descriptors are at most this long (the kernel's limit).
inline constexpr std::size_t kMaxHidReportDescriptorSize = 4096;

// The reports the descriptor declares, in the order they first appear; nothing for a descriptor that breaks off
// inside an item, pops more than it pushed, closes a collection it never opened, uses report id 0, mixes numbered
// and unnumbered reports, declares a report of more than 65,535 bytes, nests deeper than the parser follows, or is
// longer than kMaxHidReportDescriptorSize.
std::optional<std::vector<HidReportInfo>> ParseHidReportDescriptor(std::span<const std::uint8_t> descriptor);

// The longest feature report of the top-level collection usagePage:usage, in bytes with its report id byte; 0 when
// it has none or the descriptor does not parse.
std::size_t LongestFeatureReport(std::span<const std::uint8_t> descriptor, std::uint16_t usagePage,
                                 std::uint16_t usage);

}  // namespace zt::support
