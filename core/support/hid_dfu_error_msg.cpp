/*
 * Keeps the text of the last recorded result: both SetError forms replace it under the lock and
 * hand the code back, so a caller can record and return in one statement. Code 0 has an empty
 * text, so recording it clears the previous error.
 */
#include "core/support/hid_dfu_error_msg.h"

namespace zt::support {

HidDfuErrorMsg::HidDfuErrorMsg()
    : table_{
          {0, ""},
          {-1, "Invalid sequence (hidDfuConnect must be called first)"},
          {-2, "Failed to connect to device"},
          {-3, "Failed to open file"},
          {-4, "Failed to write to file"},
          {-5, "File format is invalid"},
          {-6, "File CRC is incorrect"},
          {-7, "File read failed"},
          {-8, "Upgrade failed"},
          {-9, "Device reset failed"},
          {-10, "Out of memory"},
          {-11, "Invalid parameter"},
          {-12, "Driver operation failed"},
          {-13, "Operation failed to start"},
          {-14, "Busy, operation in progress"},
          {-15, "Failed to clear device status"},
          {-16, "Device firmware is corrupt"},
          {-20, "Unknown error"},
      } {}

int HidDfuErrorMsg::SetError(int code) {
    // The lookup needs no lock: the table is filled in the constructor and not changed afterwards.
    auto it = table_.find(code);
    ScopedLock guard(lock_);
    last_ = it != table_.end() ? it->second : "Unknown error code";
    return code;
}

int HidDfuErrorMsg::SetError(int code, const std::string& message) {
    // Delegates before locking, since the other overload takes the same lock itself.
    if (message.empty()) return SetError(code);
    ScopedLock guard(lock_);
    last_ = message;
    return code;
}

std::string HidDfuErrorMsg::GetLastMessage() const {
    ScopedLock guard(lock_);
    return last_;
}

}  // namespace zt::support
