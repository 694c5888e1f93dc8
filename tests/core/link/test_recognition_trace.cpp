// A run that ends without a recognised device writes to the trace which step ended it and with what result.
#include <gtest/gtest.h>

#include <string>

#include "core/support/trace.h"
#include "tests/core/link/recognition_rig.h"

using namespace zt;

TEST(RecognitionTrace, TheStepThatEndedARunIsTraced) {
    struct Case {
        link::DfuRoadOutcome outcome;
        const char* expected;  // nullptr: recognised, no such line
    };
    link::DfuRoadOutcome none;
    link::DfuRoadOutcome camera;
    camera.result = link::kCameraFileMissing;
    link::DfuRoadOutcome extra;  // recognised on the channel, but two of the maker's devices on USB
    extra.result = link::kRecognized;
    extra.usbCount = 2;
    link::DfuRoadOutcome one = extra;
    one.usbCount = 1;
    one.usbIds = {0x4D10, 0};
    one.dfuMatched = 1;
    one.dfuApplicationUnits = 1;
    const Case cases[] = {
        {none, "recognition ended at the DFU channel: no device\n"},
        {camera, "recognition ended at the DFU channel: camera file missing\n"},
        {extra, "recognition ended at the unit count check: more devices\n"},
        {one, nullptr},
    };
    for (const Case& c : cases) {
        test::RecognitionRig rig;
        rig.state.m_nProductId = 0x4D10;
        rig.dfu.outcome = c.outcome;
        support::TraceCapture capture;
        rig.recognize(0, nullptr, 0);
        const std::string trace = capture.Text();
        if (c.expected) EXPECT_NE(trace.find(c.expected), std::string::npos) << trace;
        else EXPECT_EQ(trace.find("recognition ended"), std::string::npos) << trace;
    }
}

TEST(RecognitionTrace, ResultsInWords) {
    EXPECT_EQ(link::RecognitionResultText(link::kMoreDfuDevices), "more DFU devices");
    EXPECT_EQ(link::RecognitionResultText(link::kDeviceMixDiffers), "the two scans disagree");
    EXPECT_EQ(link::RecognitionResultText(42), "result 42");
}
