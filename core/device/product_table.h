#pragma once
// Everything the program knows per product id, in one table keyed by id: the names, the factory-defaults group,
// the lists that shape the feature word, the parts that change detection compares, the settings sub-pages and
// whether the product belongs to the chip vendor's DFU family on USB.
#include <cstdint>
#include <span>

namespace zt::device {

// Lists of products whose feature word carries more than the common bits.
enum FeatureList : std::uint16_t {
    kListA = 1 << 0,  // bit 10 also from the audio boost flag
    kListB = 1 << 1,  // bit 11 from HD intercom
    kListB1 = 1 << 2,  // bit 11 from HD intercom from firmware 1.1 on
    kListC = 1 << 3,  // bit 12 from FM station guide
    kListD = 1 << 4,  // bit 14 from audio source priority, bit 15 from Sorvane Blend
    kListK = 1 << 5,  // bit 13 from Kestlyn Dorrow instead of HD voice
    kListAutoOnOff = 1 << 6,  // bit 14 from auto on/off, bit 15 from Sorvane Blend
    kListKestlynDorrow14 = 1 << 7,  // bit 14 from Kestlyn Dorrow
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

struct ProductInfo {
    std::uint16_t id;
    const char* displayName;
    const char* fileName;  // stem of the product's files and the product field of the server's lists
    std::uint16_t defaults;  // the factory-defaults group, named by its first product id; 0 none
    std::uint16_t featureLists;
    ChangeRule change;
    PagesRule pages;
    bool usbDfuFamily;  // looked for on USB before the chip vendor's DFU channel is opened
};

// The whole table, sorted by id.
std::span<const ProductInfo> Products();
// The entry of a product id, nullptr when the table does not hold it.
const ProductInfo* FindProduct(int nProductId);

}  // namespace zt::device
