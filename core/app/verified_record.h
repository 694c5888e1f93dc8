#pragma once
// The record behind the retry of a camera update whose unit took its new firmware but whose image did not reach
// the card: what the unit ran before (from) and after (to) that verified update, the device, the page the update ran
// on and the digest of its container. It is kept in the data folder beside the settings archive, so that a restart
// of the program between the failure and the retry keeps it. Six lines, in this order, each ended by a line feed:
//
//   product=<decimal product id>
//   address=<the address recognition shows for the device>
//   page=<decimal page>
//   from=<major>.<minor>.<type>.<build>
//   to=<major>.<minor>.<type>.<build>
//   file=<MD5 of the container, 32 lower-case hex digits>
//
// Anything else (a line missing, cut, out of order or added, a number out of range) is no record.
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
    firmware::FirmwareVersion to;
    int productId = 0;
    std::string address;  // CDeviceData::m_strAddressDisplay, as recognition fills it
    int page = 0;
    support::MD5Digest file{};  // of the verified update's container
};

// The file's text; nothing for a record whose address would break its line.
std::optional<std::string> FormatVerifiedRecord(const VerifiedRecord& record);
// The record a whole file holds; nothing when the text is not exactly what FormatVerifiedRecord writes.
std::optional<VerifiedRecord> ParseVerifiedRecord(std::string_view text);

}  // namespace zt::app
