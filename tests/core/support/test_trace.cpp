#include "core/support/trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace zt::support;

TEST(TraceLog, KeepsTheLastLinesOnePerTraceWithTheirArea) {
    std::FILE* echo = std::tmpfile();
    ASSERT_NE(echo, nullptr);
    TraceLog log(2, echo);
    log.Write(TraceArea::Recognition, "first\n");
    log.Write(TraceArea::Writer, "save: the unit is product 0x4D40, not 0x4D30\r\n");
    log.Write(TraceArea::Device, "GetlangPackType[0]");
    log.Write(TraceArea::Update, "two\nlines");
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
        EXPECT_EQ(capture.Text(), "command 0x04: timed out\nAPPPAPP [4001] 1\n");
        EXPECT_EQ(capture.Lines(TraceArea::Device), std::vector<std::string>{"APPPAPP [4001] 1\n"});
    }
    Trace(TraceArea::Files, "kept %d\n", 2);
    EXPECT_EQ(SetTraceSink(before), &program);
    EXPECT_EQ(program.Text(), "files: kept 1\nfiles: kept 2\n");
}
