#pragma once
// What the FM-radio and speed-dial pages send when the user saves: per product, the check made first, the
// channel, and the reports or persistent-store keys that carry the FM record or the three speed-dial numbers.
// The exchanges themselves are given as steps, so the same rows run on the main window's handles and in tests.
// Every exchange's result is looked at: the first one that fails ends the write, and nothing after it is sent.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/device/device_data.h"
#include "core/link/hid_transport.h"
#include "core/link/settings_write_table.h"

namespace zt::link {

// The exchanges a page writer makes, as the save frame provides them.
struct PageWriteSteps {
    std::function<bool(SaveCheck)> check;
    // One command report on handle 1 or 2; true when the device completed it.
    std::function<bool(int nHandle, const CommandReport& report)> hidCommand;
    std::function<bool(AirohaReport& report)> airohaCommand;
    // One persistent-store key write on a connected unit; true when the unit took it.
    using KeyWrite = std::function<bool(std::uint16_t key, std::span<const std::uint8_t> value)>;
    // The DFU-channel road: finds and checks the unit(s) and runs writeKeys on each; true when all went well.
    std::function<bool(const std::function<bool(const KeyWrite&)>& writeKeys)> viaDfuLibrary;
};

// A COMMAND_SET_ITEM report: report id 1, the item, the count, and the words most significant byte first.
CommandReport MakeItemWriteReport(std::uint8_t item, std::span<const std::uint16_t> words);
// The COMMAND_COMMIT_ITEM report that follows a write: the same buffer with command 17, the words swapped back to
// least significant byte first.
CommandReport MakeCommitReport(const CommandReport& write);

// ---- FM radio ----

inline constexpr std::uint16_t kFmRecordMagic = 0x66E9;
inline constexpr std::uint16_t kFmRecordMagicShort = 0x56E9;

struct FmWritePlan {
    enum class Carrier : std::uint8_t { Hid, DfuKeys };
    Carrier carrier = Carrier::DfuKeys;
    SaveCheck check = SaveCheck::None;
    int handle = 1;
    std::uint8_t item = ITEM_FM_RADIO;
    std::uint16_t magic = kFmRecordMagic;
    bool sixPresets = false;  // 11 words: presets 1 to 6 only
    bool commit = false;
};
FmWritePlan GetFmWritePlan(int nProductId);
// The record's FM group as the device takes it: the magic, current frequency and preset, the presets, RDS AF and
// the region (15 words, 11 in the six-preset form).
std::vector<std::uint16_t> FmRadioRecordWords(const device::CDeviceData& record, std::uint16_t magic,
                                              bool sixPresets);
// Key 0x029F: the 15 words in host order (least significant byte first); the FM page's write and the write of a
// record during recognition (PsKeyStore::WriteSettings, with the record's own magic) both send this.
std::array<std::uint8_t, 30> FmRadioKeyValue(const device::CDeviceData& record, std::uint16_t magic);
// The products whose unit on the DFU channel is given the FM key.
bool WritesFmRadioKey(int nProductId);
// The FM-radio page's write of the edited record, by the main window's product id.
[[nodiscard]] bool WriteFmRadio(const PageWriteSteps& steps, int nProductId, const device::CDeviceData& edited);

// ---- speed dial ----

struct SpeedDialWritePlan {
    enum class Carrier : std::uint8_t { Hid, Airoha, DfuKeys };
    Carrier carrier = Carrier::DfuKeys;
    SaveCheck check = SaveCheck::None;
    std::uint8_t firstItem = ITEM_SPEED_DIAL_1;  // number i goes as firstItem + i
    int emptyCount = 1;  // the count an empty number is sent with (0, or 1 with one zero unit)
};
SpeedDialWritePlan GetSpeedDialWritePlan(int nProductId);
// Number i as a COMMAND_SET_ITEM report: the count of characters (emptyCount for none), then 20 units, the
// counted ones most significant byte first.
CommandReport MakeSpeedDialReport(std::uint8_t item, std::string_view number, int emptyCount);
// Number i as an Airoha write: item 5 + i, the first 20 characters as Latin-1 bytes (a character Latin-1 lacks
// becomes '?') and a terminating zero.
AirohaReport MakeAirohaSpeedDialReport(int i, std::string_view number);
// Keys 0x2280 + i: 20 UTF-16 units in host order, zero padded (the speed-dial page's write and
// PsKeyStore::WriteSettings).
std::array<std::uint8_t, 2 * device::kSpeedDialUnits> SpeedDialKeyValue(std::string_view number);
// The speed-dial page's write of the edited record's three numbers, by the main window's product id.
[[nodiscard]] bool WriteSpeedDials(const PageWriteSteps& steps, int nProductId, const device::CDeviceData& edited);

}  // namespace zt::link
