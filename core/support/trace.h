#pragma once
// The program's developer trace: short printf-style lines naming a step and, on failure, its reason. Each line
// belongs to an area of the program. Where the lines go is decided once by the program: it hands a sink to
// SetTraceSink at start (a TraceLog that keeps the recent lines for the diagnostic log, and copies them to
// standard error when asked), tests hand theirs (a TraceCapture). Without a sink nothing is formatted.
#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zt::support {

enum class TraceArea {
    Device,  // the device record: feature words, language codes, getters
    Link,  // HID transport, HID search and the chip vendor's DFU channel
    Recognition,  // the recognition routines and their queries
    Writer,  // the settings writers (SAVE, FM radio, speed dial, defaults)
    Update,  // firmware update, restore and program update
    Files,  // configuration, settings archives, key files
    Window,  // the user-interface layer
};

// "device", "link", "recognition", ...
std::string_view TraceAreaName(TraceArea area);

class ITraceSink {
  public:
    virtual ~ITraceSink() = default;
    // Any thread. text is the formatted trace as its writer wrote it (line end or not).
    virtual void Write(TraceArea area, std::string_view text) = 0;
};

// The sink every Trace call of the process writes to; nullptr (the start) discards them. The caller keeps the
// sink alive until it is replaced. Returns the sink it replaces, once no trace of any thread writes to it any
// more: it may be destroyed then. A sink's Write must not call SetTraceSink.
ITraceSink* SetTraceSink(ITraceSink* sink);

// One trace in area; formats only while a sink is set. Longer traces are cut at 511 characters.
void Trace(TraceArea area, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The program's sink: keeps the last maxLines traces, each as one line "area: text", for the diagnostic log,
// and copies each to echo (standard error when asked) as it comes. The device record's lines (a getter writes
// one on every call, so a drawn settings list writes hundreds) go to the echo only: kept, they would push the
// steps and reasons out of the log.
class TraceLog final : public ITraceSink {
  public:
    explicit TraceLog(std::size_t maxLines = 500, std::FILE* echo = nullptr);
    void Write(TraceArea area, std::string_view text) override;
    // The kept lines, oldest first, each ended by '\n'.
    std::string Text() const;

  private:
    const std::size_t maxLines_;
    std::FILE* const echo_;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

// Standard error when the environment variable ZARN_TESSIVAR_TRACE is "1", else nothing.
std::FILE* TraceEchoFromEnvironment();
inline constexpr const char* kTraceEnvironmentVariable = "ZARN_TESSIVAR_TRACE";

// For tests: collects every trace while it lives (it is the process's sink meanwhile) and puts the sink before
// it back when it ends.
class TraceCapture final : public ITraceSink {
  public:
    TraceCapture();
    ~TraceCapture() override;
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    void Write(TraceArea area, std::string_view text) override;
    // Every trace so far, concatenated as written.
    std::string Text() const;
    // The traces of one area, in order.
    std::vector<std::string> Lines(TraceArea area) const;
    void Clear();

  private:
    struct Entry {
        TraceArea area;
        std::string text;
    };
    ITraceSink* previous_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace zt::support
