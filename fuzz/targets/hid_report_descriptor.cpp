// The HID report descriptor of a device's interface, read for its feature report length.
#include <algorithm>
#include <span>

#include "core/support/hid_report_descriptor.h"
#include "fuzz/fuzz_target.h"

using zt::fuzz::require;
using namespace zt::support;

// Works out the longest matching feature report from the parsed list and compares it with what
// LongestFeatureReport finds in the raw descriptor, so the two readings must agree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> descriptor(data, size);
    const auto reports = ParseHidReportDescriptor(descriptor);
    if (!reports) {
        require(LongestFeatureReport(descriptor, 0xFF00, 1) == 0, "a descriptor that does not parse gives no length");
        return 0;
    }
    require(size <= kMaxHidReportDescriptorSize, "a descriptor longer than the kernel's limit is refused");
    // The first report sets the rule for the rest, id 0 standing for an unnumbered one. With no
    // reports the loop is skipped and the expected length stays 0.
    const bool numbered = !reports->empty() && reports->front().id != 0;
    std::size_t longest = 0;
    for (const HidReportInfo& r : *reports) {
        require((r.id != 0) == numbered, "reports are either all numbered or none is");
        require(r.bytes() <= 65536, "a report holds at most 65,535 bytes besides its id");
        // The count includes r itself, so 1 means that no other report shares its type and id.
        const bool sameType = std::count_if(reports->begin(), reports->end(), [&](const HidReportInfo& o) {
                                  return o.type == r.type && o.id == r.id;
                              }) == 1;
        require(sameType, "each report of a type and id is listed once");
        if (r.type == HidReportType::Feature && r.usagePage == 0xFF00 && r.usage == 1 && r.bits > 0)
            longest = std::max(longest, r.bytes());
    }
    require(LongestFeatureReport(descriptor, 0xFF00, 1) == longest, "the length is that of the longest report");
    return 0;
}
