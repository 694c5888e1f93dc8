#pragma once
// The server's firmware list ("Firmware" under the server's base folder): which firmware is current for each
// product, and its file, one per voice-prompt language where the server offers several.
//
// Lines end at '\n'; fields are split at ':' from the left, at most three times, and only where the next ':' is not
// the first character of what remains (so a line that starts with ':' has no fields and an empty middle field ends
// the splitting). The line forms are
//     product:vVERSION:FILE                 the latest version and its single file
//     product:vVERSION:LANGUAGE:FILE        the latest version and the file of one voice-prompt language
//     product:BUILD                         the build of the latest version, right after the product's lines
// Product, version, language and file are trimmed of white space; the build is read as a decimal number.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/firmware/firmware_status.h"

namespace zt::firmware {

// One line split into fields; count 0 for a line of no known form (no ':', a leading ':', an empty line).
struct ServerListLine {
    int count = 0;
    std::array<std::string, 4> fields;
};
ServerListLine SplitServerListLine(std::string_view line);
// The lines of a list as downloaded: the bytes up to the first zero byte, in the server's 8-bit code page, split
// at LF, each split into fields. An empty line (LF alone) is left out; a CR alone is a line of no form.
std::vector<ServerListLine> SplitServerList(std::string_view bytes);
// A field as the lists use it: without white space at either end.
std::string TrimServerListField(std::string_view field);
// The voice-prompt entries of one scan, one per language (in any ASCII letter case), with an index of their
// languages: a list of many language lines is read in time linear in its length.
class EntryLanguages {
  public:
    explicit EntryLanguages(std::vector<FirmwareEntry>& entries) : entries_(entries) {}
    // The entry of language (in any ASCII letter case), or -1.
    int Find(std::string_view language) const;
    // Appends the entry and returns its index; -1 (and nothing added) when its language is there already.
    int Add(std::string language, std::string file);

  private:
    std::vector<FirmwareEntry>& entries_;
    std::unordered_map<std::string, int> index_;  // language with ASCII letters in lower case -> entry
};

// What the scan found for one product.
struct ServerFirmwareScan {
    bool found = false;  // a line of the product named its version
    std::string version;  // the version field without its first character ("v1.2" gives "1.2")
    std::optional<int> build;  // from the product's build line
    std::vector<FirmwareEntry> entries;  // one per voice-prompt language, in list order
    int selected = -1;  // the entry chosen by the list and the stored language; -1 without entries
    std::string file;  // the file of the single-file line, or of the selected entry
};

// Scans the list as downloaded (bytes up to the first zero byte, in the server's 8-bit code page) for the lines of
// productName (compared exactly). A product line whose file is not a safe server
// path (ServerFileUrlPath) counts as another product's line. storedLanguage is the voice-prompt language kept in
// the configuration: a later language line of that name (any letter case) becomes the selection.
ServerFirmwareScan ScanServerFirmwareList(std::string_view bytes, std::string_view productName,
                                          std::string_view storedLanguage);

// The server file as a path relative to the server's base folder with every segment percent-encoded; nothing for
// a file the program does not fetch: empty, an absolute path or authority ("/x", "//host/x"), a scheme ("https:"),
// a "." or ".." segment, an empty segment, a backslash or a control character.
std::optional<std::string> ServerFileUrlPath(std::string_view file);
// The default name to save a server file under: its last segment, without control characters and without
// leading or trailing dots and spaces; empty for a file that ServerFileUrlPath refuses.
std::string ServerFileSaveName(std::string_view file);

// Puts a scan into the update page's status record (reset before the check): the latest version (four parts for
// product 0x3020, else major.minor), the build, the entries and the server file.
void ApplyServerFirmwareScan(const ServerFirmwareScan& scan, int nProductId, CFirmwareStatus& status);

}  // namespace zt::firmware
