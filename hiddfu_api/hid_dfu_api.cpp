#include "hiddfu_api/hid_dfu_api.h"

#include <atomic>
#include <string>

#include "platform/clock.h"
#include "platform/linux/hid_hidapi.h"

namespace zt::hiddfu_api {

namespace {

using support::CHidDfuEngine;

std::atomic<CHidDfuEngine*> g_bound{nullptr};

// Made on the first call that finds no engine bound; ends with the process after its operation has ended.
struct OwnEngine {
    platform::HidapiHid hid;
    CHidDfuEngine engine{hid, platform::steadyClock()};
};

CHidDfuEngine& engine() {
    if (CHidDfuEngine* bound = g_bound.load(std::memory_order_acquire)) return *bound;
    static OwnEngine own;
    return own.engine;
}

}  // namespace

EngineBinding::EngineBinding(CHidDfuEngine& engine) : previous_(g_bound.exchange(&engine, std::memory_order_acq_rel)) {}

EngineBinding::~EngineBinding() { g_bound.store(previous_, std::memory_order_release); }

}  // namespace zt::hiddfu_api

using zt::hiddfu_api::engine;

extern "C" {

int hidDfuClearOutputs(std::uint8_t* a, std::uint8_t* b, std::uint8_t* c, std::uint8_t* d) {
    for (std::uint8_t* p : {a, b, c, d})
        if (p) *p = 0;
    return 0;
}

int hidDfuConnect(std::uint16_t vendorId, std::uint16_t productId, std::uint16_t usage, std::uint16_t usagePage) {
    return engine().Connect(vendorId, productId, usage, usagePage);
}

int hidDfuDisconnect(void) { return engine().Disconnect(); }
int hidDfuBackup(const char* fileName) { return engine().StartBackup(fileName); }
int hidDfuUpgrade(const char* fileName) { return engine().StartUpgrade(fileName); }
int hidDfuResetDevice(void) { return engine().ResetDevice(); }
int hidDfuGetProgress(void) { return engine().GetProgress(); }
int hidDfuGetResult(void) { return engine().GetResult(); }

const char* hidDfuGetLastError(void) {
    // A copy per calling thread, so the worker recording the next error cannot pull the text away.
    thread_local std::string text;
    text = engine().GetLastErrorText();
    return text.c_str();
}

int hidDfuSendReport(const std::uint8_t* report, std::uint16_t length) { return engine().SendReport(report, length); }
}
