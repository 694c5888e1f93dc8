#pragma once
// The settings backup archive "<file identifier>.qovtzarch" in the data folder: before a firmware update started
// from the update page the device's identity, firmware version and settings, as read at recognition, are saved
// as key=value lines (CR LF line ends), and the restore page reads them back.
//
// Lines, in this order: keyManagerVersion, keyDeviceRecognized, keyDeviceName, keyDeviceVersion,
// keyDeviceSecondaryVersionType, keyDeviceSecondaryVersion, keyDateArchived ("MM/DD/YYYY hh:mm:ss", local
// time), the ten feature values from keyIntercomVOX to keyAutoGainControl, the numbered words
// keyBasicSettingWujarn01..10, keyBasicSettingZandrelVOXSensitivity01..02,
// keyBasicSettingJovrakSmartVolumeControl01..02 and keyBasicSettingJexavoCamera01..04, keyRadioTransmitGain to
// keyHDVoice, keyAudioSourcePriority, keySorvaneBlend, keyKestlynDorrow, keyAutoOnOff, the FM radio (region,
// magic code, current frequency and preset, keyFMRadioPreset01..10, RDS) and keySpeedDial01..03. Integers are
// decimal; the device name and the speed-dial numbers are written as they stand, except that CR, LF and NUL
// become spaces, so that a device-supplied text can never start a line of its own.
//
// Archives of older writers hold the same keys less camera words 3 and 4 and the four keys after keyHDVoice
// (58 lines). Both forms end with keySpeedDial03, so a cut archive of either form lacks a line of its form.
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/device/device_data.h"

namespace zt::firmware {

inline constexpr const char* kSettingsArchiveExtension = "qovtzarch";

// "<file identifier>.qovtzarch"; ".qovtzarch" alone for a product the catalogue does not hold.
std::string SettingsArchiveFileName(int nProductId);

// The archive's text for a record, dated `archived` (formatted in local time).
std::string FormatSettingsArchive(const device::CDeviceData& data, std::time_t archived);

// Puts a whole file in place; false when it could not (the old file is then left as it was).
using ArchiveFileWriter = std::function<bool(const std::filesystem::path&, std::string_view)>;

// Writes the archive of product nProductId into folder (which is not created here) through a temporary file
// that replaces the old archive only once it is complete. On success the record's archive date becomes `now`;
// on failure nothing changes: the old archive stays byte for byte and the record keeps its date.
[[nodiscard]] bool WriteSettingsArchive(const std::filesystem::path& folder, int nProductId, device::CDeviceData& data,
                                        std::time_t now);
[[nodiscard]] bool WriteSettingsArchive(const std::filesystem::path& folder, int nProductId, device::CDeviceData& data,
                                        std::time_t now, const ArchiveFileWriter& writeFile);

// The settings backup before a firmware update, written as WriteSettingsArchive writes it. An archive that stood
// there belongs to an earlier update: when the backup cannot be written it is no restore point of this one. It is
// then removed where the folder lets it, and for the rest of the run LoadSettingsArchive takes no archive at that
// place (one that a read-only folder kept may stand there again after a restart), until a backup is written there.
[[nodiscard]] bool WriteUpdateBackup(const std::filesystem::path& folder, int nProductId, device::CDeviceData& data,
                                     std::time_t now);

// An archive's lines read into a fresh record: lines end at LF (a CR before it is white space), key and value
// are trimmed, a line without '=' or starting with it, an unknown key, a numbered key that is not the key name
// with two digits in its group's range (01..10, 01..02, 01..02, 01..04, 01..10, 01..03) and a date that is not
// in the fixed form are skipped; a key given twice takes the later value. A field without a line keeps the
// record's default. The FM region is 0 unless it lies in 0..5.
device::CDeviceData ParseSettingsArchive(std::string_view text);

// The record of a whole archive, read as ParseSettingsArchive reads it; nothing when the text is no backup: it
// lacks a line of its form (this program's or the older one, the form of an archive that holds none of the lines
// this program added), its last line has no LF (the file was cut), or it names a product the catalogue does not
// hold.
std::optional<device::CDeviceData> ParseWholeSettingsArchive(std::string_view text);

// The restore page's load: the record is replaced by the archive of product nProductId in folder (by a fresh
// record when there is none, the file is no whole archive, which is then left as it is, or the last update's
// backup failed in this run). True when a restore may be offered; false when there is no whole archive, or when its
// firmware is older than the product record's restoreFrom.
[[nodiscard]] bool LoadSettingsArchive(const std::filesystem::path& folder, int nProductId,
                                       device::CDeviceData& record);

}  // namespace zt::firmware
