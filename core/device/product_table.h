#pragma once
// Everything the program knows per product id, in one table keyed by id: the names, the factory-defaults group,
// what shapes the feature word, the parts that change detection compares, the settings sub-pages and the
// product's traits (DFU family on USB, how the HID search takes it, what caption and log show of its versions,
// ...). Recognition's per-step tables (core/link/recognition_tables.cpp) hold what belongs to one step of it.
#include <cstdint>
#include <span>

namespace zt::device {

// What a product's feature word carries beyond the common bits.
enum FeatureList : std::uint16_t {
    kFeatureAudioBoost10 = 1 << 0,  // bit 10 also from the audio boost flag
    kFeatureHdIntercom11 = 1 << 1,  // bit 11 from HD intercom
    kFeatureHdIntercom11From1_1 = 1 << 2,  // bit 11 from HD intercom from firmware 1.1 on
    kFeatureFmStationGuide12 = 1 << 3,  // bit 12 from FM station guide
    kFeatureSourcePriority14Blend15 = 1 << 4,  // bit 14 from audio source priority, bit 15 from Sorvane Blend
    kFeatureKestlynDorrow13 = 1 << 5,  // bit 13 from Kestlyn Dorrow instead of HD voice
    kFeatureAutoOnOff14Blend15 = 1 << 6,  // bit 14 from auto on/off, bit 15 from Sorvane Blend
    kFeatureKestlynDorrow14 = 1 << 7,  // bit 14 from Kestlyn Dorrow
};

// The parts of a record that change detection compares.
enum ChangePart : std::uint16_t {
    kPartFeatureWord = 1 << 0,  // F: the packed feature words
    kPartBasicWords = 1 << 1,  // W: the ten basic words
    kPartZandrel = 1 << 2,  // Z: the Zandrel VOX pair
    kPartJovrak = 1 << 3,  // J: the Jovrak smart-volume pair
    kPartCamera = 1 << 4,  // C: the four camera words
    kPartTransmit = 1 << 5,  // T: radio transmit gain and audio channel timeout
    kPartSecondFlags = 1 << 6,  // S: the second flag word
    kPartFmAll = 1 << 7,  // FM10: the FM group with all ten presets (only when asked)
    kPartFmSixPresets = 1 << 8,  // FM6: the FM group with presets 1 to 6 (only when asked)
};

struct ChangeRule {
    std::uint16_t parts = 0;
    std::uint16_t partsFrom = 0;  // compared from firmware fromMajor.fromMinor on
    std::uint8_t fromMajor = 0;
    std::uint8_t fromMinor = 0;
};

// The settings sub-pages a product offers (see setting_pages.h).
enum class PagesRule : std::uint8_t {
    None,
    Basic,
    BasicSpeedDial,
    BasicSpeedDialFm,
    BasicSpeedDialFmUnlessFmHidden,
    BasicFmUnlessFmHidden,
    BasicFm,
    SpeedDialOnly,
    BasicSpeedDialAfter1_2,
    BasicSpeedDialAfter4_2,
    BasicFmSpeedDialAfter1_2,
    BasicFmSpeedDialAfter4_2,
};

// Facts about a product that other parts of the program ask about, one bit each.
enum ProductTrait : std::uint32_t {
    // A unit of the chip vendor's DFU family: looked for on USB before the chip vendor's DFU channel is opened.
    kUsbDfuFamily = 1u << 0,
    // The HID search takes the product's interface only when it is the vendor collection (usage page 0xFF00,
    // usage 1).
    kHidVendorCollectionOnly = 1u << 1,
    // The HID search takes the product's single interface even when its capabilities cannot be read.
    kHidAnyInterface = 1u << 2,
    // The FM radio state (shown or hidden) is read with command 26 on the first handle during recognition.
    kFmStateFromCommand26 = 1u << 3,
    // The device caption shows the main module's version as the firmware version.
    kMainModuleVersionShown = 1u << 4,
    // Two modules, each with its own version: the caption shows the second module's version when it differs, the
    // diagnostic log lists both.
    kTwoModuleVersions = 1u << 5,
    // After the notice that the settings backup failed, the firmware update is not started again.
    kNoUpdateRestartAfterBackupFailure = 1u << 6,
    // Two HID interfaces under the product's own id, the main one listed first: the HID search opens both (without
    // a capability check, as for the pairs of ids) and the second goes to the second handle.
    kHidTwoInterfaces = 1u << 7,
    // While the chip vendor's DFU library updates the product, the user is not asked to press and hold a button.
    kNoHoldPromptDuringDfu = 1u << 8,
    // The DFU update first clears the old VOX keys of the product's unit (and its firmware-version key at 3.2).
    kDfuUpdateClearsVox = 1u << 9,
};

struct ProductInfo {
    std::uint16_t id = 0;
    const char* displayName = "";
    const char* fileName = "";  // stem of the product's files and the product field of the server's lists
    std::uint16_t defaults = 0;  // the factory-defaults group, named by its first product id; 0 none
    std::uint16_t featureLists = 0;  // FeatureList bits
    ChangeRule change{};
    PagesRule pages = PagesRule::None;
    std::uint32_t traits = 0;  // ProductTrait bits

    constexpr bool Has(ProductTrait trait) const { return (traits & trait) != 0; }
};

// The whole table, sorted by id.
std::span<const ProductInfo> Products();
// The entry of a product id, nullptr when the table does not hold it.
const ProductInfo* FindProduct(int nProductId);
// True when the table holds nProductId and its entry has trait.
bool ProductHas(int nProductId, ProductTrait trait);

}  // namespace zt::device
