/*
 * Encodes the edited FM radio settings and speed-dial numbers and sends them over the carrier that
 * suits the product. A plan function turns the product id into a plan with the carrier, the check
 * and the details of the form; builder functions lay out the report or key bytes; the two Write
 * functions follow the plan and make the exchanges through the caller's steps. On the HID carrier
 * the check comes first, then the item writes, then a commit where the plan asks for one. Nothing
 * is undone on failure, so a false result can follow exchanges that already succeeded.
 */
#include "core/link/page_writers.h"

#include <algorithm>

#include "core/device/page_write_forms.h"
#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

namespace {

using Check = SaveCheck;

// Products outside the first-module group all fall back to the firmware check.
Check itemWriteCheck(int nProductId) {
    return device::GetItemWriteCheck(nProductId) == device::ItemWriteCheck::kFirstModule ? Check::FirstModule
                                                                                         : Check::Firmware;
}

// Stores the low byte first whatever the host's own order, so 0x66E9 becomes E9 66. The caller
// must leave two bytes of room at the pointer.
void putWord(std::uint8_t* at, std::uint16_t word) {
    at[0] = static_cast<std::uint8_t>(word & 0xFF);
    at[1] = static_cast<std::uint8_t>(word >> 8);
}

}  // namespace

CommandReport MakeItemWriteReport(std::uint8_t item, std::span<const std::uint16_t> words) {
    CommandReport report = MakeCommandReport(COMMAND_SET_ITEM, item);
    // Words beyond the report's capacity are dropped without an error, and the count then tells
    // the shortened number.
    const std::size_t count = std::min<std::size_t>(words.size(), (kCommandReportSize - kReportFirstWord) / 2);
    report[kReportWordCount] = static_cast<std::uint8_t>(count);
    for (std::size_t k = 0; k < count; ++k) putWord(report.data() + kReportFirstWord + 2 * k, words[k]);
    // putWord laid the words out low byte first; the swap comes last so that it works on the
    // finished report.
    SwapResponseWordsFromByte3(report);
    return report;
}

CommandReport MakeCommitReport(const CommandReport& write) {
    CommandReport commit = write;
    commit[1] = COMMAND_COMMIT_ITEM;
    // The copied words were already swapped once for the write, and a second swap of the same byte
    // pairs restores the low-byte-first order.
    SwapResponseWordsFromByte3(commit);
    return commit;
}

// ---- FM radio ----

FmWritePlan GetFmWritePlan(int nProductId) {
    using device::FmWriteForm;
    // The defaults already describe a DFU key write with the long magic on handle 1, so each case
    // sets only what differs.
    FmWritePlan plan;
    const FmWriteForm form = device::GetFmWriteForm(nProductId);
    switch (form) {
        case FmWriteForm::kPaired:
            plan.carrier = FmWritePlan::Carrier::Hid;
            plan.check = Check::BothModules;
            plan.handle = 2;
            break;
        case FmWriteForm::kFmItem:
        case FmWriteForm::kFmItemShortMagic:
            plan.carrier = FmWritePlan::Carrier::Hid;
            plan.check = itemWriteCheck(nProductId);
            // Both item forms share the check, but the short one also changes the magic to 0x56E9
            // and needs a commit after the write.
            if (form == FmWriteForm::kFmItemShortMagic) {
                plan.magic = kFmRecordMagicShort;
                plan.commit = true;
            }
            break;
        case FmWriteForm::kQccItem:
        case FmWriteForm::kQccItemUnchecked:
            plan.carrier = FmWritePlan::Carrier::Hid;
            plan.check = form == FmWriteForm::kQccItemUnchecked ? Check::None : Check::HeadsetStatus;
            plan.item = ITEM_FM_RADIO_QCC;
            break;
        case FmWriteForm::kSixPresets:
            plan.carrier = FmWritePlan::Carrier::Hid;
            plan.check = Check::Firmware;
            plan.magic = kFmRecordMagicShort;
            plan.sixPresets = true;
            plan.commit = true;
            break;
        // These forms keep the DFU carrier. Only kDfuKey leads to a key write; for the other two
        // WriteFmRadio still goes through the DFU step but writes nothing.
        case FmWriteForm::kNone:
        case FmWriteForm::kPageOnly:
        case FmWriteForm::kDfuKey: break;
    }
    return plan;
}

std::vector<std::uint16_t> FmRadioRecordWords(const device::CDeviceData& record, std::uint16_t magic,
                                              bool sixPresets) {
    // Keeps the low 16 bits, so a field of -1 goes out as 0xFFFF.
    const auto word = [](int value) { return static_cast<std::uint16_t>(value & 0xFFFF); };
    std::vector<std::uint16_t> words{magic, word(record.m_nFMRadioCurrentFrequency),
                                     word(record.m_nFMRadioCurrentPreset)};
    // The total is three leading words, the presets and two closing words: 3 + 6 + 2 = 11 in the
    // short form, and 15 with ten presets.
    const std::size_t presets = sixPresets ? 6 : record.m_naFMRadioPreset.size();
    for (std::size_t p = 0; p < presets; ++p) words.push_back(word(record.m_naFMRadioPreset[p]));
    words.push_back(word(record.m_nFMRadioRDS));
    words.push_back(word(record.m_nFMRadioRegion));
    return words;
}

std::array<std::uint8_t, 30> FmRadioKeyValue(const device::CDeviceData& record, std::uint16_t magic) {
    // The 30 bytes hold exactly the 15 words of the full form, so this size must change together
    // with the record's preset array.
    std::array<std::uint8_t, 30> value{};
    const std::vector<std::uint16_t> words = FmRadioRecordWords(record, magic, false);
    for (std::size_t k = 0; k < words.size(); ++k) putWord(value.data() + 2 * k, words[k]);
    return value;
}

bool WritesFmRadioKey(int nProductId) { return device::GetFmWriteForm(nProductId) == device::FmWriteForm::kDfuKey; }

bool WriteFmRadio(const PageWriteSteps& steps, int nProductId, const device::CDeviceData& edited) {
    const FmWritePlan plan = GetFmWritePlan(nProductId);
    if (plan.carrier == FmWritePlan::Carrier::DfuKeys) {
        int units = 0;
        // The step calls this back for each unit it handles; units counts those calls, including
        // the ones that write nothing.
        const bool written = steps.viaDfuLibrary([&](const PageWriteSteps::KeyWrite& write) {
            ++units;
            // Returning true lets a unit without the FM key pass, so the save still succeeds once
            // the units have been checked.
            if (!WritesFmRadioKey(nProductId)) return true;
            const auto value = FmRadioKeyValue(edited, kFmRecordMagic);
            if (write(0x029F, value)) return true;
            Trace(TraceArea::Writer, "FM radio: the key 0x029F was not written\n");
            return false;
        });
        if (written && WritesFmRadioKey(nProductId))
            Trace(TraceArea::Writer, "FM radio: written, the key 0x029F on %d unit(s)\n", units);
        else if (written)
            Trace(TraceArea::Writer, "FM radio: nothing to write for product 0x%04X, %d unit(s) checked\n", nProductId,
                  units);
        return written;
    }
    // A refused check ends the save before any report has gone out.
    if (!steps.check(plan.check)) return false;
    const CommandReport report = MakeItemWriteReport(plan.item, FmRadioRecordWords(edited, plan.magic, plan.sixPresets));
    if (!steps.hidCommand(plan.handle, report)) {
        Trace(TraceArea::Writer, "FM radio: item 0x%02X was not written\n", plan.item);
        return false;
    }
    // The commit is built from the report just sent, so both carry the same item and words. If it
    // fails, the save reports failure although the item write itself was completed.
    if (plan.commit && !steps.hidCommand(plan.handle, MakeCommitReport(report))) {
        Trace(TraceArea::Writer, "FM radio: item 0x%02X was not committed\n", plan.item);
        return false;
    }
    Trace(TraceArea::Writer, "FM radio: written, item 0x%02X%s\n", plan.item, plan.commit ? " and its commit" : "");
    return true;
}

// ---- speed dial ----

SpeedDialWritePlan GetSpeedDialWritePlan(int nProductId) {
    using device::SpeedDialWriteForm;
    SpeedDialWritePlan plan;
    const SpeedDialWriteForm form = device::GetSpeedDialWriteForm(nProductId);
    switch (form) {
        case SpeedDialWriteForm::kPaired:
            plan.carrier = SpeedDialWritePlan::Carrier::Hid;
            plan.check = Check::BothModules;
            // An empty number is announced here with a count of 0, where the other HID forms send
            // 1.
            plan.emptyCount = 0;
            break;
        case SpeedDialWriteForm::kItem:
            plan.carrier = SpeedDialWritePlan::Carrier::Hid;
            plan.check = itemWriteCheck(nProductId);
            break;
        case SpeedDialWriteForm::kAiroha: plan.carrier = SpeedDialWritePlan::Carrier::Airoha; break;
        case SpeedDialWriteForm::kQccItems:
        case SpeedDialWriteForm::kQccItemsUnchecked:
            plan.carrier = SpeedDialWritePlan::Carrier::Hid;
            plan.check = form == SpeedDialWriteForm::kQccItemsUnchecked ? Check::None : Check::HeadsetStatus;
            plan.firstItem = ITEM_SPEED_DIAL_QCC_1;
            break;
        case SpeedDialWriteForm::kDfuKeys: break;
    }
    return plan;
}

CommandReport MakeSpeedDialReport(std::uint8_t item, std::string_view number, int emptyCount) {
    std::array<std::uint16_t, device::kSpeedDialUnits> units{};
    // The encoder's result is halved to turn bytes into 16-bit units: 10 bytes make a count of 5.
    const int used = device::EncodeSpeedDialNumber(units, number) / 2;
    CommandReport report = MakeCommandReport(COMMAND_SET_ITEM, item);
    report[kReportWordCount] = static_cast<std::uint8_t>(used > 0 ? used : emptyCount);
    // Copies the whole unit array, not just the used part, so the places after a short number are
    // filled from the zeroed array.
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
        // The high half of a surrogate pair lands here and becomes one '?', its low half having
        // been skipped above. A unit of 0x00E9 stays the byte E9.
        report[at++] = unit <= 0xFF ? static_cast<std::uint8_t>(unit) : static_cast<std::uint8_t>('?');
    }
    // Written for an empty number too, whose text is then just this zero.
    report[at] = 0;
    return report;
}

std::array<std::uint8_t, 2 * device::kSpeedDialUnits> SpeedDialKeyValue(std::string_view number) {
    std::array<std::uint16_t, device::kSpeedDialUnits> units{};
    // The length is not needed, because the key value has a fixed size and the unused units stay
    // zero.
    device::EncodeSpeedDialNumber(units, number);
    std::array<std::uint8_t, 2 * device::kSpeedDialUnits> value{};
    for (std::size_t k = 0; k < units.size(); ++k) putWord(value.data() + 2 * k, units[k]);
    return value;
}

bool WriteSpeedDials(const PageWriteSteps& steps, int nProductId, const device::CDeviceData& edited) {
    const SpeedDialWritePlan plan = GetSpeedDialWritePlan(nProductId);
    const auto& numbers = edited.m_strSpeedDial;
    switch (plan.carrier) {
        case SpeedDialWritePlan::Carrier::DfuKeys: {
            int units = 0;
            const bool written = steps.viaDfuLibrary([&](const PageWriteSteps::KeyWrite& write) {
                // One call covers one unit and writes every number to it; a refused key ends that
                // unit's turn at once.
                ++units;
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    // The index picks the key: the first number goes to 0x2280, the third to
                    // 0x2282.
                    const auto key = static_cast<std::uint16_t>(0x2280 + i);
                    if (!write(key, SpeedDialKeyValue(numbers[i]))) {
                        Trace(TraceArea::Writer, "speed dial: the key 0x%04X was not written\n", key);
                        return false;
                    }
                }
                return true;
            });
            if (written)
                Trace(TraceArea::Writer, "speed dial: written, %zu numbers as keys from 0x2280 on %d unit(s)\n",
                      numbers.size(), units);
            return written;
        }
        case SpeedDialWritePlan::Carrier::Airoha:
            // This carrier makes no prior check; the plan's check field is used on the HID carrier
            // only.
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                AirohaReport report = MakeAirohaSpeedDialReport(static_cast<int>(i), numbers[i]);
                if (!steps.airohaCommand(report)) {
                    Trace(TraceArea::Writer, "speed dial: number %d was not written\n", static_cast<int>(i) + 1);
                    return false;
                }
            }
            Trace(TraceArea::Writer, "speed dial: written, %zu numbers as Airoha blocks\n", numbers.size());
            return true;
        case SpeedDialWritePlan::Carrier::Hid:
            // Checked once for the whole set, before the first number is sent.
            if (!steps.check(plan.check)) return false;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                const auto item = static_cast<std::uint8_t>(plan.firstItem + i);
                // Handle 1 serves all HID forms here, the paired one included, unlike the FM plan,
                // which uses handle 2 for paired products.
                if (!steps.hidCommand(1, MakeSpeedDialReport(item, numbers[i], plan.emptyCount))) {
                    Trace(TraceArea::Writer, "speed dial: item 0x%02X was not written\n", item);
                    return false;
                }
            }
            Trace(TraceArea::Writer, "speed dial: written, %zu numbers as items from 0x%02X\n", numbers.size(),
                  plan.firstItem);
            return true;
    }
    // Each carrier returns inside the switch, so this is reached only by a value outside the enum.
    return false;
}

}  // namespace zt::link
