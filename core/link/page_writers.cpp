#include "core/link/page_writers.h"

#include <algorithm>

#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

namespace {

template <std::size_t N>
bool contains(const std::uint16_t (&list)[N], int nProductId) {
    return std::find(std::begin(list), std::end(list), nProductId) != std::end(list);
}

using Check = SaveCheck;

// The intercoms whose first handle is checked against the first module version; the other HID products of the
// shared rows are checked against the firmware version.
constexpr std::uint16_t kFirstModuleCheck[] = {
    0x3110, 0x3146, 0x3140, 0x3112, 0x3114, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144,
    0x3152, 0x3127, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221, 0x3214, 0x3217,
    0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320,
};

// The paired products: record on the second handle after both module checks.
constexpr std::uint16_t kPairedProducts[] = {
    0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030,
};

constexpr std::uint16_t kFmItem15Products[] = {
    0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5580, 0x5570, 0x5576, 0x5520, 0x5424, 0x5434, 0x5428, 0x5430,
    0x5432, 0x5426, 0x6112, 0x6114, 0x5534, 0x3070, 0x3080, 0x5526, 0x5720, 0x5530, 0x5532, 0x5550, 0x3116, 0x3118,
    0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152, 0x3127, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260,
    0x3264, 0x3132, 0x3210, 0x3218, 0x3221, 0x3214, 0x3217, 0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156,
    0x3213, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330, 0x3110, 0x3146, 0x3140, 0x3112, 0x3114, 0x5710, 0x5623, 0x5622,
    0x5624, 0x5524, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920, 0x5412,
    0x5414, 0x5420, 0x5418, 0x5560, 0x5562, 0x5416,
};
// Of those, the ones that take the short magic and a commit.
constexpr std::uint16_t kFmShortMagicProducts[] = {0x5412, 0x5414, 0x5420, 0x5418, 0x5416};

constexpr std::uint16_t kFmItem44Products[] = {
    0x6510, 0x6500, 0x3150, 0x4D16, 0x5590, 0x3085, 0x5552, 0x5553, 0x6900, 0x3350, 0x3360,
    0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5595, 0x5591, 0x5592, 0x5593,
    0x5594, 0x4023, 0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x4D86,
};
constexpr std::uint16_t kFmItem44Unchecked[] = {0x4D16, 0x4D86};

constexpr std::uint16_t kFmSixPresetProducts[] = {0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026,
                                                  0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

constexpr std::uint16_t kFmKeyProducts[] = {0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050};

constexpr std::uint16_t kSpeedDialItem90Products[] = {
    0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5580, 0x5570, 0x5576, 0x5520, 0x3300, 0x5424, 0x5434, 0x5428,
    0x5430, 0x5432, 0x5426, 0x6112, 0x6114, 0x5534, 0x5526, 0x5720, 0x5530, 0x5532, 0x5550, 0x3116, 0x3118, 0x3136,
    0x3130, 0x3142, 0x3127, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221, 0x3214,
    0x3217, 0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330,
    0x3110, 0x3146, 0x3140, 0x3112, 0x3114, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536, 0x5522, 0x3030, 0x3032,
    0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416, 0x6010,
    0x6018, 0x6020, 0x6022, 0x6024, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
};
constexpr std::uint16_t kSpeedDialAirohaProducts[] = {0x6800, 0x6804, 0x6811};
constexpr std::uint16_t kSpeedDialItem55Products[] = {
    0x6510, 0x6500, 0x6461, 0x6481, 0x6700, 0x6491, 0x6600, 0x6610, 0x4D16, 0x3340, 0x3341, 0x5590, 0x3085, 0x5552,
    0x5553, 0x6900, 0x3350, 0x3360, 0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5595, 0x5591, 0x5592,
    0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x4D06, 0x4D76, 0x4D86,
};
constexpr std::uint16_t kSpeedDialItem55Unchecked[] = {0x6461, 0x6481, 0x6700, 0x6491, 0x6600,
                                                       0x6610, 0x4D16, 0x4D06, 0x4D76, 0x4D86};

Check sharedRowCheck(int nProductId) {
    return contains(kFirstModuleCheck, nProductId) ? Check::FirstModule : Check::Firmware;
}

void putWord(std::uint8_t* at, std::uint16_t word) {
    at[0] = static_cast<std::uint8_t>(word & 0xFF);
    at[1] = static_cast<std::uint8_t>(word >> 8);
}

}  // namespace

CommandReport MakeItemWriteReport(std::uint8_t item, std::span<const std::uint16_t> words) {
    CommandReport report = MakeCommandReport(COMMAND_SET_ITEM, item);
    const std::size_t count = std::min<std::size_t>(words.size(), (kCommandReportSize - kReportFirstWord) / 2);
    report[kReportWordCount] = static_cast<std::uint8_t>(count);
    for (std::size_t k = 0; k < count; ++k) putWord(report.data() + kReportFirstWord + 2 * k, words[k]);
    SwapResponseWordsFromByte3(report);
    return report;
}

CommandReport MakeCommitReport(const CommandReport& write) {
    CommandReport commit = write;
    commit[1] = COMMAND_COMMIT_ITEM;
    SwapResponseWordsFromByte3(commit);
    return commit;
}

// ---- FM radio ----

FmWritePlan GetFmWritePlan(int nProductId) {
    FmWritePlan plan;
    if (contains(kPairedProducts, nProductId)) {
        plan.carrier = FmWritePlan::Carrier::Hid;
        plan.check = Check::BothModules;
        plan.handle = 2;
    } else if (contains(kFmItem15Products, nProductId)) {
        plan.carrier = FmWritePlan::Carrier::Hid;
        plan.check = sharedRowCheck(nProductId);
        if (contains(kFmShortMagicProducts, nProductId)) {
            plan.magic = kFmRecordMagicShort;
            plan.commit = true;
        }
    } else if (contains(kFmItem44Products, nProductId)) {
        plan.carrier = FmWritePlan::Carrier::Hid;
        plan.check = contains(kFmItem44Unchecked, nProductId) ? Check::None : Check::HeadsetStatus;
        plan.item = ITEM_FM_RADIO_QCC;
    } else if (contains(kFmSixPresetProducts, nProductId)) {
        plan.carrier = FmWritePlan::Carrier::Hid;
        plan.check = Check::Firmware;
        plan.magic = kFmRecordMagicShort;
        plan.sixPresets = true;
        plan.commit = true;
    }
    return plan;
}

std::vector<std::uint16_t> FmRadioRecordWords(const device::CDeviceData& record, std::uint16_t magic,
                                              bool sixPresets) {
    const auto word = [](int value) { return static_cast<std::uint16_t>(value & 0xFFFF); };
    std::vector<std::uint16_t> words{magic, word(record.m_nFMRadioCurrentFrequency),
                                     word(record.m_nFMRadioCurrentPreset)};
    const std::size_t presets = sixPresets ? 6 : record.m_naFMRadioPreset.size();
    for (std::size_t p = 0; p < presets; ++p) words.push_back(word(record.m_naFMRadioPreset[p]));
    words.push_back(word(record.m_nFMRadioRDS));
    words.push_back(word(record.m_nFMRadioRegion));
    return words;
}

std::array<std::uint8_t, 30> FmRadioKeyValue(const device::CDeviceData& record, std::uint16_t magic) {
    std::array<std::uint8_t, 30> value{};
    const std::vector<std::uint16_t> words = FmRadioRecordWords(record, magic, false);
    for (std::size_t k = 0; k < words.size(); ++k) putWord(value.data() + 2 * k, words[k]);
    return value;
}

bool WritesFmRadioKey(int nProductId) { return contains(kFmKeyProducts, nProductId); }

bool WriteFmRadio(const PageWriteSteps& steps, int nProductId, const device::CDeviceData& edited) {
    const FmWritePlan plan = GetFmWritePlan(nProductId);
    if (plan.carrier == FmWritePlan::Carrier::DfuKeys) {
        return steps.viaDfuLibrary([&](const PageWriteSteps::KeyWrite& write) {
            if (!WritesFmRadioKey(nProductId)) return true;
            const auto value = FmRadioKeyValue(edited, kFmRecordMagic);
            if (write(0x029F, value)) return true;
            Trace(TraceArea::Writer, "FM radio: the key 0x029F was not written\n");
            return false;
        });
    }
    if (!steps.check(plan.check)) return false;
    const CommandReport report = MakeItemWriteReport(plan.item, FmRadioRecordWords(edited, plan.magic, plan.sixPresets));
    if (!steps.hidCommand(plan.handle, report)) {
        Trace(TraceArea::Writer, "FM radio: item 0x%02X was not written\n", plan.item);
        return false;
    }
    if (plan.commit && !steps.hidCommand(plan.handle, MakeCommitReport(report))) {
        Trace(TraceArea::Writer, "FM radio: item 0x%02X was not committed\n", plan.item);
        return false;
    }
    return true;
}

// ---- speed dial ----

SpeedDialWritePlan GetSpeedDialWritePlan(int nProductId) {
    SpeedDialWritePlan plan;
    if (contains(kPairedProducts, nProductId)) {
        plan.carrier = SpeedDialWritePlan::Carrier::Hid;
        plan.check = Check::BothModules;
        plan.emptyCount = 0;
    } else if (contains(kSpeedDialItem90Products, nProductId)) {
        plan.carrier = SpeedDialWritePlan::Carrier::Hid;
        plan.check = sharedRowCheck(nProductId);
    } else if (contains(kSpeedDialAirohaProducts, nProductId)) {
        plan.carrier = SpeedDialWritePlan::Carrier::Airoha;
    } else if (contains(kSpeedDialItem55Products, nProductId)) {
        plan.carrier = SpeedDialWritePlan::Carrier::Hid;
        plan.check = contains(kSpeedDialItem55Unchecked, nProductId) ? Check::None : Check::HeadsetStatus;
        plan.firstItem = ITEM_SPEED_DIAL_QCC_1;
    }
    return plan;
}

CommandReport MakeSpeedDialReport(std::uint8_t item, std::string_view number, int emptyCount) {
    std::array<std::uint16_t, device::kSpeedDialUnits> units{};
    const int used = device::EncodeSpeedDialNumber(units, number) / 2;
    CommandReport report = MakeCommandReport(COMMAND_SET_ITEM, item);
    report[kReportWordCount] = static_cast<std::uint8_t>(used > 0 ? used : emptyCount);
    for (std::size_t k = 0; k < units.size(); ++k) putWord(report.data() + kReportFirstWord + 2 * k, units[k]);
    SwapResponseWordsFromByte3(report);
    return report;
}

AirohaReport MakeAirohaSpeedDialReport(int i, std::string_view number) {
    AirohaReport report = MakeAirohaReport(AIROHA_WRITE_BLOCK, static_cast<std::uint8_t>(5 + i));
    std::array<std::uint16_t, device::kSpeedDialUnits> units{};
    const int used = device::EncodeSpeedDialNumber(units, number) / 2;
    // At most 20 characters, then the terminating zero, well inside the 58 payload bytes.
    std::size_t at = kAirohaAnswerPayload;
    for (int k = 0; k < used; ++k) {
        const std::uint16_t unit = units[static_cast<std::size_t>(k)];
        // A surrogate pair is one character.
        if (unit >= 0xDC00 && unit <= 0xDFFF) continue;
        report[at++] = unit <= 0xFF ? static_cast<std::uint8_t>(unit) : static_cast<std::uint8_t>('?');
    }
    report[at] = 0;
    return report;
}

std::array<std::uint8_t, 2 * device::kSpeedDialUnits> SpeedDialKeyValue(std::string_view number) {
    std::array<std::uint16_t, device::kSpeedDialUnits> units{};
    device::EncodeSpeedDialNumber(units, number);
    std::array<std::uint8_t, 2 * device::kSpeedDialUnits> value{};
    for (std::size_t k = 0; k < units.size(); ++k) putWord(value.data() + 2 * k, units[k]);
    return value;
}

bool WriteSpeedDials(const PageWriteSteps& steps, int nProductId, const device::CDeviceData& edited) {
    const SpeedDialWritePlan plan = GetSpeedDialWritePlan(nProductId);
    const auto& numbers = edited.m_strSpeedDial;
    switch (plan.carrier) {
        case SpeedDialWritePlan::Carrier::DfuKeys:
            return steps.viaDfuLibrary([&](const PageWriteSteps::KeyWrite& write) {
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    const auto key = static_cast<std::uint16_t>(0x2280 + i);
                    if (!write(key, SpeedDialKeyValue(numbers[i]))) {
                        Trace(TraceArea::Writer, "speed dial: the key 0x%04X was not written\n", key);
                        return false;
                    }
                }
                return true;
            });
        case SpeedDialWritePlan::Carrier::Airoha:
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                AirohaReport report = MakeAirohaSpeedDialReport(static_cast<int>(i), numbers[i]);
                if (!steps.airohaCommand(report)) {
                    Trace(TraceArea::Writer, "speed dial: number %d was not written\n", static_cast<int>(i) + 1);
                    return false;
                }
            }
            return true;
        case SpeedDialWritePlan::Carrier::Hid:
            if (!steps.check(plan.check)) return false;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                const auto item = static_cast<std::uint8_t>(plan.firstItem + i);
                if (!steps.hidCommand(1, MakeSpeedDialReport(item, numbers[i], plan.emptyCount))) {
                    Trace(TraceArea::Writer, "speed dial: item 0x%02X was not written\n", item);
                    return false;
                }
            }
            return true;
    }
    return false;
}

}  // namespace zt::link
