/*
 * Tells units that share a product id apart in two ways: by reading an item from the device over
 * HID, or by comparing the lower address, parsed as a hexadecimal number, with fixed tables. The
 * HID queries go through readItem, which leaves the answer in host order, and take their values
 * with lowByte. The address checks all rest on ParseLowerAddress and never touch a device. A query
 * that fails falls back to 0 or kShown, so a caller cannot tell a failed read from an ordinary
 * unit.
 */
#include "core/link/variant_queries.h"

#include "core/link/hid_transport.h"
#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

namespace {

// An item read on the device; the answer words are in host order afterwards.
bool readItem(platform::IHidDevice* device, std::uint8_t item, std::uint8_t count, StatusResponse& response) {
    CommandReport report = MakeCommandReport(COMMAND_GET_ITEM, item, count);
    // Cleared because GetHardwareVariant reuses one buffer for two reads: nothing of the first
    // answer may show through in the second.
    response.fill(0);
    if (!ExecuteHidCommand(device, report, response)) return false;
    SwapResponseWords(response);
    return true;
}

// Low byte of answer word k (bytes 5, 7, 9 ...), 0 past the words the answer holds.
int lowByte(const StatusResponse& r, int k) { return k < ResponseWordCount(r) ? ResponseWord(r, k) & 0xFF : 0; }

struct Threshold {
    int product;
    const char* text;
};
// Looked up by product; an address equal to the text still counts as older hardware. For 0x4D05,
// 2DD49E gives false and 2DD49F true.
constexpr Threshold kThresholds[] = {
    {0x4D05, "2DD49E"}, {0x4D35, "2DD49E"}, {0x4D55, "2DD49E"}, {0x4D15, "2DE43E"},
    {0x4D45, "2DE43E"}, {0x4D65, "2DE43E"}, {0x5040, "2DE43E"}, {0x5050, "2DE43E"},
    {0x4D85, "2E037E"}, {0x4D10, "2C9BD1"}, {0x4D30, "2C9BD1"}, {0x4D40, "2C9BD1"},
    {0x4D20, "2CAF59"}, {0x4D50, "2CAF59"}, {0x6110, "34FD7D"}, {0x6120, "358E08"},
};

struct Range {
    const char* low;
    const char* high;
};
// Both ends belong to a range. Each row of four joins up without a gap (73B2DF is followed by
// 73B2E0), so the first row covers 73B084 to 73B91B as a whole.
constexpr Range kKnownRanges[] = {
    {"73B084", "73B2DF"}, {"73B2E0", "73B625"}, {"73B626", "73B7F1"}, {"73B7F2", "73B91B"},
    {"7586BA", "75872B"}, {"75872C", "758A8B"}, {"758A8C", "758BDB"}, {"758BDC", "759049"},
    {"75A76E", "75AC41"}, {"75AC42", "75ADAA"}, {"75ADAB", "75B16E"}, {"75B16F", "75B1F9"},
};
constexpr Range kPartnerRanges[] = {{"333D55", "334B7D"}, {"2E9057", "2E90BA"}};

bool inRange(const Range& range, unsigned value) {
    return value >= ParseLowerAddress(range.low) && value <= ParseLowerAddress(range.high);
}

}  // namespace

// Products outside the list return before the device is used. For the listed ones only a two-word
// answer whose first word has the low byte 2 hides the radio: 2.1 hides it, 1.2 and 3.0 do not.
device::FmRadioState GetFmRadioState(int nProductId, platform::IHidDevice* device) {
    switch (nProductId) {
        case 0x3050:
        case 0x3124:
        case 0x3126:
        case 0x3070:
        case 0x3144:
        case 0x3032:
        case 0x3128: break;
        default: return device::FmRadioState::kShown;
    }
    StatusResponse r{};
    if (!readItem(device, ITEM_HARDWARE_VERSION, 2, r)) return device::FmRadioState::kShown;
    Trace(TraceArea::Recognition, "11++++length = [%d] Zaqril~Zaqril quirn H/W v%1d.%1d\n", r[4], lowByte(r, 0),
          lowByte(r, 1));
    if (r[kResponseWordCount] != 2) return device::FmRadioState::kShown;
    Trace(TraceArea::Recognition, "22++++length = [%d] Zaqril~Zaqril quirn H/W v%1d.%1d\n", r[4], lowByte(r, 0),
          lowByte(r, 1));
    return lowByte(r, 0) == 2 ? device::FmRadioState::kHidden : device::FmRadioState::kShown;
}

int GetHardwareVariant(int nProductId, platform::IHidDevice* device) {
    StatusResponse r{};
    if (nProductId == 0x4210) {
        // A failed edition read is not final: like any edition other than 11 and 27, it falls
        // through to the version read below.
        if (readItem(device, ITEM_HARDWARE_EDITION, 0, r)) {
            const int edition = lowByte(r, 0);
            if (edition == 11 || edition == 27) return 1;
        }
        if (!readItem(device, ITEM_VOX_18, 2, r)) return 0;
        Trace(TraceArea::Recognition, "+++++length = [%d]   Wujarn H/W v%1d.%1d\n", r[4], lowByte(r, 0), lowByte(r, 1));
        if (r[kResponseWordCount] == 0) return 0;
        const int major = lowByte(r, 0);
        const int minor = lowByte(r, 1);
        // Version 0.0 gives 0, 1.0 gives 2, 0.1 gives 6, 1.1 gives 7, and any minor above 1 gives
        // 2. A one-word answer has minor 0, since lowByte yields 0 past the words held.
        if (minor == 0) return major == 0 ? 0 : 2;
        if (minor == 1) return major == 0 ? 6 : 7;
        return 2;
    }
    if (nProductId == 0x3110 || nProductId == 0x5570) {
        if (!readItem(device, ITEM_HARDWARE_VERSION, 4, r)) return 0;
        // Two words are one version alone, so there is no second one to judge by.
        if (r[kResponseWordCount] == 2) {
            Trace(TraceArea::Recognition, "++++length = [%d] joqtar, Jexavo_Uzamel H/W v%1d.%1d\n", r[4], lowByte(r, 0),
                  lowByte(r, 1));
            return 0;
        }
        Trace(TraceArea::Recognition,
              "++++length = [%d] joqtar, 1.Jexavo_Uzamel H/W v%1d.%1d, 2.Jexavo_Uzamel H/W v%1d.%1d\n", r[4],
              lowByte(r, 0), lowByte(r, 1), lowByte(r, 2), lowByte(r, 3));
        // The third word is the major of the second version: 1.0 with 2.1 gives 2, 1.0 with 0.5
        // gives 0. An answer too short to hold it also gives 0.
        return lowByte(r, 2) != 0 ? 2 : 0;
    }
    return 0;
}

int GetHidHardwareByte(platform::IHidDevice* device) {
    StatusResponse r{};
    // The second request goes out only when the first fails. An answer without words returns 0
    // too.
    if (!readItem(device, ITEM_HARDWARE_EDITION, 0, r) && !readItem(device, ITEM_HARDWARE_EDITION, 0, r)) return 0;
    return lowByte(r, 0);
}

// Six digits at most keep the value within 24 bits. A shorter text is not padded: "2D" gives 0x2D,
// which lies below every table entry.
unsigned ParseLowerAddress(std::string_view text) {
    unsigned value = 0;
    for (std::size_t i = 0; i < text.size() && i < 6; ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

bool IsNewHardwareByBdAddress(int nProductId, std::string_view lowerAddress) {
    for (const Threshold& t : kThresholds)
        if (t.product == nProductId) return ParseLowerAddress(lowerAddress) > ParseLowerAddress(t.text);
    return false;
}

bool IsBdAddressInRange(int nProductId, std::string_view lowerAddress) {
    return nProductId == 0x5060 && inRange({"3323F1", "333584"}, ParseLowerAddress(lowerAddress));
}

bool IsBdAddressInKnownRanges(std::string_view lowerAddress) {
    const unsigned value = ParseLowerAddress(lowerAddress);
    for (const Range& r : kKnownRanges)
        if (inRange(r, value)) return true;
    return false;
}

bool IsPartnerEditionAddress(int nProductId, std::string_view lowerAddress) {
    if (nProductId != 0x4210) return false;
    const unsigned value = ParseLowerAddress(lowerAddress);
    for (const Range& r : kPartnerRanges)
        if (inRange(r, value)) return true;
    return false;
}

}  // namespace zt::link
