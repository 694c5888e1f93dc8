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
    // In Russian the settings list gives its value column 30 pixels of the label column, for the product's longer
    // values.
    kWideValueColumnInRussian = 1u << 10,
    // The firmware version has four parts, type.build.major.minor, wherever it is read, compared or shown.
    kFourPartVersion = 1u << 11,
    // A successful firmware update ends with the advice to clear the unit's pairing list.
    kClearPairingAdviceAfterUpdate = 1u << 12,
    // The server's version of the product's firmware carries a build number that the check for newer firmware
    // weighs.
    kFirmwareBuildNumbers = 1u << 13,
    // A unit of the product found in its DFU mode is recognised under its own application id.
    kKeepsOwnIdInDfuMode = 1u << 14,
    // The DFU update checks the file's identity tag against the product the window shows, not the unit's record.
    kDfuTagOfWindowProduct = 1u << 15,
    // Block 2 of the product's firmware container is the camera's image (camera group update).
    kCameraImageInBlock2 = 1u << 16,
    // Block 1 of the product's firmware container is the Quov module's image (Quov update; else block 2).
    kQuovImageInBlock1 = 1u << 17,
    // The camera group update tells the unit to finish at once, without the press-and-hold wait.
    kFinishesWithoutHoldWait = 1u << 18,
    // A Kuzmarl-family headset with a camera: its container holds the camera's block before the module's.
    kKuzmarlCamera = 1u << 19,
    // After the transfer the voice-prompt language is set in the Z-VEK form.
    kVoicePromptLanguageZvekForm = 1u << 20,
    // After the transfer the voice-prompt storage is checked for its mount and the language set in the
    // Prasken form.
    kVoicePromptLanguagePraskenForm = 1u << 21,
    // The Kuzmarl family update sets no voice-prompt language on the product.
    kNoVoicePromptLanguage = 1u << 22,
    // After the Quov headset's transfer the chosen language is also written as its configuration item.
    kQuovHeadsetLanguageItem = 1u << 23,
};

// A firmware version, major.minor; 0.0 stands for every firmware.
struct FirmwareFloor {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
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
    FirmwareFloor restoreFrom{};  // the oldest firmware whose settings backup the restore page takes back
    // A product whose second interface reports an id of its own: that id. The HID search opens the pair into two
    // handles and reports the unit under the product's id. 0: none.
    std::uint16_t pairedInterfaceId = 0;

    constexpr bool Has(ProductTrait trait) const { return (traits & trait) != 0; }
};

// The product the program assumes until a unit names its own, QELVO: the welcome page's NEXT sets it before
// recognition, and a DFU-family unit whose product id key cannot be read is taken for it.
inline constexpr int kAssumedProductId = 0x4D10;

// The whole table, sorted by id.
std::span<const ProductInfo> Products();
// The entry of a product id, nullptr when the table does not hold it.
const ProductInfo* FindProduct(int nProductId);
// True when the table holds nProductId and its entry has trait.
bool ProductHas(int nProductId, ProductTrait trait);
// The product of a pair of interfaces that nId belongs to (as the product's id or as its second interface's id),
// nullptr when nId is neither.
const ProductInfo* FindPairedProduct(int nId);

}  // namespace zt::device
