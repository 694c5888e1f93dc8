/*
 * Formats trace lines into a 256-byte buffer, cutting longer text at 255 characters, and hands
 * them to one shared sink.
 */
#include "core/device/debug_trace.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace zt::device {

namespace {
std::atomic<DebugTraceSink> g_sink{nullptr};
}

void SetDebugTraceSink(DebugTraceSink sink) { g_sink.store(sink); }

void DebugTrace(const char* format, ...) {
    // Loaded once, so a concurrent switch to nullptr cannot slip in between test and call.
    const DebugTraceSink sink = g_sink.load();
    if (sink == nullptr) return;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    sink(text);
}

}  // namespace zt::device
