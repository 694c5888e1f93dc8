/*
 * Maps a product id to the list of writes that store its settings, and runs such a list against
 * the open HID devices. A lookup yields a table row with product ids, a check and a script; the
 * runner takes only the script and does not perform the check. Each step gathers words from the
 * record, packs them into a report and sends it, adding to shared counts of items written and
 * requests failed. Steps run in table order, which matters because a commit builds on the report
 * that the write before it left behind.
 */
#include "core/link/settings_write_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/link/hid_transport.h"
#include "core/link/page_writers.h"
#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

namespace {

using namespace write_steps;

// In these lists the position is the word's place in the item, and the entry says where its value
// comes from. When Set gets no count, the list's length becomes the count, so lengthening a list
// also changes how many words are declared to the device.
constexpr FixedList<WordSource, 10> kW0to9 = {kW0, kW1, kW2, kW3, kW4, kW5, kW6, kW7, kW8, kW9};
constexpr FixedList<WordSource, 10> kW0to3 = {kW0, kW1, kW2, kW3};
constexpr FixedList<WordSource, 10> kW0to4 = {kW0, kW1, kW2, kW3, kW4};
constexpr FixedList<WordSource, 10> kFeatureW1 = {kFeature, kW1};
// Word 1 goes out as 0 here whatever the record holds, while kFeatureW1 sends the record's own
// word 1 and kFeatureAutoStart a packed one.
constexpr FixedList<WordSource, 10> kFeatureZero = {kFeature, kZero};
constexpr FixedList<WordSource, 10> kFeatureAutoStart = {kFeature, kAutoStart};

// The runner sends a step with this handle value to m_hDevice2; any other value goes to m_hDevice.
constexpr std::uint8_t kSecondHandle = 2;

// A speed-dial number as the trace shows it: whether it is set and how many characters of it are written, never
// the number itself. The diagnostic log, which the user sends to the maker, ends with the trace.
std::string SpeedDialTraceText(std::size_t characters) {
    if (characters == 0) return "empty";
    return "set, " + std::to_string(characters) + (characters == 1 ? " character" : " characters");
}

using enum SaveCheck;

// First match wins; no id is in two rows.
const SettingsWriteRow kRows[] = {
    // The paired products write on their second interface. 0x4210 counts fewer words on older firmware; all ten
    // are placed, the uncounted ones unswapped.
    {{0x4210},
     BothModules,
     {Below(Set(ITEM_BASIC_WORDS, kW0to9, 3, kSecondHandle), 1, 1),
      Below(From(Set(ITEM_BASIC_WORDS, kW0to9, 4, kSecondHandle), 1, 1), 1, 2),
      From(Set(ITEM_BASIC_WORDS, kW0to9, 10, kSecondHandle), 1, 2)}},
    {{0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430},
     BothModules,
     {Set(ITEM_BASIC_WORDS, kW0to9, 10, kSecondHandle)}},
    // Quov ports: channel, and the volume on 0x3560.
    {{0x3560}, FirstModule, {Set(ITEM_QUOV_CHANNEL, {kW0}), Set(ITEM_QUOV_VOLUME, {kW1})}},
    {{0x3570, 0x3540, 0x3500}, FirstModule, {Set(ITEM_QUOV_CHANNEL, {kW0})}},
    {{0x4D16, 0x4D06, 0x4D76, 0x4D86}, None, {Set(ITEM_BASIC_WORDS_QCC, {kW0, kW1})}},
    {{0x5590, 0x3085, 0x6900, 0x3350, 0x3360, 0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x3340, 0x3341,
      0x3400, 0x4023, 0x6322, 0x3052, 0x3072, 0x3082, 0x6038, 0x6039, 0x5591, 0x5595, 0x5592, 0x5593, 0x5594},
     None,
     {Set(ITEM_BASIC_WORDS_QCC, kFeatureW1), Set(ITEM_VOX_23, {kVox})}},
    // The Airoha engine: words 0-2 in one setting block.
    {{0x6800, 0x6804, 0x6805, 0x6812, 0x6810, 0x6815, 0x6811, 0x6801, 0x6802, 0x6803},
     None,
     {Op(WriteOp::AirohaWords)}},
    {{0x6510, 0x6500, 0x3150}, HeadsetStatus, {Set(ITEM_BASIC_WORDS_QCC, {kW0, kW1})}},
    {{0x5553, 0x5552}, HeadsetStatus, {Set(ITEM_BASIC_WORDS_QCC, {kW0, kW1, kW2})}},
    // Intercom headsets: item 4 with as many words as the product and firmware keep.
    {{0x3110},
     FirstModule,
     {Below(Set(ITEM_BASIC_WORDS, {kW0, kW1}), 2, 1), From(Set(ITEM_BASIC_WORDS, kW0to3), 2, 1)}},
    {{0x3146, 0x3140}, FirstModule, {Set(ITEM_BASIC_WORDS, kW0to3)}},
    {{0x3212, 0x3216, 0x3221, 0x3264, 0x3214, 0x3217, 0x3232, 0x3260, 0x3148, 0x3154},
     FirstModule,
     {Set(ITEM_BASIC_WORDS, kW0to4)}},
    {{0x3134, 0x3210, 0x3218, 0x3211, 0x3215, 0x3132},
     FirstModule,
     {Below(Set(ITEM_BASIC_WORDS, kW0to3), 1, 1), From(Set(ITEM_BASIC_WORDS, kW0to4), 1, 1)}},
    {{0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152, 0x3170, 0x3162, 0x3900, 0x3240,
      0x3156, 0x3213, 0x3320, 0x3310, 0x3330},
     FirstModule,
     {Set(ITEM_BASIC_WORDS, kW0to3)}},
    {{0x3127}, FirstModule, {Set(ITEM_BASIC_WORDS, {kW0, kW1})}},
    {{0x3112, 0x3114},
     FirstModule,
     {Below(Set(ITEM_BASIC_WORDS, {kW0, kW1, kW2}), 3, 0), From(Set(ITEM_BASIC_WORDS, kW0to3), 3, 0)}},
    {{0x5580, 0x5570, 0x5534, 0x3300, 0x6310, 0x6340, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330},
     Firmware,
     {Set(ITEM_BASIC_WORDS, kFeatureW1)}},
    {{0x5424, 0x5434, 0x5428, 0x5430, 0x5432, 0x5426},
     Firmware,
     {Set(ITEM_BASIC_WORDS, kFeatureW1), Set(ITEM_VOX_20, {kVox}), Set(ITEM_SMART_VOLUME, {kSmart})}},
    // The feature word and the auto-start-recording word, then what the product keeps besides.
    {{0x5520, 0x6112, 0x6114, 0x5526, 0x5720, 0x6400},
     Firmware,
     {Set(ITEM_BASIC_WORDS, kFeatureAutoStart), Set(ITEM_VOX_20, {kVox})}},
    {{0x5510},
     Firmware,
     {Set(ITEM_BASIC_WORDS, kFeatureAutoStart), Set(ITEM_CAMERA_WORDS, {kCam0, kCam1}),
      From(Set(ITEM_CAMERA_WORDS_2, {kCam2, kCam3}), 2, 0)}},
    {{0x5622, 0x5624},
     Firmware,
     {Set(ITEM_BASIC_WORDS, kFeatureAutoStart), Set(ITEM_SMART_VOLUME, {kSmart}),
      From(Set(ITEM_VOX_20, {kVox}), 1, 1)}},
    {{0x5623}, Firmware, {Set(ITEM_BASIC_WORDS, kFeatureAutoStart), From(Set(ITEM_VOX_20, {kVox}), 1, 1)}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5576, 0x5530, 0x5532, 0x5550, 0x5710, 0x5524,
      0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x5910, 0x5920},
     Firmware,
     {Set(ITEM_BASIC_WORDS, kFeatureAutoStart)}},
    // Products that keep a write only once it is committed.
    {{0x5560, 0x5562}, Firmware, {Set(ITEM_BASIC_WORDS, kFeatureW1), Commit(ITEM_BASIC_WORDS)}},
    {{0x5564, 0x4050}, Firmware, {Set(ITEM_BASIC_WORDS, kFeatureW1), Commit(ITEM_BASIC_WORDS)}},
    {{0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416},
     Firmware,
     {Set(ITEM_BASIC_WORDS, kFeatureZero), Commit(ITEM_BASIC_WORDS), Set(ITEM_VOX_20, {kVox}), Commit(ITEM_VOX_20),
      Set(ITEM_SMART_VOLUME, {kSmart}), Commit(ITEM_SMART_VOLUME)}},
    {{0x6020, 0x6022, 0x6024},
     Firmware,
     {Set(ITEM_BASIC_WORDS, {kFeature, kZero, kZero, kZero}), Commit(ITEM_BASIC_WORDS), Set(ITEM_VOX_18, {kVox}),
      Commit(ITEM_VOX_18)}},
    {{0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
     Firmware,
     {Set(ITEM_BASIC_WORDS, {kFeature, kZero, kW2, kZero}), Commit(ITEM_BASIC_WORDS), Set(ITEM_VOX_20, {kVox}),
      Commit(ITEM_VOX_20)}},
};

}  // namespace

// Returns a pointer into the static table, so the caller must not free it, and null for a product
// without a row. A product list holds 40 ids and FixedList silently drops further ones, so an id
// added past that would not be found here.
const SettingsWriteRow* FindSettingsWriteRow(int nProductId) {
    for (const SettingsWriteRow& row : kRows)
        if (IsInList(row.products, nProductId)) return &row;
    return nullptr;
}

// Values come from rec, while the firmware windows are judged by versionOf, so one record's
// settings can be written under another record's version. Returns the items written and the
// requests that failed. An empty script, or one whose steps all fall outside their windows, sends
// nothing and returns zero for both.
WriteScriptResult RunWriteScript(app::TovixState& s, platform::IClock& clock, const WriteScript& script,
                                 const device::CDeviceData& rec, const device::CDeviceData& versionOf,
                                 bool bStopAtFailure) {
    int failed = 0;
    int items = 0;
    // The first ten WordSource values equal their word indexes, so kW0 to kW9 index the basic
    // words directly; reordering that enum would write wrong words. The camera sources rely on the
    // same thing: kCam2 - kCam0 = 2 picks camera word 2.
    auto source = [&](WordSource w) -> std::uint16_t {
        if (w <= kW9) return static_cast<std::uint16_t>(rec.m_naBasicSettingWujarn[w]);
        switch (w) {
            case kFeature: return rec.PackFeatureWord();
            case kAutoStart: return rec.PackAutoStartRecordingWord();
            case kVox: return static_cast<std::uint16_t>(rec.m_naBasicSettingZandrelVOXSensitivity[0]);
            case kSmart: return static_cast<std::uint16_t>(rec.m_naBasicSettingJovrakSmartVolumeControl[0]);
            case kCam0:
            case kCam1:
            case kCam2:
            case kCam3: return static_cast<std::uint16_t>(rec.m_naBasicSettingJexavoCamera[w - kCam0]);
            // kZero ends up here.
            default: return 0;
        }
    };
    // The lower bound is inclusive and the upper exclusive, and a bound of 0.0 is not tested.
    // Adjacent windows therefore never overlap: for 0x4210 at firmware 1.1, the step below 1.1 is
    // skipped, the one from 1.1 below 1.2 runs with count 4, and the one from 1.2 is skipped.
    auto inWindow = [&](const WriteStep& step) {
        if ((step.fromMajor || step.fromMinor) && versionOf.CompareFirmwareVersion(step.fromMajor, step.fromMinor) < 0)
            return false;
        if ((step.belowMajor || step.belowMinor) &&
            versionOf.CompareFirmwareVersion(step.belowMajor, step.belowMinor) >= 0)
            return false;
        return true;
    };
    // Kept outside the steps because a commit reuses what the last item write left in it.
    CommandReport report{};
    // Every request that uses the shared report passes through here, so a failed commit counts as
    // a failure just like a failed item write.
    auto send = [&](platform::IHidDevice* dev) {
        StatusResponse answer{};
        const bool taken = ExecuteHidCommand(dev, report, answer);
        if (!taken) ++failed;
        return taken;
    };
    // placed is how many words are copied into the report, count how many are declared to the
    // device; the two may differ. The item is added to the total only when the request succeeds.
    auto setItem = [&](platform::IHidDevice* dev, std::uint8_t item, const std::uint16_t* words, std::size_t placed,
                       std::uint8_t count) {
        report = MakeCommandReport(COMMAND_SET_ITEM, item, count);
        // Words are laid down low byte first, and the swap then reverses the counted ones. With
        // ten placed and a count of 3, a word 0x0102 leaves as 01 02 among the first three, but as
        // 02 01 from the fourth on.
        for (std::size_t k = 0; k < placed; ++k) {
            report[kReportFirstWord + 2 * k] = static_cast<std::uint8_t>(words[k]);
            report[kReportFirstWord + 2 * k + 1] = static_cast<std::uint8_t>(words[k] >> 8);
        }
        SwapResponseWordsFromByte3(report);
        if (send(dev)) ++items;
    };
    // With bStopAtFailure false this never holds, and the whole script is sent however many
    // requests fail.
    const auto stopped = [&] { return bStopAtFailure && failed > 0; };
    auto speedDials = [&](std::uint8_t first, bool emptyAsZeroWord) {
        for (int k = 0; k < 3 && !stopped(); ++k) {
            // The buffer starts zeroed for each number, so units beyond the encoded text are
            // placed as zeros rather than remains of the previous number.
            std::array<std::uint16_t, device::kSpeedDialUnits> units{};
            const int bytes = device::EncodeSpeedDialNumber(units, rec.m_strSpeedDial[static_cast<std::size_t>(k)]);
            // The encoder returns bytes and the count is in 16-bit units, so 10 bytes give 5; it
            // is capped at the buffer's length.
            std::uint8_t count = static_cast<std::uint8_t>(std::min<int>(bytes / 2, device::kSpeedDialUnits));
            // An empty number then goes out as one counted word, which is zero because the buffer
            // was cleared.
            if (count == 0 && emptyAsZeroWord) count = 1;
            setItem(s.m_hDevice.get(), static_cast<std::uint8_t>(first + k), units.data(), units.size(), count);
        }
    };
    // Airoha requests have their own report type and need the clock, so they bypass the shared
    // report but feed the same two counts.
    auto airohaSend = [&](AirohaReport cmd) {
        AirohaReport answer{};
        if (ExecuteAirohaCommand(s.m_hDevice.get(), cmd, answer, clock)) ++items;
        else ++failed;
    };
    auto airohaSet = [&](std::uint8_t sub, const std::uint16_t* words, std::size_t n) {
        AirohaReport cmd = MakeAirohaReport(AIROHA_WRITE_BLOCK, sub);
        // The payload starts at byte 4 with the low byte first, and no swap follows, unlike in
        // setItem. The bound tests the high byte's index, so a word that would not fit whole is
        // left out.
        for (std::size_t k = 0; k < n && 5 + 2 * k < cmd.size(); ++k) {
            cmd[4 + 2 * k] = static_cast<std::uint8_t>(words[k]);
            cmd[5 + 2 * k] = static_cast<std::uint8_t>(words[k] >> 8);
        }
        airohaSend(cmd);
    };

    for (const WriteStep& step : script) {
        // Tested before each step, so after a failed write its commit is not sent either when
        // stopping is asked for.
        if (stopped()) break;
        if (!inWindow(step)) continue;
        // Only the item, commit and FM steps use this choice; the speed-dial and Airoha steps go
        // to m_hDevice whatever their handle says.
        platform::IHidDevice* dev = step.handle == 2 ? s.m_hDevice2.get() : s.m_hDevice.get();
        switch (step.op) {
            case WriteOp::SetItem: {
                std::array<std::uint16_t, 10> words{};
                // All sources are resolved before anything is sent. The array and the step's list
                // both have room for ten, so the index stays within bounds.
                for (std::size_t k = 0; k < step.words.size(); ++k) words[k] = source(step.words[k]);
                // The step's text is itself the format string, so it must take exactly two
                // integers: the first word to be written and the word held in s.m_data, which is
                // word 1 for item 31 and word 0 otherwise.
                if (step.trace)
                    Trace(TraceArea::Writer, step.trace, words[0],
                          s.m_data.m_naBasicSettingWujarn[step.item == 31 ? 1 : 0]);
                setItem(dev, step.item, words.data(), step.words.size(), step.count);
                break;
            }
            // Only the command and item bytes are replaced; the count and words are still those of
            // the preceding item write, so a commit must directly follow the write of its own
            // item. The swap runs again over bytes that write already swapped. A successful commit
            // does not add to the items written.
            case WriteOp::Commit:
                report[1] = COMMAND_COMMIT_ITEM;
                report[2] = step.item;
                SwapResponseWordsFromByte3(report);
                send(dev);
                break;
            case WriteOp::FmBlock: {
                std::array<std::uint16_t, 15> words{};
                std::size_t n = 0;
                words[n++] = step.magic;
                words[n++] = static_cast<std::uint16_t>(rec.m_nFMRadioCurrentFrequency);
                words[n++] = static_cast<std::uint16_t>(rec.m_nFMRadioCurrentPreset);
                // The block is three leading words, the presets and two closing words: 3 + 10 + 2
                // = 15, or 3 + 6 + 2 = 11 with six presets. RDS and region therefore move forward
                // by four places in the short form.
                const std::size_t presets = step.sixPresets ? 6 : 10;
                for (std::size_t p = 0; p < presets; ++p)
                    words[n++] = static_cast<std::uint16_t>(rec.m_naFMRadioPreset[p]);
                words[n++] = static_cast<std::uint16_t>(rec.m_nFMRadioRDS);
                words[n++] = static_cast<std::uint16_t>(rec.m_nFMRadioRegion);
                setItem(dev, step.item, words.data(), n, static_cast<std::uint8_t>(n));
                break;
            }
            case WriteOp::SpeedDial: speedDials(ITEM_SPEED_DIAL_1, false); break;
            case WriteOp::SpeedDialPlus: speedDials(ITEM_SPEED_DIAL_1, true); break;
            case WriteOp::SpeedDial55: speedDials(ITEM_SPEED_DIAL_QCC_1, true); break;
            case WriteOp::AirohaWords: {
                const std::uint16_t words[3] = {source(kW0), source(kW1), source(kW2)};
                Trace(TraceArea::Writer, "SetTotal HEX AIROHA 0=[%04X], 1=[%04X], 2=[%04X]\n", words[0], words[1],
                      words[2]);
                airohaSet(3, words, 3);
                break;
            }
            case WriteOp::AirohaSpeedDial: {
                // The numbers go as the speed-dial page writes them and recognition reads them: 8-bit text ending
                // in a zero, one byte per character.
                std::array<AirohaReport, 3> numbers{};
                // All three reports are built first so that one trace line can describe them
                // before any is sent.
                std::array<std::string, 3> shown;
                for (std::size_t k = 0; k < 3; ++k) {
                    numbers[k] = MakeAirohaSpeedDialReport(static_cast<int>(k), rec.m_strSpeedDial[k]);
                    const auto* text = reinterpret_cast<const char*>(numbers[k].data() + kAirohaAnswerPayload);
                    // The length is measured in the finished report, not in the record, so the
                    // trace gives what is really sent; the limit keeps the scan inside the block
                    // if no zero is found.
                    shown[k] = SpeedDialTraceText(strnlen(text, kAirohaBlockSize));
                }
                Trace(TraceArea::Writer, "SPEED DIAL, 1=[%s], 2=[%s] 3=[%s]\n", shown[0].c_str(), shown[1].c_str(),
                      shown[2].c_str());
                for (std::size_t k = 0; k < 3 && !stopped(); ++k) airohaSend(numbers[k]);
                break;
            }
        }
    }
    return {items, failed};
}

}  // namespace zt::link
