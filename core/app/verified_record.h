#pragma once
// The record of a camera update (the camera 0x3020: its Bluetooth part over DFU, then its image onto the card), kept
// in the data folder beside the settings archive from the moment the archive is written, before the transfer, so
// that whatever ends the run (a failed copy, the program dying while the unit restarts) the next run finds it: the
// device, the page the update ran on, the version the unit ran before it (the one the archive names), the version
// the unit was found at once it was back (nothing until then) and the digest of its container. Six lines, in this
// order, each ended by a line feed:
//
//   product=<decimal product id>
//   address=<the address recognition shows for the device>
//   page=<decimal page>
//   from=<major>.<minor>.<type>.<build>
//   to=<major>.<minor>.<type>.<build>, or to=none
//   file=<MD5 of the container, 32 lower-case hex digits>
//
// Anything else (a line missing, cut, out of order or added, a number out of range) is no record. A record of the
// earlier form, written only once the unit was back, has the same lines and reads as such a record.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/firmware/firmware_version.h"
#include "core/support/md5.h"

namespace zt::app {

// The record's file in the data folder.
inline constexpr const char* kVerifiedRecordFileName = "ZarnTessivar.qovtzretry";

struct VerifiedRecord {
    firmware::FirmwareVersion from;
    std::optional<firmware::FirmwareVersion> to;  // nothing until the unit is back with the update's firmware
    int productId = 0;
    std::string address;  // CDeviceData::m_strAddressDisplay, as recognition fills it
    int page = 0;
    support::MD5Digest file{};  // of the update's container
};

// The file's text; nothing for a record whose address would break its line.
std::optional<std::string> FormatVerifiedRecord(const VerifiedRecord& record);
// The record a whole file holds; nothing when the text is not exactly what FormatVerifiedRecord writes.
std::optional<VerifiedRecord> ParseVerifiedRecord(std::string_view text);

// The record and its rule of life, over the data folder. The window's thread owns it.
// - An update that is not the retry writes its record before its settings archive, once its file has passed its
//   checks (Begin); the unit back with the update's firmware adds that version (Verified); the camera having its
//   image ends it (End).
// - A run is the retry only on the record's page, while the unit runs neither the version the archive names nor
//   one the record's update does not lead to, and with the record's own file, a file that names the version the
//   unit runs now, or one that names no version (where such a file leads is not known before the transfer). A retry
//   keeps the archive and the record's first version and file. A file that names another version is an update
//   onward, with its own archive and record.
// - A run's start ends the record for another device, and for a unit that no longer runs the version it was found
//   at once back. A unit back at the version the record's update began at, or at one it does not lead to, ends it
//   too: that update has ended.
class CameraUpdateRecord {
  public:
    // What a run is, as far as it is known (the file's digest and the version it names once its checks are done).
    struct Run {
        int productId = 0;
        std::string address;
        int page = 0;
        firmware::FirmwareVersion before;  // what the unit ran as the run began
        std::optional<support::MD5Digest> file;
        std::optional<firmware::FirmwareVersion> named;
    };

    // The record the data folder holds: a file that cannot be read, is cut or does not parse is no record, and goes.
    explicit CameraUpdateRecord(std::filesystem::path dataFolder);

    const std::optional<VerifiedRecord>& Get() const { return record_; }
    // A run starts on the device recognition left.
    void MeetDevice(int productId, const std::string& address, const firmware::FirmwareVersion& before);
    bool IsRetry(const Run& run) const;
    // A run that is not the retry is about to back the device up and transfer: its own record.
    void Begin(const Run& run);
    // The unit is back at running (before the camera has its image). A run that is not the retry, and so wrote its
    // record (or could not, as a restore, which writes no archive), has a record of its own from here on.
    void Verified(const Run& run, const firmware::FirmwareVersion& running);
    // The unit is back at running without the run taking it as updated: a record whose update has ended there has
    // nothing left to try again, and ends.
    void NotUpdated(const Run& run, const firmware::FirmwareVersion& running);
    // What the success check compares a version the unit runs with: for the retry with the record's own file whose
    // unit still runs the version it was found at (or, before it was found, ran as the retry began), the version
    // before the record's update; else the version the run began at.
    firmware::FirmwareVersion VersionBefore(const Run& run, const firmware::FirmwareVersion& running) const;
    // No more record, in memory or in the data folder.
    void End();
    // The record, also in the data folder (written whole or not at all; kept in memory either way). A file that
    // cannot be written is removed, so that a restart does not find the record before this one.
    void Keep(VerifiedRecord record);

  private:
    // The unit at running is past the record's update: back where it began, or at a version that update does not
    // lead to (the one the unit was found at once back, else the one the record's file names, known to a run with
    // that file).
    bool UpdateEndedAt(const Run& run, const firmware::FirmwareVersion& running) const;

    std::filesystem::path folder_;
    std::optional<VerifiedRecord> record_;
};

}  // namespace zt::app
