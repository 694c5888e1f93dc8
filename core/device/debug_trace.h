#pragma once
// Developer trace lines of the device record (feature words packed, language codes corrected). They are meant for
// a debugger, not for the diagnostic log: nothing is written until a sink is set.

namespace zt::device {

using DebugTraceSink = void (*)(const char* text);
// Any thread; nullptr turns tracing off.
void SetDebugTraceSink(DebugTraceSink sink);
// printf-style; formats only while a sink is set.
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zt::device
