#include "core/support/trace.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace zt::support {

namespace {

// A trace holds one of two reader counts while it uses the sink: the one g_readerSlot names when it starts.
// Replacing the sink moves g_readerSlot on twice, each time waiting until the count it left is 0. The two rounds
// wait on both counts after the sink was replaced, so every trace that may have read the old sink has ended when
// SetTraceSink returns; traces that start meanwhile hold the other count, so the wait ends. A trace never waits.
std::atomic<ITraceSink*> g_sink{nullptr};
std::atomic<unsigned> g_readerSlot{0};
std::atomic<int> g_readers[2] = {0, 0};
std::mutex g_replacing;

void WaitForReadersToLeave() {
    for (int round = 0; round < 2; ++round) {
        const unsigned left = g_readerSlot.fetch_add(1) & 1u;
        // A trace takes a few microseconds: this wait is as short as the longest write in progress.
        while (g_readers[left].load() != 0) std::this_thread::yield();
    }
}

}  // namespace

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

ITraceSink* SetTraceSink(ITraceSink* sink) {
    std::lock_guard lock(g_replacing);
    ITraceSink* const previous = g_sink.exchange(sink);
    WaitForReadersToLeave();
    return previous;
}

void Trace(TraceArea area, const char* format, ...) {
    if (g_sink.load(std::memory_order_relaxed) == nullptr) return;
    std::atomic<int>& readers = g_readers[g_readerSlot.load() & 1u];
    readers.fetch_add(1);
    ITraceSink* const sink = g_sink.load();
    if (sink != nullptr) {
        char text[512];
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        if (n >= 0)
            sink->Write(area,
                        std::string_view(text, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof text - 1)));
    }
    readers.fetch_sub(1);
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
