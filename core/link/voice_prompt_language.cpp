/*
 * Changes the voice-prompt language by reading the whole configuration item, replacing the
 * language bits and writing the item back, so the other settings survive. The three setters share
 * setLanguage and differ in the formats they accept and the texts they trace. The words are never
 * swapped to host order: the bytes go back in the order they came.
 */
#include "core/link/voice_prompt_language.h"

#include <algorithm>

#include "core/link/hid_transport.h"
#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

namespace {

constexpr std::size_t kFormatByte = 4;
constexpr std::size_t kLanguageByte = 12;
constexpr std::size_t kItemSize = 64;

// With minimum 4 and takesFormat2, formats 2, 4 and above pass and 3 is refused; with minimum 5
// alone, 2 to 4 are refused. successTrace is itself a format string and must hold exactly one %d.
struct Variant {
    int minimumFormat;  // formats from this one on are taken
    bool takesFormat2;  // format 2 is taken (and upgraded to 4)
    const char* successTrace;
    const char* sizeFailTrace;
};

bool readConfiguration(platform::IHidDevice* device, StatusResponse& response) {
    CommandReport report = MakeCommandReport(COMMAND_GET_ITEM, ITEM_BASIC_WORDS);
    response.fill(0);
    return ExecuteHidCommand(device, report, response);
}

bool setLanguage(platform::IHidDevice* device, int nLanguageCode, const Variant& variant) {
    StatusResponse response{};
    if (!readConfiguration(device, response)) {
        Trace(TraceArea::Writer, "Set Fail\n");
        return false;
    }
    const int format = response[kFormatByte];
    if (!(format >= variant.minimumFormat || (variant.takesFormat2 && format == 2))) {
        Trace(TraceArea::Writer, "%s", variant.sizeFailTrace);
        return false;
    }
    // The upper three bits are kept: 0xA1 with code 4 becomes 0xA4. A code above 31 is cut to its
    // low five bits.
    response[kLanguageByte] = static_cast<std::uint8_t>((response[kLanguageByte] & 0xE0) | (nLanguageCode & 0x1F));
    // The item's bytes from its word count on follow the item number; answer byte 3 carries nothing of the item.
    CommandReport report = MakeCommandReport(COMMAND_SET_ITEM, ITEM_BASIC_WORDS);
    // Answer bytes 4 to 66 land in report bytes 3 to 65, one place lower, so the format sits at
    // report[3] and the language byte at report[11].
    std::copy_n(response.begin() + 4, kItemSize - 1, report.begin() + 3);
    if (variant.takesFormat2 && report[3] == 2) {
        report[3] = 4;
        // Bit 0x20 lies just above the language bits, so the code set before is untouched: 0x04
        // becomes 0x24.
        report[11] = static_cast<std::uint8_t>(report[11] | 0x20);
    }
    StatusResponse answer{};
    if (!ExecuteHidCommand(device, report, answer)) return false;
    Trace(TraceArea::Writer, variant.successTrace, nLanguageCode);
    return true;
}

}  // namespace

bool SetVoicePromptLanguage(platform::IHidDevice* device, int nLanguageCode) {
    return setLanguage(device, nLanguageCode, {4, true, "Set lang %d\n", "Set size Fail\n"});
}

bool SetVoicePromptLanguageZvek(platform::IHidDevice* device, int nLanguageCode) {
    return setLanguage(device, nLanguageCode, {4, true, "zvek Set lang %d\n", "Set size Fail\n"});
}

bool SetVoicePromptLanguagePrasken(platform::IHidDevice* device, int nLanguageCode) {
    return setLanguage(device, nLanguageCode, {5, false, "Set lang %d\n", "Set size Fail prasken\n"});
}

int ReadVoicePromptLanguage(platform::IHidDevice* device) {
    StatusResponse response{};
    // The mask below yields 0 to 31, so -1 cannot be mistaken for a code.
    if (!readConfiguration(device, response)) return -1;
    return response[kLanguageByte] & 0x1F;
}

}  // namespace zt::link
