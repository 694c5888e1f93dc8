// A restore puts the backed-up record back during recognition; the recognition that follows must read every value
// it wrote as it was written. One product of each write script, over the simulated bus.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/link/hid_transport.h"
#include "core/link/recognition_tables.h"
#include "tests/core/link/recognition_rig.h"

using namespace zt;
using namespace zt::link;
using test::RecognitionRig;

namespace {

// What a product's write puts on the device, as the record's fields.
enum RoundTripField : std::uint32_t {
    kRtW0 = 1u << 0,  // basic words 0..9 are bits 0..9
    kRtFeature = 1u << 10,
    kRtAutoStart = 1u << 11,
    kRtVox = 1u << 12,
    kRtSmart = 1u << 13,
    kRtCam0 = 1u << 14,  // camera words 0..3 are bits 14..17
    kRtFm10 = 1u << 18,
    kRtFm6 = 1u << 19,
    kRtSpeedDial = 1u << 20,
};
constexpr std::uint32_t RtWords(int first, int last) {
    std::uint32_t bits = 0;
    for (int k = first; k <= last; ++k) bits |= kRtW0 << k;
    return bits;
}
constexpr std::uint32_t kRtW1 = RtWords(1, 1);
constexpr std::uint32_t kRtW2 = RtWords(2, 2);
constexpr std::uint32_t kRtCams = kRtCam0 * 0xF;

// The restored record holds a number of 20 characters, an empty one and a short one; the device held three others
// before, so that the empty one is seen to be written too.
const std::array<std::string, 3> kRestoredNumbers = {"+4917612345678901234", "", "*31#112"};
constexpr const char* kHeldNumber = "0301234567";

const std::uint8_t kSettingItems[] = {ITEM_SMART_VOLUME, ITEM_BASIC_WORDS,    ITEM_CAMERA_WORDS,   ITEM_VOX_18,
                                      ITEM_VOX_20,       ITEM_VOX_23,         ITEM_CAMERA_WORDS_2, ITEM_QUOV_VOLUME,
                                      ITEM_QUOV_CHANNEL, ITEM_BASIC_WORDS_QCC};

// Every setting word the device holds turned round, the FM block given other values.
void HoldOtherSettings(const sim::SimProduct& p) {
    for (sim::SimCommandDevice* d : {p.main.get(), p.second.get()}) {
        if (!d) continue;
        for (std::uint8_t item : kSettingItems)
            if (auto words = d->item(item)) {
                if (item == ITEM_BASIC_WORDS) words->resize(10);  // all ten, for the products that keep ten
                for (auto& w : *words) w = static_cast<std::uint16_t>(~w);
                d->setItem(item, *words);
            }
        for (std::uint8_t item : {ITEM_FM_RADIO, ITEM_FM_RADIO_QCC})
            if (auto words = d->item(item); words && words->size() > 3) {
                auto& fm = *words;
                fm[1] = static_cast<std::uint16_t>(fm[1] == 9870 ? 9880 : 9870);
                fm[2] = static_cast<std::uint16_t>(fm[2] == 3 ? 4 : 3);
                for (std::size_t k = 3; k + 2 < fm.size(); ++k) fm[k] = static_cast<std::uint16_t>(fm[k] + 10 * k);
                fm[fm.size() - 2] = static_cast<std::uint16_t>(!fm[fm.size() - 2]);
                fm.back() = static_cast<std::uint16_t>((fm.back() + 1) % 6);
                d->setItem(item, fm);
            }
    }
    if (p.airoha) {
        auto block = p.airoha->block(3);
        for (std::size_t k = 0; k < 6 && k < block.size(); ++k) block[k] = static_cast<std::uint8_t>(~block[k]);
        p.airoha->setBlock(3, block);
    }
}

// The three numbers the device holds.
void HoldNumbers(const sim::SimProduct& p, const std::string& number) {
    const std::vector<std::uint16_t> units(number.begin(), number.end());
    switch (GetSpeedDialRead(p.productId)) {
        case SpeedDialRead::Airoha:
            for (std::uint8_t k = 0; k < 3; ++k) p.airoha->setBlock(5 + k, {number.begin(), number.end()});
            break;
        case SpeedDialRead::Items55:
            for (std::uint8_t k = 0; k < 3; ++k) p.main->setItem(ITEM_SPEED_DIAL_QCC_1 + k, units);
            break;
        case SpeedDialRead::Items90:
            for (std::uint8_t k = 0; k < 3; ++k) p.main->setItem(ITEM_SPEED_DIAL_1 + k, units);
            break;
        case SpeedDialRead::None: break;
    }
}

std::optional<device::CDeviceData> Recognized(RecognitionRig& rig, const device::CDeviceData* record = nullptr) {
    if (rig.recognize(4, record) != kRecognized) return std::nullopt;
    return rig.state.m_data;
}

// The record's values of one field as text, to compare and to show.
std::string FieldOf(const device::CDeviceData& d, std::uint32_t field) {
    auto list = [](auto begin, auto end) {
        std::string text;
        for (auto it = begin; it != end; ++it) text += std::to_string(*it) + " ";
        return text;
    };
    for (int k = 0; k < 10; ++k)
        if (field == (kRtW0 << k)) return std::to_string(d.m_naBasicSettingWujarn[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 4; ++k)
        if (field == (kRtCam0 << k)) return std::to_string(d.m_naBasicSettingJexavoCamera[static_cast<std::size_t>(k)]);
    switch (field) {
        case kRtFeature: return std::to_string(d.PackFeatureWord());
        case kRtAutoStart: return std::to_string(d.PackAutoStartRecordingWord());
        case kRtVox: return std::to_string(d.m_naBasicSettingZandrelVOXSensitivity[0]);
        case kRtSmart: return std::to_string(d.m_naBasicSettingJovrakSmartVolumeControl[0]);
        case kRtFm10:
        case kRtFm6: {
            const auto presets = d.m_naFMRadioPreset.begin() + (field == kRtFm6 ? 6 : 10);
            return std::to_string(d.m_nFMRadioCurrentFrequency) + " " + std::to_string(d.m_nFMRadioCurrentPreset) +
                   " [" + list(d.m_naFMRadioPreset.begin(), presets) + "] " + std::to_string(d.m_nFMRadioRDS) + " " +
                   std::to_string(d.m_nFMRadioRegion);
        }
        case kRtSpeedDial:
            return "[" + d.m_strSpeedDial[0] + "] [" + d.m_strSpeedDial[1] + "] [" + d.m_strSpeedDial[2] + "]";
        default: return "?";
    }
}

TEST(RestoredRecordRoundTrip, EveryWrittenSettingReadsBackAsWritten) {
    struct Case {
        std::uint16_t product;
        std::uint32_t fields;
        std::optional<sim::SimFirmware> firmware;  // the device's and so the record's; else the product's newest
    } cases[] = {
        {0x4210, RtWords(0, 2) | kRtFm10 | kRtSpeedDial, sim::SimFirmware{1, 0}},
        {0x4210, RtWords(0, 9) | kRtFm10 | kRtSpeedDial, sim::SimFirmware{1, 2}},
        {0x4310, RtWords(0, 9) | kRtFm10 | kRtSpeedDial, {}},
        {0x3560, RtWords(0, 1), {}},
        {0x3570, RtWords(0, 0), {}},
        {0x3110, RtWords(0, 1), sim::SimFirmware{2, 0}},
        {0x3110, RtWords(0, 3), sim::SimFirmware{2, 1}},
        {0x3146, RtWords(0, 3), {}},
        {0x3112, RtWords(0, 2), sim::SimFirmware{2, 9}},
        {0x3112, RtWords(0, 3), sim::SimFirmware{3, 0}},
        {0x3128, RtWords(0, 3), {}},
        {0x3127, RtWords(0, 1), {}},
        {0x6461, kRtSpeedDial, {}},
        {0x4D16, RtWords(0, 1) | kRtFm10 | kRtSpeedDial, {}},
        {0x3340, kRtFeature | kRtW1 | kRtSpeedDial, {}},
        {0x5590, kRtFeature | kRtW1 | kRtFm10 | kRtSpeedDial, {}},
        {0x6038, kRtFeature | kRtW1 | kRtFm10 | kRtSpeedDial | kRtVox, {}},
        {0x4D06, RtWords(0, 1) | kRtSpeedDial, {}},
        {0x6801, RtWords(0, 2), {}},
        {0x6800, RtWords(0, 2) | kRtSpeedDial, {}},
        {0x6804, RtWords(0, 2) | kRtSpeedDial, {}},
        {0x6811, RtWords(0, 2) | kRtSpeedDial, {}},
        {0x6510, RtWords(0, 1) | kRtFm10 | kRtSpeedDial, {}},
        {0x3150, RtWords(0, 1) | kRtFm10, {}},
        {0x3170, RtWords(0, 3), {}},
        {0x3134, RtWords(0, 3), sim::SimFirmware{1, 0}},
        {0x3232, 0, {}},
        {0x3156, RtWords(0, 3), {}},
        {0x3154, RtWords(0, 4), {}},
        {0x3320, RtWords(0, 3), {}},
        {0x5424, kRtFeature | kRtW1 | kRtVox | kRtSmart | kRtFm10 | kRtSpeedDial, {}},
        {0x5576, kRtFeature | kRtAutoStart | kRtFm10 | kRtSpeedDial, {}},
        {0x5520, kRtFeature | kRtVox | kRtFm10 | kRtSpeedDial, {}},
        {0x5623, kRtFeature | kRtVox | kRtFm10 | kRtSpeedDial, {}},
        {0x5622, kRtFeature | kRtSmart | kRtVox | kRtFm10 | kRtSpeedDial, {}},
        {0x5510, kRtFeature | kRtCam0 | kRtCam0 << 1 | kRtFm10 | kRtSpeedDial, sim::SimFirmware{1, 9}},
        {0x5510, kRtFeature | kRtCams | kRtFm10 | kRtSpeedDial, sim::SimFirmware{2, 0}},
        {0x5580, kRtFeature | kRtW1 | kRtFm10 | kRtSpeedDial, {}},
        {0x3300, kRtFeature | kRtW1 | kRtSpeedDial, {}},
        {0x6310, kRtFeature | kRtW1, {}},
        {0x3070, kRtFeature | kRtW1 | kRtFm10, {}},
        {0x5560, kRtFeature | kRtFm10, {}},
        {0x5562, kRtFeature | kRtFm10, {}},
        {0x5564, kRtFeature | kRtW1, {}},
        {0x5410, kRtFeature | kRtVox | kRtSmart | kRtSpeedDial, {}},
        {0x5412, kRtFeature | kRtVox | kRtSmart | kRtFm10 | kRtSpeedDial, {}},
        {0x6010, kRtFeature | kRtW2 | kRtVox | kRtFm6 | kRtSpeedDial, {}},
        {0x6020, kRtFeature | kRtVox | kRtSpeedDial, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product);
        // The backup: what the device reads as after every setting changed.
        RecognitionRig other;
        auto source = other.add(c.product);
        if (c.firmware) sim::setSimulatedFirmware(source, *c.firmware);
        HoldOtherSettings(source);
        auto backup = Recognized(other);
        ASSERT_TRUE(backup);
        backup->m_strSpeedDial = kRestoredNumbers;

        RecognitionRig rig;
        auto p = rig.add(c.product);
        if (c.firmware) sim::setSimulatedFirmware(p, *c.firmware);
        HoldNumbers(p, kHeldNumber);
        const auto held = Recognized(rig);
        ASSERT_TRUE(held);
        ASSERT_TRUE(Recognized(rig, &*backup));
        const auto back = Recognized(rig);
        ASSERT_TRUE(back);

        std::uint32_t unchanged = 0;
        for (std::uint32_t field = 1; field <= kRtSpeedDial; field <<= 1) {
            const std::string restored = FieldOf(*backup, field), before = FieldOf(*held, field),
                              after = FieldOf(*back, field);
            if (c.fields & field) {
                // A value the device already held would not show that it was written.
                EXPECT_NE(restored, before) << "field bit " << std::dec << field;
                EXPECT_EQ(after, restored) << "field bit " << std::dec << field;
            } else if (after == before) {
                unchanged |= field;
            }
        }
        // What the product does not write stays as the device held it. Left out: the basic words, which a write
        // of the feature word or of fewer words may replace, and the FM block's other form.
        std::uint32_t kept = ~c.fields & ~RtWords(0, 9) & (kRtSpeedDial * 2 - 1);
        if (c.fields & (kRtFm10 | kRtFm6)) kept &= ~(kRtFm10 | kRtFm6);
        EXPECT_EQ(unchanged & kept, kept);
    }
}

}  // namespace
