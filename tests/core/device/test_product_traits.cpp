// The product record's traits answer as the id lists they replaced did: frozen copies of those lists, checked
// against every id of the table and every 16-bit id.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/app/device_caption.h"
#include "core/device/backup_failure.h"
#include "core/device/product_table.h"
#include "core/link/hid_discovery.h"
#include "core/link/recognition_tables.h"

using namespace zt;
using namespace zt::device;

namespace {

// Ids that must be treated as Strict. None of them appears in the lenient lists below; an id in
// both would be expected as Strict, because the test asks this list first.
const std::vector<int> kOldVendorCollectionOnly = {
    0x3052, 0x3072, 0x3082, 0x3085, 0x3350, 0x3360, 0x3370, 0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440,
    0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5552, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x6322,
    0x6600, 0x6610, 0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6812, 0x6815, 0x6900};
const std::vector<int> kOldAnyInterface = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128,
    0x3130, 0x3132, 0x3134, 0x3136, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3162, 0x3210,
    0x3211, 0x3212, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3221, 0x3232, 0x3260, 0x3264, 0x3300, 0x3400,
    0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3900, 0x4050, 0x5320, 0x5330, 0x5410, 0x5412, 0x5414, 0x5416,
    0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5510, 0x5520, 0x5524, 0x5526, 0x5530, 0x5534,
    0x5536, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5710,
    0x5720, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6500, 0x6510};
// The single-interface products that only the HID road's own list named: the search takes them as the lenient
// ids above.
const std::vector<int> kHidRoadOnly = {0x3112, 0x3114, 0x3127, 0x3140, 0x3156, 0x3170, 0x3213, 0x3240, 0x3310, 0x3320,
                                       0x3330, 0x3340, 0x3341, 0x5434, 0x5522, 0x5532, 0x5553, 0x5576, 0x5622, 0x5623,
                                       0x5624, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022,
                                       0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6038, 0x6039, 0x6112,
                                       0x6114, 0x6400, 0x6461, 0x6481, 0x6491, 0x6700, 0x6811};
// Joins the two lists above, since one trait now covers both. It must stay below them: objects of
// one source file are initialised in the order of their definitions, and further up it would read
// vectors that are not yet constructed.
const std::vector<int> kAnyInterface = [] {
    std::vector<int> ids = kOldAnyInterface;
    ids.insert(ids.end(), kHidRoadOnly.begin(), kHidRoadOnly.end());
    return ids;
}();
// These two have no partner id, so GetPairPartner gives 0 for them and they end up as
// TwoInterfaces and not as Pair.
const std::vector<int> kTwoInterfaces = {0x2030, 0x4610};
// Cuts across the lists above: 0x3052 is also a strict id and 0x3110 a lenient one. How a product
// is found therefore says nothing about where its FM state is read from.
const std::vector<int> kOldFmStateFromCommand26 = {
    0x3052, 0x3072, 0x3082, 0x3085, 0x3110, 0x3150, 0x3211, 0x3215, 0x3350, 0x3360, 0x3370, 0x4023, 0x5412, 0x5418,
    0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5520, 0x5530,
    0x5534, 0x5570, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x6038, 0x6039, 0x6322, 0x6900};
const std::vector<int> kOldMainModuleVersion = {
    0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x3116, 0x3118,
    0x3136, 0x3130, 0x3142, 0x3124, 0x3126, 0x3144, 0x3152, 0x3128, 0x3127, 0x5552, 0x6510, 0x5553,
    0x6500, 0x3150, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221,
    0x3214, 0x3217, 0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154,
    0x3320, 0x3110, 0x3146, 0x3140, 0x3500, 0x3550, 0x3560, 0x3570, 0x3540, 0x3112, 0x3114};
// These are the first ten ids of the list above, and they must stay in both. The caption test
// expects a second version to follow a main module version, as in v1.2 / v1.3.
const std::vector<int> kOldTwoModuleVersions = {0x4210, 0x4310, 0x4350, 0x4330, 0x4430,
                                                0x4510, 0x4530, 0x4610, 0x2030, 0x4410};
// Names the exceptions: an id that is missing here is one for which the update restarts. Dropping
// an id therefore switches the restart on for that product, and ids outside the table restart too.
const std::vector<int> kOldNoRestartAfterBackupFailure = {
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110, 0x3112,
    0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144,
    0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215,
    0x3216, 0x3217, 0x3218, 0x3221, 0x3232, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341,
    0x3350, 0x3360, 0x3370, 0x3400, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3900, 0x4023, 0x4050, 0x4210, 0x4310,
    0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5320, 0x5330, 0x5345,
    0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441,
    0x5442, 0x5443, 0x5444, 0x5445, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550,
    0x5552, 0x5553, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595,
    0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012,
    0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6038, 0x6039,
    0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500,
    0x6510, 0x6600, 0x6610, 0x6700, 0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811, 0x6812, 0x6815,
    0x6900};

const std::vector<int> kOldWideValueColumnInRussian = {0x5510};
// The caption test skips this id, so here the trait is checked for membership and not for the text
// it leads to.
const std::vector<int> kOldFourPartVersion = {0x3020};
// Overlaps with kOldMainModuleVersion without either holding the other: 0x3500 is in that list
// alone and 0x6038 in this one alone. Neither trait can be worked out from the other.
const std::vector<int> kOldFirmwareBuildNumbers = {
    0x3110, 0x3146, 0x3140, 0x3112, 0x3114, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126,
    0x3144, 0x3152, 0x3127, 0x5552, 0x5553, 0x6510, 0x6800, 0x6805, 0x6812, 0x6804, 0x6810, 0x6815, 0x6811,
    0x6801, 0x6802, 0x6803, 0x6500, 0x3150, 0x6461, 0x6700, 0x6481, 0x6491, 0x6600, 0x6610, 0x4D16, 0x5590,
    0x6900, 0x3350, 0x3360, 0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x3085, 0x5595, 0x5591,
    0x5592, 0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x3340, 0x3341, 0x3400,
    0x4D06, 0x4D76, 0x4D86, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221,
    0x3214, 0x3217, 0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320};
// All of these also belong to kOldDfuLibraryApplicationIds below, but not the other way round:
// 0x4D10 is in that list and absent here.
const std::vector<int> kOldKeepsOwnIdInDfuMode = {0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D55, 0x4D65,
                                                  0x5050, 0x5060, 0x5061, 0x5070, 0x5080};
// A subset of the list above; the other eight ids there keep their own id without having this
// trait.
const std::vector<int> kOldDfuTagOfWindowProduct = {0x4D45, 0x4D65, 0x5050};
// Shares no id with the block 1 list that follows, so no product has both image traits.
const std::vector<int> kOldCameraImageInBlock2 = {0x5510, 0x5570, 0x5576, 0x5580, 0x3060};
const std::vector<int> kOldQuovImageInBlock1 = {0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
const std::vector<int> kOldFinishesWithoutHoldWait = {
    0x3050, 0x3060, 0x3070, 0x3080, 0x3310, 0x3330, 0x4050, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434,
    0x5534, 0x5564, 0x5570, 0x5576, 0x5720, 0x6112, 0x6114, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400};
const std::vector<int> kOldKuzmarlCamera = {0x3232, 0x3240};
// This list and the next two have no id in common, so a product has one of the two forms, no
// language at all, or none of the three traits. The trait test looks at one list at a time and
// would not notice an id entered in two of them.
const std::vector<int> kOldVoicePromptLanguageZvekForm = {0x3310, 0x3330, 0x3320};
const std::vector<int> kOldVoicePromptLanguagePraskenForm = {0x3148, 0x3154};
const std::vector<int> kOldNoVoicePromptLanguage = {0x3162, 0x3170, 0x3260, 0x3264, 0x3900};
const std::vector<int> kOldQuovHeadsetLanguageItem = {0x3116, 0x3118, 0x3124, 0x3126, 0x3130, 0x3136, 0x3140, 0x3144};
// Each id here is also one of the DFU library's application ids listed next.
const std::vector<int> kOldClearPairingAdvice = {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5011,
                                                 0x5020, 0x5060, 0x5061, 0x5070};
const std::vector<int> kOldDfuLibraryApplicationIds = {
    0x3010, 0x3020, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D15, 0x4D20,
    0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5010, 0x5011, 0x5020, 0x5030,
    0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080, 0x5210, 0x5310, 0x6420, 0x6430, 0x6440, 0x6450, 0x6470};

// A plain scan from front to back, so the lists need no sorting and several of them are indeed
// unsorted. An id that is not found, including a negative one, simply gives false.
bool listed(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Ties a trait to the list it must reproduce. ids points at one of the vectors above and owns
// nothing; those live until the program ends. The name is there for the failure message, where the
// bare trait value would say little.
struct TraitList {
    ProductTrait trait;
    const std::vector<int>* ids;
    const char* name;
};

// A trait without a row here is not compared with any list by the first test, so a new trait needs
// both a list and a row. The vector is built on the first call, and later calls return the same
// one.
const std::vector<TraitList>& traitLists() {
    static const std::vector<TraitList> lists = {
        {kHidVendorCollectionOnly, &kOldVendorCollectionOnly, "kHidVendorCollectionOnly"},
        {kHidAnyInterface, &kAnyInterface, "kHidAnyInterface"},
        {kHidTwoInterfaces, &kTwoInterfaces, "kHidTwoInterfaces"},
        {kFmStateFromCommand26, &kOldFmStateFromCommand26, "kFmStateFromCommand26"},
        {kMainModuleVersionShown, &kOldMainModuleVersion, "kMainModuleVersionShown"},
        {kTwoModuleVersions, &kOldTwoModuleVersions, "kTwoModuleVersions"},
        {kNoUpdateRestartAfterBackupFailure, &kOldNoRestartAfterBackupFailure, "kNoUpdateRestartAfterBackupFailure"},
        {kWideValueColumnInRussian, &kOldWideValueColumnInRussian, "kWideValueColumnInRussian"},
        {kFourPartVersion, &kOldFourPartVersion, "kFourPartVersion"},
        {kFirmwareBuildNumbers, &kOldFirmwareBuildNumbers, "kFirmwareBuildNumbers"},
        {kKeepsOwnIdInDfuMode, &kOldKeepsOwnIdInDfuMode, "kKeepsOwnIdInDfuMode"},
        {kDfuTagOfWindowProduct, &kOldDfuTagOfWindowProduct, "kDfuTagOfWindowProduct"},
        {kCameraImageInBlock2, &kOldCameraImageInBlock2, "kCameraImageInBlock2"},
        {kQuovImageInBlock1, &kOldQuovImageInBlock1, "kQuovImageInBlock1"},
        {kFinishesWithoutHoldWait, &kOldFinishesWithoutHoldWait, "kFinishesWithoutHoldWait"},
        {kKuzmarlCamera, &kOldKuzmarlCamera, "kKuzmarlCamera"},
        {kVoicePromptLanguageZvekForm, &kOldVoicePromptLanguageZvekForm, "kVoicePromptLanguageZvekForm"},
        {kVoicePromptLanguagePraskenForm, &kOldVoicePromptLanguagePraskenForm, "kVoicePromptLanguagePraskenForm"},
        {kNoVoicePromptLanguage, &kOldNoVoicePromptLanguage, "kNoVoicePromptLanguage"},
        {kQuovHeadsetLanguageItem, &kOldQuovHeadsetLanguageItem, "kQuovHeadsetLanguageItem"},
        {kClearPairingAdviceAfterUpdate, &kOldClearPairingAdvice, "kClearPairingAdviceAfterUpdate"},
        // The DFU device filter's former list of the DFU library's application ids.
        {kUsbDfuFamily, &kOldDfuLibraryApplicationIds, "kUsbDfuFamily"}};
    return lists;
}

}  // namespace

TEST(ProductTraits, EveryTraitHoldsExactlyTheIdsOfItsFormerList) {
    // Works in both directions: an id that lost the trait fails, and so does one that gained it.
    // The range runs one value past the 16-bit ids at each end, and since no list holds -1 or
    // 0x10000, both must answer false for every trait in the table.
    for (const TraitList& t : traitLists())
        for (int id = -1; id <= 0x10000; ++id)
            EXPECT_EQ(device::ProductHas(id, t.trait), listed(*t.ids, id)) << t.name << " " << std::hex << id;
}

TEST(ProductTraits, TheQuestionsAskedOfThemAnswerAsBefore) {
    for (int id = 0; id <= 0xFFFF; ++id) {
        // The first match wins, but the lists and the pairs do not overlap, so the order settles
        // no conflict today. 0x2030, for example, is in neither of the first two lists and has no
        // partner, so it falls through to TwoInterfaces; an id that matches nothing is None. The
        // Pair step relies on GetPairPartner itself, whose answers the last test checks against a
        // fixed table.
        const link::HidTreatment expected = listed(kOldVendorCollectionOnly, id) ? link::HidTreatment::Strict
                                            : listed(kAnyInterface, id)          ? link::HidTreatment::Lenient
                                            : link::GetPairPartner(id) != 0      ? link::HidTreatment::Pair
                                            : listed(kTwoInterfaces, id)         ? link::HidTreatment::TwoInterfaces
                                                                                 : link::HidTreatment::None;
        EXPECT_EQ(link::GetHidTreatment(id), expected) << std::hex << id;
        EXPECT_EQ(link::ReadsFmStateFromCommand26(id), listed(kOldFmStateFromCommand26, id)) << std::hex << id;
        // The list names products that do not restart, hence the negation.
        EXPECT_EQ(device::RestartsUpdateAfterBackupFailure(id), !listed(kOldNoRestartAfterBackupFailure, id))
            << std::hex << id;
    }
    // Ids just outside the 16-bit range are treated like unlisted ones, so the update restarts.
    EXPECT_TRUE(device::RestartsUpdateAfterBackupFailure(-1));
    EXPECT_TRUE(device::RestartsUpdateAfterBackupFailure(0x10000));
}

TEST(ProductTraits, TheCaptionShowsTheMainAndSecondModuleVersionsOfTheListedProducts) {
    for (const auto& p : device::Products()) {
        // The camera and the two-module Quov unit write their versions their own way.
        if (p.id == 0x3020 || p.id == 0x5345) continue;
        device::CDeviceData data;
        data.m_nProductId = p.id;
        // The three versions are all different, 9.9 for the firmware, 1.2 for the main module and
        // 1.3 for the second, so the caption text shows which of them was used.
        data.m_nFwMajor = 9, data.m_nFwMinor = 9, data.m_nFwType = 0, data.m_nFwBuild = 0;
        data.m_naMainModuleVersion = {1, 2, 0, 0};
        data.m_naSecondModuleVersion = {1, 3, 0, 0};
        const std::string version = app::MakeDeviceCaption(true, 0, data, 0).version;
        // Three outcomes are possible: 0x4210 is in both lists and shows v1.2 followed by / v1.3,
        // 0x3116 is in the first alone and shows v1.2, and a product in neither starts with v9.9.
        const bool main = listed(kOldMainModuleVersion, p.id);
        const bool second = listed(kOldTwoModuleVersions, p.id);
        // rfind with position 0 can match at the very start alone, so a result of 0 means that the
        // caption begins with this text; a match further on gives npos and fails.
        EXPECT_EQ(version.rfind(main ? "v1.2" : "v9.9", 0), 0u) << std::hex << p.id << " " << version;
        EXPECT_EQ(version.find(" / v1.3") != std::string::npos, second) << std::hex << p.id << " " << version;
    }
}

TEST(ProductTraits, TheOldestRestorableFirmwareIsAsTheFormerRules) {
    // Product id to the oldest version, major then minor: 0x4D35 goes back to 1.2 and the other
    // six to 4.2.
    const std::map<int, std::pair<int, int>> oldRules = {{0x4D35, {1, 2}}, {0x4D30, {4, 2}}, {0x4D40, {4, 2}},
                                                         {0x5060, {4, 2}}, {0x5061, {4, 2}}, {0x5070, {4, 2}},
                                                         {0x5080, {4, 2}}};
    for (const auto& p : device::Products()) {
        const auto rule = oldRules.find(p.id);
        // A product without a rule must hold 0.0, so a limit given by mistake to some other
        // product fails as well. The default is spelled out as a pair because both branches of the
        // conditional need a common type.
        const std::pair<int, int> expected = rule != oldRules.end() ? rule->second : std::pair<int, int>{0, 0};
        EXPECT_EQ(std::make_pair(int{p.restoreFrom.major}, int{p.restoreFrom.minor}), expected) << std::hex << p.id;
    }
}

TEST(ProductTraits, ThePairsOfInterfacesAreTheFormerPairs) {
    // The key is the main interface's id and the value its partner's. The direction matters
    // further down, where the partner's id is turned into the main one.
    const std::map<int, int> oldPairs = {{0x4210, 0x4220}, {0x4310, 0x4320}, {0x4350, 0x4360}, {0x4330, 0x4340},
                                         {0x4510, 0x4520}, {0x4530, 0x4540}, {0x4410, 0x4420}, {0x4430, 0x4440}};
    std::map<int, int> partner;
    // Entered both ways, so that either id of a pair leads to the other: 0x4210 gives 0x4220 and
    // 0x4220 gives 0x4210. The eight pairs make sixteen entries, and for any other id the expected
    // partner is 0.
    for (const auto& [first, second] : oldPairs) partner[first] = second, partner[second] = first;
    for (int id = -1; id <= 0x10000; ++id) {
        const auto it = partner.find(id);
        EXPECT_EQ(link::GetPairPartner(id), it != partner.end() ? it->second : 0) << std::hex << id;
        // The search reports a pair under its main interface's id.
        const bool second = it != partner.end() && oldPairs.count(id) == 0;
        // it->second is the main id here, because the lookup started from the partner: 0x4220 must
        // become 0x4210.
        if (second) {
            EXPECT_EQ(link::NormaliseHidProductId(id), it->second) << std::hex << id;
        } else if (oldPairs.count(id) != 0) {
            // A main id is left as it is. Ids outside the pairs are not put to
            // NormaliseHidProductId in this test.
            EXPECT_EQ(link::NormaliseHidProductId(id), id) << std::hex << id;
        }
    }
}
