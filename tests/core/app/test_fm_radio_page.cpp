#include <gtest/gtest.h>

#include "core/app/fm_radio_page.h"
#include "core/device/product_table.h"
#include "core/device/setting_pages.h"
#include "core/link/page_writers.h"
#include "core/text/localized.h"

using namespace zt;
using namespace zt::app;

namespace {

enum class Outcome { Taken, Range, Invalid };

}  // namespace

TEST(FmRadioPage, TypedFrequencies) {
    struct Case {
        int region;
        const char* text;
        Outcome outcome;
        int value;  // when taken
    } cases[] = {
        // Decimal text, not binary floating point: 76.35 is 7635 hundredths and rounds up.
        {0, "76.35", Outcome::Taken, 7640},
        {0, "108.00", Outcome::Taken, 10800},
        {0, "88.04", Outcome::Taken, 8800},
        {0, "88.05", Outcome::Taken, 8810},
        {0, "  98.5", Outcome::Taken, 9850},
        {0, "98.55", Outcome::Taken, 9860},
        {0, "98.549", Outcome::Taken, 9850},  // digits past the second decimal are dropped before rounding
        {0, "76,35", Outcome::Taken, 7640},  // a decimal comma
        {0, "76", Outcome::Taken, 7600},
        {0, "75.9", Outcome::Range, 0},
        {0, "75.94", Outcome::Range, 0},
        {0, "75.95", Outcome::Taken, 7600},
        {0, "108.1", Outcome::Range, 0},
        {0, "", Outcome::Range, 0},
        {0, "abc", Outcome::Range, 0},
        {0, "1e2", Outcome::Range, 0},  // no exponent: 1 MHz, not 100 MHz
        {0, "-88.0", Outcome::Range, 0},
        {0, "99999999999999999999", Outcome::Range, 0},
        {1, "87.5", Outcome::Taken, 8750},
        {1, "107.9", Outcome::Taken, 10790},
        {1, "87.4", Outcome::Range, 0},
        {1, "108.0", Outcome::Range, 0},
        {1, "87.6", Outcome::Invalid, 0},
        {2, "87.5", Outcome::Taken, 8750},
        {2, "108.0", Outcome::Taken, 10800},
        {2, "87.4", Outcome::Range, 0},
        {2, "108.1", Outcome::Range, 0},
        {3, "107.9", Outcome::Taken, 10790},
        {3, "88.0", Outcome::Invalid, 0},
        {4, "87.5", Outcome::Taken, 8750},
        {4, "108.1", Outcome::Range, 0},
        {5, "76.0", Outcome::Taken, 7600},
        {5, "95.0", Outcome::Taken, 9500},
        {5, "95.1", Outcome::Range, 0},
        {5, "75.9", Outcome::Range, 0},
        // A region outside the table is judged by the Worldwide band.
        {7, "76.0", Outcome::Taken, 7600},
        {-1, "108.0", Outcome::Taken, 10800},
        {7, "75.9", Outcome::Range, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("region ") + std::to_string(c.region) + " \"" + c.text + "\"");
        const TypedFmFrequency typed = CheckTypedFmFrequency(c.text, c.region, 0);
        EXPECT_EQ(typed.accepted, c.outcome == Outcome::Taken);
        if (c.outcome == Outcome::Taken) {
            EXPECT_EQ(typed.value, c.value);
        } else if (c.outcome == Outcome::Invalid) {
            EXPECT_EQ(typed.message, "FM Radio preset is not valid. Enter valid value again.");
        } else {
            EXPECT_NE(typed.message.find(" MHz and "), std::string::npos);
        }
    }
}

TEST(FmRadioPage, RangeMessageNamesTheBandAsDecimalText) {
    EXPECT_EQ(CheckTypedFmFrequency("50", 1, 0).message,
              "FM Radio preset should be between 87.5 MHz and 107.9 MHz. Enter valid value again.");
    EXPECT_EQ(CheckTypedFmFrequency("50", 9, 0).message,
              "FM Radio preset should be between 76.0 MHz and 108.0 MHz. Enter valid value again.");
    EXPECT_EQ(CheckTypedFmFrequency("50", 5, 2).message,
              "FM-Radio-Voreinstell. muss zw. 76.0 MHz u. 95.0 MHz liegen. Gültigen Wert eingeben.");
    // Every language names both limits; a language index outside 0..12 speaks English.
    for (int language = 0; language < text::kLanguageCount; ++language) {
        const std::string message = CheckTypedFmFrequency("", 4, language).message;
        EXPECT_NE(message.find("87.5"), std::string::npos) << language;
        EXPECT_NE(message.find("108.0"), std::string::npos) << language;
        EXPECT_EQ(message.find('%'), std::string::npos) << language;
    }
    EXPECT_EQ(CheckTypedFmFrequency("", 4, 13).message, CheckTypedFmFrequency("", 4, 0).message);
}

TEST(FmRadioPage, FrequencyText) {
    EXPECT_EQ(FormatFmFrequency(9850), "98.5");
    EXPECT_EQ(FormatFmFrequency(10790), "107.9");
    EXPECT_EQ(FormatFmFrequency(7600), "76.0");
    EXPECT_EQ(FormatFmFrequency(8755), "87.6");
}

TEST(FmRadioPage, SpinCorrectsTheGridAndWraps) {
    struct Case {
        int region;
        int stored;
        int delta;  // one arrow click, kept inside the spin's range as the spin does
        int value;
    } cases[] = {
        {1, 8750, +10, 8770},  // 87.5 -> 87.7 on the 0.2 MHz grid
        {1, 8770, -10, 8750},
        {1, 10790, +10, 8750},  // past the top: the bottom
        {1, 8750, -10, 10790},  // past the bottom: the top
        {0, 10800, +10, 7600},
        {0, 7600, -10, 10800},
        {0, 9850, +10, 9860},
        {5, 9500, +10, 7600},
        {4, 8750, +100, 8850},
    };
    for (const Case& c : cases) {
        const FmSpinRange range = GetFmSpinRange(c.region);
        const int position = std::clamp(c.stored + c.delta, range.lowest, range.highest);
        EXPECT_EQ(FmSpinValue(c.region, c.stored, position), c.value)
            << "region " << c.region << " from " << c.stored << " by " << c.delta;
    }
    EXPECT_EQ(GetFmSpinRange(1).lowest, 8749);
    EXPECT_EQ(GetFmSpinRange(1).highest, 10791);
}

TEST(FmRadioPage, TickedPresetStartsAtItsNearestNeighbourBelowFirst) {
    std::array<int, kFmPresetCount> presets{};
    std::array<bool, kFmPresetCount> ticked{};
    presets[1] = 9000, ticked[1] = true;
    presets[7] = 10100, ticked[7] = true;
    EXPECT_EQ(FmTickedPresetStart(presets, ticked, 4, 0), 9000);
    EXPECT_EQ(FmTickedPresetStart(presets, ticked, 0, 0), 9000);  // none below: the first above
    ticked[1] = false;
    EXPECT_EQ(FmTickedPresetStart(presets, ticked, 4, 0), 10100);
    ticked[7] = false;
    EXPECT_EQ(FmTickedPresetStart(presets, ticked, 4, 1), 8750);  // none at all: the band's lowest
}

TEST(FmRadioPage, RegionChangeEmptiesThePresetsItRefuses) {
    device::CDeviceData d;
    d.m_naFMRadioPreset = {7600, 9000, 9500, 9510, 10800, 0, 8770, 8760, 0, 0};
    EXPECT_EQ(ClearFmPresetsInvalidFor(d, 5), 2);  // Japan: nothing above 95.0 MHz
    EXPECT_EQ(d.m_naFMRadioPreset, (std::array<int, 10>{7600, 9000, 9500, 0, 0, 0, 8770, 8760, 0, 0}));
    EXPECT_EQ(ClearFmPresetsInvalidFor(d, 1), 4);  // Americas: 87.5 ... 107.9 on the 0.2 MHz grid
    EXPECT_EQ(d.m_naFMRadioPreset, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 8770, 0, 0, 0}));
    // An unknown region keeps every preset the widest band holds.
    d.m_naFMRadioPreset = {7600, 10800, 9000, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ClearFmPresetsInvalidFor(d, 6), 0);
}

TEST(FmRadioPage, ProductsAndTheirPresets) {
    EXPECT_TRUE(HasFmRadioPage(0x4210));
    EXPECT_TRUE(HasFmRadioPage(0x5050));
    EXPECT_FALSE(HasFmRadioPage(0x6800));
    EXPECT_EQ(FmPresetCount(0x6010), 6);
    EXPECT_EQ(FmPresetCount(0x3110), 10);
    EXPECT_FALSE(ShowsFmRegionChoice(0x3128));
    EXPECT_TRUE(ShowsFmRegionChoice(0x3110));
    EXPECT_TRUE(IsKnownFmRegion(5));
    EXPECT_FALSE(IsKnownFmRegion(6));
    EXPECT_FALSE(IsKnownFmRegion(-1));
}

// A product whose sub-pages include the FM radio has the page, and saving it reaches the device: by its HID items
// or by the key of its unit on the DFU channel. The page's products and the writer's plans come from one table.
TEST(FmRadioPage, EveryProductOfferingTheFmSubPageHasThePageAndAWayToSaveIt) {
    int offering = 0;
    for (const device::ProductInfo& product : device::Products()) {
        int count = 0, sel = 0;
        device::SettingPageKinds kinds{};
        device::GetSettingPages(product.id, 9, 9, count, kinds, sel, device::FmRadioState::kShown);
        const bool offersFm =
            std::find(kinds.begin(), kinds.begin() + count, device::SettingPageKind::kFmRadio) != kinds.begin() + count;
        if (!offersFm) continue;
        ++offering;
        EXPECT_TRUE(HasFmRadioPage(product.id)) << std::hex << product.id;
        const bool writes = link::GetFmWritePlan(product.id).carrier == link::FmWritePlan::Carrier::Hid ||
                            link::WritesFmRadioKey(product.id);
        EXPECT_TRUE(writes) << std::hex << product.id;
    }
    EXPECT_GT(offering, 0);
}
