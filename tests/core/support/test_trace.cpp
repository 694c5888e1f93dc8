/*
 * Tests where trace lines go: a log that keeps the last few lines and echoes to a file, a capture
 * that takes over for a while, and the swap of the process-wide sink. SetTraceSink returns the
 * sink it replaces, and each test uses that to put the earlier one back. The last test swaps sinks
 * while another thread is tracing, because the owner may destroy a sink as soon as it has been
 * replaced.
 */
#include "core/support/trace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

using namespace zt::support;

TEST(TraceLog, KeepsTheLastLinesOnePerTraceWithTheirArea) {
    std::FILE* echo = std::tmpfile();
    ASSERT_NE(echo, nullptr);
    // Room for two lines, with every line also copied to the temporary file.
    TraceLog log(2, echo);
    log.Write(TraceArea::Recognition, "first\n");
    log.Write(TraceArea::Writer, "save: the unit is product 0x4D40, not 0x4D30\r\n");
    log.Write(TraceArea::Device, "GetlangPackType[0]");
    log.Write(TraceArea::Update, "two\nlines");
    // Line ends are cut and an inner one becomes a blank, so one trace stays one line. The device
    // line is left out and takes no room either: had it counted, the writer line would have been
    // pushed out.
    EXPECT_EQ(log.Text(), "writer: save: the unit is product 0x4D40, not 0x4D30\nupdate: two lines\n");

    // The echo has every line, the dropped one and the device record's too.
    std::rewind(echo);
    std::string echoed(256, '\0');
    echoed.resize(std::fread(echoed.data(), 1, echoed.size(), echo));
    std::fclose(echo);
    EXPECT_EQ(echoed,
              "recognition: first\nwriter: save: the unit is product 0x4D40, not 0x4D30\ndevice: GetlangPackType[0]\n"
              "update: two lines\n");
}

TEST(TraceCapture, TakesTheProcessTracesWhileItLivesAndPutsTheSinkBeforeItBack) {
    TraceLog program;
    ITraceSink* const before = SetTraceSink(&program);
    Trace(TraceArea::Files, "kept %d\n", 1);
    {
        TraceCapture capture;
        Trace(TraceArea::Link, "command 0x%02X: %s\n", 4, "timed out");
        Trace(TraceArea::Device, "APPPAPP [%04X] %d\n", 0x4001, 1);
        // The capture keeps the text as formatted, with no area in front, and includes device
        // traces.
        EXPECT_EQ(capture.Text(), "command 0x04: timed out\nAPPPAPP [4001] 1\n");
        EXPECT_EQ(capture.Lines(TraceArea::Device), std::vector<std::string>{"APPPAPP [4001] 1\n"});
    }
    Trace(TraceArea::Files, "kept %d\n", 2);
    EXPECT_EQ(SetTraceSink(before), &program);
    // Nothing traced during the capture is here, because a capture replaces the earlier sink and
    // does not pass lines on.
    EXPECT_EQ(program.Text(), "files: kept 1\nfiles: kept 2\n");
}

namespace {

// A sink its owner destroys as soon as it was replaced; it counts the writes that come after it was replaced.
class ReplacedSink final : public ITraceSink {
  public:
    explicit ReplacedSink(std::atomic<int>& lateWrites) : lateWrites_(lateWrites) {}
    void Write(TraceArea, std::string_view text) override {
        if (replaced.load()) lateWrites_.fetch_add(1);
        last_.assign(text);  // a plain member: a write into a destroyed sink is a race and a use after free
    }
    std::atomic<bool> replaced{false};

  private:
    std::atomic<int>& lateWrites_;
    std::string last_;
};

void Retire(ITraceSink* sink) {
    ASSERT_NE(sink, nullptr);
    // The cast holds only because every sink given to this function was created as a ReplacedSink
    // by the test below.
    auto* replaced = static_cast<ReplacedSink*>(sink);
    // Set before the delete, so a write still on its way is counted as late.
    replaced->replaced = true;
    delete replaced;
}

}  // namespace

TEST(Trace, ASinkReplacedWhileAWorkerTracesIsNoLongerInUseOnceSetTraceSinkReturns) {
    std::atomic<int> lateWrites{0};
    ITraceSink* const before = SetTraceSink(new ReplacedSink(lateWrites));
    std::atomic<bool> done{false};
    std::atomic<int> traces{0};
    std::thread worker([&] {
        while (!done.load()) {
            Trace(TraceArea::Update, "chunk at %d of %s\n", traces.load(), "the image");
            traces.fetch_add(1);
        }
    });
    while (traces.load() == 0) std::this_thread::yield();
    // The new sink is in place before the old one is destroyed. Many rounds make it likely that
    // some swap meets a write in progress, which SetTraceSink has to wait out.
    for (int i = 0; i < 2000; ++i) Retire(SetTraceSink(new ReplacedSink(lateWrites)));
    done = true;
    worker.join();
    // The worker has ended, so the last test sink can go and the original comes back.
    Retire(SetTraceSink(before));
    EXPECT_EQ(lateWrites.load(), 0);
    EXPECT_GT(traces.load(), 0);
}
