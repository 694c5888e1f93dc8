#pragma once
// The server's list of earlier firmware ("Revisions" under the server's base folder): where the firmware that a
// settings backup was made with can still be fetched, one file for all voice-prompt languages or one per
// language.
//
// Lines and fields are those of the firmware list (server_firmware_list.h):
//     product:vVERSION:PATH                 one file of that version
//     product:vVERSION:LANGUAGE:PATH        the file of that version with one voice-prompt language
// The version is "major.minor", or "type.build.major.minor" for product 0x3020. The lines of one version's
// languages stand together: the first line after them that is not one of them ends the search; a blank line (LF
// alone) does not.
#include <string>
#include <string_view>
#include <vector>

#include "core/device/device_data.h"
#include "core/firmware/firmware_status.h"

namespace zt::firmware {

struct RevisionScan {
    bool found = false;  // a file of the backed-up version is on the server
    std::vector<FirmwareEntry> entries;  // its voice-prompt languages, in list order; empty for a single file
    int selected = -1;  // the entry chosen by the stored language; -1 without entries
    std::string file;  // the file of the single-file line, or of the selected entry
};

// Scans the list as downloaded (bytes up to the first zero byte, in the server's 8-bit code page) for the lines of
// productName (compared exactly) whose version is the backup's whole version (all four parts for product 0x3020).
// A line whose path is not a safe server path (ServerFileUrlPath) counts as another product's line.
// storedLanguage: a later language line of that name (any letter case) becomes the selection.
RevisionScan ScanRevisionList(std::string_view bytes, std::string_view productName, int nProductId,
                              const device::CDeviceData& backup, std::string_view storedLanguage);

}  // namespace zt::firmware
