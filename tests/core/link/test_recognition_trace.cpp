// A run that ends without a recognised device writes to the trace which step ended it and with what result; one
// that recognises a device over HID writes what it found.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/support/trace.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/support/trace_steps.h"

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

// A device read over HID leaves one line with its product, firmware, hardware and address; a run that ends on the HID
// road without a device says why, and never that it found one.
TEST(RecognitionTrace, TheHidRoadTracesTheDeviceItFoundOrWhyItFoundNone) {
    struct Case {
        const char* name;
        std::uint16_t product;
        std::function<void(sim::SimProduct&)> setUp;
        std::vector<std::string> steps;
        bool found;
    };
    const Case cases[] = {
        {"0x5530 recognised",
         0x5530,
         [](sim::SimProduct&) {},
         {"HID: product 0x5530, firmware 1.2.0.0.0, hardware variant 0, address 001B2C[3D5530]"},
         true},
        {"0x5510 recognised",
         0x5510,
         [](sim::SimProduct& p) {
             sim::setSimulatedFirmware(p, {3, 4});
         },
         {"HID: product 0x5510, firmware 3.4.0.0.0, hardware variant 0, address 001B2C[3D5510]"},
         true},
        {"a pair that reads its hardware version",
         0x4210,
         [](sim::SimProduct&) {},
         {"HID: product 0x4210, firmware 1.2.0.0.0, hardware variant 2, H/W v1.0, address 001B2C[3D4210] _ "
          "001B2C[3D4220]"},
         true},
        {"0x5530 silent",
         0x5530,
         [](sim::SimProduct& p) { p.main->setSilent(true); },
         {"recognition ended at the HID read (the device went away): no device"},
         false},
        {"the partner's edition",
         0x4210,
         [](sim::SimProduct& p) { p.main->setItem(link::ITEM_HARDWARE_EDITION, {27}); },
         {"recognition ended at the HID read: the partner's edition is refused"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RecognitionRig rig;
        auto p = rig.add(c.product);
        c.setUp(p);
        support::TraceCapture capture;
        rig.recognize();
        const auto lines = capture.Lines(support::TraceArea::Recognition);
        EXPECT_TRUE(test::TracedInOrder(lines, c.steps));
        if (!c.found) {
            EXPECT_TRUE(test::NotTraced(lines, "HID: product"));
        }
    }
}

TEST(RecognitionTrace, ResultsInWords) {
    EXPECT_EQ(link::RecognitionResultText(link::kMoreDfuDevices), "more DFU devices");
    EXPECT_EQ(link::RecognitionResultText(link::kDeviceMixDiffers), "the two scans disagree");
    EXPECT_EQ(link::RecognitionResultText(42), "result 42");
}

// A restore hands the backed-up record to the recognition, which writes its speed-dial numbers to an Airoha
// headset of this group. The diagnostic log that the user sends to the maker ends with the trace, so the trace says
// whether each number is set and how long it is, never a digit of it.
TEST(RecognitionTrace, TheRestoredSpeedDialNumbersAreTracedWithoutTheirDigits) {
    struct Case {
        std::uint16_t product;
        std::array<std::string, 3> numbers;
        std::string line;
        std::vector<std::string> digits;  // none of them may be traced
    };
    const std::array<std::string, 3> three = {"+4915112345678", "5550199", "0044207946"};
    const std::vector<std::string> threeDigits = {"+4915112345678", "12345678",   "5550199",
                                                  "55501",          "0044207946", "207946"};
    const Case cases[] = {
        {0x6800, three, "SPEED DIAL, 1=[set, 14 characters], 2=[set, 7 characters] 3=[set, 10 characters]",
         threeDigits},
        {0x6804, three, "SPEED DIAL, 1=[set, 14 characters], 2=[set, 7 characters] 3=[set, 10 characters]",
         threeDigits},
        // A character is one however many bytes it takes; an empty number is told apart from a set one.
        {0x6811,
         {"12\xC3\xA9\xE2\x82\xAC", "", "5"},
         "SPEED DIAL, 1=[set, 4 characters], 2=[empty] 3=[set, 1 character]",
         {"12\xC3\xA9", "\xE2\x82\xAC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.product);
        test::RecognitionRig rig;
        rig.add(c.product);
        device::CDeviceData record;
        record.m_strSpeedDial = c.numbers;
        support::TraceCapture capture;
        ASSERT_EQ(rig.recognize(4, &record), link::kRecognized);
        EXPECT_TRUE(test::TracedInOrder(capture.Lines(support::TraceArea::Writer), {c.line}));
        const std::vector<std::string> all = {capture.Text()};
        for (const std::string& digits : c.digits) EXPECT_TRUE(test::NotTraced(all, digits));
    }
}
