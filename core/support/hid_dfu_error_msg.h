#pragma once
// The result codes of the HID-based DFU engine with their texts, and the text of the last error recorded.
#include <cstdint>
#include <map>
#include <string>

#include "core/support/lock.h"

namespace zt::support {

namespace hiddfu {
constexpr int kOk = 0;
constexpr int kInvalidSequence = -1;
constexpr int kConnectFailed = -2;
constexpr int kFileOpenFailed = -3;
constexpr int kFileWriteFailed = -4;
constexpr int kFileFormatInvalid = -5;
constexpr int kFileCrcIncorrect = -6;
constexpr int kFileReadFailed = -7;
constexpr int kUpgradeFailed = -8;
constexpr int kResetFailed = -9;
constexpr int kOutOfMemory = -10;
constexpr int kInvalidParameter = -11;
constexpr int kDriverFailed = -12;
constexpr int kStartFailed = -13;
constexpr int kBusy = -14;
constexpr int kClearStatusFailed = -15;
constexpr int kFirmwareCorrupt = -16;
constexpr int kUnknownError = -20;
}  // namespace hiddfu

class HidDfuErrorMsg : NoCopy {
  public:
    HidDfuErrorMsg();

    // Records the code with its table text; a code without one records "Unknown error code". Returns the code.
    int SetError(int code);
    // Records the code with a text of its own in place of the table's (an empty text falls back to the table's).
    int SetError(int code, const std::string& message);
    std::string GetLastMessage() const;

  private:
    std::map<std::int32_t, std::string> table_;
    mutable CriticalSectionLock lock_;
    std::string last_;
};

}  // namespace zt::support
