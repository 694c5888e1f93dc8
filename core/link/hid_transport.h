#pragma once
// The command link of the maker's HID devices: one vendor-defined collection (usage page 0xFF00, usage 1) that
// takes command reports and answers with status responses. Three forms are in use:
//   - the 1023-byte command report with its 67-byte status response;
//   - the same byte layout in 65-byte reports (the Quov intercom module of some models);
//   - the 62-byte report pair of the Airoha-based models, whose answer arrives in chunks through polled input
//     reports.
// Every function is synchronous, keeps no state and takes the handle it works on; a null handle fails at once.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/hid.h"

namespace zt::link {

inline constexpr std::size_t kCommandReportSize = 1023;
inline constexpr std::size_t kStatusResponseSize = 67;
inline constexpr std::size_t kReport65Size = 65;
inline constexpr std::size_t kAirohaReportSize = 62;

using CommandReport = std::array<std::uint8_t, kCommandReportSize>;
using StatusResponse = std::array<std::uint8_t, kStatusResponseSize>;
using Report65 = std::array<std::uint8_t, kReport65Size>;
using AirohaReport = std::array<std::uint8_t, kAirohaReportSize>;

// Byte positions of the status response.
inline constexpr std::size_t kResponseLastCommand = 1;
inline constexpr std::size_t kResponseStatus = 2;
inline constexpr std::size_t kResponseWordCount = 4;  // item answers
inline constexpr std::size_t kResponseFirstWord = 5;
// Byte positions of an item-write command report.
inline constexpr std::size_t kReportWordCount = 3;
inline constexpr std::size_t kReportFirstWord = 4;

inline constexpr std::uint8_t STATUS_CMD_COMPLETED_OK = 0;
inline constexpr std::uint8_t STATUS_CMD_IN_PROGRESS = 1;
inline constexpr std::uint8_t kStatusNothingRead = 255;

// Command codes of the 1023/67 and 65-byte forms.
enum HidCommand : std::uint8_t {
    COMMAND_NOP = 0,
    COMMAND_GET_VER = 1,
    COMMAND_GET_BD_ADDRESS = 2,
    COMMAND_GET_ITEM = 3,
    COMMAND_SET_ITEM = 4,
    COMMAND_START_BLOCK = 5,
    COMMAND_DATA_CHUNK = 6,
    COMMAND_END_BLOCK = 7,
    COMMAND_FINISH = 8,
    COMMAND_GET_DFU_RESULT = 10,
    COMMAND_13 = 13,
    COMMAND_ENTER_DNLD_MODE = 14,
    COMMAND_QUOV_DFU_MODE = 15,
    COMMAND_QUOV_NORMAL_MODE = 16,
    COMMAND_COMMIT_ITEM = 17,
    COMMAND_GET_HEADSET_STATUS = 18,
    COMMAND_19 = 19,
    COMMAND_GET_FM_RADIO_STATE = 26,
    COMMAND_GET_AS_STATE = 27,
    COMMAND_CAMERA_ON = 32,
    COMMAND_CAMERA_OFF = 33,
    COMMAND_CAMERA_STATUS = 34,
    COMMAND_USB_HOLD = 48,
    COMMAND_USB_MODULE_ID = 50,
    COMMAND_ENTER_CAN_LOADER = 51,
    COMMAND_CAN_MODULE_RESET = 52,
    COMMAND_IM501_FIRMWARE_CHECK = 71,
    COMMAND_QUOV_ENABLE = 80,
    COMMAND_POWER_HOLD = 82,
    COMMAND_POWER_RELEASE = 83,
    COMMAND_89 = 89,
    COMMAND_CRC_VERIFY_90 = 90,
    COMMAND_CRC_VERIFY_91 = 91,
    COMMAND_GET_VP_MOUNT_STATUS = 128,
};

// Items of commands 3 (read), 4 (write), 16 and 17.
enum HidItem : std::uint8_t {
    ITEM_SMART_VOLUME = 3,
    ITEM_BASIC_WORDS = 4,
    ITEM_HARDWARE_EDITION = 5,
    ITEM_HARDWARE_VERSION = 6,
    ITEM_CAMERA_WORDS = 7,
    ITEM_VOX_18 = 18,
    ITEM_VOX_20 = 20,
    ITEM_FM_RADIO = 21,
    ITEM_VOX_23 = 23,
    ITEM_CAMERA_WORDS_2 = 28,
    ITEM_DEVICE_NAME = 29,
    ITEM_QUOV_VOLUME = 31,
    ITEM_QUOV_CHANNEL = 32,
    ITEM_BASIC_WORDS_QCC = 54,
    ITEM_SPEED_DIAL_QCC_1 = 55,
    ITEM_SPEED_DIAL_QCC_2 = 56,
    ITEM_SPEED_DIAL_QCC_3 = 57,
    ITEM_DEVICE_NAME_QCC = 60,
    ITEM_FM_RADIO_QCC = 68,
    ITEM_SPEED_DIAL_1 = 90,
    ITEM_SPEED_DIAL_2 = 91,
    ITEM_SPEED_DIAL_3 = 92,
};

// Airoha command codes in use.
enum AirohaCommand : std::uint8_t {
    AIROHA_GET_VERSION = 1,  // byte 3: 0 firmware, 1 language pack; 5-byte payload
    AIROHA_GET_BD_ADDRESS = 2,  // 6-byte payload
    AIROHA_READ_BLOCK = 3,  // byte 3: 2 name, 3 setting words, 5..7 speed-dial numbers; 58-byte payload
    AIROHA_WRITE_BLOCK = 4,  // byte 3 as for reads
};
// Byte positions of an assembled Airoha answer.
inline constexpr std::size_t kAirohaAnswerCount = 1;
inline constexpr std::size_t kAirohaAnswerCommand = 2;
inline constexpr std::size_t kAirohaAnswerStatus = 3;
inline constexpr std::size_t kAirohaAnswerPayload = 4;
// A block read or written in the Airoha form: the report less its four leading bytes.
inline constexpr std::size_t kAirohaBlockSize = kAirohaReportSize - kAirohaAnswerPayload;  // 58

// Bounds of one 1023/67 or 65-byte exchange. A read that brings nothing within readTimeoutMs fails the exchange;
// so does an answer "in progress" after maxInProgressAnswers of them, and an answer shorter than the response.
// A worker that may be asked to end gives its stop flag: once it is set, the exchange ends before the next read,
// and a read waits for its answer in slices of support::kStopCheckMs, the flag looked at between them.
struct HidExchangeLimits {
    int readTimeoutMs = 10000;
    int maxInProgressAnswers = 3000;
    const std::atomic<bool>* stop = nullptr;
};

// Device paths are kept in buffers of this many characters, the terminator included; a longer path is skipped.
inline constexpr int kMaxDevicePath = 260;

// The device path of the first interface of vendorId:productId on usage page 0xFF00, usage 1, whose path fits
// min(pathSize, kMaxDevicePath) characters with the terminator. Only the vendor's interfaces are listed; none is
// opened. path may be null.
[[nodiscard]] bool FindHidDevicePath(platform::IHid& hid, std::uint16_t vendorId, std::string* path, int pathSize,
                                     int productId);
// The device paths of every such interface, in the order the system lists them.
std::vector<std::string> FindHidDevicePaths(platform::IHid& hid, std::uint16_t vendorId, int productId);
// FindHidDevicePath, then opens the interface; without a handle when there is none or the open fails, and then
// the result says which.
platform::HidOpenResult OpenHidDevice(platform::IHid& hid, std::uint16_t vendorId, int productId);

// Reads and throws away input reports that are already waiting, so that an answer belongs to the request just
// sent. Returns the number of reports dropped.
int DrainInputReports(platform::IHidDevice& device, std::size_t reportSize);

// Why an exchange failed.
enum class HidExchangeError {
    None,
    NoDevice,  // no handle, or a report or response too small to carry a command
    WriteFailed,  // the interface did not take the whole report
    ReadFailed,  // the interface reported an I/O error while reading
    TimedOut,  // no answer within the read time-out
    ShortAnswer,  // an answer that does not fill the response
    StuckInProgress,  // still "in progress" after the most answers the limits allow
    BadStatus,  // the final status is neither 0 nor "in progress"
    Stopped,  // the stop flag was set while the exchange waited for an answer
};
// "no device", "write failed", "read failed", "timed out", "short answer", "stuck in progress", "bad status",
// "stopped".
const char* HidExchangeErrorText(HidExchangeError error);

struct [[nodiscard]] HidExchangeResult {
    HidExchangeError error = HidExchangeError::None;
    std::uint8_t status = kStatusNothingRead;  // the final status byte (BadStatus); 255 when nothing was read

    explicit operator bool() const { return error == HidExchangeError::None; }
    bool operator==(const HidExchangeResult&) const = default;
};

// One exchange in either form, the report and the response sized as the form has them (a CommandReport with a
// StatusResponse, or two Report65): succeeds when the final status is 0, and otherwise says why not (also in
// the trace). Every answer must fill the whole response; a shorter one fails the exchange. The response keeps
// whatever the last read delivered; its status byte is 255 when nothing (or too little) was read.
HidExchangeResult ExchangeHidCommand(platform::IHidDevice* device, std::span<const std::uint8_t> report,
                                     std::span<std::uint8_t> response, const HidExchangeLimits& limits = {});
// ExchangeHidCommand for a caller that needs only success or failure.
[[nodiscard]] bool ExecuteHidCommand(platform::IHidDevice* device, std::span<const std::uint8_t> report,
                                     std::span<std::uint8_t> response, const HidExchangeLimits& limits = {});
// The two halves of it, for the firmware transfer: the write (stale input dropped first) and the reads of
// responseSize-byte answers until the status is not 1.
[[nodiscard]] bool WriteCommandReport(platform::IHidDevice* device, std::span<const std::uint8_t> report);
HidExchangeResult ReadStatusResponses(platform::IHidDevice* device, const HidExchangeLimits& limits = {},
                                      std::size_t responseSize = kStatusResponseSize);
[[nodiscard]] bool ReadStatusResponse(platform::IHidDevice* device, const HidExchangeLimits& limits = {},
                                      std::size_t responseSize = kStatusResponseSize);

// The answer length (payload + 2) of an Airoha command, 0 for a command that is never sent.
int GetAirohaResponseLength(std::uint8_t command);
// One Airoha exchange: byte 2 of the report is the command; byte 1 is set to 60 here. The answer is assembled
// from polled input reports (report id 2) at 1 ms intervals on clock, for at most 10000 polls. A command without
// an answer length is not sent. A worker that may be asked to end gives its stop flag: once it is set, the
// exchange fails before its next poll. unanswered, when given, tells whether the report was sent and no part of an
// answer came within the polls.
[[nodiscard]] bool ExecuteAirohaCommand(platform::IHidDevice* device, AirohaReport& report, AirohaReport& answer,
                                        platform::IClock& clock, const std::atomic<bool>* stop = nullptr,
                                        bool* unanswered = nullptr);
inline constexpr int kAirohaMaxPolls = 10000;

// One request for what a device tells of itself, in the form of its interface: airohaCommand on the Airoha
// interfaces, else command. The answer's first six payload bytes (after the Airoha answer's header, or from byte 3
// of the status response); nothing when the exchange fails. The exchange ends before its next read or poll once
// stop is set. refused, when given, tells whether a failed request was refused: the device answered it, with a
// status other than success. unanswered, when given, tells whether no answer came at all within the exchange's
// time-out (or, on an Airoha interface, its polls), the exchange not asked to stop: the device is silent to it.
std::optional<std::array<std::uint8_t, 6>> ExecuteDeviceQuery(platform::IHidDevice* device, bool airoha,
                                                              std::uint8_t airohaCommand, std::uint8_t command,
                                                              platform::IClock& clock, const std::atomic<bool>* stop,
                                                              bool* refused = nullptr, bool* unanswered = nullptr);

// Swaps the two bytes of count 16-bit words in place; returns count.
int SwapBytePairs(int count, std::uint8_t* words);
// The word count of an item answer (byte 4), cut to the 31 words that a status response holds.
int ResponseWordCount(const StatusResponse& response);
// Turns the words of an item answer between big-endian and host order (little-endian in the buffer); returns
// the word count, cut as ResponseWordCount.
int SwapResponseWords(StatusResponse& response);
// The same for an item-write report: count at byte 3 (cut to the 509 words the report holds), words from byte 4.
int SwapResponseWordsFromByte3(CommandReport& report);
// Word k of an item answer after SwapResponseWords; 0 for a word past the answer.
std::uint16_t ResponseWord(const StatusResponse& response, int k);

// A report with report id 1, the command and the parameter, everything after byte 2 zero.
CommandReport MakeCommandReport(std::uint8_t command, std::uint8_t parameter = 0, std::uint8_t byte3 = 0);
Report65 MakeReport65(std::uint8_t command, std::uint8_t parameter = 0);
AirohaReport MakeAirohaReport(std::uint8_t command, std::uint8_t parameter = 0);

}  // namespace zt::link
