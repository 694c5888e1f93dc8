/*
 * Answers, for one product id at a time, how a unit is probed, which module it carries, what is
 * read from it and which writes a save sends. The data sits in constant tables and id lists; the
 * small functions at the end search them linearly and hold no other state, so they can be called
 * in any order. An id that no table knows gets a default instead of an error. Reading and writing
 * are described in separate tables that have to agree, so a change for one product usually touches
 * several of them.
 */
#include "core/link/recognition_tables.h"

#include <algorithm>
#include <array>

#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/link/hid_transport.h"

namespace zt::link {

// Ids are compared as int, so a negative id such as the -1 of GetHidUsbProductId matches no entry.
bool IsInList(ProductList list, int nProductId) {
    return std::find(list.begin(), list.end(), nProductId) != list.end();
}

// An empty list matches no id at all, which is why GetSettingsReadRow tests its catch-all row with
// empty() instead of relying on this search.
bool IsInList(const Products& list, int nProductId) {
    return std::find(list.begin(), list.end(), nProductId) != list.end();
}

namespace {

// Deduces the array length, so an id can be added to or taken from a list below without a count to
// keep in step.
template <std::size_t N>
bool in(const std::uint16_t (&list)[N], int id) {
    return IsInList(ProductList(list), id);
}

// ---- pre-check ----
// Which status pre-check (command 18) keeps the HID device: a step of recognition, and its ids include modules
// that have no product record (0x5600, 0x5601), so they stay lists here.
constexpr std::uint16_t kPreCheckNonZero[] = {0x4D16, 0x4D06, 0x4D76, 0x4D86};
// An id in neither list gets PreCheck::None. Neighbours can differ: 0x5441 is listed here, while
// 0x5440 is not and so has no pre-check.
constexpr std::uint16_t kPreCheckZero[] = {0x6510, 0x5590, 0x3085, 0x5553, 0x5552, 0x5600, 0x5601, 0x5441, 0x5442,
                                           0x5443, 0x5444, 0x5445, 0x6900, 0x3350, 0x3360, 0x3370, 0x5595, 0x5591,
                                           0x5592, 0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3072, 0x3082, 0x6038,
                                           0x6039, 0x3340, 0x3341, 0x3400, 0x6500, 0x3150};

// ---- groups ----
// How the identity phase reaches a product's modules, one list per procedure; first match wins (see
// GetProductGroup). The lists include module ids without a product record (0x5346, 0x5600, 0x5601).
constexpr std::uint16_t kTwoInterface[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4350,
                                           0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
// 0x5346 counts as this group but has no entry in kUsbIdAsIs, so GetHidUsbProductId gives -1 for
// it, while 0x5345 gives its own id.
constexpr std::uint16_t kTwoModule[] = {0x5345, 0x5346};
// This list is wider than the pre-check lists: 0x5440 and 0x6461, for example, belong to the group
// without having a pre-check.
constexpr std::uint16_t kQcc[] = {0x3052, 0x3072, 0x3082, 0x3085, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3400,
                                  0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444,
                                  0x5445, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x6038, 0x6039, 0x6322,
                                  0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6700, 0x6900};
// The same ten ids appear in the AirohaWords row of kSettingsReadRows and are split between
// kSpeedDialAiroha and kSpeedDialNone. An id added only here would get the catch-all settings row,
// the Items90 speed dial and an empty write script.
constexpr std::uint16_t kAiroha[] = {0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811, 0x6812, 0x6815};
// Ties a product to the id that GetQuovModuleProductId returns for it. Only the product half is
// ever searched.
struct ModulePair {
    std::uint16_t product;
    std::uint16_t module;
};
// One table serves both the group test and the module lookup, so the two cannot drift apart. The
// size has to match the number of pairs: a spare element would be filled with zeros and put
// product id 0 into this group.
constexpr std::array<ModulePair, 5> kModule65 = {
    {{0x3150, 0x3160}, {0x5600, 0x5553}, {0x5601, 0x5553}, {0x6500, 0x6501}, {0x6510, 0x6511}}};
// 0x5553 is a product here and also the module of 0x5600 and 0x5601 above. As a product it gets
// kAirohaQuovModuleId, like the kV2Quov ids.
constexpr std::uint16_t kDroqvane[] = {0x5552, 0x5553};
// Kept apart from kQuovModule because these products carry the other module:
// GetQuovModuleProductId answers kAirohaQuovModuleId for them and kQuovModuleId for the list
// below.
constexpr std::uint16_t kV2Quov[] = {0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215,
                                     0x3216, 0x3217, 0x3218, 0x3221, 0x3264};
// Nearby numbers do not imply the same group: 0x3232, 0x3240 and 0x3260 belong here, whereas
// 0x3221 and 0x3264 are in kV2Quov. A new id has to be placed by its module, not by its range.
constexpr std::uint16_t kQuovModule[] = {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128,
                                         0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148,
                                         0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3232, 0x3240, 0x3260, 0x3320,
                                         0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3900};

// The parameter array has a fixed length, so shorter rows are padded with 0 and count tells how
// many entries are real: {4, 20, 0} with count 2 yields 4 and 20.
struct ModeRow {
    Products products;
    std::array<std::uint8_t, 3> parameters;
    std::size_t count;
};
// The parameters equal the items that the same products' write scripts set, leaving the FM block
// aside: 0x5410 has 4, 20, 3 and sets items 4, 20 and 3, while 0x6020 has 4, 18 and sets items 4
// and 18. Change the two tables together.
const ModeRow kModeRows[] = {
    {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}, {4, 20, 0}, 2},
    {{0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420}, {4, 20, 3}, 3},
    {{0x6020, 0x6022, 0x6024}, {4, 18, 0}, 2},
    {{0x4050, 0x5560, 0x5562, 0x5564}, {4, 0, 0}, 1},
};

// The products recognised over HID whose USB product id is their own product id (a few take a sibling's, see
// GetHidUsbProductId; the rest get -1); includes the modules 0x5600 and 0x5601, which have no product record.
constexpr std::uint16_t kUsbIdAsIs[] = {
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110, 0x3112,
    0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144,
    0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215,
    0x3216, 0x3217, 0x3218, 0x3221, 0x3232, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341,
    0x3350, 0x3360, 0x3370, 0x3400, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3900, 0x4023, 0x4050, 0x4210, 0x4310,
    0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5320, 0x5330, 0x5345,
    0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5442,
    0x5443, 0x5444, 0x5445, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5552,
    0x5553, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5600,
    0x5601, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010,
    0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6038,
    0x6039, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400, 0x6461, 0x6481, 0x6491,
    0x6500, 0x6510, 0x6600, 0x6610, 0x6700, 0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6811, 0x6812, 0x6815, 0x6900};

// ---- settings read ----
constexpr std::uint16_t kFull = 0xFF2F;  // bits 0-3, 5 and 8-15
// Builds a feature mask from bit positions: bits({3, 9, 12}) is 0x0008 + 0x0200 + 0x1000 = 0x1208.
// Positions must stay within 0 to 15, since the cast drops any higher bit without an error.
constexpr std::uint16_t bits(std::initializer_list<int> list) {
    std::uint16_t mask = 0;
    for (int b : list) mask = static_cast<std::uint16_t>(mask | (1u << b));
    return mask;
}
// Equals 0x0F2F. The rows that need bits 13 to 15 as well add them with a second mask.
constexpr std::uint16_t k0to3_5_8to11 = bits({0, 1, 2, 3, 5, 8, 9, 10, 11});
// Equals 0x1F2F, the mask above plus bit 12.
constexpr std::uint16_t k0to3_5_8to12 = bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 12});

using W = WordValue;
// Distinct from 0, which some rows use as a real value: voxFailSecond is 0 for 0x6038 but U for
// 0x5410.
constexpr int U = kUnchanged;

// The first row that lists the id is used, and the last row, with no products, takes every id left
// over, for example 0x5510. It has to stay last, because a row placed after it would never be
// reached. Fields a row does not name keep the defaults of SettingsReadRow, and those it names
// must follow that struct's declaration order. Each failWords entry pairs a word index with a
// value, so gaps are possible: the 0x3110 row gives words 0, 1 and 3 but none for word 2.
const SettingsReadRow kSettingsReadRows[] = {
    {.products = {0x4210}, .item = 4, .handle = 2, .store = WordStore::AllWords, .wujarnFailure = true},
    {.products = {0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610},
     .item = 4,
     .handle = 2,
     .store = WordStore::AllWords,
     .failWords = {W{0, 5}, W{1, 3}, W{2, 0xED21}, W{3, 2}, W{4, 0}, W{5, 0}, W{6, 0}, W{7, 0}, W{8, 0}, W{9, 0}}},
    {.products = {0x3110, 0x3127, 0x3146},
     .item = 4,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1C21}, W{1, 0x0583}, W{3, 0x0020}}},
    {.products = {0x3140},
     .item = 4,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1821}, W{1, 0x0583}, W{3, 0x0020}}},
    {.products = {0x3112, 0x3114},
     .item = 4,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1C21}, W{1, 0x0583}, W{2, 0x0066}, W{3, 0x0020}}},
    {.products = {0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3130, 0x3136, 0x3144, 0x3148, 0x3152, 0x3154,
                  0x3156, 0x3162, 0x3170, 0x3213, 0x3240, 0x3260, 0x3310, 0x3320, 0x3330, 0x3900},
     .item = 4,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1C21}, W{1, 0x0583}}},
    {.products = {0x3132, 0x3134, 0x3210, 0x3211, 0x3212, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3221, 0x3232,
                  0x3264},
     .item = 4,
     .handle = 1,
     .store = WordStore::AllWords,
     .speakerType = true,
     .failWords = {W{0, 0x1C21}, W{1, 0x0583}}},
    {.products = {0x3142},
     .item = 4,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1D21}, W{1, 0x0183}}},
    {.products = {0x4D06, 0x4D16, 0x4D76, 0x4D86},
     .item = 54,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1421}, W{1, 0x0200}}},
    {.products = {0x5552, 0x5553, 0x5600, 0x5601, 0x6500, 0x6510},
     .item = 54,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1C21}, W{1, 0x1980}}},
    {.products = {0x3150},
     .item = 54,
     .handle = 1,
     .store = WordStore::AllWords,
     .failWords = {W{0, 0x1C21}, W{1, 0x0200}}},
    {.products = {0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811, 0x6812, 0x6815},
     .item = kAirohaSettingRead,
     .handle = 1,
     .store = WordStore::AirohaWords,
     .failWords = {W{0, 3}, W{1, 0x2200}}},
    {.products = {0x3052, 0x3072, 0x3082, 0x3085, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370,
                  0x3400, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5590,
                  0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x6322, 0x6900},
     .item = 54,
     .handle = 1,
     .store = WordStore::Word1,
     .featureBits = kFull,
     .hdVoice1 = true,
     .failWords = {W{1, 0x0020}}},
    {.products = {0x6038, 0x6039},
     .item = 54,
     .handle = 1,
     .store = WordStore::Word1,
     .featureBits = kFull,
     .map = FeatureMap::Both14,
     .hdVoice1 = true,
     .failWords = {W{1, 0x0020}},
     .pairs = PairRead::Vox23OnSuccess,
     .voxFailFirst = 2,
     .voxFailSecond = 0,
     .voxFailOnSkip = 2,
     .voxFailOnSkipSecond = 0},
    {.products = {0x5530, 0x5622, 0x5624, 0x6210}, .item = 4, .handle = 1, .featureBits = kFull},
    {.products = {0x5532}, .item = 4, .handle = 1, .featureBits = bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13})},
    {.products = {0x5623}, .item = 4, .handle = 1, .featureBits = bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 13, 14, 15})},
    {.products = {0x6400}, .item = 4, .handle = 1, .featureBits = bits({0, 1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15})},
    {.products = {0x5550}, .item = 4, .handle = 1, .featureBits = bits({3, 9, 10, 12, 13, 14, 15})},
    {.products = {0x5524}, .item = 4, .handle = 1, .featureBits = bits({3, 9, 10, 12, 13, 14, 15}), .boost0 = true},
    {.products = {0x5536}, .item = 4, .handle = 1, .featureBits = bits({3, 9, 10, 12, 13}), .boost0 = true},
    {.products = {0x5710, 0x5910, 0x5920}, .item = 4, .handle = 1, .featureBits = k0to3_5_8to12},
    {.products = {0x3030, 0x3032, 0x3040, 0x5522},
     .item = 4,
     .handle = 1,
     .featureBits = k0to3_5_8to12,
     .boost0 = true},
    {.products = {0x3050, 0x3060}, .item = 4, .handle = 1, .featureBits = bits({3, 9, 12})},
    // These write the feature word and basic word 1 back (F, B1): both are read, so that a save sends the device
    // its own values for what the list does not show.
    {.products = {0x5560, 0x5562},
     .item = 4,
     .handle = 1,
     .store = WordStore::Word1,
     .featureBits = kFull,
     .failWords = {W{1, 0}}},
    {.products = {0x4050, 0x5564},
     .item = 4,
     .handle = 1,
     .store = WordStore::Word1,
     .featureBits = kFull,
     .failWords = {W{1, 0x0020}}},
    {.products = {0x5410},
     .item = 4,
     .handle = 1,
     .featureBits = kFull,
     .pairs = PairRead::Vox20Smart3OnSuccess,
     .voxFailFirst = 3,
     .voxFailSecond = U,
     .voxFailOnSkip = 2,
     .voxFailOnSkipSecond = U},
    {.products = {0x5412, 0x5414, 0x5416, 0x5418, 0x5420},
     .item = 4,
     .handle = 1,
     .featureBits = kFull,
     .pairs = PairRead::Vox20Smart3OnSuccess,
     .voxFailFirst = 3,
     .voxFailSecond = U,
     .voxFailOnSkip = 3,
     .voxFailOnSkipSecond = U},
    {.products = {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434},
     .item = 4,
     .handle = 1,
     .store = WordStore::Word1,
     .featureBits = kFull,
     .hdVoice1 = true,
     .failWords = {W{1, 0x0020}},
     .pairs = PairRead::Vox20Smart3Always,
     .voxFailFirst = 3,
     .voxFailSecond = U,
     .voxFailOnSkip = U,
     .voxFailOnSkipSecond = U},
    {.products = {0x6010, 0x6012},
     .item = 4,
     .handle = 1,
     .store = WordStore::Words2And3,
     .featureBits = k0to3_5_8to11 | bits({13}),
     .map = FeatureMap::Kestlyn13,
     .failWords = {W{2, 0x0068}, W{3, 0}},
     .pairs = PairRead::Vox20OnSuccess,
     .voxFailFirst = 2,
     .voxFailSecond = U,
     .voxFailOnSkip = 2,
     .voxFailOnSkipSecond = U},
    {.products = {0x6014, 0x6016, 0x6018, 0x6026},
     .item = 4,
     .handle = 1,
     .store = WordStore::Words2And3,
     .featureBits = k0to3_5_8to11 | bits({13}),
     .map = FeatureMap::Kestlyn13,
     .failWords = {W{2, 0x006B}, W{3, 0}},
     .pairs = PairRead::Vox20OnSuccess,
     .voxFailFirst = 2,
     .voxFailSecond = U,
     .voxFailOnSkip = 2,
     .voxFailOnSkipSecond = U},
    {.products = {0x6028, 0x6030, 0x6032, 0x6034},
     .item = 4,
     .handle = 1,
     .store = WordStore::Words2And3,
     .featureBits = k0to3_5_8to11 | bits({13, 14, 15}),
     .map = FeatureMap::Kestlyn13AutoOnOff14,
     .failWords = {W{2, 0x006B}, W{3, 0}},
     .pairs = PairRead::Vox20OnSuccess,
     .voxFailFirst = 2,
     .voxFailSecond = U,
     .voxFailOnSkip = 2,
     .voxFailOnSkipSecond = U},
    {.products = {0x6036},
     .item = 4,
     .handle = 1,
     .store = WordStore::Words2And3,
     .featureBits = bits({0, 1, 3, 8, 9, 10, 11, 13, 14, 15}),
     .map = FeatureMap::Kestlyn13AutoOnOff14,
     .failWords = {W{2, 0x0063}, W{3, 0}},
     .pairs = PairRead::Vox20OnSuccess,
     .voxFailFirst = 2,
     .voxFailSecond = U,
     .voxFailOnSkip = 2,
     .voxFailOnSkipSecond = U},
    {.products = {0x6020, 0x6022, 0x6024},
     .item = 4,
     .handle = 1,
     .store = WordStore::Words2And3,
     .featureBits = k0to3_5_8to11 | bits({13}),
     .map = FeatureMap::Kestlyn13,
     .failWords = {W{2, 0x006B}, W{3, 0}},
     .pairs = PairRead::Vox18OnSuccess,
     .voxFailFirst = 2,
     .voxFailSecond = U,
     .voxFailOnSkip = 2,
     .voxFailOnSkipSecond = U},
    {.products = {0x5576}, .item = 4, .handle = 1, .featureBits = kFull, .autoStartFromWord1 = true},
    {.products = {0x5570, 0x5580},
     .item = 4,
     .handle = 1,
     .store = WordStore::Word1,
     .featureBits = kFull,
     .hdVoice1 = true,
     .failWords = {W{1, 0}}},
    {.products = {0x3070, 0x3080, 0x3300, 0x5534, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340},
     .item = 4,
     .handle = 1,
     .store = WordStore::Word1,
     .featureBits = kFull,
     .hdVoice1 = true,
     .failWords = {W{1, 0x0020}}},
    {.products = {0x3500, 0x3550, 0x5320, 0x5330, 0x5345}, .item = 0, .handle = 1},
    {.products = {}, .item = 4, .handle = 1, .featureBits = kFull},
};

// A product may own several rows: 0x5510 has two camera rows, and 0x5622 has one for smart volume
// and one for VOX. A search that stops at the first match would lose the second. The two numbers
// after the item repeat the From bounds of the write scripts: 2, 0 for the second camera item of
// 0x5510 and 1, 1 for the VOX of 0x5622, 0x5623 and 0x5624. Keep both places equal.
const FurtherPairRow kFurtherPairRows[] = {
    {{0x5520, 0x5526, 0x5720, 0x6112, 0x6114}, ITEM_VOX_20, 0, 0, FurtherPairRow::Vox, 3, U},
    {{0x5510}, ITEM_CAMERA_WORDS, 0, 0, FurtherPairRow::Camera0, 0x07C0, 0},
    {{0x5510}, ITEM_CAMERA_WORDS_2, 2, 0, FurtherPairRow::Camera2, 0x0014, 0},
    {{0x5622, 0x5624}, ITEM_SMART_VOLUME, 0, 0, FurtherPairRow::Smart, 0, 0},
    {{0x5622, 0x5624}, ITEM_VOX_20, 1, 1, FurtherPairRow::Vox, 3, U},
    {{0x5623}, ITEM_VOX_20, 1, 1, FurtherPairRow::Vox, 3, U},
    {{0x6400}, ITEM_VOX_20, 0, 0, FurtherPairRow::Vox, 3, U},
};

// Each of these products has a write script in which the FM block of item 21 is followed by
// Commit(21). 0x5410 and 0x6020, which have no FM step, are therefore left out although they do
// have mode parameters.
constexpr std::uint16_t kMode21[] = {0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014,
                                     0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

// These are exactly the products whose write script has an Fm step on item 68, so the FM block is
// read from where a save puts it.
constexpr std::uint16_t kFmItem68[] = {0x3052, 0x3072, 0x3082, 0x3085, 0x3150, 0x3350, 0x3360, 0x3370, 0x4023,
                                       0x4D16, 0x4D86, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5552,
                                       0x5553, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5600, 0x5601,
                                       0x6038, 0x6039, 0x6322, 0x6500, 0x6510, 0x6900};
// No product here has an Fm step in its write script. GetFmReadPlan gives them item 0, which
// stands for no request.
constexpr std::uint16_t kFmNoRequest[] = {0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x5320,
                                          0x5330, 0x5345, 0x5410, 0x6020, 0x6022, 0x6024};
// The same eleven products pass true as the last argument of Fm in their write script. Reading and
// writing must agree on this, so an id added here needs that argument too.
constexpr std::uint16_t kFmSixPresets[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                           0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

// Matches the products whose write script ends its speed dial part with SD55P. 0x3150 is not
// listed, as its script has no speed dial step.
constexpr std::uint16_t kSpeedDial55[] = {0x3052, 0x3072, 0x3082, 0x3085, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370,
                                          0x3400, 0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440, 0x5441, 0x5442,
                                          0x5443, 0x5444, 0x5445, 0x5552, 0x5553, 0x5590, 0x5591, 0x5592, 0x5593,
                                          0x5594, 0x5595, 0x5600, 0x5601, 0x6038, 0x6039, 0x6322, 0x6461, 0x6481,
                                          0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6700, 0x6900};
// Only these three of the ten Airoha ids also have an AirohaSpeedDial step in their write script.
constexpr std::uint16_t kSpeedDialAiroha[] = {0x6800, 0x6804, 0x6811};
// The other seven Airoha ids. They must be named, because an id found in none of the speed dial
// lists is treated as Items90.
constexpr std::uint16_t kSpeedDialNone[] = {0x6801, 0x6802, 0x6803, 0x6805, 0x6810, 0x6812, 0x6815};
// The products of the first three kModeRows rows. Those of the fourth row, such as 0x5560, have
// mode parameters but no speed dial step in their script.
constexpr std::uint16_t kSpeedDialModeCommands[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010,
                                                    0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024,
                                                    0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

// ---- write scripts ----
using namespace write_steps;

// Fills the list's capacity of ten completely. Scripts that send fewer words pass this list with a
// smaller count, as 0x4210 does with 3 and 4.
constexpr FixedList<WordSource, 10> kW0to9 = {kW0, kW1, kW2, kW3, kW4, kW5, kW6, kW7, kW8, kW9};
constexpr FixedList<WordSource, 10> kW0to3 = {kW0, kW1, kW2, kW3};
// The order matters, because a source's place in the list is the word's place in the item: the
// feature word goes first and basic word 1 second.
constexpr FixedList<WordSource, 10> kFW1 = {kFeature, kW1};
// For products whose settings row does not store word 1. The zero keeps the second place filled,
// so the item still has two words.
constexpr FixedList<WordSource, 10> kFZero = {kFeature, kZero};
// Used by the scripts that do not commit item 4, both for item 21 and for item 68.
constexpr std::uint16_t kMagic = 0x66E9;
// Used only by scripts that commit item 4, and there only for item 21.
constexpr std::uint16_t kMagic2 = 0x56E9;
// Appears only in the scripts of the ten kTwoInterface products; the other scripts with this kind
// of speed dial use SD90P.
constexpr auto SD90 = WriteOp::SpeedDial;
constexpr auto SD90P = WriteOp::SpeedDialPlus;
constexpr auto SD55P = WriteOp::SpeedDial55;

// Products in one row share a whole script. One that needs even a single different step has to
// move to a row of its own, as 0x5562 did for its extra Commit(21).
struct WriteScriptRow {
    Products products;
    WriteScript steps;
};

// Below and From gate a step by version, and pairs with the same bound split the versions between
// them. For 0x4210, a unit before 1.1 gets three words of item 4, one from 1.1 up to 1.2 gets
// four, and one from 1.2 on gets all ten. Where only Below is given, as for 0x3134, later versions
// get no write. Each Commit names the item of the step just before it, so the two have to move
// together. The empty row for 0x3232 and its siblings has the same effect as kNoWrites.
const WriteScriptRow kWriteScripts[] = {
    {{0x4210},
     {Below(Set(4, kW0to9, 3, 2), 1, 1), Below(From(Set(4, kW0to9, 4, 2), 1, 1), 1, 2),
      From(Set(4, kW0to9, 10, 2), 1, 2), Fm(21, kMagic, 2), Op(SD90)}},
    {{0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430},
     {Set(4, kW0to9, 10, 2), Fm(21, kMagic, 2), Op(SD90)}},
    {{0x3560},
     {Traced(Set(32, {kW0}), "QUOV PORT BLUE channel=[%d]VS[%d]\n"),
      Traced(Set(31, {kW1}), "QUOV PORT BLUE volume=[%d]VS[%d]\n")}},
    {{0x3570, 0x3540, 0x3500}, {Traced(Set(32, {kW0}), "QUOV PORT RED black channel=[%d]VS[%d]\n")}},
    {{0x3110}, {Below(Set(4, {kW0, kW1}), 2, 1), From(Set(4, kW0to3), 2, 1)}},
    {{0x3146, 0x3140}, {Set(4, kW0to3)}},
    {{0x3112, 0x3114}, {Below(Set(4, {kW0, kW1, kW2}), 3, 0), From(Set(4, kW0to3), 3, 0)}},
    {{0x3128, 0x3124, 0x3144, 0x3152, 0x3126}, {Set(4, kW0to3)}},
    {{0x3127}, {Set(4, {kW0, kW1})}},
    {{0x6461, 0x6481, 0x6700, 0x6600, 0x6610, 0x6491}, {Op(SD55P)}},
    {{0x4D16, 0x4D86}, {Set(54, {kW0, kW1}), Fm(68, kMagic), Op(SD55P)}},
    {{0x3340, 0x3341, 0x3400}, {Set(54, kFW1), Op(SD55P)}},
    {{0x5590, 0x4023, 0x3085, 0x6322, 0x5595, 0x5591, 0x5592, 0x5593, 0x5594, 0x6900, 0x3350,
      0x3360, 0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x3052, 0x3072, 0x3082},
     {Set(54, kFW1), Fm(68, kMagic), Op(SD55P)}},
    {{0x6038, 0x6039}, {Set(54, kFW1), Fm(68, kMagic), Op(SD55P), Set(23, {kVox}), Commit(23)}},
    {{0x4D06, 0x4D76}, {Set(54, {kW0, kW1}), Op(SD55P)}},
    {{0x6801, 0x6805, 0x6812, 0x6810, 0x6815, 0x6802, 0x6803}, {Op(WriteOp::AirohaWords)}},
    {{0x6800, 0x6804, 0x6811}, {Op(WriteOp::AirohaWords), Op(WriteOp::AirohaSpeedDial)}},
    {{0x6510, 0x5553, 0x5552, 0x5600, 0x5601, 0x6500}, {Set(54, {kW0, kW1, kW2}, 2), Fm(68, kMagic), Op(SD55P)}},
    {{0x3150}, {Set(54, {kW0, kW1}), Fm(68, kMagic)}},
    {{0x3170}, {Set(4, kW0to3)}},
    {{0x3134, 0x3264, 0x3210, 0x3218, 0x3214, 0x3221, 0x3217, 0x3212, 0x3216, 0x3211, 0x3215, 0x3132},
     {Below(Set(4, kW0to3), 1, 1)}},
    {{0x3232, 0x3162, 0x3900, 0x3260}, {}},
    {{0x3156, 0x3213, 0x3240}, {Set(4, kW0to3)}},
    {{0x3154, 0x3148}, {Set(4, {kW0, kW1, kW2, kW3, kW4})}},
    {{0x3320, 0x3310, 0x3330, 0x3118, 0x3136, 0x3130, 0x3116, 0x3142}, {Set(4, kW0to3)}},
    {{0x5424, 0x5434, 0x5428, 0x5430, 0x5432, 0x5426},
     {Set(4, kFW1), Set(20, {kVox}), Set(3, {kSmart}), Fm(21, kMagic), Op(SD90P)}},
    // The 31-product group: item 4 with F, A; the product's extra writes; the FM block; SD90+.
    {{0x5520, 0x6112, 0x6114, 0x5526, 0x5720, 0x6400},
     {Set(4, {kFeature, kAutoStart}), Set(20, {kVox}), Fm(21, kMagic), Op(SD90P)}},
    {{0x5623}, {Set(4, {kFeature, kAutoStart}), From(Set(20, {kVox}), 1, 1), Fm(21, kMagic), Op(SD90P)}},
    {{0x5622, 0x5624},
     {Set(4, {kFeature, kAutoStart}), Set(3, {kSmart}), From(Set(20, {kVox}), 1, 1), Fm(21, kMagic), Op(SD90P)}},
    {{0x5510},
     {Set(4, {kFeature, kAutoStart}), Set(7, {kCam0, kCam1}), From(Set(28, {kCam2, kCam3}), 2, 0), Fm(21, kMagic),
      Op(SD90P)}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5576, 0x5530, 0x5532, 0x5550, 0x5710, 0x5524,
      0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x5910, 0x5920},
     {Set(4, {kFeature, kAutoStart}), Fm(21, kMagic), Op(SD90P)}},
    {{0x5580, 0x5570, 0x5534}, {Set(4, kFW1), Fm(21, kMagic), Op(SD90P)}},
    {{0x3300}, {Set(4, kFW1), Op(SD90P)}},
    {{0x6310, 0x6340, 0x6320, 0x6335, 0x6330}, {Set(4, kFW1)}},
    {{0x3070, 0x3080}, {Set(4, kFW1), Fm(21, kMagic)}},
    {{0x5560}, {Set(4, kFW1), Commit(4), Fm(21, kMagic2)}},
    {{0x5562}, {Set(4, kFW1), Commit(4), Fm(21, kMagic2), Commit(21)}},
    {{0x5564, 0x4050}, {Set(4, kFW1), Commit(4)}},
    {{0x5410}, {Set(4, kFZero), Commit(4), Set(20, {kVox}), Commit(20), Set(3, {kSmart}), Commit(3), Op(SD90P)}},
    {{0x5412, 0x5414, 0x5420, 0x5418, 0x5416},
     {Set(4, kFZero), Commit(4), Set(20, {kVox}), Commit(20), Set(3, {kSmart}), Commit(3), Fm(21, kMagic2), Commit(21),
      Op(SD90P)}},
    {{0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
     {Set(4, {kFeature, kZero, kW2, kZero}), Commit(4), Set(20, {kVox}), Commit(20), Fm(21, kMagic2, 1, true),
      Commit(21), Op(SD90P)}},
    {{0x6020, 0x6022, 0x6024},
     {Set(4, {kFeature, kZero, kZero, kZero}), Commit(4), Set(18, {kVox}), Commit(18), Op(SD90P)}},
};

// A lasting object for GetWriteScript to refer to, because a reference to a temporary would
// dangle.
const WriteScript kNoWrites{};

}  // namespace

// The two lists share no id, so the order of the tests does not affect the result. None covers
// both products without a pre-check and unknown ids.
PreCheck GetPreCheck(int id) {
    if (in(kPreCheckNonZero, id)) return PreCheck::KeepWhenNonZero;
    if (in(kPreCheckZero, id)) return PreCheck::KeepWhenZero;
    return PreCheck::None;
}

// Unknown ids end up as Generic too, so that value does not prove that the product exists.
ProductGroup GetProductGroup(int id) {
    if (in(kTwoInterface, id)) return ProductGroup::TwoInterface;
    if (in(kTwoModule, id)) return ProductGroup::TwoModule;
    if (in(kQcc, id)) return ProductGroup::Qcc;
    if (in(kAiroha, id)) return ProductGroup::Airoha;
    // Compares only the product half. 0x5553 stands in this table as a module, yet it passes this
    // loop and is found in kDroqvane.
    for (const ModulePair& m : kModule65)
        if (m.product == id) return ProductGroup::Module65;
    if (in(kDroqvane, id)) return ProductGroup::Droqvane;
    if (in(kV2Quov, id)) return ProductGroup::V2Quov;
    if (in(kQuovModule, id)) return ProductGroup::QuovModule;
    return ProductGroup::Generic;
}

// Builds on the group so that a product's module follows from its list: 0x6500 gives 0x6501,
// 0x3213 gives kAirohaQuovModuleId, 0x3110 gives kQuovModuleId and 0x5410 gives 0. A result of 0
// means that no module id applies, so callers have to test for it before using the value.
int GetQuovModuleProductId(int id) {
    switch (GetProductGroup(id)) {
        case ProductGroup::Module65:
            for (const ModulePair& m : kModule65)
                if (m.product == id) return m.module;
            // Not reached while the group is decided from the same table, since the id is then
            // certain to be found.
            return 0;
        case ProductGroup::Droqvane:
        case ProductGroup::V2Quov: return device::kAirohaQuovModuleId;
        case ProductGroup::QuovModule: return device::kQuovModuleId;
        default: return 0;
    }
}

// Unlike its neighbours this is a flag of the product table, so a new product is marked there and
// not in a list here.
bool ReadsFmStateFromCommand26(int id) { return device::ProductHas(id, device::kFmStateFromCommand26); }

// The span points into the constant table, so it stays valid for the whole run and must not be
// freed by the caller.
std::span<const std::uint8_t> GetModeCommandParameters(int id) {
    // The loop variable has to be a reference: with a copy, the returned span would point into a
    // row that is gone once the function returns.
    for (const ModeRow& row : kModeRows)
        if (IsInList(row.products, id)) return std::span(row.parameters.data(), row.count);
    // An empty span tells the caller that the product has no mode parameters.
    return {};
}

// The three special ids are not in kUsbIdAsIs and would give -1 without their cases. 0x5441
// reports its sibling 0x5440, while 0x6805 and 0x6810 are exchanged, so applying the function
// twice to either of them leads back to the start.
int GetHidUsbProductId(int id) {
    switch (id) {
        case 0x5441: return 0x5440;
        case 0x6805: return 0x6810;
        case 0x6810: return 0x6805;
        default: break;
    }
    // Test for -1 before narrowing the result to 16 bits, where it would turn into 0xFFFF and look
    // like an id.
    return in(kUsbIdAsIs, id) ? id : -1;
}

// Always yields a row, so callers need no check for a product that was not found.
const SettingsReadRow& GetSettingsReadRow(int id) {
    for (const SettingsReadRow& row : kSettingsReadRows)
        if (row.products.empty() || IsInList(row.products, id)) return row;
    // Reached only if the table no longer ends in a row without products; it then still falls back
    // to the last row.
    return kSettingsReadRows[std::size(kSettingsReadRows) - 1];
}

// The compare function must return a negative number when the first version is the older one. The
// bounds rise, so the first one above the unit's version decides: 1.3 passes 1.1 and 1.2, stops at
// 1.5 and gets 5, 3, 0xED80, 3. The flag turns true at 1.2, the version from which the script of
// 0x4210 writes all ten words.
WujarnFailure GetWujarnFailureWords(int nMajor, int nMinor, int (*compare)(int, int, int, int)) {
    auto cmp = [&](int major, int minor) { return compare(nMajor, nMinor, major, minor); };
    // Before 1.1 the script of 0x4210 writes only three words, and so the fourth value here is
    // kUnchanged.
    if (cmp(1, 1) < 0) return {{5, 3, 0xEC00, U}, false};
    if (cmp(1, 2) < 0) return {{5, 3, 0xEC00, 3}, false};
    if (cmp(1, 5) < 0) return {{5, 3, 0xED80, 3}, true};
    if (cmp(1, 6) < 0) return {{5, 3, 0xEDA0, 3}, true};
    return {{5, 3, 0xED20, 2}, true};
}

// The same four products whose write script sets item 32. 0x3550 has no script and is not among
// them.
bool ReadsQuovChannel(int id) { return id == 0x3560 || id == 0x3500 || id == 0x3540 || id == 0x3570; }
// Only 0x3560 also sets item 31 in its script.
bool ReadsQuovVolume(int id) { return id == 0x3560; }

// Hands out the whole table, so the caller must pick the rows that list its product and go through
// all of them.
std::span<const FurtherPairRow> GetFurtherPairRows() { return kFurtherPairRows; }

bool SendsMode21(int id) { return in(kMode21, id); }

// The plan holds the item, the handle and whether the six-preset form applies. The item 68 list is
// asked first; the last line serves whatever the earlier tests leave, unknown ids included.
FmReadPlan GetFmReadPlan(int id) {
    if (in(kFmItem68, id)) return {ITEM_FM_RADIO_QCC, 1, false};
    // Handle 2 agrees with these products' settings rows and with the last argument of their Fm
    // step.
    if (GetProductGroup(id) == ProductGroup::TwoInterface) return {ITEM_FM_RADIO, 2, false};
    // With item 0 nothing is requested, so the handle in this plan carries no meaning.
    if (GetProductGroup(id) == ProductGroup::Airoha || in(kFmNoRequest, id)) return {0, 1, false};
    return {ITEM_FM_RADIO, 1, in(kFmSixPresets, id)};
}

// Items90 is the default, also for unknown ids. A product with another way of reading, or with
// none, has to be in one of the three lists.
SpeedDialRead GetSpeedDialRead(int id) {
    if (in(kSpeedDial55, id)) return SpeedDialRead::Items55;
    if (in(kSpeedDialAiroha, id)) return SpeedDialRead::Airoha;
    if (in(kSpeedDialNone, id)) return SpeedDialRead::None;
    return SpeedDialRead::Items90;
}

bool SendsSpeedDialModeCommands(int id) { return in(kSpeedDialModeCommands, id); }

// An id without a row gets the empty script, so a save sends nothing to it, as with 0x5320. The
// reference points to constant data and stays valid.
const WriteScript& GetWriteScript(int id) {
    for (const WriteScriptRow& row : kWriteScripts)
        if (IsInList(row.products, id)) return row.steps;
    return kNoWrites;
}

}  // namespace zt::link
