#pragma once
// The flat C functions of the HID-DFU engine (core/support/hid_dfu_engine.h) for tools outside the program. They
// work on one engine: the one an EngineBinding hands them while it lives, else an engine of this library's own,
// made on the first call, on the machine's HID devices (hidapi) and the steady clock.
#include <cstdint>

#include "core/support/hid_dfu_engine.h"
#include "core/support/lock.h"

namespace zt::hiddfu_api {

// Hands the flat functions engine until the binding ends; then they work on the engine they had before. Bind
// before the first call and end the binding after the last one: a call running while the binding ends may still
// use engine.
class EngineBinding : support::NoCopy {
  public:
    explicit EngineBinding(support::CHidDfuEngine& engine);
    ~EngineBinding();

  private:
    support::CHidDfuEngine* previous_;
};

}  // namespace zt::hiddfu_api

extern "C" {
int hidDfuClearOutputs(std::uint8_t* a, std::uint8_t* b, std::uint8_t* c, std::uint8_t* d);
int hidDfuConnect(std::uint16_t vendorId, std::uint16_t productId, std::uint16_t usage, std::uint16_t usagePage);
int hidDfuDisconnect(void);
int hidDfuBackup(const char* fileName);
int hidDfuUpgrade(const char* fileName);
int hidDfuResetDevice(void);
int hidDfuGetProgress(void);
int hidDfuGetResult(void);
// The last error text, valid on the calling thread until its next call of this function.
const char* hidDfuGetLastError(void);
int hidDfuSendReport(const std::uint8_t* report, std::uint16_t length);
}
