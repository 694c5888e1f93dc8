#include "core/support/trace.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace zt::support {

namespace {
std::atomic<ITraceSink*> g_sink{nullptr};
}

std::string_view TraceAreaName(TraceArea area) {
    switch (area) {
        case TraceArea::Device: return "device";
        case TraceArea::Link: return "link";
        case TraceArea::Recognition: return "recognition";
        case TraceArea::Writer: return "writer";
        case TraceArea::Update: return "update";
        case TraceArea::Files: return "files";
        case TraceArea::Window: return "window";
    }
    return "other";
}

ITraceSink* SetTraceSink(ITraceSink* sink) { return g_sink.exchange(sink); }

void Trace(TraceArea area, const char* format, ...) {
    ITraceSink* const sink = g_sink.load();
    if (sink == nullptr) return;
    char text[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0) return;
    sink->Write(area, std::string_view(text, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof text - 1)));
}

TraceLog::TraceLog(std::size_t maxLines, std::FILE* echo) : maxLines_(maxLines == 0 ? 1 : maxLines), echo_(echo) {}

void TraceLog::Write(TraceArea area, std::string_view text) {
    // One line per trace: the line ends the writer put in are dropped, line breaks inside become spaces.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string line(TraceAreaName(area));
    line += ": ";
    for (char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
    std::lock_guard lock(mutex_);
    if (echo_ != nullptr) {
        std::fprintf(echo_, "%s\n", line.c_str());
        std::fflush(echo_);
    }
    if (area == TraceArea::Device) return;
    if (lines_.size() == maxLines_) lines_.pop_front();
    lines_.push_back(std::move(line));
}

std::string TraceLog::Text() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& line : lines_) {
        out += line;
        out += '\n';
    }
    return out;
}

std::FILE* TraceEchoFromEnvironment() {
    const char* value = std::getenv(kTraceEnvironmentVariable);
    return value != nullptr && std::strcmp(value, "1") == 0 ? stderr : nullptr;
}

TraceCapture::TraceCapture() : previous_(SetTraceSink(this)) {}

TraceCapture::~TraceCapture() { SetTraceSink(previous_); }

void TraceCapture::Write(TraceArea area, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({area, std::string(text)});
}

std::string TraceCapture::Text() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& e : entries_) out += e.text;
    return out;
}

std::vector<std::string> TraceCapture::Lines(TraceArea area) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.area == area) out.push_back(e.text);
    return out;
}

void TraceCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace zt::support
