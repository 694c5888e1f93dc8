#pragma once
// The read-only list of a settings backup: for the connected product, the basic settings that the backup record
// holds, one row per setting with its name and its value in words. The rows of each product, backed-up firmware
// range and device state are data (backup_layouts_*.cpp), on the settings list's labels and option lists; the
// renderers below turn a row and a record into its text.
#include <span>
#include <string>
#include <vector>

#include "core/device/setting_pages.h"
#include "core/settings/layout_table.h"

namespace zt::settings {

// One text of a value: a fixed text getter ("Enabled", "Disabled", "Disable"), a single-text table, or a row of
// an option list.
struct BackupText {
    std::string (*fixed)(int nLanguage) = nullptr;
    const text::LocalizedTextTable* single = nullptr;
    ComboItems list = nullptr;
    int row = 0;
    std::string In(int nLanguage) const;
};

// A value, or a range of values, and its text.
struct BackupCase {
    int low = 0, high = 0;
    BackupText text;
};

struct BackupRow {
    enum Kind : std::uint8_t {
        kOnOff,  // "Disabled" for 0, "Enabled" for any other value
        kOffOn,  // "Disabled" for exactly 1 (an off-flag, or a set off-bit), "Enabled" for any other value
        kChoice,  // the first case holding the value, else the default text
        kIndexed,  // row value - offset of the list; outside the list the default text
        kNumber,  // the decimal text of base + sign * value
    };
    const text::LocalizedTextTable* label = nullptr;
    Kind kind = kOnOff;
    Binding value;
    std::vector<BackupCase> cases;
    BackupText otherwise;
    ComboItems list = nullptr;
    int offset = 0;
    int base = 0, sign = 1;
};

// Where the rows of an entry are chosen: which product, which firmware (of the backup, or of the connected
// device where an entry says so) and the FM radio state of the connected device.
struct BackupContext {
    int productId = 0;
    const CDeviceData* backup = nullptr;
    const CDeviceData* connected = nullptr;
    FmRadioState fmRadioState = FmRadioState::kShown;
};

struct BackupEntry {
    std::vector<int> products;
    VersionBound from;  // firmware at or above
    VersionBound below;  // firmware below
    bool connectedFirmware = false;  // the bounds test the connected device, not the backup
    int fmHidden = -1;  // 1 FM radio hidden, 0 shown, -1 either
    std::vector<BackupRow> rows;

    BackupEntry& From(int major, int minor) {
        from = {major, minor};
        return *this;
    }
    BackupEntry& Below(int major, int minor) {
        below = {major, minor};
        return *this;
    }
    BackupEntry& OfConnectedDevice() {
        connectedFirmware = true;
        return *this;
    }
    BackupEntry& FmHidden(bool hidden = true) {
        fmHidden = hidden ? 1 : 0;
        return *this;
    }
    bool Matches(const BackupContext& ctx) const;
};

class BackupTable {
  public:
    // Adds an entry; refine it with the returned reference at once (a later Add may move it).
    BackupEntry& Add(std::vector<int> products, std::vector<BackupRow> rows);
    std::span<const BackupEntry> Entries() const { return m_entries; }

  private:
    std::vector<BackupEntry> m_entries;
};

// The product families, each in its own source file.
void AddSetterFamilyBackups(BackupTable& table);  // 0x4210, 0x4310 .. 0x4610, 0x2030, 0x4410, 0x4430
void AddFieldFamilyBackups(BackupTable& table);  // the headsets whose settings are the record's feature values
void AddCameraBackups(BackupTable& table);  // 0x5510
void AddChannelUnitBackups(BackupTable& table);  // 0x3110, 0x35xx
void AddWordIntercomBackups(BackupTable& table);  // 0x3118, 0x3136, 0x3142
void AddValueHeadsetBackups(BackupTable& table);  // 0x5622 .. 0x5624, 0x6400, 0x5710, 0x5524, 0x6210, 0x30x0 ..
void AddBlendHeadsetBackups(BackupTable& table);  // 0x5410 .. 0x5420, 0x5560 .. 0x5564, 0x4050, 0x6010 .. 0x6026
void AddOlderIntercomBackups(BackupTable& table);  // 0x3112 .. 0x3152 on the words of 0x3110
void AddQccHeadsetBackups(BackupTable& table);  // 0x3340, 0x3341, 0x3400 and the headsets of their feature values
void AddShortListBackups(BackupTable& table);  // 0x3052 .. 0x5553: short lists
void AddSpeakerIntercomBackups(BackupTable& table);  // 0x3170 and the 0x31xx, 0x32xx intercoms with speaker rows
void AddZvekIntercomBackups(BackupTable& table);  // 0x3310, 0x3320, 0x3330 and 0x3116

// Every entry in the order tried (the table is built on first use).
std::span<const BackupEntry> AllBackupEntries();

// The entry that gives the rows of a product and state, or nullptr when the list shows none.
const BackupEntry* FindBackupEntry(const BackupContext& ctx);

struct BackupLine {
    std::string label;
    std::string value;
};
// The text of a row's value for the backup record.
std::string BackupValueText(const BackupRow& row, const CDeviceData& backup, int nLanguage);
// The rows the list shows on a settings sub-page: only the basic settings have rows; a product without an entry
// has none.
std::vector<BackupLine> BackupLines(const BackupContext& ctx, device::SettingPageKind subPage, int nLanguage);

}  // namespace zt::settings
